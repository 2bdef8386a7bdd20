#include <string_view>

#include "tab_schemes.h"
#include "webkit_app.h"

namespace vorlane::shell::webkit {

Status WebKitView::on_loop(std::function<void(WebKitWebView*)> op) {
  auto self = shared_from_this();
  bool posted = app_.post([self, op = std::move(op)] {
    if (self->view_ != nullptr) op(self->view_);
  });
  return posted ? ok() : Status(fail("event loop has ended"));
}

Status WebKitView::set_bounds(LogicalBounds bounds) {
  if (role_ == Role::kMain) return fail("the main view fills its window");
  // On the event loop, where the layout runs, the bounds are stored at once, so that a tab added
  // at one size and parked in the same turn of the loop is never laid out (and drawn) at the
  // first; the new layout itself is asked for later, as a layout may be running now.
  if (app_.on_loop_thread() && view_ != nullptr && window_ != nullptr) {
    window_->store_child_bounds(GTK_WIDGET(view_), bounds);
  }
  // on_loop keeps this object alive until the operation has run.
  return on_loop([this, bounds](WebKitWebView* v) {
    if (window_ != nullptr) window_->set_child_bounds(GTK_WIDGET(v), bounds);
  });
}

Status WebKitView::navigate(std::string url) {
  return on_loop(
      [url = std::move(url)](WebKitWebView* v) { webkit_web_view_load_uri(v, url.c_str()); });
}

Status WebKitView::reload() {
  return on_loop([](WebKitWebView* v) { webkit_web_view_reload(v); });
}

Status WebKitView::run_script(std::string script) {
  return on_loop([script = std::move(script)](WebKitWebView* v) {
    webkit_web_view_evaluate_javascript(v, script.c_str(), static_cast<gssize>(script.size()),
                                        nullptr, nullptr, nullptr, nullptr, nullptr);
  });
}

Result<std::string> WebKitView::current_url() {
  auto self = shared_from_this();
  return app_.call_on_loop<std::string>([self]() -> Result<std::string> {
    if (self->view_ == nullptr) return fail("webview is closed");
    const char* uri = webkit_web_view_get_uri(self->view_);
    if (uri == nullptr) return fail("webview has no address");
    return std::string(uri);
  });
}

Status WebKitView::close() {
  return on_loop([](WebKitWebView* v) { gtk_widget_destroy(GTK_WIDGET(v)); });
}

}  // namespace vorlane::shell::webkit

namespace vorlane::shell::webkit {

gboolean WebKitView::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                      WebKitPolicyDecisionType type, gpointer self) {
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (!is_tab_scheme(uri)) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  static_cast<WebKitView*>(self)->last_decided_ = uri;
  return FALSE;
}

// Decisions come for sub-frames as well and load events for the top-level page only, but at the
// start of a load the view still shows the old address: the target is the decision just made.
void WebKitView::on_load_changed(WebKitWebView* widget, WebKitLoadEvent event, gpointer self) {
  auto& view = *static_cast<WebKitView*>(self);
  if (event != WEBKIT_LOAD_STARTED && event != WEBKIT_LOAD_REDIRECTED) return;
  std::string target = std::exchange(view.last_decided_, std::string());
  if (target.empty() || !view.spec_.on_navigation) return;
  // A failed hook lets the navigation go on.
  bool stop = guarded([&] { return !view.spec_.on_navigation(target); });
  if (stop) webkit_web_view_stop_loading(widget);
}

void WebKitView::on_destroy(GtkWidget* widget, gpointer self) {
  auto& view = *static_cast<WebKitView*>(self);
  view.view_ = nullptr;
  if (view.window_ != nullptr) view.window_->forget_child(widget);
  // Last: the registry may hold the only reference to this object.
  view.app_.unregister_view(view.label_);
}

}  // namespace vorlane::shell::webkit
