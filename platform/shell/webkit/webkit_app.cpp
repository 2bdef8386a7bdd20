/*
 * Sets up and runs the WebKitGTK side of the shell. build initialises GTK, constructs WebKitApp
 * and initialises the bridge's plugins. run opens each configured window at the local origin,
 * calls the setup hook and runs the GTK main loop until the last window unregisters. Two web
 * contexts are kept apart: the interface's, made at construction, serves the local scheme from the
 * context's assets with small caches; the tabs', made on first use, has its downloads followed by
 * DownloadTracker. post lets any thread queue work for the loop, and windows and views are found
 * by label in registries under registry_mutex_.
 */
#include "webkit_app.h"

#include <libsoup/soup.h>

namespace vorlane::shell::webkit {

namespace {

// Above a third of this the interface's process releases caches, above half it collects
// everything it can.
constexpr guint kUiMemoryLimitMib = 192;

// Joins the user's cache or data directory, the context identifier and part; with identifier
// "example", part "tabs" and XDG_DATA_HOME unset, the data path is ~/.local/share/example/tabs.
std::string data_dir(const Context& context, const char* part, bool cache) {
  const char* base = cache ? g_get_user_cache_dir() : g_get_user_data_dir();
  std::unique_ptr<char, GFreeDeleter> path(
      g_build_filename(base, context.identifier.c_str(), part, nullptr));
  return path.get();
}

// Each part gets its own data and cache directories, so the interface and tab contexts keep their
// website data apart.
GObjectPtr<WebKitWebsiteDataManager> new_data_manager(const Context& context, const char* part) {
  std::string data = data_dir(context, part, false);
  std::string cache = data_dir(context, part, true);
  return GObjectPtr<WebKitWebsiteDataManager>::adopt(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
}

// The tabs' context: a browser's, as WebKit sets it up.
GObjectPtr<WebKitWebContext> new_tab_context(const Context& context) {
  auto manager = new_data_manager(context, "tabs");
  return GObjectPtr<WebKitWebContext>::adopt(
      webkit_web_context_new_with_website_data_manager(manager.get()));
}

// The interface's context: one page of our own, loaded once and never left, so it keeps the
// smallest caches, and its process gives memory back early (never killed for it).
GObjectPtr<WebKitWebContext> new_ui_context(const Context& context) {
  auto manager = new_data_manager(context, "ui");
  // The settings object is freed with its own free function at the end of this call, after the
  // context has been made from it.
  std::unique_ptr<WebKitMemoryPressureSettings, decltype(&webkit_memory_pressure_settings_free)>
      pressure(webkit_memory_pressure_settings_new(), webkit_memory_pressure_settings_free);
  // By the comment above the constant, 192 MiB means caches are released above about 64 MiB and a
  // full collection starts above 96 MiB.
  webkit_memory_pressure_settings_set_memory_limit(pressure.get(), kUiMemoryLimitMib);
  webkit_memory_pressure_settings_set_kill_threshold(pressure.get(), 0);
  auto ui = GObjectPtr<WebKitWebContext>::adopt(WEBKIT_WEB_CONTEXT(
      g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", manager.get(),
                   "memory-pressure-settings", pressure.get(), nullptr)));
  webkit_web_context_set_cache_model(ui.get(), WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  return ui;
}

// Every script goes into the top frame only, at document start, with no allow or block lists; a
// null world puts it in the page's own world, otherwise in the named isolated world.
void add_script(WebKitUserContentManager* manager, std::string_view source, const char* world) {
  std::string text(source);
  WebKitUserScript* script =
      world == nullptr
          ? webkit_user_script_new(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                   WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr)
          : webkit_user_script_new_for_world(text.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world,
                                             nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  // The manager holds its own reference, so the local one is dropped at once.
  webkit_user_script_unref(script);
}

// The user's download folder: XDG_DOWNLOAD_DIR of user-dirs.dirs, else ~/Downloads.
std::string download_folder() {
  // g_get_user_special_dir returns null when no download directory is configured, which selects
  // the home fallback.
  const char* configured = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (configured != nullptr) return configured;
  std::unique_ptr<char, GFreeDeleter> folder(
      g_build_filename(g_get_home_dir(), "Downloads", nullptr));
  return folder.get();
}

// Follows one download from its start to its end; owned by the download object.
struct DownloadTracker {
  // Copies of the view's hooks, taken when the download started; either may be empty.
  std::function<void(DownloadRequested&)> requested_hook;
  std::function<void(const DownloadFinished&)> finished_hook;
  // Taken from the app's counter, so ids grow by one per followed download within a run.
  std::uint64_t id = 0;
  std::string url;
  // Set by the failed signal, which comes before finished, and read when the end is reported.
  bool failed = false;

  // Returning TRUE tells WebKit the destination is handled here; with no requested hook it returns
  // FALSE and WebKit chooses. The proposed path joins the folder and the suggested name, e.g.
  // ~/Downloads/report.pdf, and the hook may change request.destination.
  static gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer self) {
    auto& tracker = *static_cast<DownloadTracker*>(self);
    if (!tracker.requested_hook) return FALSE;
    std::string folder = download_folder();
    std::unique_ptr<char, GFreeDeleter> proposed(
        g_build_filename(folder.c_str(), suggested, nullptr));
    DownloadRequested request{tracker.id, tracker.url, proposed.get()};
    guarded([&] { tracker.requested_hook(request); });
    // The user's download folder is made when a file goes there; a chosen one is left as it is.
    std::unique_ptr<char, GFreeDeleter> parent(g_path_get_dirname(request.destination.c_str()));
    // Only when the final destination's directory is exactly the download folder is it created,
    // with mode 0755; a hook choosing /tmp/x/report.pdf creates nothing.
    if (folder == parent.get()) g_mkdir_with_parents(folder.c_str(), 0755);
    std::unique_ptr<char, GFreeDeleter> uri(
        g_filename_to_uri(request.destination.c_str(), nullptr, nullptr));
    if (uri) {
      webkit_download_set_destination(download, uri.get());
    } else {
      // A destination that is not a file address cannot be written: the download ends as failed
      // (and finishes) instead of waiting for one for ever.
      webkit_download_cancel(download);
    }
    return TRUE;
  }
  static void on_failed(WebKitDownload*, GError*, gpointer self) {
    static_cast<DownloadTracker*>(self)->failed = true;
  }
  static void on_finished(WebKitDownload* download, gpointer self) {
    auto& tracker = *static_cast<DownloadTracker*>(self);
    // Success is the opposite of failed, so a cancelled download reports false as well.
    DownloadFinished finished{tracker.id, tracker.url, std::nullopt, !tracker.failed};
    // The path is reported only when the destination converts back to a file name that is valid
    // UTF-8; otherwise it stays nullopt.
    if (const char* uri = webkit_download_get_destination(download)) {
      std::unique_ptr<char, GFreeDeleter> path(g_filename_from_uri(uri, nullptr, nullptr));
      if (path && g_utf8_validate(path.get(), -1, nullptr)) finished.path = path.get();
    }
    if (tracker.finished_hook) guarded([&] { tracker.finished_hook(finished); });
    // Dropping this reference can finalise the download and with it this tracker, so nothing after
    // it may touch tracker.
    g_object_unref(download);  // the reference taken when it started
  }
};

}  // namespace

// GTK is initialised before the app is constructed; the first plugin whose init fails ends the
// build with that plugin's error.
Result<std::unique_ptr<Application>> build(AppConfig config, Context context, Options options) {
  if (!gtk_init_check(nullptr, nullptr))
    return fail("failed to initialize GTK: cannot open display");
  auto app = std::make_unique<WebKitApp>(std::move(config), std::move(context), options);
  if (auto status = app->init_plugins(); !status) return status.error();
  return std::unique_ptr<Application>(std::move(app));
}

WebKitApp::WebKitApp(AppConfig config, Context context, Options options)
    : context_(std::move(context)),
      states_(std::move(config.states)),
      setup_(std::move(config.setup)),
      options_(options),
      loop_thread_(std::this_thread::get_id()),
      relay_script_(bridge_relay_script(config.invoke_key)) {
  // The bridge's delivery callback sends every outgoing message to deliver by view label.
  bridge_ = std::make_unique<Bridge>(
      *this, config,
      [this](const std::string& label, std::string m) { deliver(label, std::move(m)); });
  // The local scheme is served only in the interface context, and it is marked secure there so its
  // pages count as a secure context.
  ui_context_ = new_ui_context(context_);
  std::string scheme(kLocalScheme);
  webkit_web_context_register_uri_scheme(ui_context_.get(), scheme.c_str(), on_scheme_request, this,
                                         nullptr);
  webkit_security_manager_register_uri_scheme_as_secure(
      webkit_web_context_get_security_manager(ui_context_.get()), scheme.c_str());
  if (options_.automation) {
    webkit_web_context_set_automation_allowed(ui_context_.get(), TRUE);
    g_signal_connect(ui_context_.get(), "automation-started", G_CALLBACK(on_automation_started),
                     this);
  }
}

WebKitApp::~WebKitApp() = default;

// Stops at the first plugin whose init fails and returns its status; the plugins after it are not
// initialised.
Status WebKitApp::init_plugins() {
  for (const auto& plugin : bridge_->plugins()) {
    if (auto status = plugin->init(*this); !status) return status;
  }
  return ok();
}

Result<int> WebKitApp::run() {
  // Each window is registered before it is presented, so it can be found by label from then on;
  // url index.html loads kLocalOrigin/index.html.
  for (const auto& config : context_.windows) {
    auto window = std::make_shared<WebKitWindow>(*this, config);
    register_window(window);
    window->present(std::string(kLocalOrigin) + "/" + config.url);
  }
  if (setup_) {
    if (auto status = setup_(*this); !status) return status.error();
  }
  bridge_->release();
  // With no windows the loop is skipped, since only unregister_window of the last window would
  // ever quit it.
  if (!windows_.empty()) gtk_main();
  // After the loop, ended_ is set under the lock so later post calls fail, and jobs still queued
  // move into dropped and are destroyed unrun when run returns.
  std::deque<std::function<void()>> dropped;
  {
    std::lock_guard lock(queue_mutex_);
    ended_ = true;
    dropped.swap(queue_);
  }
  return 0;
}

// Any thread may call post. Only the first job after a drain schedules an idle callback: three
// posts before the loop wakes queue three jobs but add one source. After run has ended it returns
// false and does not keep the job.
bool WebKitApp::post(std::function<void()> work) {
  bool wake = false;
  {
    std::lock_guard lock(queue_mutex_);
    if (ended_) return false;
    queue_.push_back(std::move(work));
    wake = !std::exchange(wake_pending_, true);
  }
  if (wake) g_idle_add_full(G_PRIORITY_DEFAULT, drain, this, nullptr);
  return true;
}

gboolean WebKitApp::drain(gpointer self) {
  auto& app = *static_cast<WebKitApp*>(self);
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(app.queue_mutex_);
    // The batch is swapped out under the lock and run without it, so a job may post again;
    // wake_pending_ is already reset, so that post schedules a fresh drain.
    batch.swap(app.queue_);
    app.wake_pending_ = false;
  }
  // One failed job must neither cross into GLib nor keep the rest of the batch from running.
  for (auto& work : batch) guarded([&] { work(); });
  // The source runs once; post adds a new one for the next batch.
  return G_SOURCE_REMOVE;
}

std::shared_ptr<Window> WebKitApp::window(std::string_view label) {
  std::lock_guard lock(registry_mutex_);
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second;
}

std::shared_ptr<WebView> WebKitApp::webview(std::string_view label) {
  std::lock_guard lock(registry_mutex_);
  auto it = views_.find(label);
  return it == views_.end() ? nullptr : it->second;
}

// A linear search comparing widgets over every registered view; it returns null when none matches,
// e.g. a download from a view not in the registry.
std::shared_ptr<WebKitView> WebKitApp::view_of(WebKitWebView* widget) {
  std::lock_guard lock(registry_mutex_);
  for (const auto& [label, view] : views_) {
    if (view->widget() == widget) return view;
  }
  return nullptr;
}

void WebKitApp::register_view(std::shared_ptr<WebKitView> view) {
  std::lock_guard lock(registry_mutex_);
  // A view registered under an existing label replaces the earlier entry.
  views_[view->label()] = std::move(view);
}

// The pointer check leaves the entry alone if the label now belongs to another view, so an old
// view's destroy cannot remove its successor.
void WebKitApp::unregister_view(const std::string& label, const WebKitView* view) {
  std::lock_guard lock(registry_mutex_);
  if (auto it = views_.find(label); it != views_.end() && it->second.get() == view)
    views_.erase(it);
}

void WebKitApp::register_window(std::shared_ptr<WebKitWindow> window) {
  std::lock_guard lock(registry_mutex_);
  windows_[window->label()] = std::move(window);
}

void WebKitApp::unregister_window(const std::string& label) {
  bool last = false;
  {
    std::lock_guard lock(registry_mutex_);
    windows_.erase(label);
    last = windows_.empty();
  }
  // The loop is quit outside the registry lock, and only when this erase left no windows.
  if (last) gtk_main_quit();
}

Status WebKitApp::emit(const EventTarget& target, std::string_view event, Json payload) {
  return bridge_->emit(target, event, std::move(payload));
}

void WebKitApp::deliver(const std::string& view_label, std::string message) {
  auto view = std::static_pointer_cast<WebKitView>(webview(view_label));
  // The message is dropped when the view is unknown or has no widget.
  if (!view || view->widget() == nullptr) return;
  GVariantBuilder args;
  g_variant_builder_init(&args, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&args, "{sv}", "m", g_variant_new_string(message.c_str()));
  std::string world(kBridgeWorld);
  // The message is passed as the argument m to kDeliverFunction in the bridge world; the call is
  // not awaited, having no cancellable or callback.
  webkit_web_view_call_async_javascript_function(
      view->widget(), kDeliverFunction.data(), static_cast<gssize>(kDeliverFunction.size()),
      g_variant_builder_end(&args), world.c_str(), nullptr, nullptr, nullptr, nullptr);
}

WebKitWebView* WebKitApp::create_main_view(WebKitWindow& window) {
  auto manager = GObjectPtr<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  std::string world(kBridgeWorld);
  std::string handler(kBridgeHandler);
  // The API script runs in the page's own world and the relay in the bridge world; the handler is
  // registered only in the bridge world, and its messages go to on_script_message with this
  // window.
  add_script(manager.get(), bridge_api_script(), nullptr);
  add_script(manager.get(), relay_script_, world.c_str());
  std::string signal = "script-message-received::" + handler;
  g_signal_connect(manager.get(), signal.c_str(), G_CALLBACK(WebKitWindow::on_script_message),
                   &window);
  webkit_user_content_manager_register_script_message_handler_in_world(
      manager.get(), handler.c_str(), world.c_str());
  // The interface never navigates away from its page: nothing to keep for going back to it.
  auto settings = GObjectPtr<WebKitSettings>::adopt(webkit_settings_new());
  webkit_settings_set_enable_page_cache(settings.get(), FALSE);
  // Its page is painted into one buffer of the view's size instead of composited layers, so its
  // web process holds no layer tiles or compositing buffers (about 70 MiB under software GL).
  // WebKitWebDriver's screenshot never answers for a view drawn this way; tests read the screen.
  webkit_settings_set_hardware_acceleration_policy(settings.get(),
                                                   WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", ui_context_.get(),
                                            "settings", settings.get(), "user-content-manager",
                                            manager.get(), "is-controlled-by-automation",
                                            options_.automation ? TRUE : FALSE, nullptr));
  // The main view takes the window's label, so deliver and webview find it under that label.
  auto main =
      std::make_shared<WebKitView>(*this, window.label(), view, &window, WebKitView::Role::kMain);
  // main.get() stays valid for the handler because the registry holds the shared pointer until
  // on_destroy, which takes its own reference before unregistering.
  g_signal_connect(view, "destroy", G_CALLBACK(WebKitView::on_destroy), main.get());
  register_view(std::move(main));
  return view;
}

WebKitWebContext* WebKitApp::tab_context() {
  // Made on the first tab, so a program without tabs never creates the tab context.
  if (!tab_context_) {
    tab_context_ = new_tab_context(context_);
    g_signal_connect(tab_context_.get(), "download-started", G_CALLBACK(on_download_started), this);
  }
  return tab_context_.get();
}

Result<std::shared_ptr<WebView>> WebKitApp::create_tab_view(WebKitWindow& window,
                                                            WebViewOptions view_options) {
  // Both label checks come before anything is built, so a rejected label creates no widget.
  if (!valid_label(view_options.label)) return fail("invalid webview label: " + view_options.label);
  if (webview(view_options.label))
    return fail("a webview with label `" + view_options.label + "` already exists");
  auto settings = GObjectPtr<WebKitSettings>::adopt(webkit_settings_new());
  if (view_options.user_agent)
    webkit_settings_set_user_agent(settings.get(), view_options.user_agent->c_str());
  auto manager = GObjectPtr<WebKitUserContentManager>::adopt(webkit_user_content_manager_new());
  for (const auto& script : view_options.init_scripts) add_script(manager.get(), script, nullptr);
  auto* widget =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", tab_context(), "settings",
                                   settings.get(), "user-content-manager", manager.get(), nullptr));
  // The url is copied before view_options is moved into the view.
  std::string url = view_options.url;
  auto view = std::make_shared<WebKitView>(*this, view_options.label, widget, &window,
                                           WebKitView::Role::kChild);
  view->set_options(std::move(view_options));
  // Registered before its signals are connected and loading starts, so view_of finds it for any
  // download the first load starts.
  register_view(view);
  view->connect_tab_signals();
  webkit_web_view_load_uri(widget, url.c_str());
  return std::shared_ptr<WebView>(view);
}

void WebKitApp::on_scheme_request(WebKitURISchemeRequest* request, gpointer self) {
  auto& app = *static_cast<WebKitApp*>(self);
  std::string_view uri = webkit_uri_scheme_request_get_uri(request);
  std::optional<ServedAsset> served;
  // Only addresses under kLocalOrigin are served, with the path after the origin passed to the
  // assets; anything else, or an asset not found, fails with G_IO_ERROR_NOT_FOUND.
  if (is_local_origin_uri(uri)) {
    served = guarded([&] { return app.context_.assets.serve(uri.substr(kLocalOrigin.size())); });
  }
  if (!served) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  gsize size = served->body.size();
  // g_bytes_new copies the body, so the stream does not depend on served after this call.
  GBytes* bytes = g_bytes_new(served->body.data(), size);
  auto stream = GObjectPtr<GInputStream>::adopt(g_memory_input_stream_new_from_bytes(bytes));
  g_bytes_unref(bytes);
  auto response = GObjectPtr<WebKitURISchemeResponse>::adopt(
      webkit_uri_scheme_response_new(stream.get(), static_cast<gint64>(size)));
  webkit_uri_scheme_response_set_content_type(response.get(), served->content_type.c_str());
  webkit_uri_scheme_response_set_status(response.get(), 200, "OK");
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", served->content_type.c_str());
  if (served->content_security_policy) {
    soup_message_headers_append(headers, "Content-Security-Policy",
                                served->content_security_policy->c_str());
  }
  webkit_uri_scheme_response_set_http_headers(response.get(), headers);  // takes the headers
  webkit_uri_scheme_request_finish_with_response(request, response.get());
}

// Reports the product name and version to the automation session, and answers its requests for a
// web view.
void WebKitApp::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session,
                                      gpointer self) {
  auto& app = *static_cast<WebKitApp*>(self);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, app.context_.product_name.c_str());
  webkit_application_info_set_version(info, static_cast<guint64>(app.context_.version.major),
                                      static_cast<guint64>(app.context_.version.minor),
                                      static_cast<guint64>(app.context_.version.patch));
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_create_web_view), self);
}

// Automation drives the first configured window's main view, found by that window's label; it
// returns null when there are no windows or that view is gone.
WebKitWebView* WebKitApp::on_automation_create_web_view(WebKitAutomationSession*, gpointer self) {
  auto& app = *static_cast<WebKitApp*>(self);
  if (app.context_.windows.empty()) return nullptr;
  auto view = std::static_pointer_cast<WebKitView>(app.webview(app.context_.windows.front().label));
  return view ? view->widget() : nullptr;
}

void WebKitApp::on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer self) {
  auto& app = *static_cast<WebKitApp*>(self);
  auto view = app.view_of(webkit_download_get_web_view(download));
  // Only downloads from a registered view are followed; any other gets no tracker and no hooks.
  if (!view) return;
  auto tracker = std::make_unique<DownloadTracker>();
  tracker->requested_hook = view->options().on_download_requested;
  tracker->finished_hook = view->options().on_download_finished;
  tracker->id = app.next_download_id_++;
  tracker->url = webkit_uri_request_get_uri(webkit_download_get_request(download));
  g_object_ref(download);  // kept until it has finished
  g_signal_connect(download, "decide-destination",
                   G_CALLBACK(DownloadTracker::on_decide_destination), tracker.get());
  g_signal_connect(download, "failed", G_CALLBACK(DownloadTracker::on_failed), tracker.get());
  g_signal_connect(download, "finished", G_CALLBACK(DownloadTracker::on_finished), tracker.get());
  // The download's data owns the tracker and deletes it when the download is finalised, which the
  // unref in on_finished allows.
  g_object_set_data_full(G_OBJECT(download), "vorlane-download", tracker.release(), [](gpointer p) {
    std::unique_ptr<DownloadTracker>(static_cast<DownloadTracker*>(p));
  });
}

}  // namespace vorlane::shell::webkit
