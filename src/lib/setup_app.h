// The start-up hook, run once on the event loop right after window `main` exists.
#pragma once

#include <optional>
#include <string>

#include "vorlane/shell/app.h"

namespace vorlane {

struct StartOptions {
  std::string initial_tab_url;            // the first tab's start page
  std::optional<std::string> start_link;  // the deep link this launch was started with
};

// Creates the first tab, fills AppState, loads the download folder, parks the first tab, hooks the
// main window's resize and stores the start link. An error ends the program.
shell::Status setup_app(shell::App& app, const StartOptions& options);

}  // namespace vorlane
