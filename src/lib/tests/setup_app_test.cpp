/*
 * Tests setup_app, the start-up hook, on the fake shell through ProgramTest. It covers the first
 * tab it creates and parks, the logical window size it records, and the first tab's view options.
 * It also checks that commands sent before start are held and served after the hook, that
 * main-window resizes re-place the active tab, and how a bad start page or a missing main window
 * fail the start.
 */
#include "lib/setup_app.h"

#include "commands/tab_views.h"
#include "lib/tests/program_fixture.h"

namespace vorlane {
namespace {

using shell::Json;
using testing_support::kParked;
using testing_support::kStartPage;

class SetupAppTest : public testing_support::ProgramTest {};

// width and height are the expected logical size, which is the physical size divided by scale. For
// example, 2560x1600 at 2.0 gives 1280x800.
struct SizeCase {
  const char* name;
  shell::PhysicalSize size;
  double scale;
  double width;
  double height;
};

class SetupAppSizeTest : public SetupAppTest, public testing::WithParamInterface<SizeCase> {};

TEST_P(SetupAppSizeTest, ParksTheFirstTabAndKeepsTheMeasuredSize) {
  const auto& c = GetParam();
  start({kStartPage, std::nullopt}, c.size, c.scale);
  auto view = tab("initial");
  ASSERT_NE(view, nullptr);
  // Until the browser is shown, the first tab sits at the 1x1 parked bounds.
  EXPECT_EQ(view->bounds(), kParked);
  auto s = state();
  EXPECT_EQ(s.window_width, c.width);
  EXPECT_EQ(s.window_height, c.height);
  EXPECT_EQ(s.tab_ids, std::vector<std::string>{"initial"});
  EXPECT_EQ(s.active_tab_id, "initial");
  EXPECT_TRUE(s.browser_hidden);
  EXPECT_FALSE(s.tray_open);
}

// Each case's name becomes its test name. The "low" case checks that a short height of 100 is
// stored unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, SetupAppSizeTest,
                         testing::Values(SizeCase{"plain", {1280, 800}, 1.0, 1280, 800},
                                         SizeCase{"scaled", {2560, 1600}, 2.0, 1280, 800},
                                         SizeCase{"low", {1280, 100}, 1.0, 1280, 100}),
                         [](const auto& info) { return info.param.name; });

TEST_F(SetupAppTest, TheFirstTabIsATabLikeTheOthers) {
  // The upper-case start address is stored in its parsed form, lower-cased and with a trailing
  // slash.
  start({"HTTPS://Start.Example", std::nullopt});
  const auto& view_options = tab("initial")->options();
  EXPECT_EQ(view_options.label, "vorlane-tab-initial");
  EXPECT_EQ(view_options.url, "https://start.example/");
  EXPECT_EQ(view_options.user_agent, std::string(commands::TAB_USER_AGENT));
  EXPECT_EQ(view_options.init_scripts.size(), 1u);
}

TEST_F(SetupAppTest, CommandsSentDuringStartUpAreServedAfterIt) {
  build();
  auto listed = send("list_tabs");
  auto visible = send("set_browser_visible", {{"visible", true}});
  // Before start, the requests are held, so running pending work yields no answer yet.
  app_->run_pending();
  EXPECT_FALSE(app_->answer("main", listed).has_value());
  ASSERT_TRUE(app_->start().ok());
  EXPECT_EQ(answer_of(listed).value().dump(),
            R"({"tab_ids":["initial"],"active_tab_id":"initial"})");
  EXPECT_TRUE(answer_of(visible).ok());
  // Served after the start-up hook, so it was not overwritten by it.
  EXPECT_FALSE(state().browser_hidden);
  // The page area starts 108 below the top, so the tab's height is 800 - 108 = 692.
  EXPECT_EQ(tab("initial")->bounds(), (shell::LogicalBounds{0, 108, 1280, 692}));
}

TEST_F(SetupAppTest, ResizesOfTheMainWindowPlaceTheActiveTab) {
  start();
  value_of("set_browser_visible", {{"visible", true}});
  app_->fake_window("main")->resize({1000, 700});
  // After the resize, 700 - 108 = 592 high, at the new full width of 1000.
  EXPECT_EQ(tab("initial")->bounds(), (shell::LogicalBounds{0, 108, 1000, 592}));
  EXPECT_EQ(state().window_width, 1000);
}

TEST_F(SetupAppTest, AStartPageThatDoesNotParseEndsTheStart) {
  build({"https://", std::nullopt});
  auto started = app_->start();
  ASSERT_FALSE(started.ok());
  EXPECT_EQ(started.error().message, "empty host");
}

TEST_F(SetupAppTest, AMissingMainWindowEndsTheStart) {
  build();
  // Drops the fixture's app, then builds one with no main window and no dispatcher. setup_app is
  // called directly because this builder has no setup hook.
  app_ = nullptr;
  shell::Builder builder;
  builder.manage(std::make_shared<AppState>());
  builder.manage(std::make_shared<PendingDeepLink>());
  shell::fake::FakeApp bare(std::move(builder).take(),
                            shell::Context{.product_name = "Vorlane",
                                           .version = {0, 6, 2},
                                           .identifier = "x",
                                           .windows = {},
                                           .acl = shell::Acl(shell::Grant{}),
                                           .assets = shell::AssetTable({}, ""),
                                           .window_icons_png = {}});
  auto status = setup_app(bare, {kStartPage, std::nullopt});
  ASSERT_FALSE(status.ok());
  EXPECT_TRUE(status.error().message.starts_with("main window not found"))
      << status.error().message;
}

}  // namespace
}  // namespace vorlane
