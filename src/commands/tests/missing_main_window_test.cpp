// Commands that act on window `main` refuse to run without it and change nothing.
#include "commands/navigation_commands.h"
#include "commands/notice_band_commands.h"
#include "commands/tab_commands.h"
#include "commands/tray_commands.h"
#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::Json;

// A command body to be called directly, with arguments it would otherwise accept, so that the
// refusal can only come from the missing window.
struct Case {
  const char* name;
  CommandFn command;
  Json args;
};

class MissingMainWindowTest : public testing::TestWithParam<Case> {};

TEST_P(MissingMainWindowTest, AnswersMainWindowNotFound) {
  // Builds a bare FakeApp with a fresh AppState and no windows declared in its Context, without
  // the ProgramTest fixture, so that no window named main ever exists.
  shell::Builder builder;
  builder.manage(std::make_shared<AppState>());
  shell::fake::FakeApp app(std::move(builder).take(),
                           shell::Context{.product_name = "Vorlane",
                                          .version = {0, 6, 2},
                                          .identifier = testing_support::kIdentifier,
                                          .windows = {},
                                          .acl = shell::Acl(shell::Grant{}),
                                          .assets = shell::AssetTable({}, ""),
                                          .window_icons_png = {}});
  // A window does exist, so the refusal depends on the name main and not on the app having no
  // windows at all.
  app.add_window("other", {800, 600}, 1.0);
  // Calls the body directly, skipping the dispatcher and its argument checks.
  CommandContext context{app, GetParam().args};
  auto answer = GetParam().command(context);
  ASSERT_FALSE(answer.ok());
  EXPECT_EQ(answer.error().message, "main window not found");
  // Each field is still at its default, which shows that no body changed state before refusing.
  auto state = app.state<AppState>().lock();
  EXPECT_TRUE(state->tab_ids.empty());
  EXPECT_FALSE(state->tray_open);
  EXPECT_FALSE(state->browser_hidden);
  EXPECT_EQ(state->notice_band, 0.0);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MissingMainWindowTest,
    testing::Values(Case{"tab_create", tab_create, {{"tabId", "a"}, {"url", "example.com"}}},
                    Case{"tab_switch", tab_switch, {{"tabId", "a"}}},
                    Case{"tab_close", tab_close, {{"tabId", "a"}}},
                    Case{"toggle_tray", toggle_tray, Json::object()},
                    Case{"set_tray_open", set_tray_open, {{"open", true}}},
                    Case{"set_browser_visible", set_browser_visible, {{"visible", false}}},
                    Case{"set_notice_band", set_notice_band, {{"height", 60}}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace vorlane::commands
