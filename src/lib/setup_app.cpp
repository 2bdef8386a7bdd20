#include "lib/setup_app.h"

#include "state/app_state.h"
#include "state/layout_tabs.h"
#include "state/on_main_window_event.h"

namespace vorlane {

shell::Status setup_app(shell::App& app) {
  auto window = app.window(MAIN_WINDOW);
  if (!window) {
    return shell::fail(
        "main window not found: check that the window configuration has a window labelled "
        "\"main\"");
  }
  auto scale = window->scale_factor();
  if (!scale) return scale.error();
  auto size = window->inner_size();
  if (!size) return size.error();
  double width = size.value().width / scale.value();
  double height = size.value().height / scale.value();
  {
    auto state = app.state<AppState>().lock();
    state->window_width = width;
    state->window_height = height;
    state->tray_open = false;
    state->browser_hidden = true;
  }
  if (!app.window(MAIN_WINDOW)) return shell::fail("main window not found after setup");
  window->on_event([&app](const shell::WindowEvent& event) { on_main_window_event(app, event); });
  return shell::ok();
}

}  // namespace vorlane
