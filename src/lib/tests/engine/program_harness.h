// The program's native side on the real WebKitGTK shell, driven from a test thread: a small user
// interface page that records every native event, a fixture web server on 127.0.0.1, and helpers
// that run commands from the page and wait for what the page receives.
#pragma once

#include <gtest/gtest.h>
#include <libsoup/soup.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine_harness.h"
#include "lib/invoke_handler.h"
#include "lib/setup_app.h"
#include "state/app_state.h"
#include "state/pending_deep_link.h"

namespace vorlane::engine_test {

using shell::Json;

// Records every native event in arrival order; `waitEvents(n)` resolves with the first n.
inline constexpr std::string_view kUiPage = R"(<!doctype html><meta charset="utf-8"><script>
window.log = [];
const waiters = [];
const note = (event, payload) => { log.push({ event, payload }); waiters.splice(0).forEach((w) => w()); };
window.waitEvents = async (n, ms = Infinity) => {
  const end = Date.now() + ms;
  while (log.length < n && Date.now() < end) {
    await new Promise((r) => { waiters.push(r); if (ms !== Infinity) setTimeout(r, end - Date.now()); });
  }
  return log.slice(0, n);
};
window.call = async (cmd, args) => {
  try { return { ok: true, value: await window.__VORLANE__.invoke(cmd, args) }; }
  catch (e) { return { ok: false, error: String(e) }; }
};
// tab-loading apart from the log: each tab's latest state (not loading until told), which
// `waitLoading` waits for.
window.loading = {};
const loadingWaiters = [];
const isLoading = (id) => window.loading[id] === true;
window.waitLoading = async (id, on, ms) => {
  const end = Date.now() + ms;
  while (isLoading(id) !== on && Date.now() < end) {
    await new Promise((r) => { loadingWaiters.push(r); setTimeout(r, end - Date.now()); });
  }
  return isLoading(id) === on;
};
const noteLoading = (p) => { window.loading[p.tab_id] = p.loading; loadingWaiters.splice(0).forEach((w) => w()); };
Promise.all(['room-changed', 'tab-navigated', 'tray-state', 'download-started',
             'download-finished', 'deep-link'].map((e) => window.__VORLANE__.listen(e, (p) => note(e, p)))
            .concat([window.__VORLANE__.listen('tab-loading', noteLoading)]))
  .then(() => { window.listening = true; return window.__VORLANE__.invoke('test_ready'); });
</script>)";

// A web server on 127.0.0.1 whose pages the test describes by path.
class WebServer {
 public:
  struct Response {
    std::string content_type = "text/html";
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    guint status = 200;
    bool abort = false;  // send the headers and part of the body, then drop the connection
    bool hang = false;   // never answer: the request stays open while the server lives

    static Response html(std::string body) {
      Response r;
      r.body = std::move(body);
      return r;
    }
  };
  using Handler = std::function<Response(std::string_view path)>;

  // On `port` of 127.0.0.1, or on a free one.
  explicit WebServer(Handler handler, guint port = 0) : handler_(std::move(handler)) {
    server_ = soup_server_new(nullptr, nullptr);
    soup_server_add_handler(server_, nullptr, handle, this, nullptr);
    GError* error = nullptr;
    soup_server_listen_local(server_, port, SOUP_SERVER_LISTEN_IPV4_ONLY, &error);
    EXPECT_EQ(error, nullptr) << (error != nullptr ? error->message : "");
    GSList* uris = soup_server_get_uris(server_);
    char* text = g_uri_to_string(static_cast<GUri*>(uris->data));
    base_ = text;
    g_free(text);
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  }
  ~WebServer() { g_object_unref(server_); }
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // `path` starts with "/".
  std::string url(std::string_view path) const { return base_ + std::string(path.substr(1)); }
  // The User-Agent header of the last request for `path`.
  std::string user_agent(const std::string& path) {
    std::lock_guard lock(mutex_);
    return user_agents_[path];
  }
  // How often `path` was asked for.
  int requests(const std::string& path) {
    std::lock_guard lock(mutex_);
    return requests_[path];
  }

 private:
  static void handle(SoupServer*, SoupServerMessage* msg, const char*, GHashTable*, gpointer self) {
    auto& server = *static_cast<WebServer*>(self);
    // The raw path as requested, escapes included.
    char* raw = g_uri_to_string_partial(soup_server_message_get_uri(msg), G_URI_HIDE_PASSWORD);
    std::string full = raw;
    g_free(raw);
    auto scheme_end = full.find("://");
    auto path_start = full.find('/', scheme_end + 3);
    std::string path = path_start == std::string::npos ? "/" : full.substr(path_start);
    {
      std::lock_guard lock(server.mutex_);
      ++server.requests_[path];
      if (const char* agent = soup_message_headers_get_one(
              soup_server_message_get_request_headers(msg), "User-Agent")) {
        server.user_agents_[path] = agent;
      }
    }
    Response response = server.handler_(path);
    if (response.hang) {
      soup_server_message_pause(msg);
      return;
    }
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(msg);
    for (const auto& [name, value] : response.headers) {
      soup_message_headers_append(headers, name.c_str(), value.c_str());
    }
    soup_server_message_set_status(msg, response.status, nullptr);
    if (response.abort) {
      soup_message_headers_set_content_length(headers, 1 << 20);
      soup_message_headers_set_content_type(headers, response.content_type.c_str(), nullptr);
      soup_message_body_append(soup_server_message_get_response_body(msg), SOUP_MEMORY_COPY,
                               response.body.data(), response.body.size());
      g_signal_connect(msg, "wrote-body-data",
                       G_CALLBACK(+[](SoupServerMessage* m, guint, gpointer) {
                         if (GSocket* socket = soup_server_message_get_socket(m)) {
                           g_socket_close(socket, nullptr);
                         }
                       }),
                       nullptr);
      return;
    }
    soup_server_message_set_response(msg, response.content_type.c_str(), SOUP_MEMORY_COPY,
                                     response.body.data(), response.body.size());
  }

  Handler handler_;
  std::mutex mutex_;
  std::map<std::string, std::string> user_agents_;
  std::map<std::string, int> requests_;
  SoupServer* server_ = nullptr;
  std::string base_;
};

// The JSON text a script answered, parsed; the value is released.
inline Json take_json(JSCValue* value) {
  char* text = jsc_value_to_string(value);
  Json parsed = Json::parse(text, nullptr, false);
  g_free(text);
  g_object_unref(value);
  return parsed;
}

// What the test thread uses while the event loop runs the program.
class Driver {
 public:
  explicit Driver(shell::App& app) : app_(app) {}

  // Runs `body` (an async function body with `a`, the arguments) in the user interface's page and
  // answers its JSON result.
  Json js(const std::string& body, const Json& a = Json::object()) {
    std::promise<Json> done;
    auto result = done.get_future();
    struct Call {
      std::promise<Json> done;
    };
    auto call = std::make_unique<Call>(Call{std::move(done)});
    std::string source =
        "return JSON.stringify(await (async (a) => {" + body + "})(JSON.parse(args)));";
    std::string args = shell::dump_json(a);
    app_.post([source, args, call = call.release()] {
      GVariantBuilder builder;
      g_variant_builder_init(&builder, G_VARIANT_TYPE("a{sv}"));
      g_variant_builder_add(&builder, "{sv}", "args", g_variant_new_string(args.c_str()));
      webkit_web_view_call_async_javascript_function(
          shell::engine_test::main_view(), source.c_str(), -1, g_variant_builder_end(&builder),
          nullptr, nullptr, nullptr,
          +[](GObject* view, GAsyncResult* res, gpointer data) {
            std::unique_ptr<Call> call(static_cast<Call*>(data));
            GError* error = nullptr;
            JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
                WEBKIT_WEB_VIEW(view), res, &error);
            if (value == nullptr) {
              call->done.set_value(Json{{"script_error", error->message}});
              g_error_free(error);
              return;
            }
            call->done.set_value(take_json(value));
          },
          call);
    });
    return result.get();
  }

  // A command from the page: {"ok": true, "value": ...} or {"ok": false, "error": ...}.
  Json call(const std::string& cmd, const Json& args = Json::object()) {
    return js("return await window.call(a.cmd, a.args);", {{"cmd", cmd}, {"args", args}});
  }
  Json value_of(const std::string& cmd, const Json& args = Json::object()) {
    Json answer = call(cmd, args);
    EXPECT_EQ(answer["ok"], true) << cmd << ": " << answer.dump();
    return answer["value"];
  }

  // The first n events the page received (fewer when `limit` passes first).
  std::vector<Json> wait_events(size_t n, std::optional<std::chrono::milliseconds> limit = {}) {
    Json events =
        limit ? js("return await window.waitEvents(a.n, a.ms);", {{"n", n}, {"ms", limit->count()}})
              : js("return await window.waitEvents(a.n);", {{"n", n}});
    return events.is_array() ? events.get<std::vector<Json>>() : std::vector<Json>{};
  }
  // Events after the ones already taken, waiting for `n` of them.
  std::vector<Json> take_events(size_t n, std::optional<std::chrono::milliseconds> limit = {}) {
    auto all = wait_events(seen_ + n, limit);
    std::vector<Json> fresh(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen_, all.size())),
                            all.end());
    seen_ = all.size();
    return fresh;
  }
  // Events of one name among `events`.
  static std::vector<Json> named(const std::vector<Json>& events, const std::string& name) {
    std::vector<Json> found;
    for (const auto& e : events) {
      if (e["event"] == name) found.push_back(e["payload"]);
    }
    return found;
  }
  // Takes events until one named `name` arrives; answers its payload (null when `limit`, for a
  // wait that would otherwise never end, passes first).
  Json next_named(const std::string& name, std::optional<std::chrono::milliseconds> limit = {}) {
    auto end = std::chrono::steady_clock::now() + limit.value_or(std::chrono::hours(1));
    for (;;) {
      auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
          end - std::chrono::steady_clock::now());
      if (left.count() <= 0) return Json();
      auto fresh = take_events(1, limit ? std::optional(left) : std::nullopt);
      if (fresh.empty()) return Json();
      if (fresh[0]["event"] == name) return fresh[0]["payload"];
    }
  }
  size_t events_so_far() { return js("return window.log.length;").get<size_t>(); }

  // Waits until `check` holds on the loop (checked at every main-loop iteration that draws).
  bool wait_on_loop(std::function<bool()> check) {
    struct Probe {
      std::function<bool()>* check;
      std::promise<bool> held;
    };
    for (int i = 0; i < 1000; ++i) {
      auto probe = std::make_unique<Probe>(Probe{&check, {}});
      auto future = probe->held.get_future();
      app_.post([probe = probe.release()] {
        g_timeout_add(
            10,
            +[](gpointer p) -> gboolean {
              std::unique_ptr<Probe> probe(static_cast<Probe*>(p));
              probe->held.set_value((*probe->check)());
              return G_SOURCE_REMOVE;
            },
            probe);
      });
      if (future.get()) return true;
    }
    return false;
  }

  // The tab view whose address is `uri` (loop thread only).
  static WebKitWebView* tab_view(const std::string& uri) {
    GtkWidget* overlay = gtk_bin_get_child(GTK_BIN(shell::engine_test::toplevel()));
    GList* children = gtk_container_get_children(GTK_CONTAINER(overlay));
    WebKitWebView* found = nullptr;
    for (GList* l = children; l != nullptr; l = l->next) {
      if (!WEBKIT_IS_WEB_VIEW(l->data) || l->data == shell::engine_test::main_view()) continue;
      const char* current = webkit_web_view_get_uri(WEBKIT_WEB_VIEW(l->data));
      if (current != nullptr && current == uri) found = WEBKIT_WEB_VIEW(l->data);
    }
    g_list_free(children);
    return found;
  }
  // The allocation of the tab view whose address is `uri`, empty while it is hidden (loop
  // thread only).
  static std::optional<shell::LogicalBounds> tab_bounds(const std::string& uri) {
    auto* view = tab_view(uri);
    if (view == nullptr) return std::nullopt;
    if (!gtk_widget_get_mapped(GTK_WIDGET(view))) return shell::LogicalBounds{0, 0, 0, 0};
    // Overlay children live in windows of their own: their position is the window's.
    int x = 0, y = 0;
    gtk_widget_translate_coordinates(GTK_WIDGET(view), gtk_widget_get_parent(GTK_WIDGET(view)), 0,
                                     0, &x, &y);
    return shell::LogicalBounds{double(x), double(y),
                                double(gtk_widget_get_allocated_width(GTK_WIDGET(view))),
                                double(gtk_widget_get_allocated_height(GTK_WIDGET(view)))};
  }

  // Waits until the tab view showing `uri` has the bounds (nullopt: until there is none).
  ::testing::AssertionResult wait_bounds(const std::string& uri,
                                         std::optional<shell::LogicalBounds> expected) {
    std::optional<shell::LogicalBounds> last;
    if (wait_on_loop([&] { return (last = tab_bounds(uri)) == expected; })) {
      return ::testing::AssertionSuccess();
    }
    auto text = [](const std::optional<shell::LogicalBounds>& b) {
      return b ? std::to_string(b->x) + "," + std::to_string(b->y) + " " +
                     std::to_string(b->width) + "x" + std::to_string(b->height)
               : std::string("none");
    };
    return ::testing::AssertionFailure() << uri << " is at " << text(last);
  }

  // Waits until the tab view showing `uri` is parked: hidden, drawing nothing.
  ::testing::AssertionResult wait_parked(const std::string& uri) {
    if (wait_on_loop([&] {
          auto* view = tab_view(uri);
          return view != nullptr && !gtk_widget_get_mapped(GTK_WIDGET(view));
        })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << uri << " is not parked";
  }

  // Runs a script in the page of the tab view showing `uri`, as if the page ran it.
  void tab_js(const std::string& uri, std::string script) {
    app_.post([uri, script = std::move(script)] {
      if (auto* view = tab_view(uri)) {
        webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr,
                                            nullptr, nullptr);
      }
    });
  }
  // The JSON value of `expression` in the page of the tab view showing `uri` (null when no view
  // shows it or the script fails).
  Json tab_value(const std::string& uri, const std::string& expression) {
    struct Call {
      std::promise<Json> done;
    };
    auto call = std::make_unique<Call>();
    auto result = call->done.get_future();
    std::string script = "JSON.stringify((() => " + expression + ")())";
    app_.post([uri, script, call = call.release()] {
      WebKitWebView* view = tab_view(uri);
      if (view == nullptr) {
        std::unique_ptr<Call> owned(call);
        owned->done.set_value(Json());
        return;
      }
      webkit_web_view_evaluate_javascript(
          view, script.c_str(), -1, nullptr, nullptr, nullptr,
          +[](GObject* source, GAsyncResult* res, gpointer data) {
            std::unique_ptr<Call> call(static_cast<Call*>(data));
            GError* error = nullptr;
            JSCValue* value =
                webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), res, &error);
            if (value == nullptr) {
              g_error_free(error);
              call->done.set_value(Json());
              return;
            }
            call->done.set_value(take_json(value));
          },
          call);
    });
    return result.get();
  }
  // Waits until tab `id` was last reported loading (or not); false when `limit` passes first.
  bool wait_loading(const std::string& id, bool loading, std::chrono::milliseconds limit) {
    return js("return await window.waitLoading(a.id, a.on, a.ms);",
              {{"id", id}, {"on", loading}, {"ms", limit.count()}}) == Json(true);
  }

  // The current address of the tab view showing `uri` once it has stopped loading.
  bool wait_loaded(const std::string& uri) {
    return wait_on_loop([&] {
      auto* view = tab_view(uri);
      return view != nullptr && !webkit_web_view_is_loading(view);
    });
  }

  void close() { (void)app_.window("main")->close(); }
  shell::App& app() { return app_; }

 private:
  shell::App& app_;
  size_t seen_ = 0;
};

// The web process (a child of this test process) whose resident memory is over `mib` MiB: a page
// marks its own process by holding that much. Waits up to 20 s for one.
inline std::optional<pid_t> web_process_holding(long mib) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
      std::string name = entry.path().filename().string();
      if (name.find_first_not_of("0123456789") != std::string::npos) continue;
      std::ifstream status(entry.path() / "status");
      std::string line, command;
      long ppid = -1, rss_kib = 0;
      while (std::getline(status, line)) {
        if (line.starts_with("Name:")) command = line.substr(5);
        if (line.starts_with("PPid:")) ppid = std::stol(line.substr(5));
        if (line.starts_with("VmRSS:")) rss_kib = std::stol(line.substr(6));
      }
      if (ppid == ::getpid() && command.find("WebKitWebProces") != std::string::npos &&
          rss_kib > mib * 1024) {
        return static_cast<pid_t>(std::stol(name));
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return std::nullopt;
}

// Whether process `pid` has ended (gone, or a zombie waiting to be reaped). Waits up to 20 s.
inline bool process_ends(pid_t pid) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  do {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    if (!std::getline(stat, text)) return true;
    auto state = text.rfind(')');
    if (state != std::string::npos && text.compare(state + 2, 1, "Z") == 0) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  } while (std::chrono::steady_clock::now() < end);
  return false;
}

struct ProgramOptions {
  std::string initial_tab_url;
  std::optional<std::string> start_link;
  std::string identifier = "app.vorlane.enginetest.desktop";
  std::vector<std::unique_ptr<shell::Plugin>> plugins;
};

// Runs the program until `body` (on a thread of its own, once the page listens) closes the window.
inline int run_program(ProgramOptions options, const std::function<void(Driver&)>& body) {
  shell::engine_test::Fixture fixture;
  fixture.add("/index.html", "text/html", kUiPage);
  shell::Context context = fixture.context("default-src 'self'; script-src 'unsafe-inline'");
  context.identifier = options.identifier;
  std::thread tester;
  shell::Builder builder;
  builder.manage(std::make_shared<AppState>());
  builder.manage(std::make_shared<PendingDeepLink>());
  for (auto& plugin : options.plugins) builder.plugin(std::move(plugin));
  builder.invoke_handler([&tester, &body](shell::App& app, shell::Request& request) {
    if (request.command != "test_ready") return invoke_handler(app, request);
    request.reply.send(Json(nullptr));
    if (!tester.joinable()) {
      tester = std::thread([&app, &body] {
        Driver driver(app);
        body(driver);
        driver.close();
      });
    }
    return true;
  });
  StartOptions start{options.initial_tab_url, options.start_link};
  builder.setup([start](shell::App& app) { return setup_app(app, start); });
  int status = shell::engine_test::run_app(std::move(builder), std::move(context));
  if (tester.joinable()) tester.join();
  return status;
}

}  // namespace vorlane::engine_test
