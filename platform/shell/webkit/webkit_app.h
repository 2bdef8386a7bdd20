// Internal types of the WebKitGTK back end. Every GTK and WebKit call happens on the loop thread;
// the wrappers post there when called from elsewhere.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "bridge.h"
#include "gobject_ptr.h"
#include "vorlane/shell/guarded.h"
#include "vorlane/shell/webkit.h"

namespace vorlane::shell::webkit {

class WebKitApp;
class WebKitWindow;

class WebKitView : public WebView, public std::enable_shared_from_this<WebKitView> {
 public:
  enum class Role { kMain, kChild };
  WebKitView(WebKitApp& app, std::string label, WebKitWebView* view, WebKitWindow* window,
             Role role)
      : app_(app), label_(std::move(label)), view_(view), window_(window), role_(role) {}

  const std::string& label() const override { return label_; }
  Status set_bounds(LogicalBounds bounds) override;
  Status navigate(std::string url) override;
  Status reload() override;
  Status go_back() override;
  Status go_forward() override;
  Status stop() override;
  Result<std::string> current_url() override;
  Status close() override;

  // Loop thread only.
  WebKitWebView* widget() const { return view_; }
  WebKitWindow* window() const { return window_; }
  WebViewOptions& options() { return options_; }
  void set_options(WebViewOptions view_options) { options_ = std::move(view_options); }
  // The signals of a tab view (the main view's are its window's).
  void connect_tab_signals();
  static void on_destroy(GtkWidget* widget, gpointer self);

 private:
  // How far a page has answered the probes around an operation: none yet, the one before it (the
  // operation may run), the one after it as well (the page took it).
  enum class Answered { kNothing, kBefore, kAfter };
  struct Pending;
  struct Probe;
  // Runs op on the loop with the live widget, at once.
  Status on_loop(std::function<void(WebKitWebView*)> op);
  // Runs op on the loop once the page has answered what was sent to it before, and watches that the
  // page takes it; a page that does not answer in time has its web process ended, and op runs
  // (again) in a new one.
  Status when_answering(std::function<void(WebKitWebView*)> op);
  void queue_behind_probe(std::function<void(WebKitWebView*)> op);
  // Sends a probe whose answer moves `waiting` to `answering`, and its deadline.
  void probe(const std::shared_ptr<Pending>& waiting, Answered answering);
  void run_answered();
  void end_unanswering_page();
  static void on_probe_answered(GObject* source, GAsyncResult* result, gpointer probe);
  static gboolean on_probe_late(gpointer probe);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static void on_load_changed(WebKitWebView* widget, WebKitLoadEvent event, gpointer self);
  static gboolean on_load_failed(WebKitWebView* widget, WebKitLoadEvent event, gchar* failing_uri,
                                 GError* error, gpointer self);
  static void on_is_loading(WebKitWebView* widget, GParamSpec*, gpointer self);
  static void on_web_process_terminated(WebKitWebView* widget,
                                        WebKitWebProcessTerminationReason reason, gpointer self);
  static gboolean on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer self);

  WebKitApp& app_;
  std::string label_;
  WebKitWebView* view_;  // owned by its GTK container; null once destroyed
  WebKitWindow* window_;
  Role role_;
  WebViewOptions options_;
  std::deque<std::shared_ptr<Pending>> pending_;  // operations waiting for the page, in order
  // Operations that ran and that the page has not yet been seen to take, in the order they ran.
  std::vector<std::shared_ptr<Pending>> unconfirmed_;
  bool loading_ = false;  // as last reported to on_loading
  bool closing_ = false;
  bool ending_process_ = false;  // within the engine's ending of an unanswering page's process
};

class WebKitWindow : public Window, public std::enable_shared_from_this<WebKitWindow> {
 public:
  WebKitWindow(WebKitApp& app, const WindowConfig& config);

  const std::string& label() const override { return label_; }
  Result<double> scale_factor() override;
  Result<PhysicalSize> inner_size() override;
  Status minimize() override;
  Status toggle_maximize() override;
  Status close() override;
  Status start_dragging() override;
  Status set_focus() override;
  void on_event(std::function<void(const WindowEvent&)> handler) override;
  Result<std::shared_ptr<WebView>> add_child(WebViewOptions view_options,
                                             LogicalBounds bounds) override;

  // Loop thread only.
  GtkWindow* gtk_window() const { return window_; }
  WebKitWebView* main_view() const { return main_view_; }
  void set_child_bounds(GtkWidget* child, LogicalBounds bounds);
  // The bounds that the next layout gives `child`, without asking for one.
  void store_child_bounds(GtkWidget* child, LogicalBounds bounds);
  void forget_child(GtkWidget* child);
  // Lays a notice over a child view whose page has gone, at the child's place, until removed.
  void show_cover(GtkWidget* child, WebKitWebProcessTerminationReason reason);
  void remove_cover(GtkWidget* child);
  void present(const std::string& url);
  // The main view's bridge messages (connected by WebKitApp::create_main_view).
  static void on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result,
                                gpointer self);

 private:
  Status on_loop(std::function<void(GtkWindow*)> op);
  static gboolean on_get_child_position(GtkOverlay*, GtkWidget* child, GdkRectangle* allocation,
                                        gpointer self);
  static void on_size_allocate(GtkWidget*, GdkRectangle* allocation, gpointer self);
  // The resize edge at a point of widget (a view of this window), if the point is on the border.
  std::optional<GdkWindowEdge> border_edge(GtkWidget* widget, double x, double y);
  static gboolean on_button_press_event(GtkWidget*, GdkEventButton* event, gpointer self);
  static gboolean on_motion_notify_event(GtkWidget*, GdkEventMotion* event, gpointer self);
  static void on_destroy(GtkWidget*, gpointer self);
  static void on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self);
  static gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                   WebKitPolicyDecisionType type, gpointer self);
  static void on_close(WebKitWebView*, gpointer self);
  static void on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason,
                                        gpointer self);

  WebKitApp& app_;
  std::string label_;
  std::string page_url_;  // what the main view shows
  bool resizable_ = true;
  GtkWindow* window_ = nullptr;  // null once destroyed
  GtkOverlay* overlay_ = nullptr;
  WebKitWebView* main_view_ = nullptr;
  std::map<GtkWidget*, GdkRectangle> child_bounds_;
  std::map<GtkWidget*, GtkWidget*> covers_;  // child view -> the notice over it
  PhysicalSize last_size_;
  std::function<void(const WindowEvent&)> handler_;
  // The last primary press, for start_dragging.
  struct Press {
    guint button;
    gint x_root;
    gint y_root;
    guint32 time;
  };
  std::optional<Press> last_press_;
  // While the pointer is on the border: the view window showing the resize cursor, and the
  // cursor the page had there.
  GdkWindow* edge_cursor_surface_ = nullptr;
  GObjectPtr<GdkCursor> page_cursor_;
};

class WebKitApp : public App, public Application {
 public:
  WebKitApp(AppConfig config, Context context, Options options);
  ~WebKitApp() override;

  // Application
  Result<int> run() override;
  App& app() override { return *this; }

  // App
  std::shared_ptr<Window> window(std::string_view label) override;
  std::shared_ptr<WebView> webview(std::string_view label) override;
  Status emit(const EventTarget& target, std::string_view event, Json payload) override;
  bool post(std::function<void()> work) override;
  bool on_loop_thread() const override { return std::this_thread::get_id() == loop_thread_; }
  const Context& context() const override { return context_; }
  const StateTable& states() const override { return states_; }

  Status init_plugins();

  // Loop thread only.
  // A new user-interface view with the bridge scripts; its script messages reach `window`.
  WebKitWebView* create_main_view(WebKitWindow& window);
  Result<std::shared_ptr<WebView>> create_tab_view(WebKitWindow& window,
                                                   WebViewOptions view_options);
  void register_view(std::shared_ptr<WebKitView> view);
  // Forgets the label only while it still names `view`.
  void unregister_view(const std::string& label, const WebKitView* view);
  void register_window(std::shared_ptr<WebKitWindow> window);
  void unregister_window(const std::string& label);
  Bridge& bridge() { return *bridge_; }
  std::shared_ptr<WebKitView> view_of(WebKitWebView* widget);

 private:
  static gboolean drain(gpointer self);
  static void on_scheme_request(WebKitURISchemeRequest* request, gpointer self);
  static void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session,
                                    gpointer self);
  static WebKitWebView* on_automation_create_web_view(WebKitAutomationSession*, gpointer self);
  static void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer self);
  WebKitWebContext* tab_context();
  void deliver(const std::string& view_label, std::string message);

  Context context_;
  StateTable states_;
  SetupHook setup_;
  Options options_;
  std::thread::id loop_thread_;
  std::mutex queue_mutex_;
  std::deque<std::function<void()>> queue_;
  bool wake_pending_ = false;
  bool ended_ = false;
  std::mutex registry_mutex_;
  std::map<std::string, std::shared_ptr<WebKitWindow>, std::less<>> windows_;
  std::map<std::string, std::shared_ptr<WebKitView>, std::less<>> views_;
  GObjectPtr<WebKitWebContext> ui_context_;
  GObjectPtr<WebKitWebContext> tab_context_;
  std::string relay_script_;
  std::unique_ptr<Bridge> bridge_;
  std::uint64_t next_download_id_ = 1;  // loop only
};

}  // namespace vorlane::shell::webkit
