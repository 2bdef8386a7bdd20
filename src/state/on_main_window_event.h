#pragma once

#include "vorlane/shell/app.h"

namespace vorlane {

// The main window's event handler: keeps AppState's size current and lays the tabs out again.
// Runs on the event loop; never fails.
void on_main_window_event(shell::App& app, const shell::WindowEvent& event);

}  // namespace vorlane
