// The command bridge in the real engine: a round trip from the user interface's page, events in
// order with answers, and no way in for a page in a tab or a frame of another origin.
#include <libsoup/soup.h>

#include <map>

#include "engine_harness.h"

namespace vorlane::shell::engine_test {
namespace {

constexpr std::string_view kPage = R"(<!doctype html><meta charset="utf-8"><title>ui</title>
<script src="/page.js"></script>
<iframe sandbox="allow-scripts" srcdoc="<script src='vorlane-app://localhost/frame.js'></script>"></iframe>)";

// The user interface's side: what a page of the local origin can do.
constexpr std::string_view kPageScript = R"JS(
const report = (name, value) => window.__VORLANE__.invoke('report', { name, value });
window.addEventListener('message', (e) => report('frame', e.data));
(async () => {
  const r = {};
  r.echoed = await window.__VORLANE__.invoke('echo', { text: 'h\u00e9llo "quoted"', list: [1, 2] });
  try { await window.__VORLANE__.invoke('plugin:dialog|message', { message: 'x' }); r.dialog = 'resolved'; }
  catch (e) { r.dialog = e; }
  try { await window.__VORLANE__.invoke('Echo'); r.caseVariant = 'resolved'; }
  catch (e) { r.caseVariant = e; }
  r.version = await window.__VORLANE__.invoke('plugin:app|version');
  r.order = [];
  const unlisten = await window.__VORLANE__.listen('ping', (p) => r.order.push(p));
  await window.__VORLANE__.invoke('emit_then_answer');
  r.order.push('answered');
  await unlisten();
  await window.__VORLANE__.invoke('emit_then_answer');
  r.order.push('answered again');
  r.handlerVisible = typeof (window.webkit && window.webkit.messageHandlers &&
                             window.webkit.messageHandlers.vorlane);
  await report('page', r);
})();
)JS";

// A sandboxed frame of an opaque origin inside the user interface's page, and (with report()
// replaced) the page in a tab: every way it might reach the bridge or the local origin.
constexpr std::string_view kProbe = R"JS(
async function probe() {
  const r = {};
  r.api = typeof window.__VORLANE__;
  try { r.topApi = typeof window.top.__VORLANE__; } catch (e) { r.topApi = 'blocked'; }
  r.handler = typeof (window.webkit && window.webkit.messageHandlers &&
                      window.webkit.messageHandlers.vorlane);
  const forged = JSON.stringify({ id: 99, cmd: 'echo', args: { from: 'probe' } });
  document.dispatchEvent(new CustomEvent('vorlane-ipc-out', { detail: forged }));
  try { window.top.document.dispatchEvent(new CustomEvent('vorlane-ipc-out', { detail: forged }));
        r.topDispatch = 'sent'; } catch (e) { r.topDispatch = 'blocked'; }
  try { await fetch('vorlane-app://localhost/index.html'); r.fetch = 'ok'; }
  catch (e) { r.fetch = 'failed'; }
  return r;
}
)JS";

constexpr std::string_view kFrameScript = "probe().then((r) => parent.postMessage(r, '*'));";
// The tab then goes on to a page that reports.
constexpr std::string_view kTabScript = R"JS(
probe().then((r) => location.assign('/after.html#' + encodeURIComponent(JSON.stringify(r))));
)JS";

constexpr std::string_view kAfterPage = R"(<!doctype html><script>
fetch('/report', { method: 'POST', body: decodeURIComponent(location.hash.slice(1)) });
</script>)";

// A web server on 127.0.0.1 for the tab's page.
class TabServer {
 public:
  TabServer() : server_(soup_server_new(nullptr, nullptr)) {
    soup_server_add_handler(server_, nullptr, handle, this, nullptr);
    GError* error = nullptr;
    soup_server_listen_local(server_, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, &error);
    EXPECT_EQ(error, nullptr);
    GSList* uris = soup_server_get_uris(server_);
    char* text = g_uri_to_string(static_cast<GUri*>(uris->data));
    base_ = text;
    g_free(text);
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  }
  ~TabServer() { g_object_unref(server_); }
  std::string url(std::string_view path) const { return base_ + std::string(path.substr(1)); }
  std::optional<Json> report;
  std::function<void()> on_report;

 private:
  static void handle(SoupServer*, SoupServerMessage* msg, const char* path, GHashTable*,
                     gpointer self) {
    auto& server = *static_cast<TabServer*>(self);
    std::string_view p = path;
    if (p == "/report") {
      SoupMessageBody* body = soup_server_message_get_request_body(msg);
      server.report = Json::parse(std::string_view(body->data, static_cast<size_t>(body->length)),
                                  nullptr, false);
      soup_server_message_set_status(msg, 200, nullptr);
      if (server.on_report) server.on_report();
      return;
    }
    std::string page = p == "/inner.html" ? std::string("<p>inner</p>")
                       : p == "/after.html"
                           ? std::string(kAfterPage)
                           : "<!doctype html><body><iframe src='/inner.html'>"
                             "</iframe><script>" +
                                 std::string(kProbe) + std::string(kTabScript) + "</script>";
    soup_server_message_set_status(msg, 200, nullptr);
    soup_server_message_set_response(msg, "text/html", SOUP_MEMORY_COPY, page.data(), page.size());
  }

  SoupServer* server_;
  std::string base_;
};

TEST(BridgeEngineTest, RoundTripsAndKeepsOtherPagesOut) {
  Fixture fixture;
  fixture.add("/index.html", "text/html", kPage);
  fixture.add("/page.js", "text/javascript", kPageScript);
  fixture.add("/frame.js", "text/javascript", std::string(kProbe) + std::string(kFrameScript));
  TabServer server;
  std::vector<std::string> commands;
  std::vector<std::string> tab_navigations;
  std::map<std::string, Json> reports;
  App* app_ref = nullptr;
  // The tab's report can reach the test server before its page's commit reaches this process, so
  // the run ends once both have arrived.
  auto maybe_finish = [&] {
    if (reports.size() == 2 && server.report && tab_navigations.size() >= 2)
      (void)app_ref->window("main")->close();
  };
  server.on_report = maybe_finish;

  Builder builder;
  builder.invoke_handler([&](App& app, Request& request) {
    commands.push_back(request.command);
    if (request.command == "echo") {
      request.reply.send(Json(request.args));
    } else if (request.command == "emit_then_answer") {
      (void)app.emit(EventTarget::labelled("main"), "ping", Json{{"n", 1}});
      request.reply.send(Json(nullptr));
    } else if (request.command == "report") {
      reports[request.args["name"].get<std::string>()] = request.args["value"];
      request.reply.send(Json(nullptr));
      maybe_finish();
    } else {
      return false;
    }
    return true;
  });
  builder.setup([&](App& app) -> Status {
    app_ref = &app;
    WebViewOptions view_options;
    view_options.label = "vorlane-tab-probe";
    view_options.url = server.url("/tab.html");
    view_options.on_navigated = [&](const std::string& url) {
      tab_navigations.push_back(url);
      maybe_finish();
    };
    auto tab = app.window("main")->add_child(std::move(view_options), {0, 108, 400, 300});
    return tab ? ok() : Status(tab.error());
  });
  // The policy lets scripts fetch the local origin, so that only the origin rule can stop them.
  EXPECT_EQ(run_app(std::move(builder),
                    fixture.context("default-src 'self' vorlane-app:; script-src 'self' "
                                    "vorlane-app: 'unsafe-inline'")),
            0);

  Json page = reports["page"];
  EXPECT_EQ(page["echoed"], Json::parse(R"({"text":"h\u00e9llo \"quoted\"","list":[1,2]})"));
  EXPECT_EQ(page["dialog"], "Command plugin:dialog|message not allowed by ACL");
  EXPECT_EQ(page["caseVariant"], "Command Echo not found");
  EXPECT_EQ(page["version"], "0.6.2");
  // An event sent before an answer arrives before it; after unlisten no event arrives.
  EXPECT_EQ(page["order"], Json::parse(R"([{"n":1},"answered","answered again"])"));
  EXPECT_EQ(page["handlerVisible"], "undefined");

  const Json blocked = Json::parse(R"({"api":"undefined","topApi":"blocked",
      "handler":"undefined","topDispatch":"blocked","fetch":"failed"})");
  EXPECT_EQ(reports["frame"], blocked);
  ASSERT_TRUE(server.report);
  Json tab = *server.report;
  EXPECT_EQ(tab["api"], "undefined");
  EXPECT_EQ(tab["handler"], "undefined");
  EXPECT_EQ(tab["fetch"], "failed");
  // The tab reports its own page's navigations, not its frame's.
  ASSERT_EQ(tab_navigations.size(), 2u);
  EXPECT_EQ(tab_navigations[0], server.url("/tab.html"));
  EXPECT_TRUE(tab_navigations[1].starts_with(server.url("/after.html#"))) << tab_navigations[1];
  // The forged calls of the frame and the tab never reached the program.
  EXPECT_EQ(std::count(commands.begin(), commands.end(), "echo"), 1);
}

}  // namespace
}  // namespace vorlane::shell::engine_test
