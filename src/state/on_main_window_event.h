#pragma once

#include "vorlane/shell/app.h"

namespace vorlane {

// The main window's event handler: keeps AppState's size current and lays the tabs out again.
// When the interface's page was loaded afresh, the browser returns to its start-up shape (hidden,
// chat panel closed), as the new page expects, while the tabs live on for the page to take.
// Runs on the event loop; never fails.
void on_main_window_event(shell::App& app, const shell::WindowEvent& event);

}  // namespace vorlane
