// Tabs, navigation and their events in the real engine, against pages of a local web server.
#include "commands/tab_views.h"
#include "platform/url/url.h"
#include "program_harness.h"
#include "rooms/room_for_url.h"

namespace vorlane::engine_test {
namespace {

constexpr shell::LogicalBounds kPlaced{0, 108, 1280, 692};

WebServer::Response page(std::string_view path) {
  if (path == "/frames") {
    return WebServer::Response::html(
        "<!doctype html><iframe src='/inner'></iframe><a id=f href='#part'>f</a>");
  }
  if (path == "/links") {
    return WebServer::Response::html(
        "<!doctype html><a id=v href='vorlane://auth#access_token=t'>v</a>"
        "<a id=n href='/after'>n</a>");
  }
  if (path == "/popups") {
    return WebServer::Response::html(
        "<!doctype html><a id=b target=_blank href='/blank-target'>b</a>"
        "<script>window.opened = 'not yet';</script>");
  }
  return WebServer::Response::html("<!doctype html><title>page</title><p>" + std::string(path));
}

Json navigated(const std::string& id, const std::string& url) {
  return {{"event", "tab-navigated"}, {"payload", {{"tab_id", id}, {"url", url}}}};
}
Json room_changed(const std::string& url) {
  return {{"event", "room-changed"}, {"payload", Json(rooms::room_for_url(url))}};
}

TEST(TabsEngineTest, TabsNavigationAndTheirEvents) {
  WebServer server(page);
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  std::string after_pages;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.take_events(d.events_so_far());  // the start page's, if the page listened in time
    EXPECT_EQ(server.user_agent("/start"), commands::TAB_USER_AGENT);

    // Browser shown: the first tab fills the page area.
    d.value_of("set_browser_visible", {{"visible", true}});
    EXPECT_TRUE(d.wait_bounds(start, kPlaced));

    // A new tab is active at once; the first one is parked.
    const std::string a = server.url("/a");
    d.value_of("tab_create", {{"tabId", "a"}, {"url", a}});
    auto created = d.take_events(2);
    EXPECT_EQ(Driver::named(created, "room-changed"),
              std::vector<Json>{Json(rooms::room_for_url(a))});
    EXPECT_EQ(Driver::named(created, "tab-navigated"),
              (std::vector<Json>{{{"tab_id", "a"}, {"url", a}}}));
    EXPECT_TRUE(d.wait_bounds(a, kPlaced));
    EXPECT_TRUE(d.wait_parked(start));

    // The chat panel takes its width from the active tab; hidden, every tab is parked.
    EXPECT_EQ(d.value_of("toggle_tray"), true);
    EXPECT_EQ(d.take_events(1), (std::vector<Json>{{{"event", "tray-state"}, {"payload", true}}}));
    EXPECT_TRUE(d.wait_bounds(a, shell::LogicalBounds{0, 108, 920, 692}));
    d.value_of("set_browser_visible", {{"visible", false}});
    EXPECT_TRUE(d.wait_parked(a));
    EXPECT_EQ(d.value_of("set_tray_open", {{"open", false}}), false);
    EXPECT_EQ(d.take_events(1), (std::vector<Json>{{{"event", "tray-state"}, {"payload", false}}}));
    d.value_of("set_browser_visible", {{"visible", true}});
    EXPECT_TRUE(d.wait_bounds(a, kPlaced));

    d.value_of("tab_switch", {{"tabId", "initial"}});
    EXPECT_EQ(d.take_events(1), std::vector<Json>{room_changed(start)});
    EXPECT_TRUE(d.wait_bounds(start, kPlaced));
    EXPECT_TRUE(d.wait_parked(a));

    // The first tab, active: each top-level navigation, then its room; not its frame's load, not
    // a change of its fragment.
    const std::string frames = server.url("/frames");
    d.value_of("browser_navigate", {{"url", frames}});
    EXPECT_EQ(d.take_events(2),
              (std::vector<Json>{navigated("initial", frames), room_changed(frames)}));
    ASSERT_TRUE(d.wait_loaded(frames));
    d.tab_js(frames, "document.getElementById('f').click()");
    ASSERT_TRUE(d.wait_loaded(frames + "#part"));
    const std::string c = server.url("/c");
    d.value_of("browser_navigate", {{"url", c}});
    EXPECT_EQ(d.take_events(2), (std::vector<Json>{navigated("initial", c), room_changed(c)}));
    ASSERT_TRUE(d.wait_loaded(c));

    d.value_of("browser_back");
    EXPECT_EQ(d.take_events(2), (std::vector<Json>{navigated("initial", frames + "#part"),
                                                   room_changed(frames + "#part")}));
    ASSERT_TRUE(d.wait_loaded(frames + "#part"));
    EXPECT_EQ(d.value_of("browser_current_url"), frames + "#part");
    d.value_of("browser_forward");
    EXPECT_EQ(d.take_events(2), (std::vector<Json>{navigated("initial", c), room_changed(c)}));
    ASSERT_TRUE(d.wait_loaded(c));
    d.value_of("browser_reload");
    EXPECT_EQ(d.take_events(2), (std::vector<Json>{navigated("initial", c), room_changed(c)}));
    ASSERT_TRUE(d.wait_loaded(c));

    // A page address full of what breaks scripts reaches the page as the same text.
    std::string typed =
        server.url("/h\"'</script>\u2028%FF%C0?q=\"'</script>\u2028%FF#\"'</script>\u2028");
    std::string hostile = url::parse_url(typed)->href();
    d.value_of("browser_navigate", {{"url", typed}});
    EXPECT_EQ(d.take_events(2),
              (std::vector<Json>{navigated("initial", hostile), room_changed(hostile)}));
    ASSERT_TRUE(d.wait_loaded(hostile));
    EXPECT_EQ(d.value_of("browser_current_url"), hostile);

    // A vorlane: link clicked in a tab goes nowhere; the next ordinary link is the next event.
    const std::string links = server.url("/links");
    d.value_of("browser_navigate", {{"url", links}});
    EXPECT_EQ(d.take_events(2),
              (std::vector<Json>{navigated("initial", links), room_changed(links)}));
    ASSERT_TRUE(d.wait_loaded(links));
    d.tab_js(links, "document.getElementById('v').click(); document.getElementById('n').click();");
    const std::string after = server.url("/after");
    EXPECT_EQ(d.take_events(2),
              (std::vector<Json>{navigated("initial", after), room_changed(after)}));
    ASSERT_TRUE(d.wait_loaded(after));

    // A link to a new window and window.open load in the same tab.
    const std::string popups = server.url("/popups");
    d.value_of("browser_navigate", {{"url", popups}});
    EXPECT_EQ(d.take_events(2),
              (std::vector<Json>{navigated("initial", popups), room_changed(popups)}));
    ASSERT_TRUE(d.wait_loaded(popups));
    d.tab_js(popups, "document.getElementById('b').click()");
    const std::string target = server.url("/blank-target");
    EXPECT_EQ(d.take_events(2),
              (std::vector<Json>{navigated("initial", target), room_changed(target)}));
    ASSERT_TRUE(d.wait_loaded(target));
    d.tab_js(target, "window.open('/opened', '_blank', 'popup')");
    const std::string opened = server.url("/opened");
    EXPECT_EQ(d.take_events(2),
              (std::vector<Json>{navigated("initial", opened), room_changed(opened)}));
    ASSERT_TRUE(d.wait_loaded(opened));
    EXPECT_EQ(d.value_of("list_tabs").dump(),
              R"({"tab_ids":["initial","a"],"active_tab_id":"initial"})");
    after_pages = opened;

    // A later tab's navigation reports only itself; closing it leaves the first tab active.
    d.value_of("tab_switch", {{"tabId", "a"}});
    EXPECT_EQ(d.take_events(1), std::vector<Json>{room_changed(a)});
    const std::string b = server.url("/b");
    d.value_of("browser_navigate", {{"url", b}});
    EXPECT_EQ(d.take_events(1), std::vector<Json>{navigated("a", b)});
    ASSERT_TRUE(d.wait_loaded(b));
    d.value_of("tab_close", {{"tabId", "a"}});
    EXPECT_EQ(d.take_events(1), std::vector<Json>{room_changed(after_pages)});
    EXPECT_TRUE(d.wait_bounds(b, std::nullopt));
    EXPECT_TRUE(d.wait_bounds(after_pages, kPlaced));
    EXPECT_EQ(d.value_of("list_tabs").dump(),
              R"({"tab_ids":["initial"],"active_tab_id":"initial"})");
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace vorlane::engine_test
