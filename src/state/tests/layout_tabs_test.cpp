/*
 * Tests how tabs are placed in the window. active_tab_bounds is checked against a table of worked
 * sizes. layout_tabs, relayout and hide_tab are checked against fake web views that record the
 * bounds they are given. The fixture adds three tabs, a, b and c, to a fake app, and each test
 * compares every view's bounds with the expected placement or with the parked 1 x 1 rectangle at
 * the origin. relayout takes its inputs from the AppState held by the app, so tests write that
 * state under its lock first.
 */
#include "state/layout_tabs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fake_app.h"

namespace vorlane {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The bounds every tab that is not shown is expected to get.
constexpr shell::LogicalBounds kParked{0, 0, 1, 1};

struct BoundsCase {
  const char* name;
  double width;
  double height;
  bool tray_open;
  // Height taken off the bottom of the area; the negative_band and not_a_number_band cases expect
  // negative or NaN values to change nothing.
  double notice_band;
  shell::LogicalBounds expected;
};

class ActiveTabBoundsTest : public testing::TestWithParam<BoundsCase> {};

TEST_P(ActiveTabBoundsTest, PlacesTheActiveTab) {
  const auto& c = GetParam();
  EXPECT_EQ(active_tab_bounds(c.width, c.height, c.tray_open, c.notice_band), c.expected);
}

// The cases expect y = min(height, 108) but at least 1, width less 360 when the tray is open, and
// height less 108 and the band, with width and height clamped to at least 1. Example: 640 x 480
// with the tray open and a band of 80.5 gives width 640 - 360 = 280 and height 480 - 108 - 80.5 =
// 291.5.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ActiveTabBoundsTest,
    testing::Values(BoundsCase{"tray_closed", 1280, 800, false, 0, {0, 108, 1280, 692}},
                    BoundsCase{"tray_open", 1280, 800, true, 0, {0, 108, 920, 692}},
                    BoundsCase{"narrow_with_tray", 300, 800, true, 0, {0, 108, 1, 692}},
                    BoundsCase{"width_361_with_tray", 361, 800, true, 0, {0, 108, 1, 692}},
                    BoundsCase{"width_362_with_tray", 362, 800, true, 0, {0, 108, 2, 692}},
                    BoundsCase{"low", 1280, 100, false, 0, {0, 100, 1280, 1}},
                    BoundsCase{"height_109", 1280, 109, false, 0, {0, 108, 1280, 1}},
                    BoundsCase{"zero", 0, 0, false, 0, {0, 1, 1, 1}},
                    BoundsCase{"zero_with_tray", 0, 0, true, 0, {0, 1, 1, 1}},
                    BoundsCase{"negative", -5, -5, false, 0, {0, 1, 1, 1}},
                    BoundsCase{"not_a_number", kNaN, kNaN, true, 0, {0, 1, 1, 1}},
                    BoundsCase{"fractional", 1000.5, 700.25, true, 0, {0, 108, 640.5, 592.25}},
                    BoundsCase{"notice_band", 1280, 800, false, 72, {0, 108, 1280, 620}},
                    BoundsCase{"notice_band_with_tray", 640, 480, true, 80.5, {0, 108, 280, 291.5}},
                    BoundsCase{"band_taller_than_the_area", 640, 480, false, 900, {0, 108, 640, 1}},
                    BoundsCase{"band_in_a_low_window", 640, 100, false, 50, {0, 100, 640, 1}},
                    BoundsCase{"negative_band", 1280, 800, false, -40, {0, 108, 1280, 692}},
                    BoundsCase{"not_a_number_band", 1280, 800, false, kNaN, {0, 108, 1280, 692}}),
    [](const auto& info) { return info.param.name; });

class LayoutTabsTest : public testing::Test {
 protected:
  // Each tab added to the fake app hands back its view, so the tests read the bounds that layout
  // set.
  std::unique_ptr<shell::fake::FakeApp> app_ = make_fake_app();
  std::shared_ptr<shell::fake::FakeWebView> a_ = add_tab(*app_, "a");
  std::shared_ptr<shell::fake::FakeWebView> b_ = add_tab(*app_, "b");
  std::shared_ptr<shell::fake::FakeWebView> c_ = add_tab(*app_, "c");
  const std::vector<std::string> ids_{"a", "b", "c"};
};

TEST_F(LayoutTabsTest, PlacesTheActiveTabAndParksTheOthers) {
  ASSERT_TRUE(layout_tabs(*app_, 1280, 800, true, 0, false, "b", ids_).ok());
  EXPECT_EQ(a_->bounds(), kParked);
  EXPECT_EQ(b_->bounds(), (shell::LogicalBounds{0, 108, 920, 692}));
  EXPECT_EQ(c_->bounds(), kParked);
}

TEST_F(LayoutTabsTest, HiddenParksEveryTabTheActiveOneToo) {
  // A visible layout comes first, so the hidden call must park a tab that already had real bounds.
  ASSERT_TRUE(layout_tabs(*app_, 1280, 800, false, 0, false, "a", ids_).ok());
  ASSERT_TRUE(layout_tabs(*app_, 1280, 800, false, 0, true, "a", ids_).ok());
  for (const auto& view : {a_, b_, c_}) EXPECT_EQ(view->bounds(), kParked);
}

TEST_F(LayoutTabsTest, ActiveTabOutsideTheListIsStillPlaced) {
  // c is active but missing from the id list, and is still placed full width because the tray is
  // closed.
  ASSERT_TRUE(layout_tabs(*app_, 1280, 800, false, 0, false, "c", {"a", "b"}).ok());
  EXPECT_EQ(a_->bounds(), kParked);
  EXPECT_EQ(c_->bounds(), (shell::LogicalBounds{0, 108, 1280, 692}));
}

TEST_F(LayoutTabsTest, NoActiveTabOrAMissingViewIsNoError) {
  ASSERT_TRUE(layout_tabs(*app_, 1280, 800, false, 0, false, std::nullopt, ids_).ok());
  // An id with no view in the app, whether active or listed, is skipped without an error.
  EXPECT_TRUE(layout_tabs(*app_, 1280, 800, false, 0, false, "gone", {"gone", "a"}).ok());
  EXPECT_TRUE(hide_tab(*app_, "gone").ok());
  EXPECT_EQ(a_->bounds(), kParked);
}

TEST_F(LayoutTabsTest, StopsAtTheFirstFailure) {
  ASSERT_TRUE(layout_tabs(*app_, 1280, 800, false, 0, false, "c", ids_).ok());
  b_->fail_next_bounds("bounds refused");
  ASSERT_TRUE(a_->set_bounds({5, 5, 5, 5}).ok());
  // The active tab a is first in ids_ yet stays unplaced. So inactive tabs must be parked before
  // the active one is placed, and the failure at b must end the call.
  auto status = layout_tabs(*app_, 1280, 800, true, 0, false, "a", ids_);
  ASSERT_FALSE(status.ok());
  EXPECT_EQ(status.error().message, "bounds refused");
  // a (active) is not placed, c keeps its earlier bounds.
  EXPECT_EQ(a_->bounds(), (shell::LogicalBounds{5, 5, 5, 5}));
  EXPECT_EQ(c_->bounds(), (shell::LogicalBounds{0, 108, 1280, 692}));
}

TEST_F(LayoutTabsTest, RelayoutUsesTheStateCurrentOnTheLoop) {
  {
    // The block releases the lock before relayout reads the state.
    auto state = app_->state<AppState>().lock();
    state->tab_ids = ids_;
    state->active_tab_id = "c";
    state->window_width = 800;
    state->window_height = 600;
  }
  ASSERT_TRUE(relayout(*app_).ok());
  EXPECT_EQ(c_->bounds(), (shell::LogicalBounds{0, 108, 800, 492}));
  // Only the band changes, so the height drops by it: 600 - 108 - 60 = 432.
  app_->state<AppState>().lock()->notice_band = 60;
  ASSERT_TRUE(relayout(*app_).ok());
  EXPECT_EQ(c_->bounds(), (shell::LogicalBounds{0, 108, 800, 432}));
}

TEST(TabLabelTest, PrefixesTheId) {
  EXPECT_EQ(tab_label("initial"), "vorlane-tab-initial");
}

}  // namespace
}  // namespace vorlane
