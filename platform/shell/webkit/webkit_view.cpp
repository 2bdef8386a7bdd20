// A web view's operations, handed to the loop; in a view with a page policy each waits for the page
// to answer and is watched until the page has taken it.
#include "webkit_app.h"

namespace vorlane::shell::webkit {

namespace {

// The isolated script world of the probe, so that no page script can stand in for it.
constexpr char kProbeWorld[] = "vorlane-probe";

// A history step that, run again after its page's process was ended, goes to the entry it went to
// the first time.
std::function<void(WebKitWebView*)> history_step(
    WebKitBackForwardListItem* (*target)(WebKitBackForwardList*)) {
  auto chosen = std::make_shared<GObjectPtr<WebKitBackForwardListItem>>();
  return [target, chosen](WebKitWebView* v) {
    if (!*chosen) {
      *chosen = GObjectPtr<WebKitBackForwardListItem>::ref(
          target(webkit_web_view_get_back_forward_list(v)));
    }
    if (*chosen) webkit_web_view_go_to_back_forward_list_item(v, chosen->get());
  };
}

}  // namespace

// An operation for the page, and how far the page has answered the probes sent around it.
struct WebKitView::Pending {
  std::function<void(WebKitWebView*)> op;
  Answered answered = Answered::kNothing;
};

// What a probe's answer and its deadline refer to; either may come after the view has gone.
struct WebKitView::Probe {
  std::weak_ptr<WebKitView> view;
  std::weak_ptr<Pending> waiting;
  Answered answering;  // what its answer tells
};

Status WebKitView::on_loop(std::function<void(WebKitWebView*)> op) {
  auto self = shared_from_this();
  bool posted = app_.post([self, op = std::move(op)] {
    if (self->view_ != nullptr) op(self->view_);
  });
  return posted ? ok() : Status(fail("event loop has ended"));
}

Status WebKitView::when_answering(std::function<void(WebKitWebView*)> op) {
  auto self = shared_from_this();
  bool posted =
      app_.post([self, op = std::move(op)]() mutable { self->queue_behind_probe(std::move(op)); });
  return posted ? ok() : Status(fail("event loop has ended"));
}

// A page blocked in a script or a dialog takes nothing sent to it, so a script evaluated before
// the operation answers only once the page could take the operation, and one evaluated after it
// only once the page has taken it. A view without a web process answers at once. Before its first
// commit a view has no page that could block (its process may still be starting), and without a
// page policy nothing is ended: the operation goes to the page at once.
void WebKitView::queue_behind_probe(std::function<void(WebKitWebView*)> op) {
  if (view_ == nullptr) return;
  bool shows_a_page = webkit_back_forward_list_get_current_item(
                          webkit_web_view_get_back_forward_list(view_)) != nullptr;
  bool watched = shows_a_page && options_.page_policy != nullptr;
  auto waiting = std::make_shared<Pending>(
      Pending{std::move(op), watched ? Answered::kNothing : Answered::kAfter});
  pending_.push_back(waiting);
  if (watched) {
    probe(waiting, Answered::kBefore);
  } else {
    run_answered();
  }
}

void WebKitView::probe(const std::shared_ptr<Pending>& waiting, Answered answering) {
  webkit_web_view_evaluate_javascript(view_, "0", -1, kProbeWorld, nullptr, nullptr,
                                      on_probe_answered,
                                      new Probe{weak_from_this(), waiting, answering});
  auto wait = options_.page_policy->answer_within();
  g_timeout_add_full(G_PRIORITY_DEFAULT, static_cast<guint>(wait.count()), on_probe_late,
                     new Probe{weak_from_this(), waiting, answering},
                     [](gpointer probe) { delete static_cast<Probe*>(probe); });
}

void WebKitView::on_probe_answered(GObject* source, GAsyncResult* result, gpointer data) {
  std::unique_ptr<Probe> probe(static_cast<Probe*>(data));
  GError* error = nullptr;
  if (JSCValue* value =
          webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(source), result, &error)) {
    g_object_unref(value);
  }
  if (error != nullptr) g_error_free(error);  // an answer all the same
  auto view = probe->view.lock();
  auto waiting = probe->waiting.lock();
  // The engine drops a load asked for while it is still ending the process; that ending runs
  // the operations itself once it is over.
  if (!view || !waiting || view->ending_process_ || waiting->answered >= probe->answering) return;
  waiting->answered = probe->answering;
  if (probe->answering == Answered::kAfter) {
    std::erase(view->unconfirmed_, waiting);
  } else {
    guarded([&] { view->run_answered(); });
  }
}

gboolean WebKitView::on_probe_late(gpointer data) {
  auto& probe = *static_cast<Probe*>(data);
  auto view = probe.view.lock();
  auto waiting = probe.waiting.lock();
  if (view && waiting && waiting->answered < probe.answering) {
    guarded([&] { view->end_unanswering_page(); });
  }
  return G_SOURCE_REMOVE;
}

void WebKitView::end_unanswering_page() {
  if (view_ == nullptr) return;
  // Its web process ends, and with it everything the page was blocked in. What it had not yet
  // taken happens again, and what waited for it happens now, in order, in a new process.
  ending_process_ = true;
  webkit_web_view_terminate_web_process(view_);
  ending_process_ = false;
  auto keep = shared_from_this();  // an operation may destroy the view
  auto again = std::exchange(unconfirmed_, {});
  for (auto& ran : again) {
    ran->answered = Answered::kAfter;
    if (view_ != nullptr) ran->op(view_);
  }
  for (auto& pending : pending_) pending->answered = Answered::kAfter;
  run_answered();
}

// Runs the operations whose turn has come; one that went to a page that might not take it is
// watched by a probe after it.
void WebKitView::run_answered() {
  auto keep = shared_from_this();  // an operation may destroy the view
  while (!pending_.empty() && pending_.front()->answered != Answered::kNothing) {
    auto next = std::move(pending_.front());
    pending_.pop_front();
    if (view_ == nullptr) continue;
    next->op(view_);
    if (next->answered == Answered::kBefore && view_ != nullptr) {
      unconfirmed_.push_back(next);
      probe(next, Answered::kAfter);
    }
  }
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
  return when_answering(
      [url = std::move(url)](WebKitWebView* v) { webkit_web_view_load_uri(v, url.c_str()); });
}

Status WebKitView::reload() {
  return when_answering([](WebKitWebView* v) { webkit_web_view_reload(v); });
}

Status WebKitView::go_back() {
  return when_answering(history_step(webkit_back_forward_list_get_back_item));
}

Status WebKitView::go_forward() {
  return when_answering(history_step(webkit_back_forward_list_get_forward_item));
}

Status WebKitView::stop() {
  return when_answering([](WebKitWebView* v) { webkit_web_view_stop_loading(v); });
}

// The history's current entry is the page committed last, with its same-document changes; it
// stays while another load is under way and after the web process has gone. Before the first
// commit there is none, and the address being loaded is the view's.
Result<std::string> WebKitView::current_url() {
  auto self = shared_from_this();
  return app_.call_on_loop<std::string>([self]() -> Result<std::string> {
    WebKitWebView* v = self->view_;
    if (v == nullptr) return fail("webview is closed");
    WebKitBackForwardListItem* shown =
        webkit_back_forward_list_get_current_item(webkit_web_view_get_back_forward_list(v));
    const char* uri = shown != nullptr ? webkit_back_forward_list_item_get_uri(shown)
                                       : webkit_web_view_get_uri(v);
    if (uri == nullptr || *uri == '\0') return fail("webview has no address");
    return std::string(uri);
  });
}

Status WebKitView::close() {
  if (role_ == Role::kMain) {
    return on_loop([](WebKitWebView* v) { gtk_widget_destroy(GTK_WIDGET(v)); });
  }
  auto self = shared_from_this();
  bool posted = app_.post([self] {
    if (self->view_ == nullptr || self->closing_) return;
    // Gone at once for the program (its label is free) and on screen; the widget goes once its
    // page has answered, so that a page that no longer answers does not outlive it in a busy
    // web process of its own.
    self->closing_ = true;
    self->app_.unregister_view(self->label_, self.get());
    if (self->window_ != nullptr) self->window_->remove_cover(GTK_WIDGET(self->view_));
    gtk_widget_hide(GTK_WIDGET(self->view_));
    // The operation keeps this object, which the widget's handlers use, until the widget goes.
    self->queue_behind_probe([self](WebKitWebView* v) { gtk_widget_destroy(GTK_WIDGET(v)); });
  });
  return posted ? ok() : Status(fail("event loop has ended"));
}

}  // namespace vorlane::shell::webkit
