// An in-memory back end for unit tests. The thread that creates the FakeApp is its event loop; it
// runs queued work in run_until()/run_pending(). Views record what was asked of them.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "vorlane/shell/app.h"

namespace vorlane::shell {
class Bridge;
}

namespace vorlane::shell::fake {

class FakeWebView : public WebView {
 public:
  FakeWebView(App& app, WebViewOptions view_options)
      : app_(app), options_(std::move(view_options)), url_(options_.url) {}
  const std::string& label() const override { return options_.label; }
  Status set_bounds(LogicalBounds bounds) override;
  Status navigate(std::string url) override;
  Status reload() override;
  Status go_back() override;
  Status go_forward() override;
  Status stop() override;
  Result<std::string> current_url() override;
  Status close() override;

  const WebViewOptions& options() const { return options_; }
  std::optional<LogicalBounds> bounds() const;
  // The history steps asked for, "back" or "forward", in order.
  std::vector<std::string> history_steps() const;
  std::vector<std::string> navigations() const;
  int reloads() const;
  int stops() const;
  bool closed() const;
  // The next set_bounds answers this error.
  void fail_next_bounds(std::string error);

  // What the engine would report of the page, on the loop; the view carries out its page policy.
  // A top-level page at `url` committed.
  void commit(const std::string& url);
  // The page asks for a script dialog: what becomes of it.
  DialogAnswer ask_dialog(ScriptDialog kind);
  // A response arrived: whether it is saved or left to the engine.
  ResponseAction respond(const ResponseArrived& response);
  // The page stops (false) or starts again (true) taking what is sent to it. While it does not,
  // navigations, reloads, history steps and stops wait; once it does, they happen in order.
  void set_answering(bool answering);
  // Time passes while the page does not answer. Once what waits has waited as long as the page
  // policy allows, the page's web process is ended and what waited happens.
  void let_time_pass(std::chrono::milliseconds time);
  int processes_ended() const;

 private:
  App& app_;
  WebViewOptions options_;
  mutable std::mutex mutex_;
  std::string url_;
  std::optional<LogicalBounds> bounds_;
  std::vector<std::string> history_steps_;
  std::vector<std::string> navigations_;
  int reloads_ = 0;
  int stops_ = 0;
  bool closed_ = false;
  std::optional<std::string> bounds_error_;
  // The operations a page that does not answer has not taken yet, and how long they have waited.
  struct Step {
    enum class Kind { kNavigate, kReload, kBack, kForward, kStop } kind;
    std::string url;
  };
  bool answering_ = true;
  std::vector<Step> waiting_;
  std::chrono::milliseconds waited_{0};
  int processes_ended_ = 0;
  // Carries out `step` now, or keeps it for when the page answers (mutex_ held).
  Status take(Step step);
  void apply(const Step& step);
  void run_waiting();
};

class FakeApp;

class FakeWindow : public Window {
 public:
  FakeWindow(FakeApp& app, std::string label, PhysicalSize size, double scale)
      : app_(app), label_(std::move(label)), size_(size), scale_(scale) {}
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

  // On the loop: the window was resized; the handler sees it as the engine would report it.
  void resize(PhysicalSize size);
  // On the loop: the main view's web process ended and its page is loaded again.
  void reload_main_view();
  // Window operations asked for so far ("minimize", "toggle_maximize", ...).
  std::vector<std::string> operations() const;

 private:
  FakeApp& app_;
  std::string label_;
  mutable std::mutex mutex_;
  PhysicalSize size_;
  double scale_;
  std::function<void(const WindowEvent&)> handler_;
  std::vector<std::string> operations_;
  // The handler, as it stands, called with `event`.
  void report(const WindowEvent& event);
};

class FakeApp : public App {
 public:
  FakeApp(AppConfig config, Context context);
  ~FakeApp() override;

  // A window with its main view, both labelled `label`.
  FakeWindow& add_window(const std::string& label, PhysicalSize size, double scale);
  // Runs the start-up hook, then serves the requests held meanwhile.
  Status start();

  // Sends a command as the relay of `view_label` would, from a page at `page_uri`.
  void page_invoke(const std::string& view_label, const std::string& page_uri, std::int64_t id,
                   const std::string& cmd, const Json& args);
  void page_invoke_with_key(const std::string& key, const std::string& view_label,
                            const std::string& page_uri, std::int64_t id, const std::string& cmd,
                            const Json& args);
  // Sends a message text as written, for inputs a Json value cannot hold (a key given twice).
  void page_invoke_text(const std::string& view_label, const std::string& page_uri,
                        const std::string& message_text);
  // The page of a view was replaced (a reload or a navigation), as the engine would report it.
  void page_replaced(const std::string& view_label);
  // Messages delivered so far to the page of a view.
  std::vector<Json> page_messages(const std::string& view_label) const;
  // The answer to request `id` of a view, once delivered.
  std::optional<Json> answer(const std::string& view_label, std::int64_t id) const;
  // Runs loop work until pred holds; false if it does not hold within `limit` (a stuck test).
  bool run_until(const std::function<bool()>& pred,
                 std::chrono::milliseconds limit = std::chrono::seconds(10));
  void run_pending();

  std::shared_ptr<FakeWebView> fake_webview(std::string_view label);
  FakeWindow* fake_window(std::string_view label);
  const std::string& invoke_key() const { return invoke_key_; }

  // App
  std::shared_ptr<Window> window(std::string_view label) override;
  std::shared_ptr<WebView> webview(std::string_view label) override;
  Status emit(const EventTarget& target, std::string_view event, Json payload) override;
  bool post(std::function<void()> work) override;
  bool on_loop_thread() const override { return std::this_thread::get_id() == loop_thread_; }
  const Context& context() const override { return context_; }
  const StateTable& states() const override { return states_; }

  // Used by FakeWindow.
  Result<std::shared_ptr<WebView>> create_child(WebViewOptions view_options, LogicalBounds bounds);
  void remove_webview(const std::string& label);

 private:
  void send_envelope(const std::string& key, const std::string& view_label,
                     const std::string& page_uri, const std::string& message_text);

  Context context_;
  StateTable states_;
  SetupHook setup_;
  std::string invoke_key_;
  std::thread::id loop_thread_;
  mutable std::mutex mutex_;
  std::condition_variable work_ready_;
  std::deque<std::function<void()>> queue_;
  std::map<std::string, std::shared_ptr<FakeWindow>, std::less<>> windows_;
  std::map<std::string, std::shared_ptr<FakeWebView>, std::less<>> webviews_;
  std::map<std::string, std::vector<Json>> delivered_;
  std::unique_ptr<Bridge> bridge_;
};

}  // namespace vorlane::shell::fake
