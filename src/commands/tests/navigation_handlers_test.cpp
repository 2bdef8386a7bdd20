#include "commands/navigation_handlers.h"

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
  void commit(const std::string& id, const std::string& url) { tab(id)->spec().on_navigated(url); }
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
  commit("initial", "https://b.example/");
  EXPECT_EQ(take_events(), std::vector<Json>{navigated("initial", "https://b.example/")});
}

TEST_F(NavigationHandlersTest, TheActiveFirstTabReportsEveryNavigationAndItsRoom) {
  value_of("tab_switch", {{"tabId", "initial"}});
  take_events();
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

}  // namespace
}  // namespace vorlane::commands
