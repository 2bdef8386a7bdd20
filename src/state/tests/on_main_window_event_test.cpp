#include "state/on_main_window_event.h"

#include <gtest/gtest.h>

#include "fake_app.h"

namespace vorlane {
namespace {

TEST(OnMainWindowEventTest, StoresTheLogicalSizeAndRelayouts) {
  auto app = make_fake_app({1280, 800}, 2.0);
  auto tab = add_tab(*app, "initial");
  {
    auto state = app->state<AppState>().lock();
    state->tab_ids = {"initial"};
    state->active_tab_id = "initial";
    state->browser_hidden = true;
  }
  auto* window = app->fake_window("main");
  window->on_event([&](const shell::WindowEvent& e) { on_main_window_event(*app, e); });

  // Hidden: the size is stored, the tab stays parked.
  window->resize({2000, 1000});
  EXPECT_EQ(tab->bounds(), (shell::LogicalBounds{0, 0, 1, 1}));
  {
    auto state = app->state<AppState>().lock();
    EXPECT_EQ(std::pair(state->window_width, state->window_height), std::pair(1000.0, 500.0));
    state->browser_hidden = false;
  }
  // Minimised: 0 x 0 is stored and the tab placed 1 x 1 at (0, 1).
  window->resize({0, 0});
  EXPECT_EQ(tab->bounds(), (shell::LogicalBounds{0, 1, 1, 1}));
  window->resize({2000, 1000});
  EXPECT_EQ(tab->bounds(), (shell::LogicalBounds{0, 108, 1000, 392}));
}

}  // namespace
}  // namespace vorlane
