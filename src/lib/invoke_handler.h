// The program's one command dispatcher.
#pragma once

#include "vorlane/shell/app.h"

namespace vorlane {

// Called by the shell on the event loop. False, without answering, for a name outside the command
// table; otherwise the request is answered (inline commands) or moved into a task that answers.
bool invoke_handler(shell::App& app, shell::Request& request);

}  // namespace vorlane
