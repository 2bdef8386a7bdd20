/*
 * Drives the tab commands through the program fixture, with the browser shown and every event
 * listened to. tab_create completes the address, adds the new tab, makes it active and places it,
 * and parks the others. tab_switch and tab_close choose which tab is placed and report that tab's
 * room. Refused commands leave the tabs, the bounds and the events as they were. After the
 * interface page reloads, the browser returns to its start-up shape, and the tabs that survived
 * are handed out exactly once.
 */
#include "commands/tab_commands.h"

#include "commands/tab_views.h"
#include "lib/tests/program_fixture.h"
#include "rooms/room_for_url.h"

namespace vorlane::commands {
namespace {

using shell::Json;
using testing_support::kParked;
using testing_support::kStartPage;

// The bounds of the shown active tab with no tray and no band: below the 108 top bar, the full
// 1280 width, and 692 high.
constexpr shell::LogicalBounds kPlaced{0, 108, 1280, 692};

class TabCommandsTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    listen_all();
    value_of("set_browser_visible", {{"visible", true}});
  }
  // The room-changed event expected for a tab that shows url.
  Json room_changed(const std::string& url) {
    return event("room-changed", Json(rooms::room_for_url(url)));
  }
};

TEST_F(TabCommandsTest, ListsTheFirstTabAfterStart) {
  EXPECT_EQ(value_of("list_tabs").dump(), R"({"tab_ids":["initial"],"active_tab_id":"initial"})");
}

TEST_F(TabCommandsTest, CreateMakesAnActiveTabAndReportsTheCompletedAddress) {
  take_events();
  EXPECT_EQ(value_of("tab_create", {{"tabId", "a"}, {"url", "example.com"}}), Json(nullptr));

  auto view = tab("a");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->label(), "vorlane-tab-a");
  // The bare host gains the https scheme and a trailing slash.
  EXPECT_EQ(view->options().url, "https://example.com/");
  EXPECT_EQ(view->options().user_agent, std::string(TAB_USER_AGENT));
  EXPECT_EQ(view->options().init_scripts, std::vector<std::string>{std::string(TAB_INIT_SCRIPT)});
  EXPECT_EQ(view->bounds(), kPlaced);
  EXPECT_EQ(tab("initial")->bounds(), kParked);
  EXPECT_EQ(value_of("list_tabs").dump(), R"({"tab_ids":["initial","a"],"active_tab_id":"a"})");
  auto events = take_events();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], room_changed("https://example.com"));
  auto keys = std::vector<std::string>{};
  for (const auto& [key, value] : events[0]["payload"].items()) keys.push_back(key);
  // The payload keys keep this order: url, then roomHash, then reason.
  EXPECT_EQ(keys, (std::vector<std::string>{"url", "roomHash", "reason"}));
}

// A hidden browser keeps even the new tab parked, yet the room of the new active tab is still
// reported.
TEST_F(TabCommandsTest, CreateWhileHiddenStaysParkedAndStillReportsTheRoom) {
  value_of("set_browser_visible", {{"visible", false}});
  take_events();
  value_of("tab_create", {{"tabId", "a"}, {"url", "https://a.example/"}});
  EXPECT_EQ(tab("a")->bounds(), kParked);
  EXPECT_EQ(take_events(), std::vector<Json>{room_changed("https://a.example/")});
}

struct ErrorCase {
  const char* name;
  const char* command;
  Json args;
  const char* error;
};

class TabCommandErrorTest : public TabCommandsTest,
                            public testing::WithParamInterface<ErrorCase> {};

// Each case must fail with its exact text and leave the tab list, the active tab, the placed
// bounds and the event stream untouched.
TEST_P(TabCommandErrorTest, AnswersTheErrorAndChangesNothing) {
  const auto& c = GetParam();
  take_events();
  EXPECT_EQ(error_of(c.command, c.args), c.error);
  EXPECT_EQ(value_of("list_tabs").dump(), R"({"tab_ids":["initial"],"active_tab_id":"initial"})");
  EXPECT_EQ(tab("initial")->bounds(), kPlaced);
  EXPECT_TRUE(take_events().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TabCommandErrorTest,
    testing::Values(
        ErrorCase{"duplicate_id_before_address",
                  "tab_create",
                  {{"tabId", "initial"}, {"url", ""}},
                  "tab id already exists: initial"},
        ErrorCase{"invalid_address",
                  "tab_create",
                  {{"tabId", "b"}, {"url", "about:blank"}},
                  "invalid URL: invalid port number"},
        ErrorCase{"blocked_scheme",
                  "tab_create",
                  {{"tabId", "b"}, {"url", "file:///etc/passwd"}},
                  "blocked URL scheme: file"},
        ErrorCase{"label_refused_by_the_shell",
                  "tab_create",
                  {{"tabId", "a b"}, {"url", "https://a.example/"}},
                  "invalid webview label: vorlane-tab-a b"},
        ErrorCase{"missing_tab_id",
                  "tab_create",
                  {{"url", "https://a.example/"}},
                  "invalid args `tabId` for command `tab_create`: command tab_create missing "
                  "required key tabId"},
        ErrorCase{"switch_to_unknown", "tab_switch", {{"tabId", "zz"}}, "no such tab: zz"}),
    [](const auto& info) { return info.param.name; });

// active is the tab switched to before the close, closed is the id closed, and next_active and
// left are the expected active tab and tab order afterwards.
struct CloseCase {
  const char* name;
  const char* active;
  const char* closed;
  const char* next_active;
  std::vector<std::string> left;
};

class TabCloseTest : public TabCommandsTest, public testing::WithParamInterface<CloseCase> {
 protected:
  // Gives every id an address so that the expected room of the next active tab can be computed;
  // initial shows the start page.
  std::string address_of(const std::string& id) {
    return id == "initial" ? kStartPage : "https://" + id + ".example/";
  }
};

// The tabs stand in the order initial, a, b before active is chosen and closed is closed.
TEST_P(TabCloseTest, ChoosesTheNextActiveTabAndReportsItsRoom) {
  const auto& c = GetParam();
  value_of("tab_create", {{"tabId", "a"}, {"url", address_of("a")}});
  value_of("tab_create", {{"tabId", "b"}, {"url", address_of("b")}});
  value_of("tab_switch", {{"tabId", c.active}});
  take_events();

  EXPECT_EQ(value_of("tab_close", {{"tabId", c.closed}}), Json(nullptr));
  EXPECT_EQ(tab(c.closed), nullptr);
  auto after = state();
  EXPECT_EQ(after.tab_ids, c.left);
  EXPECT_EQ(after.active_tab_id, std::string(c.next_active));
  EXPECT_EQ(tab(c.next_active)->bounds(), kPlaced);
  EXPECT_EQ(take_events(), std::vector<Json>{room_changed(address_of(c.next_active))});
}

// Worked cases with initial, a, b: closing the active first tab activates a. Closing the active b
// activates a, the one before it. Closing the active a activates initial. Closing the background
// tab a keeps initial active.
INSTANTIATE_TEST_SUITE_P(
    Cases, TabCloseTest,
    testing::Values(
        CloseCase{"first_active_gives_way_to_the_next", "initial", "initial", "a", {"a", "b"}},
        CloseCase{"last_active_gives_way_to_the_one_before", "b", "b", "a", {"initial", "a"}},
        CloseCase{
            "middle_active_gives_way_to_the_one_before", "a", "a", "initial", {"initial", "b"}},
        CloseCase{
            "background_tab_keeps_the_active_one", "initial", "a", "initial", {"initial", "b"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(TabCommandsTest, ClosingTheOnlyTabLeavesNoActiveTab) {
  take_events();
  value_of("tab_close", {{"tabId", "initial"}});
  EXPECT_EQ(value_of("list_tabs").dump(), R"({"tab_ids":[],"active_tab_id":null})");
  // With no tab left, no room is reported.
  EXPECT_TRUE(take_events().empty());
  // The answer is about the missing tab, not the malformed address, so the active tab is looked up
  // first.
  EXPECT_EQ(error_of("browser_navigate", {{"url", "::"}}), "no active tab");
}

TEST_F(TabCommandsTest, ClosingAnUnknownIdStillReportsTheActiveRoom) {
  take_events();
  // An unknown id is not an error, and the room of the active tab is still sent.
  EXPECT_EQ(value_of("tab_close", {{"tabId", "nope"}}), Json(nullptr));
  EXPECT_EQ(take_events(), std::vector<Json>{room_changed(kStartPage)});
}

TEST_F(TabCommandsTest, SwitchReportsTheRoomOfThePageTheTabShowsNow) {
  value_of("tab_create", {{"tabId", "a"}, {"url", "https://a.example/"}});
  // The page of initial moves inside its view, so the event must report the page shown now rather
  // than the one the tab was created with.
  ASSERT_TRUE(tab("initial")->navigate("https://moved.example/x").ok());
  take_events();
  for (int i = 0; i < 2; ++i) {  // again on the active tab: the same layout and event
    value_of("tab_switch", {{"tabId", "initial"}});
    EXPECT_EQ(tab("initial")->bounds(), kPlaced);
    EXPECT_EQ(tab("a")->bounds(), kParked);
    EXPECT_EQ(take_events(), std::vector<Json>{room_changed("https://moved.example/x")});
  }
}

// The interface's page was loaded afresh: the browser takes its start-up shape again, for the new
// page, and the tabs that lived on are handed to it once.
TEST_F(TabCommandsTest, AReloadedInterfaceFindsTheBrowserAsAtStartAndTakesTheTabsOnce) {
  value_of("tab_create", {{"tabId", "a"}, {"url", "https://a.example/"}});
  value_of("set_tray_open", {{"open", true}});
  // Before any reload there is nothing to hand over, so the answer is null.
  EXPECT_EQ(value_of("take_surviving_tabs"), Json(nullptr));

  app_->run_pending();
  app_->fake_window("main")->reload_main_view();
  // After the reload, tab a is parked, the browser is hidden again and the tray is closed, while
  // both tabs live on in their order.
  EXPECT_EQ(tab("a")->bounds(), kParked);
  auto shape = state();
  EXPECT_TRUE(shape.browser_hidden);
  EXPECT_FALSE(shape.tray_open);
  EXPECT_EQ(shape.tab_ids, (std::vector<std::string>{"initial", "a"}));

  EXPECT_EQ(value_of("take_surviving_tabs"),
            (Json{{"tabs",
                   {{{"tab_id", "initial"}, {"url", kStartPage}},
                    {{"tab_id", "a"}, {"url", "https://a.example/"}}}},
                  {"active_tab_id", "a"}}));
  // The tabs are handed over only once, so a second call gets null.
  EXPECT_EQ(value_of("take_surviving_tabs"), Json(nullptr));
}

}  // namespace
}  // namespace vorlane::commands
