/*
 * Tests the tray commands. toggle_tray flips the flag, set_tray_open sets it, and each answers the
 * new value. A tray-state event is sent for every change that lays out, even when set_tray_open
 * repeats the value. A bad argument changes nothing, and a refused layout keeps the stored flag
 * but sends no event.
 */
#include "commands/tray_commands.h"

#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::Json;
using testing_support::kParked;

class TrayCommandsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    listen("tray-state");
  }
  Json tray_state(bool open) { return event("tray-state", open); }
};

TEST_F(TrayCommandsTest, ToggleFlipsThePanelAndGivesItRoom) {
  value_of("set_browser_visible", {{"visible", true}});
  EXPECT_EQ(value_of("toggle_tray"), Json(true));
  // An open tray narrows the tab from 1280 to 920, a width of 360 for the panel.
  EXPECT_EQ(tab("initial")->bounds(), (shell::LogicalBounds{0, 108, 920, 692}));
  EXPECT_EQ(value_of("toggle_tray"), Json(false));
  EXPECT_EQ(tab("initial")->bounds(), (shell::LogicalBounds{0, 108, 1280, 692}));
  EXPECT_EQ(take_events(), (std::vector<Json>{tray_state(true), tray_state(false)}));
}

TEST_F(TrayCommandsTest, SetOpenAgainStillLaysOutAndReports) {
  EXPECT_EQ(value_of("set_tray_open", {{"open", true}}), Json(true));
  EXPECT_EQ(value_of("set_tray_open", {{"open", true}}), Json(true));
  EXPECT_EQ(take_events(), (std::vector<Json>{tray_state(true), tray_state(true)}));
  EXPECT_EQ(tab("initial")->bounds(), kParked);  // the browser is still hidden
}

TEST_F(TrayCommandsTest, AStringIsNotABoolean) {
  EXPECT_EQ(error_of("set_tray_open", {{"open", "true"}}),
            "invalid args `open` for command `set_tray_open`: invalid type: string \"true\", "
            "expected a boolean");
  // The refused argument never reached the flag, which stays closed.
  EXPECT_FALSE(state().tray_open);
  EXPECT_TRUE(take_events().empty());
}

TEST_F(TrayCommandsTest, AFailedLayoutKeepsTheFlagAndSendsNoEvent) {
  tab("initial")->fail_next_bounds("bounds refused");
  EXPECT_EQ(error_of("toggle_tray"), "bounds refused");
  // The flag is stored before the layout fails, so it stays open, and the event is skipped because
  // the error returns first.
  EXPECT_TRUE(state().tray_open);
  EXPECT_TRUE(take_events().empty());
}

}  // namespace
}  // namespace vorlane::commands
