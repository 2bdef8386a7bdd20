/*
 * An in-memory shell back end for tests. FakeApp keeps a queue of posted work that runs only when
 * the test calls run_pending or run_until, and keeps windows and web views in maps keyed by label.
 * Page messages are wrapped in an envelope and passed to the Bridge, whose deliveries are
 * collected per view for `page_messages` and `answer` to inspect. FakeWebView records each
 * operation, and while the page "does not answer" it holds them in `waiting_` until
 * `set_answering(true)` or until `let_time_pass` reaches the page policy's limit. Each object
 * guards its state with its own mutex and calls handlers and policies with that mutex released.
 */
#include "vorlane/shell/fake.h"

#include "bridge.h"

namespace vorlane::shell::fake {

Status FakeWebView::set_bounds(LogicalBounds bounds) {
  std::lock_guard lock(mutex_);
  if (closed_) return fail("webview is closed");
  // std::exchange clears the armed error, so only this one call fails; `bounds_` stays unchanged.
  if (bounds_error_) return fail(*std::exchange(bounds_error_, std::nullopt));
  bounds_ = bounds;
  return ok();
}

Status FakeWebView::navigate(std::string url) {
  std::lock_guard lock(mutex_);
  // The mutex is taken here because take requires it to be held.
  return take({Step::Kind::kNavigate, std::move(url)});
}

Status FakeWebView::reload() {
  std::lock_guard lock(mutex_);
  return take({Step::Kind::kReload, {}});
}

Status FakeWebView::go_back() {
  std::lock_guard lock(mutex_);
  return take({Step::Kind::kBack, {}});
}

Status FakeWebView::go_forward() {
  std::lock_guard lock(mutex_);
  return take({Step::Kind::kForward, {}});
}

Status FakeWebView::stop() {
  std::lock_guard lock(mutex_);
  return take({Step::Kind::kStop, {}});
}

Status FakeWebView::take(Step step) {
  if (closed_) return fail("webview is closed");
  // The empty check keeps a new step from overtaking queued ones; a deferred step still returns
  // ok, so callers cannot tell it waited.
  if (answering_ && waiting_.empty()) {
    apply(step);
  } else {
    waiting_.push_back(std::move(step));
  }
  return ok();
}

void FakeWebView::apply(const Step& step) {
  switch (step.kind) {
    case Step::Kind::kNavigate:
      navigations_.push_back(step.url);
      url_ = step.url;
      break;
    case Step::Kind::kReload:
      ++reloads_;
      break;
    case Step::Kind::kBack:
      // History steps are only recorded; `url_` is not changed.
      history_steps_.emplace_back("back");
      break;
    case Step::Kind::kForward:
      history_steps_.emplace_back("forward");
      break;
    case Step::Kind::kStop:
      ++stops_;
      break;
  }
}

Result<std::string> FakeWebView::current_url() {
  // From another thread this blocks until the test runs the loop; on the loop thread the lambda
  // runs at once, and the lock is taken inside it.
  return app_.call_on_loop<std::string>([this]() -> Result<std::string> {
    std::lock_guard lock(mutex_);
    if (closed_) return fail("webview is closed");
    return url_;
  });
}

Status FakeWebView::close() {
  {
    std::lock_guard lock(mutex_);
    if (closed_) return fail("webview is closed");
    // The flag is set first, so a second close fails. The lock is then dropped because
    // remove_webview takes FakeApp's mutex.
    closed_ = true;
  }
  // app_ is a FakeApp in every construction shown. Removing the entry frees the label for
  // create_child, while callers' pointers keep the closed view alive.
  static_cast<FakeApp&>(app_).remove_webview(options_.label);
  return ok();
}

std::optional<LogicalBounds> FakeWebView::bounds() const {
  std::lock_guard lock(mutex_);
  return bounds_;
}

std::vector<std::string> FakeWebView::history_steps() const {
  std::lock_guard lock(mutex_);
  return history_steps_;
}

std::vector<std::string> FakeWebView::navigations() const {
  std::lock_guard lock(mutex_);
  return navigations_;
}

int FakeWebView::reloads() const {
  std::lock_guard lock(mutex_);
  return reloads_;
}

int FakeWebView::stops() const {
  std::lock_guard lock(mutex_);
  return stops_;
}

bool FakeWebView::closed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

void FakeWebView::fail_next_bounds(std::string error) {
  std::lock_guard lock(mutex_);
  bounds_error_ = std::move(error);
}

void FakeWebView::commit(const std::string& url) {
  {
    std::lock_guard lock(mutex_);
    url_ = url;
  }
  // The policy and on_navigated run without `mutex_` held, so they can call back into this view.
  if (options_.page_policy) options_.page_policy->page_committed();
  if (options_.on_navigated) options_.on_navigated(url);
}

DialogAnswer FakeWebView::ask_dialog(ScriptDialog kind) {
  return options_.page_policy ? options_.page_policy->dialog_requested(kind) : DialogAnswer::kShow;
}

ResponseAction FakeWebView::respond(const ResponseArrived& response) {
  return options_.page_policy ? options_.page_policy->response_arrived(response)
                              : ResponseAction::kEngineDecides;
}

void FakeWebView::set_answering(bool answering) {
  std::lock_guard lock(mutex_);
  answering_ = answering;
  // The queued steps replay in order while the lock is still held.
  if (answering_) run_waiting();
}

void FakeWebView::let_time_pass(std::chrono::milliseconds time) {
  std::lock_guard lock(mutex_);
  // With nothing waiting or no policy, no time is counted; the steps then wait until
  // set_answering(true).
  if (waiting_.empty() || !options_.page_policy) return;
  waited_ += time;
  // `waited_` adds up across calls: with a limit of 500 ms, two calls of 300 ms reach 600 and end
  // the process.
  if (waited_ < options_.page_policy->answer_within()) return;
  // A new process answers until the page in it blocks again.
  ++processes_ended_;
  // Answering stays on, so later steps apply at once until set_answering(false).
  answering_ = true;
  run_waiting();
}

void FakeWebView::run_waiting() {
  // The exchange empties `waiting_` before applying, and resetting `waited_` makes the next wait
  // start from zero.
  for (const auto& step : std::exchange(waiting_, {})) apply(step);
  waited_ = std::chrono::milliseconds(0);
}

int FakeWebView::processes_ended() const {
  std::lock_guard lock(mutex_);
  return processes_ended_;
}

Result<double> FakeWindow::scale_factor() {
  std::lock_guard lock(mutex_);
  return scale_;
}

Result<PhysicalSize> FakeWindow::inner_size() {
  std::lock_guard lock(mutex_);
  return size_;
}

// Each operation only records its own name and always succeeds.
#define VORLANE_FAKE_OPERATION(name) \
  Status FakeWindow::name() {        \
    std::lock_guard lock(mutex_);    \
    operations_.emplace_back(#name); \
    return ok();                     \
  }
VORLANE_FAKE_OPERATION(minimize)
VORLANE_FAKE_OPERATION(toggle_maximize)
VORLANE_FAKE_OPERATION(close)
VORLANE_FAKE_OPERATION(start_dragging)
VORLANE_FAKE_OPERATION(set_focus)
#undef VORLANE_FAKE_OPERATION

void FakeWindow::on_event(std::function<void(const WindowEvent&)> handler) {
  std::lock_guard lock(mutex_);
  handler_ = std::move(handler);
}

Result<std::shared_ptr<WebView>> FakeWindow::add_child(WebViewOptions view_options,
                                                       LogicalBounds bounds) {
  return app_.create_child(std::move(view_options), bounds);
}

void FakeWindow::resize(PhysicalSize size) {
  {
    std::lock_guard lock(mutex_);
    size_ = size;
  }
  // The event is reported after the lock is released.
  report(WindowEvent{WindowEvent::Kind::kResized, size});
}

void FakeWindow::reload_main_view() {
  // The bridge reset is only queued and runs at the next run_pending, after the handler below has
  // already seen the event.
  app_.page_replaced(label_);
  PhysicalSize size;
  {
    std::lock_guard lock(mutex_);
    size = size_;
  }
  report(WindowEvent{WindowEvent::Kind::kMainViewReloaded, size});
}

// The handler is copied under the lock and called unlocked, so it may call on_event or other
// locked methods.
void FakeWindow::report(const WindowEvent& event) {
  std::function<void(const WindowEvent&)> handler;
  {
    std::lock_guard lock(mutex_);
    handler = handler_;
  }
  if (handler) handler(event);
}

std::vector<std::string> FakeWindow::operations() const {
  std::lock_guard lock(mutex_);
  return operations_;
}

FakeApp::FakeApp(AppConfig config, Context context)
    : context_(std::move(context)),
      states_(std::move(config.states)),
      setup_(std::move(config.setup)),
      invoke_key_(config.invoke_key),
      loop_thread_(std::this_thread::get_id()) {
  bridge_ = std::make_unique<Bridge>(*this, config, [this](const std::string& view, std::string m) {
    std::lock_guard lock(mutex_);
    // Each delivered message is parsed and appended under its view label, in delivery order.
    delivered_[view].push_back(Json::parse(m));
  });
}

FakeApp::~FakeApp() = default;

FakeWindow& FakeApp::add_window(const std::string& label, PhysicalSize size, double scale) {
  auto window = std::make_shared<FakeWindow>(*this, label, size, scale);
  WebViewOptions main_view;
  main_view.label = label;
  main_view.url = "index.html";
  auto view = std::make_shared<FakeWebView>(*this, std::move(main_view));
  // An existing window or view with the same label is replaced.
  std::lock_guard lock(mutex_);
  windows_[label] = window;
  webviews_[label] = view;
  return *window;
}

Status FakeApp::start() {
  Status status = setup_ ? setup_(*this) : ok();
  // The bridge is released whether or not setup succeeded, and the setup status is still returned.
  bridge_->release();
  return status;
}

void FakeApp::page_invoke(const std::string& view_label, const std::string& page_uri,
                          std::int64_t id, const std::string& cmd, const Json& args) {
  page_invoke_with_key(invoke_key_, view_label, page_uri, id, cmd, args);
}

void FakeApp::page_invoke_with_key(const std::string& key, const std::string& view_label,
                                   const std::string& page_uri, std::int64_t id,
                                   const std::string& cmd, const Json& args) {
  Json inner = {{"id", id}, {"cmd", cmd}, {"args", args}};
  send_envelope(key, view_label, page_uri, dump_json(inner));
}

void FakeApp::page_invoke_text(const std::string& view_label, const std::string& page_uri,
                               const std::string& message_text) {
  send_envelope(invoke_key_, view_label, page_uri, message_text);
}

void FakeApp::send_envelope(const std::string& key, const std::string& view_label,
                            const std::string& page_uri, const std::string& message_text) {
  Json envelope = {{"key", key}, {"message", message_text}};
  // The lambda captures by value because it runs later on the loop, and the view is looked up
  // then, so it is null if the view was closed meanwhile.
  post([this, view_label, page_uri, text = dump_json(envelope)] {
    auto view = webview(view_label);
    bridge_->receive(view, view_label, page_uri, text);
  });
}

void FakeApp::page_replaced(const std::string& view_label) {
  post([this, view_label] { bridge_->page_reset(view_label); });
}

std::vector<Json> FakeApp::page_messages(const std::string& view_label) const {
  std::lock_guard lock(mutex_);
  auto it = delivered_.find(view_label);
  // The list is returned as a copy, so callers iterate it without the lock.
  return it == delivered_.end() ? std::vector<Json>{} : it->second;
}

std::optional<Json> FakeApp::answer(const std::string& view_label, std::int64_t id) const {
  for (const auto& m : page_messages(view_label)) {
    // Messages without an id are skipped, and the first match wins.
    if (m.contains("id") && m["id"] == id) return m;
  }
  return std::nullopt;
}

bool FakeApp::run_until(const std::function<bool()>& pred, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    run_pending();
    if (pred()) return true;
    // The queue is checked again under the lock, so work posted after run_pending is not missed by
    // the wait.
    std::unique_lock lock(mutex_);
    if (queue_.empty() &&
        !work_ready_.wait_until(lock, deadline, [this] { return !queue_.empty(); })) {
      // On timeout the queue is drained once more, so the predicate sees any late work before
      // false is returned.
      lock.unlock();
      run_pending();
      return pred();
    }
  }
}

void FakeApp::run_pending() {
  for (;;) {
    std::function<void()> work;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return;
      // One item is taken under the lock and run unlocked, so work can post more work, which this
      // same drain then runs.
      work = std::move(queue_.front());
      queue_.pop_front();
    }
    work();
  }
}

std::shared_ptr<FakeWebView> FakeApp::fake_webview(std::string_view label) {
  std::lock_guard lock(mutex_);
  // The `std::less<>` comparator lets find take a string_view without building a string.
  auto it = webviews_.find(label);
  return it == webviews_.end() ? nullptr : it->second;
}

FakeWindow* FakeApp::fake_window(std::string_view label) {
  std::lock_guard lock(mutex_);
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.get();
}

std::shared_ptr<Window> FakeApp::window(std::string_view label) {
  std::lock_guard lock(mutex_);
  auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second;
}

std::shared_ptr<WebView> FakeApp::webview(std::string_view label) {
  return fake_webview(label);
}

Status FakeApp::emit(const EventTarget& target, std::string_view event, Json payload) {
  return bridge_->emit(target, event, std::move(payload));
}

bool FakeApp::post(std::function<void()> work) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  work_ready_.notify_all();
  // Posting always succeeds, because this loop never ends.
  return true;
}

Result<std::shared_ptr<WebView>> FakeApp::create_child(WebViewOptions view_options,
                                                       LogicalBounds bounds) {
  return call_on_loop<std::shared_ptr<WebView>>(
      [this, view_options = std::move(view_options),
       bounds]() mutable -> Result<std::shared_ptr<WebView>> {
        // A label that fails valid_label is rejected before the map is touched.
        if (!valid_label(view_options.label))
          return fail("invalid webview label: " + view_options.label);
        std::lock_guard lock(mutex_);
        // A duplicate label fails and the existing view is kept.
        if (webviews_.contains(view_options.label)) {
          return fail("a webview with label `" + view_options.label + "` already exists");
        }
        auto view = std::make_shared<FakeWebView>(*this, std::move(view_options));
        (void)view->set_bounds(bounds);
        webviews_[view->label()] = view;
        return std::shared_ptr<WebView>(view);
      });
}

void FakeApp::remove_webview(const std::string& label) {
  std::lock_guard lock(mutex_);
  // Erasing a label that is not in the map does nothing.
  webviews_.erase(label);
}

}  // namespace vorlane::shell::fake
