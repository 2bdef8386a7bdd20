// The start-up hook, run once on the event loop right after window `main` exists.
#pragma once

#include "vorlane/shell/app.h"

namespace vorlane {

shell::Status setup_app(shell::App& app);

}  // namespace vorlane
