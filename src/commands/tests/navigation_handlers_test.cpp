/*
 * Tests the callbacks that tab_view_options installs by calling them straight from each fake
 * view's options. A committed navigation emits "tab-navigated", and for the active first tab it
 * also emits "room-changed" with rooms::room_for_url of the address. Each loading change emits
 * "tab-loading", and a failed load gets the page built by load_error_page. Setup creates tab "a",
 * which becomes active, and then drains the events, so each test sees only the events it causes.
 */
#include "commands/navigation_handlers.h"

#include <set>

#include "commands/load_error_page.h"
#include "lib/tests/program_fixture.h"
#include "rooms/room_for_url.h"

namespace vorlane::commands {
namespace {

using shell::Json;

class NavigationHandlersTest : public testing_support::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    value_of("tab_create", {{"tabId", "a"}, {"url", "https://a.example/"}});
    listen_all();
    take_events();
  }
  void commit(const std::string& id, const std::string& url) {
    // Calls on_navigated as the engine would after a commit.
    tab(id)->options().on_navigated(url);
  }
  Json navigated(const std::string& id, const std::string& url) {
    return event("tab-navigated", {{"tab_id", id}, {"url", url}});
  }
  Json room_changed(const std::string& url) {
    return event("room-changed", Json(rooms::room_for_url(url)));
  }
};

TEST_F(NavigationHandlersTest, ALaterTabReportsOnlyItsNavigation) {
  commit("a", "https://a.example/next");
  EXPECT_EQ(take_events(), std::vector<Json>{navigated("a", "https://a.example/next")});
}

TEST_F(NavigationHandlersTest, TheFirstTabInTheBackgroundDoesNotReplaceTheRoom) {
  // "a" is active, so "initial" is in the background: it reports its navigation but no room.
  commit("initial", "https://b.example/");
  EXPECT_EQ(take_events(), std::vector<Json>{navigated("initial", "https://b.example/")});
}

TEST_F(NavigationHandlersTest, TheActiveFirstTabReportsEveryNavigationAndItsRoom) {
  value_of("tab_switch", {{"tabId", "initial"}});
  take_events();
  // The same address twice still gives both events each time, since nothing is skipped for a
  // repeat. A data: address also gets a room.
  for (const char* url : {"https://b.example/", "https://b.example/", "data:text/plain,x"}) {
    commit("initial", url);
  }
  EXPECT_EQ(take_events(), (std::vector<Json>{
                               navigated("initial", "https://b.example/"),
                               room_changed("https://b.example/"),
                               navigated("initial", "https://b.example/"),
                               room_changed("https://b.example/"),
                               navigated("initial", "data:text/plain,x"),
                               room_changed("data:text/plain,x"),
                           }));
}

TEST_F(NavigationHandlersTest, EveryTabReportsWhileItLoads) {
  // Loading reports go out for background tabs too, in call order.
  tab("a")->options().on_loading(true);
  tab("initial")->options().on_loading(true);
  tab("a")->options().on_loading(false);
  auto loading = [&](const char* id, bool on) {
    return event("tab-loading", {{"tab_id", id}, {"loading", on}});
  };
  EXPECT_EQ(take_events(),
            (std::vector<Json>{loading("a", true), loading("initial", true), loading("a", false)}));
}

constexpr shell::LoadError kLoadErrors[] = {shell::LoadError::kHostNotFound,
                                            shell::LoadError::kConnectionRefused,
                                            shell::LoadError::kNetworkUnreachable,
                                            shell::LoadError::kTimedOut,
                                            shell::LoadError::kConnectionLost,
                                            shell::LoadError::kInsecure,
                                            shell::LoadError::kProxy,
                                            shell::LoadError::kOther};

TEST_F(NavigationHandlersTest, EveryTabShowsAPageSayingWhyItsLoadFailed) {
  std::set<std::string_view> reasons;
  for (const char* id : {"initial", "a"}) {
    for (auto error : kLoadErrors) {
      // Each of the eight causes is tried for both tab kinds. The page must hold the address with
      // "&" written as "&amp;", the cause's own words and a Reload button.
      auto page = tab(id)->options().on_load_failed({"https://down.example/a?b=1&c=2", error});
      ASSERT_TRUE(page.has_value());
      EXPECT_NE(page->find("https://down.example/a?b=1&amp;c=2"), std::string::npos) << *page;
      EXPECT_NE(page->find(load_error_reason(error)), std::string::npos) << *page;
      EXPECT_NE(page->find(R"x(onclick="location.reload()">Reload</button>)x"), std::string::npos);
      // Gathering the causes' words in a set shows whether two causes share the same words.
      reasons.insert(load_error_reason(error));
    }
  }
  // Each cause has words of its own.
  EXPECT_EQ(reasons.size(), std::size(kLoadErrors));
}

TEST_F(NavigationHandlersTest, TheFailedAddressIsShownAsTextOnly) {
  // Quotes, angle brackets and the apostrophe must come out as entities, and the byte that is not
  // valid UTF-8 must come out as the replacement character, so that no markup from the address
  // reaches the page.
  auto page = tab("a")->options().on_load_failed(
      {"https://x.example/\"><script>alert(1)</script>\xff'", shell::LoadError::kOther});
  ASSERT_TRUE(page.has_value());
  EXPECT_EQ(page->find("<script>"), std::string::npos);
  EXPECT_NE(
      page->find("https://x.example/&quot;&gt;&lt;script&gt;alert(1)&lt;/script&gt;\uFFFD&#39;"),
      std::string::npos)
      << *page;
}

}  // namespace
}  // namespace vorlane::commands
