// The interface's view and the command bridge: messages from its page, and a page that starts
// afresh (a new commit, or its web process gone) (P4).
#include <cstdio>
#include <ctime>

#include "webkit_app.h"

namespace vorlane::shell::webkit {

namespace {

// With VORLANE_TRACE_STARTUP set, the arrival of the page's first bridge message is written to
// standard error as "vorlane-first-command <CLOCK_MONOTONIC nanoseconds>" (for the start-up
// benchmark).
void trace_first_message() {
  static bool traced = false;
  if (traced || g_getenv("VORLANE_TRACE_STARTUP") == nullptr) return;
  traced = true;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::fprintf(stderr, "vorlane-first-command %lld\n",
               static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stderr);
}

}  // namespace

void WebKitWindow::on_script_message(WebKitUserContentManager*, WebKitJavascriptResult* result,
                                     gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  if (window.main_view_ == nullptr) return;
  trace_first_message();
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  JSCValue* value = webkit_javascript_result_get_js_value(result);
  G_GNUC_END_IGNORE_DEPRECATIONS
  if (!jsc_value_is_string(value)) return;
  std::unique_ptr<char, GFreeDeleter> text(jsc_value_to_string(value));
  const char* uri = webkit_web_view_get_uri(window.main_view_);
  guarded([&] {
    window.app_.bridge().receive(window.app_.view_of(window.main_view_), window.label_,
                                 uri != nullptr ? uri : "", text.get());
  });
}

void WebKitWindow::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  if (event == WEBKIT_LOAD_COMMITTED) window.app_.bridge().page_reset(window.label_);
}

// The interface's page went with its web process, and its listeners with it. It is loaded again
// at once; the program first learns that the page starts afresh.
void WebKitWindow::on_web_process_terminated(WebKitWebView* view, WebKitWebProcessTerminationReason,
                                             gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  window.app_.bridge().page_reset(window.label_);
  if (window.handler_) {
    guarded([&] {
      window.handler_(WindowEvent{WindowEvent::Kind::kMainViewReloaded, window.last_size_});
    });
  }
  webkit_web_view_load_uri(view, window.page_url_.c_str());
}

}  // namespace vorlane::shell::webkit
