// Tab pages that crash, hang or keep asking: the tab says so, and navigation, reload, history steps
// and close still win.
#include <csignal>

#include "program_harness.h"
#include "rooms/room_for_url.h"
#include "state/layout_tabs.h"

namespace vorlane::engine_test {
namespace {

constexpr shell::LogicalBounds kPlaced{0, 108, 1280, 692};
// A wait that ends when what is awaited would never come: only a fault reaches it, so it is long
// enough for a machine loaded many times over (leaving a busy page took 30 s at load 100 on 8
// cores).
constexpr std::chrono::seconds kNever{120};
// What a page holds so that the test can tell its web process from the others.
constexpr long kMarkMiB = 256;

WebServer::Response fixture_page(std::string_view path) {
  const std::string mark =
      "window.held = new Uint8Array(" + std::to_string(kMarkMiB + 32) + " << 20).fill(1);";
  if (path == "/heavy") {
    return WebServer::Response::html("<!doctype html><p>heavy<script>" + mark + "</script>");
  }
  if (path == "/busy") {
    // Busy from the moment it holds the mark, so that the test never asks while it still answers.
    return WebServer::Response::html("<!doctype html><p>busy<script>" + mark +
                                     "for (;;) {}</script>");
  }
  if (path == "/alerts") {
    return WebServer::Response::html(
        "<!doctype html><p>alerts<script>setTimeout(() => { for (;;) alert('again'); });"
        "</script>");
  }
  if (path == "/questions") {
    return WebServer::Response::html(
        "<!doctype html><script>const answers = [];"
        "for (let i = 0; i < 8; i++) answers.push(confirm('question ' + i));"
        "location.assign('/answered?' + answers.join(','));</script>");
  }
  return WebServer::Response::html("<!doctype html><p>" + std::string(path));
}

WebServer::Response page(std::string_view path) {
  auto r = fixture_page(path);
  r.headers.emplace_back("Cache-Control", "no-store");  // every reload asks again
  return r;
}

Json navigated(const std::string& id, const std::string& url) {
  return {{"event", "tab-navigated"}, {"payload", {{"tab_id", id}, {"url", url}}}};
}

// The notice over a tab whose page has gone: its place and its heading (loop thread only).
struct Cover {
  shell::LogicalBounds bounds;
  std::string heading;
  bool operator==(const Cover&) const = default;
};

void collect_text(GtkWidget* widget, std::string& text) {
  if (GTK_IS_LABEL(widget)) text += gtk_label_get_text(GTK_LABEL(widget));
  if (!GTK_IS_CONTAINER(widget)) return;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  for (GList* l = children; l != nullptr; l = l->next) collect_text(GTK_WIDGET(l->data), text);
  g_list_free(children);
}

std::optional<Cover> cover() {
  GtkWidget* overlay = gtk_bin_get_child(GTK_BIN(shell::engine_test::toplevel()));
  GList* children = gtk_container_get_children(GTK_CONTAINER(overlay));
  std::optional<Cover> found;
  for (GList* l = children; l != nullptr; l = l->next) {
    GtkWidget* child = GTK_WIDGET(l->data);
    if (g_strcmp0(gtk_widget_get_name(child), "vorlane-page-stopped") != 0) continue;
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(child, overlay, 0, 0, &x, &y);
    std::string text;
    collect_text(child, text);
    found = Cover{{double(x), double(y), double(gtk_widget_get_allocated_width(child)),
                   double(gtk_widget_get_allocated_height(child))},
                  text};
  }
  g_list_free(children);
  return found;
}

// Presses the Reload button of the notice over a tab (loop thread only); false when none shows.
bool press_cover_reload(GtkWidget* widget) {
  if (GTK_IS_BUTTON(widget)) {
    gtk_button_clicked(GTK_BUTTON(widget));
    return true;
  }
  if (!GTK_IS_CONTAINER(widget)) return false;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  bool pressed = false;
  for (GList* l = children; l != nullptr && !pressed; l = l->next) {
    pressed = press_cover_reload(GTK_WIDGET(l->data));
  }
  g_list_free(children);
  return pressed;
}

bool press_cover_reload() {
  GtkWidget* overlay = gtk_bin_get_child(GTK_BIN(shell::engine_test::toplevel()));
  GList* children = gtk_container_get_children(GTK_CONTAINER(overlay));
  bool pressed = false;
  for (GList* l = children; l != nullptr && !pressed; l = l->next) {
    GtkWidget* child = GTK_WIDGET(l->data);
    if (g_strcmp0(gtk_widget_get_name(child), "vorlane-page-stopped") == 0) {
      pressed = press_cover_reload(child);
    }
  }
  g_list_free(children);
  return pressed;
}

// Kills the web process of the page that holds the mark.
::testing::AssertionResult crash_marked_page() {
  auto pid = web_process_holding(kMarkMiB);
  if (!pid) return ::testing::AssertionFailure() << "no web process holds the mark";
  ::kill(*pid, SIGKILL);
  return ::testing::AssertionSuccess();
}

bool shows_cover(Driver& d, const std::string& heading_start) {
  return d.wait_on_loop([&] {
    auto shown = cover();
    return shown && shown->bounds == kPlaced && shown->heading.starts_with(heading_start);
  });
}

TEST(TabPagesEngineTest, ACrashedTabSaysSoAndReloadBackAndATypedAddressWorkAgain) {
  WebServer server(page);
  const std::string start = server.url("/start");
  const std::string heavy = server.url("/heavy");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.take_events(d.events_so_far());  // the start page's
    d.value_of("set_browser_visible", {{"visible", true}});
    d.value_of("browser_navigate", {{"url", heavy}});
    ASSERT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", heavy)["payload"]);

    // Waits for the page to hold its mark, however long a loaded machine takes to load it.
    ASSERT_TRUE(crash_marked_page());
    EXPECT_TRUE(shows_cover(d, "This page stopped working"));
    EXPECT_EQ(d.value_of("browser_current_url"), heavy);  // still the tab's page

    d.value_of("browser_reload");
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", heavy)["payload"]);
    EXPECT_TRUE(d.wait_on_loop([] { return !cover(); }));
    EXPECT_EQ(server.requests("/heavy"), 2);

    ASSERT_TRUE(crash_marked_page());
    EXPECT_TRUE(shows_cover(d, "This page stopped working"));
    d.value_of("browser_back");
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", start)["payload"]);
    EXPECT_TRUE(d.wait_on_loop([] { return !cover(); }));

    d.value_of("browser_forward");
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", heavy)["payload"]);
    ASSERT_TRUE(crash_marked_page());
    EXPECT_TRUE(shows_cover(d, "This page stopped working"));
    const std::string typed = server.url("/typed");
    d.value_of("browser_navigate", {{"url", typed}});
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", typed)["payload"]);
    EXPECT_TRUE(d.wait_on_loop([] { return !cover(); }));

    // The notice's own Reload button loads the page again.
    d.value_of("browser_navigate", {{"url", heavy}});
    ASSERT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", heavy)["payload"]);
    ASSERT_TRUE(crash_marked_page());
    EXPECT_TRUE(shows_cover(d, "This page stopped working"));
    EXPECT_TRUE(d.app().call_on_loop<bool>([] { return press_cover_reload(); }).value());
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", heavy)["payload"]);
    EXPECT_TRUE(d.wait_on_loop([] { return !cover(); }));
  });
  EXPECT_EQ(status, 0);
}

// Answers every dialog that reaches it, as a person clicking OK would, and counts them.
gboolean answer_yes(WebKitWebView*, WebKitScriptDialog* dialog, gpointer shown) {
  ++*static_cast<int*>(shown);
  webkit_script_dialog_confirm_set_confirmed(dialog, TRUE);
  return TRUE;
}

TEST(TabPagesEngineTest, APageThatKeepsAskingGetsItsLaterAnswersAtOnce) {
  WebServer server(page);
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  int shown = 0;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.take_events(d.events_so_far());  // the start page's
    d.app().post([&shown, start] {
      g_signal_connect(Driver::tab_view(start), "script-dialog", G_CALLBACK(answer_yes), &shown);
    });
    d.value_of("browser_navigate", {{"url", server.url("/questions")}});
    const std::string answered =
        server.url("/answered?true,true,true,false,false,false,false,false");
    Json last;
    do {
      last = d.next_named("tab-navigated", kNever);
    } while (last.is_object() && last["url"] != answered);
    EXPECT_EQ(last, navigated("initial", answered)["payload"]);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(shown, 3);
}

// Milliseconds from `from` to now.
long long since(std::chrono::steady_clock::time_point from) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               from)
      .count();
}

TEST(TabPagesEngineTest, APageBlockedInADialogIsLeftWhenNavigatedAway) {
  WebServer server(page);
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.take_events(d.events_so_far());  // the start page's
    const std::string alerts = server.url("/alerts");
    d.value_of("browser_navigate", {{"url", alerts}});
    ASSERT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", alerts)["payload"]);
    ASSERT_TRUE(d.wait_loaded(alerts));
    const std::string after = server.url("/after");
    auto asked = std::chrono::steady_clock::now();
    d.value_of("browser_navigate", {{"url", after}});
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", after)["payload"]);
    std::printf("left the dialog-looping page in %lld ms\n", since(asked));
  });
  EXPECT_EQ(status, 0);
}

TEST(TabPagesEngineTest, ABusyPageGivesWayToReloadNavigationAndClose) {
  WebServer server(page);
  const std::string start = server.url("/start");
  const std::string busy = server.url("/busy");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.take_events(d.events_so_far());  // the start page's
    d.value_of("tab_create", {{"tabId", "b"}, {"url", busy}});
    ASSERT_EQ(d.next_named("tab-navigated", kNever), navigated("b", busy)["payload"]);
    ASSERT_TRUE(web_process_holding(kMarkMiB));  // its script has begun

    auto asked = std::chrono::steady_clock::now();
    d.value_of("browser_reload");
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("b", busy)["payload"]);
    std::printf("reloaded the busy page in %lld ms\n", since(asked));
    ASSERT_TRUE(web_process_holding(kMarkMiB));

    const std::string after = server.url("/after");
    asked = std::chrono::steady_clock::now();
    d.value_of("browser_navigate", {{"url", after}});
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("b", after)["payload"]);
    std::printf("left the busy page in %lld ms\n", since(asked));

    // Closed, it takes its busy web process with it.
    d.value_of("browser_navigate", {{"url", busy}});
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("b", busy)["payload"]);
    auto pid = web_process_holding(kMarkMiB);
    ASSERT_TRUE(pid);
    d.value_of("tab_close", {{"tabId", "b"}});
    EXPECT_EQ(d.value_of("list_tabs").dump(),
              R"({"tab_ids":["initial"],"active_tab_id":"initial"})");
    EXPECT_TRUE(process_ends(*pid));
  });
  EXPECT_EQ(status, 0);
}

// A page that answers what was sent before a navigation and is busy by the time the navigation
// reaches it is ended all the same, and the navigation happens in a new process.
TEST(TabPagesEngineTest, APageThatTurnsBusyJustAfterAnsweringIsStillLeft) {
  WebServer server(page);
  const std::string start = server.url("/start");
  const std::string after = server.url("/after");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.take_events(d.events_so_far());  // the start page's
    auto tab = d.app().webview(tab_label("initial"));
    ASSERT_TRUE(tab);
    // Both go out in one turn of the loop: the page answers the probe sent before the navigation,
    // then runs into the endless script queued behind that probe, before the navigation comes.
    d.app().post([&d, tab, start, after] {
      (void)tab->navigate(after);
      d.tab_js(start, "for (;;) {}");
    });
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", after)["payload"]);
    ASSERT_TRUE(d.wait_loaded(after));
    EXPECT_EQ(d.tab_value(after, "document.body.textContent"), "/after");
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace vorlane::engine_test
