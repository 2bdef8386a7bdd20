/*
 * Tests the command dispatcher on a fake app whose builder manages AppState and PendingDeepLink.
 * Each request goes in through page_invoke under its own id, and the test runs the fake loop until
 * an answer for that id appears. The tests check three things: bad arguments are refused before a
 * command body runs, names outside the dispatch table are not handled, and the thread each command
 * answers on.
 */
#include "lib/invoke_handler.h"

#include <gtest/gtest.h>

#include <thread>

#include "state/app_state.h"
#include "state/pending_deep_link.h"
#include "state/tests/fake_app.h"
#include "vorlane/shell/fake.h"

namespace vorlane {
namespace {

// Every test starts from this app. Page invokes are only answered once start has succeeded, which
// the EXPECT here checks.
std::unique_ptr<shell::fake::FakeApp> make_app() {
  shell::Builder builder;
  builder.manage(std::make_shared<AppState>());
  builder.manage(std::make_shared<PendingDeepLink>());
  builder.invoke_handler(invoke_handler);
  auto app = make_fake_app_with(std::move(builder).take());
  EXPECT_TRUE(app->start().ok());
  return app;
}

// The origin of the user interface page that the invokes below claim to come from.
constexpr const char* kUi = "vorlane-app://localhost/index.html";

TEST(InvokeHandlerTest, RefusesBadArgumentsBeforeTheBody) {
  auto app = make_app();
  struct Case {
    const char* cmd;
    const char* args;
    const char* error;
  };
  // Each error has the form "invalid args `key` for command `cmd`:" followed by either a
  // missing-key message or the wrong JSON type next to the expected one.
  const Case cases[] = {
      {"tab_create", R"({"url":"example.com"})",
       "invalid args `tabId` for command `tab_create`: command tab_create missing required key "
       "tabId"},
      {"tab_create", R"({"tabId":"a"})",
       "invalid args `url` for command `tab_create`: command tab_create missing required key url"},
      {"set_tray_open", R"({"open":"true"})",
       "invalid args `open` for command `set_tray_open`: invalid type: string \"true\", expected a "
       "boolean"},
      {"set_browser_visible", R"({})",
       "invalid args `visible` for command `set_browser_visible`: command set_browser_visible "
       "missing required key visible"},
      {"browser_navigate", R"({"url":5})",
       "invalid args `url` for command `browser_navigate`: invalid type: integer `5`, expected a "
       "string"},
      {"tab_switch", R"({"tabId":null})",
       "invalid args `tabId` for command `tab_switch`: invalid type: null, expected a string"},
      {"set_url_rules", R"({"rules":{}})",
       "invalid args `rules` for command `set_url_rules`: invalid type: map, expected a sequence"},
      {"set_download_dir", R"({"path":false})",
       "invalid args `path` for command `set_download_dir`: invalid type: boolean `false`, "
       "expected a string"},
  };
  // Ids rise by one per case so each answer is looked up under its own request. A reused id would
  // find the previous case's answer at once.
  std::int64_t id = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cmd);
    app->page_invoke("main", kUi, id, c.cmd, shell::Json::parse(c.args));
    // run_until drives the fake loop until the answer exists. ASSERT stops the loop early if it
    // never does.
    ASSERT_TRUE(app->run_until([&] { return app->answer("main", id).has_value(); }));
    auto answer = *app->answer("main", id);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["error"], c.error);
    ++id;
  }
  // Nothing ran: the first tab list is untouched.
  EXPECT_TRUE(app->state<AppState>().lock()->tab_ids.empty());
}

TEST(InvokeHandlerTest, NamesOutsideTheTableAreNotHandled) {
  auto app = make_app();
  // Lookup is exact. A change of case, a trailing space, a suffix, an empty name or a plugin-style
  // name all make invoke_handler return false.
  for (const char* name : {"Tab_Create", "tab_create ", "list_tabs2", "", "plugin_x"}) {
    shell::Request request{name, shell::Json::object(), nullptr, shell::Reply()};
    EXPECT_FALSE(invoke_handler(*app, request)) << name;
  }
  // Sent through the page instead, an unhandled name comes back as an error answer rather than a
  // false return.
  app->page_invoke("main", kUi, 1, "TOGGLE_TRAY", shell::Json::object());
  ASSERT_TRUE(app->run_until([&] { return app->answer("main", 1).has_value(); }));
  EXPECT_EQ(app->answer("main", 1)->at("error"), "Command TOGGLE_TRAY not found");
}

TEST(InvokeHandlerTest, InlineCommandsAnswerOnTheLoopAndTasksOnWorkers) {
  auto app = make_app();
  struct Case {
    const char* cmd;
    bool on_loop;
  };
  // The two getters are expected to answer inline on the calling loop thread, and list_tabs from a
  // worker thread.
  for (const auto& c : {Case{"get_download_dir", true}, Case{"take_pending_deep_link", true},
                        Case{"list_tabs", false}}) {
    SCOPED_TRACE(c.cmd);
    // Guarded by the mutex because the reply may run on a worker while this thread polls it.
    std::optional<std::thread::id> answered_on;
    std::mutex mutex;
    shell::Request request{c.cmd, shell::Json::object(), app->webview("main"),
                           shell::Reply([&](shell::Result<shell::Json>) {
                             {
                               std::lock_guard lock(mutex);
                               answered_on = std::this_thread::get_id();
                             }
                             app->post([] {});  // wakes the loop that waits for the answer
                           })};
    ASSERT_TRUE(invoke_handler(*app, request));
    EXPECT_FALSE(request.reply.pending());  // answered, or moved into its task
    ASSERT_TRUE(app->run_until([&] {
      std::lock_guard lock(mutex);
      return answered_on.has_value();
    }));
    std::lock_guard lock(mutex);
    // The test thread is the one running the loop, so a matching thread id means the answer came
    // from the loop.
    EXPECT_EQ(*answered_on == std::this_thread::get_id(), c.on_loop);
  }
}

}  // namespace
}  // namespace vorlane
