#pragma once

#include <string>

#include "vorlane/shell/app.h"

namespace vorlane::commands {

// The web view's top-level address as the URL parser writes it; the shell's error when it cannot
// be read, and an error when the engine's text does not parse.
shell::Result<std::string> current_address(shell::WebView& view);

}  // namespace vorlane::commands
