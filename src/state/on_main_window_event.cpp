#include "state/on_main_window_event.h"

#include <exception>
#include <iostream>

#include "state/app_state.h"
#include "state/layout_tabs.h"

namespace vorlane {

void on_main_window_event(shell::App& app, const shell::WindowEvent& event) {
  if (event.kind != shell::WindowEvent::Kind::kResized) return;
  auto window = app.window(MAIN_WINDOW);
  if (!window) return;
  auto scale = window->scale_factor();
  double factor = scale.ok() ? scale.value() : 1.0;
  try {
    {
      auto state = app.state<AppState>().lock();
      state->window_width = event.size.width / factor;
      state->window_height = event.size.height / factor;
    }
    // A failed layout is dropped: the next event or command lays out again.
    (void)relayout(app);
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
  }
}

}  // namespace vorlane
