/*
 * Checks AppState's starting record and its poisoning. A guard destroyed while an exception
 * unwinds marks the state poisoned, and every later lock then throws.
 */
#include "state/app_state.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vorlane {
namespace {

TEST(AppStateTest, StartsEmpty) {
  AppState state;
  auto data = state.lock();
  EXPECT_TRUE(data->tab_ids.empty());
  EXPECT_FALSE(data->active_tab_id);
  EXPECT_EQ(data->window_width, 0.0);
  EXPECT_EQ(data->window_height, 0.0);
  EXPECT_FALSE(data->tray_open);
  EXPECT_FALSE(data->browser_hidden);
}

TEST(AppStateTest, AHolderThatFailedPoisonsIt) {
  AppState state;
  try {
    // The throw below unwinds while this guard lives, so its destructor sees one more uncaught
    // exception than at construction.
    auto data = state.lock();
    data->tab_ids.push_back("half-written");
    throw std::runtime_error("failure while holding the lock");
  } catch (const std::runtime_error&) {
  }
  try {
    (void)state.lock();
    FAIL() << "a poisoned state was handed out";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "AppState mutex poisoned");
  }
}

}  // namespace
}  // namespace vorlane
