// The signals of a tab view: each converts what the engine reports, calls one hook or asks the page
// policy, and carries out the answer.
#include "load_errors.h"
#include "tab_schemes.h"
#include "webkit_app.h"

namespace vorlane::shell::webkit {

namespace {

ResponseArrived response_of(WebKitResponsePolicyDecision* decision) {
  return ResponseArrived{
      .top_level = webkit_response_policy_decision_is_main_frame_main_resource(decision) != FALSE,
      .engine_can_show = webkit_response_policy_decision_is_mime_type_supported(decision) != FALSE,
      .status = webkit_uri_response_get_status_code(
          webkit_response_policy_decision_get_response(decision)),
  };
}

ScriptDialog kind_of(WebKitScriptDialog* dialog) {
  switch (webkit_script_dialog_get_dialog_type(dialog)) {
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
      return ScriptDialog::kConfirm;
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
      return ScriptDialog::kPrompt;
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
      return ScriptDialog::kBeforeUnload;
    case WEBKIT_SCRIPT_DIALOG_ALERT:
      break;
  }
  return ScriptDialog::kAlert;
}

// Answers a dialog as its OK or Cancel button would; an alert has nothing to answer.
void answer(WebKitScriptDialog* dialog, bool ok) {
  switch (webkit_script_dialog_get_dialog_type(dialog)) {
    case WEBKIT_SCRIPT_DIALOG_CONFIRM:
    case WEBKIT_SCRIPT_DIALOG_BEFORE_UNLOAD_CONFIRM:
      webkit_script_dialog_confirm_set_confirmed(dialog, ok ? TRUE : FALSE);
      break;
    case WEBKIT_SCRIPT_DIALOG_PROMPT:
      // Unanswered, a prompt gives nothing (null).
      if (ok) {
        webkit_script_dialog_prompt_set_text(dialog,
                                             webkit_script_dialog_prompt_get_default_text(dialog));
      }
      break;
    case WEBKIT_SCRIPT_DIALOG_ALERT:
      break;
  }
}

}  // namespace

void WebKitView::connect_tab_signals() {
  g_signal_connect(view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(view_, "load-failed", G_CALLBACK(on_load_failed), this);
  g_signal_connect(view_, "notify::is-loading", G_CALLBACK(on_is_loading), this);
  g_signal_connect(view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated), this);
  g_signal_connect(view_, "script-dialog", G_CALLBACK(on_script_dialog), this);
  g_signal_connect(view_, "destroy", G_CALLBACK(on_destroy), this);
}

gboolean WebKitView::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                      WebKitPolicyDecisionType type, gpointer self) {
  auto& view = *static_cast<WebKitView*>(self);
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    if (!view.options_.page_policy) return FALSE;
    auto response = response_of(WEBKIT_RESPONSE_POLICY_DECISION(decision));
    auto decided = guarded([&] { return view.options_.page_policy->response_arrived(response); });
    if (decided != ResponseAction::kDownload) return FALSE;
    webkit_policy_decision_download(decision);
    return TRUE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (!is_tab_scheme(uri)) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  return FALSE;
}

// Load events come for the top-level page only. At its commit the view shows the new page, whose
// address the view now has.
void WebKitView::on_load_changed(WebKitWebView* widget, WebKitLoadEvent event, gpointer self) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  auto& view = *static_cast<WebKitView*>(self);
  if (view.options_.page_policy) guarded([&] { view.options_.page_policy->page_committed(); });
  if (view.window_ != nullptr) view.window_->remove_cover(GTK_WIDGET(widget));
  const char* uri = webkit_web_view_get_uri(widget);
  if (uri == nullptr || !view.options_.on_navigated) return;
  std::string address = uri;
  guarded([&] { view.options_.on_navigated(address); });
}

// A page that failed before it arrived is replaced by the program's page about it, loaded at the
// failed address: it commits there and takes its place in the history, so that Reload (the
// engine's or the page's own) asks for the address again. A page that failed after its commit
// keeps what arrived, and one whose process this view is ending makes way for what was asked.
gboolean WebKitView::on_load_failed(WebKitWebView* widget, WebKitLoadEvent event,
                                    gchar* failing_uri, GError* error, gpointer self) {
  auto& view = *static_cast<WebKitView*>(self);
  auto kind = shown_load_error(error);
  if (!kind) return FALSE;
  if (event == WEBKIT_LOAD_COMMITTED || view.ending_process_ || view.closing_) return TRUE;
  if (!view.options_.on_load_failed || failing_uri == nullptr) return FALSE;
  auto page = guarded([&]() -> std::optional<std::string> {
    return view.options_.on_load_failed(LoadFailed{failing_uri, *kind});
  });
  if (!page) return FALSE;
  // At the failed address as its own, too: the page's Reload (location.reload()) asks for that.
  webkit_web_view_load_alternate_html(widget, page->c_str(), failing_uri, failing_uri);
  return TRUE;
}

void WebKitView::on_is_loading(WebKitWebView* widget, GParamSpec*, gpointer self) {
  auto& view = *static_cast<WebKitView*>(self);
  bool loading = webkit_web_view_is_loading(widget) != FALSE;
  if (loading == view.loading_ || !view.options_.on_loading) return;
  view.loading_ = loading;
  guarded([&] { view.options_.on_loading(loading); });
}

// The engine leaves the last picture of a page whose process has gone; a notice says what
// happened instead. Reload, a history step or a new address load the view again. A process this
// view ended itself makes way for what was asked, which replaces the page at once.
void WebKitView::on_web_process_terminated(WebKitWebView* widget,
                                           WebKitWebProcessTerminationReason reason,
                                           gpointer self) {
  auto& view = *static_cast<WebKitView*>(self);
  if (view.ending_process_ || view.closing_ || view.window_ == nullptr) return;
  view.window_->show_cover(GTK_WIDGET(widget), reason);
}

// The engine shows the dialog, or it is answered at once as the page policy says.
gboolean WebKitView::on_script_dialog(WebKitWebView*, WebKitScriptDialog* dialog, gpointer self) {
  auto& view = *static_cast<WebKitView*>(self);
  if (!view.options_.page_policy) return FALSE;
  auto decided =
      guarded([&] { return view.options_.page_policy->dialog_requested(kind_of(dialog)); });
  if (decided == DialogAnswer::kShow) return FALSE;
  answer(dialog, decided == DialogAnswer::kOk);
  return TRUE;
}

void WebKitView::on_destroy(GtkWidget* widget, gpointer self) {
  auto& view = *static_cast<WebKitView*>(self);
  auto keep = view.shared_from_this();  // the registry may hold the only other reference
  view.view_ = nullptr;
  view.pending_.clear();
  view.unconfirmed_.clear();
  if (view.window_ != nullptr) view.window_->forget_child(widget);
  view.app_.unregister_view(view.label_, &view);
}

}  // namespace vorlane::shell::webkit
