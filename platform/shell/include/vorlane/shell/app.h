// The shell interface that the program's code uses. No engine type appears here; the back ends
// (WebKitGTK, fake) implement it. Unless a function says otherwise it may be called from any
// thread.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vorlane/shell/context.h"
#include "vorlane/shell/geometry.h"
#include "vorlane/shell/json.h"
#include "vorlane/shell/page_policy.h"
#include "vorlane/shell/result.h"
#include "vorlane/shell/states.h"

namespace vorlane::shell {

// A web view inside a window, found by its label. Operations that change the view are handed to
// the event loop and not awaited; operations that answer a value wait for the loop.
class WebView {
 public:
  virtual ~WebView() = default;
  virtual const std::string& label() const = 0;
  virtual Status set_bounds(LogicalBounds bounds) = 0;
  // Navigation, reload, the history steps, stop and close win over a page that no longer answers:
  // its web process is ended when it has not taken them within the time its page policy allows.
  virtual Status navigate(std::string url) = 0;
  virtual Status reload() = 0;
  // One step in the view's history; nothing happens at its end.
  virtual Status go_back() = 0;
  virtual Status go_forward() = 0;
  // Stops the load under way, after what was asked before it; the view keeps the page it shows.
  virtual Status stop() = 0;
  // The address of the page the view shows: the last committed top-level address, with the page's
  // own same-document changes (fragments, history.pushState); never one that is still loading.
  virtual Result<std::string> current_url() = 0;
  virtual Status close() = 0;
};

struct DownloadRequested {
  std::uint64_t id = 0;  // the same in the download's DownloadFinished
  std::string url;
  std::string destination;  // proposed by the engine; a hook may change it
};

// Sent exactly once for every download, also for one that fails or is dropped before its end.
struct DownloadFinished {
  std::uint64_t id = 0;
  std::string url;
  std::optional<std::string> path;
  bool success = false;
};

// Why a top-level load failed before its page arrived.
enum class LoadError {
  kHostNotFound,  // the name did not resolve (also when there is no network to ask)
  kConnectionRefused,
  kNetworkUnreachable,  // no route to the host: offline, or the network cannot reach it
  kTimedOut,
  kConnectionLost,  // closed before the page arrived
  kInsecure,        // no trusted secure connection (certificate, handshake)
  kProxy,           // the proxy refused or failed
  kOther,
};

struct LoadFailed {
  std::string url;  // the address that was being loaded
  LoadError error = LoadError::kOther;
};

// What a child web view is created with. Hooks run on the event loop.
struct WebViewOptions {
  std::string label;  // letters, digits, '-', '/', ':' and '_'
  std::string url;
  std::optional<std::string> user_agent;
  std::vector<std::string> init_scripts;  // top frame only, before the page's own scripts
  // Called when a top-level navigation commits, with the address the view now shows. A load that
  // becomes a download is not reported, nor are sub-frames and same-document changes.
  std::function<void(const std::string& url)> on_navigated;
  // Called when a top-level load fails before its page commits; not for a load that was stopped,
  // replaced by another or turned into a download. Answers the page shown in its place at the
  // failed address (it commits like any page, so on_navigated reports that address); none leaves
  // the engine's own.
  std::function<std::optional<std::string>(const LoadFailed&)> on_load_failed;
  // Called with true when the view starts loading a top-level page and false when it stops.
  std::function<void(bool loading)> on_loading;
  std::function<void(DownloadRequested&)> on_download_requested;
  std::function<void(const DownloadFinished&)> on_download_finished;
  // Decides about the view's pages: when one that does not answer is ended, which script dialogs
  // show, which responses are saved. Without one the engine's own behaviour holds: operations go to
  // the page at once, every dialog shows, a response the engine cannot show is dropped.
  std::shared_ptr<PagePolicy> page_policy;
};

struct WindowEvent {
  enum class Kind {
    kResized,
    // The main view's web process ended; the view is loading its page afresh, so whatever that
    // page kept is gone.
    kMainViewReloaded,
  };
  Kind kind = Kind::kResized;
  PhysicalSize size;  // kResized: the new inner size
};

class Window {
 public:
  virtual ~Window() = default;
  virtual const std::string& label() const = 0;
  virtual Result<double> scale_factor() = 0;
  virtual Result<PhysicalSize> inner_size() = 0;
  virtual Status minimize() = 0;
  virtual Status toggle_maximize() = 0;
  virtual Status close() = 0;
  // Starts a window-manager move from the last button press on the window.
  virtual Status start_dragging() = 0;
  virtual Status set_focus() = 0;
  // Installs the window's event handler (replacing an earlier one); it runs on the event loop.
  virtual void on_event(std::function<void(const WindowEvent&)> handler) = 0;
  // Creates a child web view above the window's main view; waits for the loop.
  virtual Result<std::shared_ptr<WebView>> add_child(WebViewOptions view_options,
                                                     LogicalBounds bounds) = 0;
};

// Takes exactly one answer for a request. An answer not given by the time the Reply is destroyed is
// sent as an error, so every request is answered once.
class Reply {
 public:
  using Sink = std::function<void(Result<Json>)>;
  Reply() = default;
  explicit Reply(Sink sink) : sink_(std::move(sink)) {}
  Reply(Reply&& other) noexcept : sink_(std::exchange(other.sink_, nullptr)) {}
  Reply& operator=(Reply&& other) noexcept;
  Reply(const Reply&) = delete;
  Reply& operator=(const Reply&) = delete;
  ~Reply();

  void send(Result<Json> answer);
  bool pending() const { return static_cast<bool>(sink_); }

 private:
  Sink sink_;
};

class App;

// One command call from a page.
struct Request {
  std::string command;
  Json args;                         // always an object
  std::shared_ptr<WebView> webview;  // the calling view
  Reply reply;
};

// The program's dispatcher, called on the event loop. Returns false, leaving the request untouched,
// for a name it does not know; the shell then answers "Command NAME not found".
using InvokeHandler = std::function<bool(App& app, Request& request)>;

struct EventTarget {
  std::optional<std::string> label;  // absent: every listener
  static EventTarget any() { return {}; }
  static EventTarget labelled(std::string label) { return {std::move(label)}; }
};

// A platform service reached by the page as "plugin:<name>|<command>".
class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string_view name() const = 0;
  // Runs while the application is built, in registration order, before any window exists.
  virtual Status init(App&) { return ok(); }
  // A permitted command, on the event loop; answers through request.reply.
  virtual void handle(std::string_view command, Request request) = 0;
};

using SetupHook = std::function<Status(App&)>;

// The application handle given to commands, hooks and services.
class App {
 public:
  virtual ~App() = default;
  virtual std::shared_ptr<Window> window(std::string_view label) = 0;
  virtual std::shared_ptr<WebView> webview(std::string_view label) = 0;
  // Sends an event to the pages of the target that listen to it, after everything sent before.
  virtual Status emit(const EventTarget& target, std::string_view event, Json payload) = 0;
  // Queues work on the event loop, first in, first out. False when the loop has ended.
  virtual bool post(std::function<void()> work) = 0;
  virtual bool on_loop_thread() const = 0;
  virtual const Context& context() const = 0;
  virtual const StateTable& states() const = 0;

  template <class T>
  T& state() const {
    return states().get<T>();
  }

  // Runs work on the event loop and waits for its result (at once when already on the loop). An
  // exception that leaves work is thrown again to the caller, on the loop or not.
  template <class T>
  Result<T> call_on_loop(std::function<Result<T>()> work);
};

// What the program registers before the application is built (see Builder).
struct AppConfig {
  std::string invoke_key;
  StateTable states;
  std::vector<std::unique_ptr<Plugin>> plugins;
  InvokeHandler invoke_handler;
  SetupHook setup;
};

// Collects the registrations in order. Creating it draws this launch's invoke key.
class Builder {
 public:
  Builder();
  template <class T>
  Builder& manage(std::shared_ptr<T> state) {
    config_.states.manage<T>(std::move(state));
    return *this;
  }
  Builder& plugin(std::unique_ptr<Plugin> plugin);
  Builder& invoke_handler(InvokeHandler handler);
  Builder& setup(SetupHook hook);
  AppConfig take() && { return std::move(config_); }

 private:
  AppConfig config_;
};

template <class T>
Result<T> App::call_on_loop(std::function<Result<T>()> work) {
  if (on_loop_thread()) return work();
  struct Slot {
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Result<T>> result;
    std::exception_ptr failure;
    void set(Result<T> r, std::exception_ptr f = nullptr) {
      std::lock_guard lock(mutex);
      if (!result) {
        result.emplace(std::move(r));
        failure = std::move(f);
      }
      done.notify_all();
    }
  };
  // The job answers "event loop has ended" if the loop drops it without running it.
  struct Job {
    std::shared_ptr<Slot> slot;
    std::function<Result<T>()> work;
    ~Job() {
      if (slot) slot->set(fail("event loop has ended"));
    }
  };
  auto slot = std::make_shared<Slot>();
  auto job = std::make_shared<Job>();
  job->slot = slot;
  job->work = std::move(work);
  bool posted = post([job] {
    try {
      job->slot->set(job->work());
    } catch (...) {
      job->slot->set(fail("event loop work failed"), std::current_exception());
    }
  });
  if (!posted) return fail("event loop has ended");
  job.reset();
  std::unique_lock lock(slot->mutex);
  slot->done.wait(lock, [&] { return slot->result.has_value(); });
  if (slot->failure) std::rethrow_exception(slot->failure);
  return std::move(*slot->result);
}

// The label rule for windows and web views.
bool valid_label(std::string_view label);

}  // namespace vorlane::shell
