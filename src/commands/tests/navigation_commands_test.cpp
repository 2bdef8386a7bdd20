/*
 * Tests the navigation and visibility commands against the fake tab views of ProgramTest, with the
 * program started and all events recorded before each test. browser_navigate parses typed text
 * into an address, loads it in the active tab and emits no event. Blocked schemes and text that
 * cannot be parsed are refused and leave the tab alone. Every command that acts on the active tab
 * gives its own error when no tab is active or when the active tab's view is gone.
 */
#include "commands/navigation_commands.h"

#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::Json;
using testing_support::kParked;

class NavigationCommandsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    listen_all();
  }
};

struct NavigateCase {
  const char* name;
  const char* typed;
  const char* loaded;
};

class BrowserNavigateTest : public NavigationCommandsTest,
                            public testing::WithParamInterface<NavigateCase> {};

TEST_P(BrowserNavigateTest, LoadsTheParsedAddressWithoutAnEvent) {
  // Drains the events left by setup, so the empty check below covers only this call.
  take_events();
  EXPECT_EQ(value_of("browser_navigate", {{"url", GetParam().typed}}), Json(nullptr));
  EXPECT_EQ(tab("initial")->navigations(), std::vector<std::string>{GetParam().loaded});
  EXPECT_TRUE(take_events().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserNavigateTest,
    testing::Values(NavigateCase{"host_and_path", "example.com/a b", "https://example.com/a%20b"},
                    NavigateCase{"capitals", "HTTP://EXAMPLE.COM", "http://example.com/"},
                    NavigateCase{"host_and_port", "example.com:8080", "https://example.com:8080/"},
                    NavigateCase{"leading_blank", " https://example.com", "https://example.com/"}),
    [](const auto& info) { return info.param.name; });

struct RefusedCase {
  const char* name;
  const char* typed;
  const char* error;
};

class BrowserNavigateRefusedTest : public NavigationCommandsTest,
                                   public testing::WithParamInterface<RefusedCase> {};

TEST_P(BrowserNavigateRefusedTest, LeavesTheTabWhereItIs) {
  EXPECT_EQ(error_of("browser_navigate", {{"url", GetParam().typed}}), GetParam().error);
  EXPECT_TRUE(tab("initial")->navigations().empty());
}

// "about:blank" is refused as a bad port rather than as a scheme. An empty text fails on its host.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserNavigateRefusedTest,
    testing::Values(RefusedCase{"about_blank", "about:blank", "invalid URL: invalid port number"},
                    RefusedCase{"empty", "", "invalid URL: empty host"},
                    RefusedCase{"file", "file:///etc/passwd", "blocked URL scheme: file"},
                    RefusedCase{"ftp", "ftp://example.org/", "blocked URL scheme: ftp"},
                    RefusedCase{"javascript", "javascript://x", "blocked URL scheme: javascript"}),
    [](const auto& info) { return info.param.name; });

const char* const kActiveTabCommands[] = {"browser_navigate", "browser_reload",
                                          "browser_back",     "browser_forward",
                                          "browser_stop",     "browser_current_url"};

TEST_F(NavigationCommandsTest, EveryNavigationCommandNeedsAnActiveTab) {
  // Closing the only tab leaves none active.
  value_of("tab_close", {{"tabId", "initial"}});
  for (const char* command : kActiveTabCommands) {
    // All six commands get a "url" that cannot be parsed, yet browser_navigate also answers "no
    // active tab". This shows that the active-tab check comes before parsing.
    EXPECT_EQ(error_of(command, {{"url", "not parsed"}}), "no active tab") << command;
  }
}

TEST_F(NavigationCommandsTest, EveryNavigationCommandNamesTheActiveTabWhoseViewIsGone) {
  // The view is closed directly rather than through tab_close, so the state still names "initial"
  // as active while its webview is gone.
  ASSERT_TRUE(tab("initial")->close().ok());
  for (const char* command : kActiveTabCommands) {
    EXPECT_EQ(error_of(command, {{"url", "example.com"}}), "active tab webview not found: initial")
        << command;
  }
}

TEST_F(NavigationCommandsTest, BackForwardReloadAndStopActOnTheActiveTab) {
  // tab_create makes "a" the active tab, so the commands below must reach "a" only, and the stop
  // count of "initial" stays 0.
  value_of("tab_create", {{"tabId", "a"}, {"url", "https://a.example/"}});
  value_of("browser_back");
  value_of("browser_forward");
  value_of("browser_reload");
  EXPECT_EQ(value_of("browser_stop"), Json(nullptr));
  EXPECT_EQ(tab("a")->history_steps(), (std::vector<std::string>{"back", "forward"}));
  EXPECT_EQ(tab("a")->reloads(), 1);
  EXPECT_EQ(tab("a")->stops(), 1);
  EXPECT_EQ(tab("initial")->stops(), 0);
}

TEST_F(NavigationCommandsTest, CurrentUrlIsWrittenAsTheParserWritesIt) {
  ASSERT_TRUE(tab("initial")->navigate("HTTPS://Example.COM").ok());
  EXPECT_EQ(value_of("browser_current_url"), Json("https://example.com/"));
}

TEST_F(NavigationCommandsTest, VisibilityParksOrPlacesTheTabs) {
  // An open tray parks the tab at kParked. Making the browser visible then places it at {0, 108,
  // 920, 692}, and hiding it parks it again.
  value_of("set_tray_open", {{"open", true}});
  EXPECT_EQ(tab("initial")->bounds(), kParked);
  value_of("set_browser_visible", {{"visible", true}});
  EXPECT_EQ(tab("initial")->bounds(), (shell::LogicalBounds{0, 108, 920, 692}));
  EXPECT_FALSE(state().browser_hidden);
  value_of("set_browser_visible", {{"visible", false}});
  EXPECT_EQ(tab("initial")->bounds(), kParked);
  EXPECT_TRUE(state().browser_hidden);
}

TEST_F(NavigationCommandsTest, AFailedLayoutIsAnsweredAndKeepsTheNewFlag) {
  // The layout error becomes the command's answer, yet browser_hidden already holds the new value,
  // because the flag is set before the layout runs.
  tab("initial")->fail_next_bounds("bounds refused");
  EXPECT_EQ(error_of("set_browser_visible", {{"visible", true}}), "bounds refused");
  EXPECT_FALSE(state().browser_hidden);
}

}  // namespace
}  // namespace vorlane::commands
