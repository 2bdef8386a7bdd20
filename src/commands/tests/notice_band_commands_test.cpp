/*
 * Exercises set_notice_band through the program fixture. A band height shortens the active tab
 * from its bottom edge and combines with the narrower width of the open tray. A band set while the
 * tabs are parked waits until they show, and a refused layout still keeps the new height. Wrong or
 * missing arguments leave the height unchanged.
 */
#include "commands/notice_band_commands.h"

#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::Json;
using testing_support::kParked;

class NoticeBandTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    // The browser starts hidden with its tabs parked, so it is shown first to give the tab placed
    // bounds that the band can change.
    value_of("set_browser_visible", {{"visible", true}});
  }
};

TEST_F(NoticeBandTest, TheTabEndsAboveTheBandAndGetsItsHeightBack) {
  EXPECT_EQ(value_of("set_notice_band", {{"height", 66.5}}), Json(nullptr));
  // The full height below the top bar is 692, so 692 - 66.5 = 625.5, while the top and the width
  // stay the same.
  EXPECT_EQ(tab("initial")->bounds(), (shell::LogicalBounds{0, 108, 1280, 625.5}));
  value_of("toggle_tray");
  // An open tray takes 360 of the 1280 width and keeps the banded height.
  EXPECT_EQ(tab("initial")->bounds(), (shell::LogicalBounds{0, 108, 920, 625.5}));
  value_of("set_notice_band", {{"height", 0}});
  EXPECT_EQ(tab("initial")->bounds(), (shell::LogicalBounds{0, 108, 920, 692}));
}

TEST_F(NoticeBandTest, ABandSetWhileTheTabsAreParkedAppliesWhenTheyShow) {
  value_of("set_browser_visible", {{"visible", false}});
  value_of("set_notice_band", {{"height", 40}});
  EXPECT_EQ(tab("initial")->bounds(), kParked);
  value_of("set_browser_visible", {{"visible", true}});
  // The 40 stored while the tabs were parked applies now: 692 - 40 = 652.
  EXPECT_EQ(tab("initial")->bounds(), (shell::LogicalBounds{0, 108, 1280, 652}));
}

TEST_F(NoticeBandTest, AHeightMustBeANumber) {
  EXPECT_EQ(error_of("set_notice_band", {{"height", "40"}}),
            "invalid args `height` for command `set_notice_band`: invalid type: string \"40\", "
            "expected f64");
  EXPECT_EQ(error_of("set_notice_band", Json::object()),
            "invalid args `height` for command `set_notice_band`: command set_notice_band missing "
            "required key height");
  EXPECT_EQ(state().notice_band, 0.0);
}

TEST_F(NoticeBandTest, AFailedLayoutKeepsTheBand) {
  tab("initial")->fail_next_bounds("bounds refused");
  EXPECT_EQ(error_of("set_notice_band", {{"height", 30}}), "bounds refused");
  // The error comes from the tab's bounds, yet the state already holds the new height.
  EXPECT_EQ(state().notice_band, 30.0);
}

}  // namespace
}  // namespace vorlane::commands
