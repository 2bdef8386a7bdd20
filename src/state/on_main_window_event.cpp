/*
 * Handles the main window's events by updating AppState, then laying the tabs out again. A resize
 * stores the window size in logical pixels. A reload of the interface's page marks the browser
 * hidden and the chat panel closed. Any std::exception is caught and printed, so the handler never
 * throws.
 */
#include "state/on_main_window_event.h"

#include <exception>
#include <iostream>

#include "state/app_state.h"
#include "state/layout_tabs.h"

namespace vorlane {

namespace {

void store_size(shell::App& app, shell::PhysicalSize size) {
  auto window = app.window(MAIN_WINDOW);
  if (!window) return;
  auto scale = window->scale_factor();
  // If the scale factor cannot be read, 1 is used, and the physical size is stored as the logical
  // one.
  double factor = scale.ok() ? scale.value() : 1.0;
  auto state = app.state<AppState>().lock();
  state->window_width = size.width / factor;
  state->window_height = size.height / factor;
}

void restart_interface(shell::App& app) {
  auto state = app.state<AppState>().lock();
  state->browser_hidden = true;
  state->tray_open = false;
  state->interface_restarted = true;
}

}  // namespace

void on_main_window_event(shell::App& app, const shell::WindowEvent& event) {
  try {
    switch (event.kind) {
      case shell::WindowEvent::Kind::kResized:
        store_size(app, event.size);
        break;
      case shell::WindowEvent::Kind::kMainViewReloaded:
        restart_interface(app);
        break;
    }
    // A failed layout is dropped: the next event or command lays out again.
    (void)relayout(app);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  }
}

}  // namespace vorlane
