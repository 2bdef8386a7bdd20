#include <gdk-pixbuf/gdk-pixbuf.h>

#include <cmath>
#include <cstdio>
#include <ctime>

#include "page_cover.h"
#include "webkit_app.h"

namespace vorlane::shell::webkit {

namespace {

// Pixels at the window's border in which a press starts a resize (the window has no frame).
constexpr int kResizeBorder = 5;

GList* icon_list(const Context& context) {
  GList* icons = nullptr;
  for (auto png : context.window_icons_png) {
    auto loader = GObjectPtr<GdkPixbufLoader>::adopt(gdk_pixbuf_loader_new());
    if (gdk_pixbuf_loader_write(loader.get(), png.data(), png.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader.get(), nullptr)) {
      if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get())) {
        icons = g_list_append(icons, g_object_ref(pixbuf));
      }
    }
  }
  return icons;
}

std::optional<GdkWindowEdge> edge_at(double x, double y, int width, int height) {
  bool left = x < kResizeBorder, right = x >= width - kResizeBorder;
  bool top = y < kResizeBorder, bottom = y >= height - kResizeBorder;
  if (top && left) return GDK_WINDOW_EDGE_NORTH_WEST;
  if (top && right) return GDK_WINDOW_EDGE_NORTH_EAST;
  if (bottom && left) return GDK_WINDOW_EDGE_SOUTH_WEST;
  if (bottom && right) return GDK_WINDOW_EDGE_SOUTH_EAST;
  if (top) return GDK_WINDOW_EDGE_NORTH;
  if (bottom) return GDK_WINDOW_EDGE_SOUTH;
  if (left) return GDK_WINDOW_EDGE_WEST;
  if (right) return GDK_WINDOW_EDGE_EAST;
  return std::nullopt;
}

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

GdkCursorType cursor_for(GdkWindowEdge edge) {
  switch (edge) {
    case GDK_WINDOW_EDGE_NORTH_WEST:
      return GDK_TOP_LEFT_CORNER;
    case GDK_WINDOW_EDGE_NORTH:
      return GDK_TOP_SIDE;
    case GDK_WINDOW_EDGE_NORTH_EAST:
      return GDK_TOP_RIGHT_CORNER;
    case GDK_WINDOW_EDGE_WEST:
      return GDK_LEFT_SIDE;
    case GDK_WINDOW_EDGE_EAST:
      return GDK_RIGHT_SIDE;
    case GDK_WINDOW_EDGE_SOUTH_WEST:
      return GDK_BOTTOM_LEFT_CORNER;
    case GDK_WINDOW_EDGE_SOUTH:
      return GDK_BOTTOM_SIDE;
    case GDK_WINDOW_EDGE_SOUTH_EAST:
      return GDK_BOTTOM_RIGHT_CORNER;
  }
  return GDK_LEFT_PTR;
}

}  // namespace

WebKitWindow::WebKitWindow(WebKitApp& app, const WindowConfig& config)
    : app_(app), label_(config.label), resizable_(config.resizable) {
  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window_, config.title.c_str());
  gtk_window_set_default_size(window_, static_cast<int>(config.width),
                              static_cast<int>(config.height));
  GdkGeometry hints{};
  hints.min_width = static_cast<int>(config.min_width);
  hints.min_height = static_cast<int>(config.min_height);
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_decorated(window_, config.decorations);
  gtk_window_set_resizable(window_, config.resizable);
  if (GList* icons = icon_list(app.context())) {
    gtk_window_set_icon_list(window_, icons);
    g_list_free_full(icons, g_object_unref);
  }
  overlay_ = GTK_OVERLAY(gtk_overlay_new());
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(overlay_));
  main_view_ = app.create_main_view(*this);
  gtk_container_add(GTK_CONTAINER(overlay_), GTK_WIDGET(main_view_));

  g_signal_connect(overlay_, "get-child-position", G_CALLBACK(on_get_child_position), this);
  g_signal_connect(overlay_, "size-allocate", G_CALLBACK(on_size_allocate), this);
  g_signal_connect(main_view_, "button-press-event", G_CALLBACK(on_button_press_event), this);
  g_signal_connect(main_view_, "motion-notify-event", G_CALLBACK(on_motion_notify_event), this);
  g_signal_connect(main_view_, "load-changed", G_CALLBACK(on_load_changed), this);
  g_signal_connect(main_view_, "decide-policy", G_CALLBACK(on_decide_policy), this);
  g_signal_connect(main_view_, "close", G_CALLBACK(on_close), this);
  g_signal_connect(main_view_, "web-process-terminated", G_CALLBACK(on_web_process_terminated),
                   this);
  g_signal_connect(window_, "destroy", G_CALLBACK(on_destroy), this);
}

void WebKitWindow::present(const std::string& url) {
  page_url_ = url;
  webkit_web_view_load_uri(main_view_, url.c_str());
  gtk_widget_show_all(GTK_WIDGET(window_));
}

Status WebKitWindow::on_loop(std::function<void(GtkWindow*)> op) {
  auto self = shared_from_this();
  bool posted = app_.post([self, op = std::move(op)] {
    if (self->window_ != nullptr) op(self->window_);
  });
  return posted ? ok() : Status(fail("event loop has ended"));
}

Result<double> WebKitWindow::scale_factor() {
  return app_.call_on_loop<double>([this]() -> Result<double> {
    if (window_ == nullptr) return fail("window is closed");
    return static_cast<double>(gtk_widget_get_scale_factor(GTK_WIDGET(window_)));
  });
}

Result<PhysicalSize> WebKitWindow::inner_size() {
  return app_.call_on_loop<PhysicalSize>([this]() -> Result<PhysicalSize> {
    if (window_ == nullptr) return fail("window is closed");
    int width = 0, height = 0;
    gtk_window_get_size(window_, &width, &height);
    auto scale = static_cast<std::uint32_t>(gtk_widget_get_scale_factor(GTK_WIDGET(window_)));
    return PhysicalSize{static_cast<std::uint32_t>(width) * scale,
                        static_cast<std::uint32_t>(height) * scale};
  });
}

Status WebKitWindow::minimize() {
  return on_loop([](GtkWindow* w) { gtk_window_iconify(w); });
}

Status WebKitWindow::toggle_maximize() {
  return on_loop([](GtkWindow* w) {
    if (gtk_window_is_maximized(w)) {
      gtk_window_unmaximize(w);
    } else {
      gtk_window_maximize(w);
    }
  });
}

Status WebKitWindow::close() {
  return on_loop([](GtkWindow* w) { gtk_window_close(w); });
}

Status WebKitWindow::start_dragging() {
  return app_.call_on_loop<Ok>([this]() -> Status {
    if (window_ == nullptr) return fail("window is closed");
    if (!last_press_) return fail("no button press to start dragging from");
    gtk_window_begin_move_drag(window_, static_cast<gint>(last_press_->button), last_press_->x_root,
                               last_press_->y_root, last_press_->time);
    return ok();
  });
}

Status WebKitWindow::set_focus() {
  return on_loop([](GtkWindow* w) { gtk_window_present(w); });
}

void WebKitWindow::on_event(std::function<void(const WindowEvent&)> handler) {
  auto self = shared_from_this();
  app_.post(
      [self, handler = std::move(handler)]() mutable { self->handler_ = std::move(handler); });
}

Result<std::shared_ptr<WebView>> WebKitWindow::add_child(WebViewOptions view_options,
                                                         LogicalBounds bounds) {
  auto self = shared_from_this();
  return app_.call_on_loop<std::shared_ptr<WebView>>([self, view_options = std::move(view_options),
                                                      bounds]() mutable
                                                     -> Result<std::shared_ptr<WebView>> {
    if (self->window_ == nullptr) return fail("window is closed");
    auto view = self->app_.create_tab_view(*self, std::move(view_options));
    if (!view) return view.error();
    auto* widget = static_cast<WebKitView&>(*view.value()).widget();
    gtk_overlay_add_overlay(self->overlay_, GTK_WIDGET(widget));
    g_signal_connect(widget, "button-press-event", G_CALLBACK(on_button_press_event), self.get());
    g_signal_connect(widget, "motion-notify-event", G_CALLBACK(on_motion_notify_event), self.get());
    self->set_child_bounds(GTK_WIDGET(widget), bounds);
    gtk_widget_show(GTK_WIDGET(widget));
    return view;
  });
}

void WebKitWindow::set_child_bounds(GtkWidget* child, LogicalBounds bounds) {
  store_child_bounds(child, bounds);
  gtk_widget_queue_resize(child);
  if (auto cover = covers_.find(child); cover != covers_.end()) {
    gtk_widget_queue_resize(cover->second);
  }
  // A view put out of sight (1 x 1) must not keep the keyboard focus, or keys typed next would go
  // to a page nobody sees: the window's own view takes it.
  if (bounds.width <= 1 && bounds.height <= 1 && gtk_widget_has_focus(child)) {
    gtk_widget_grab_focus(GTK_WIDGET(main_view_));
  }
}

void WebKitWindow::store_child_bounds(GtkWidget* child, LogicalBounds bounds) {
  // GTK 3 lays out in logical pixels already.
  GdkRectangle rect{
      static_cast<int>(std::lround(bounds.x)), static_cast<int>(std::lround(bounds.y)),
      static_cast<int>(std::lround(bounds.width)), static_cast<int>(std::lround(bounds.height))};
  child_bounds_[child] = rect;
  // A notice over the child goes where the child goes.
  if (auto cover = covers_.find(child); cover != covers_.end()) child_bounds_[cover->second] = rect;
}

void WebKitWindow::forget_child(GtkWidget* child) {
  remove_cover(child);
  child_bounds_.erase(child);
}

void WebKitWindow::show_cover(GtkWidget* child, WebKitWebProcessTerminationReason reason) {
  if (overlay_ == nullptr) return;
  remove_cover(child);
  GtkWidget* cover = new_page_cover(reason, [window = weak_from_this(), child] {
    auto self = window.lock();
    if (!self) return;
    if (auto view = self->app_.view_of(WEBKIT_WEB_VIEW(child))) (void)view->reload();
  });
  gtk_overlay_add_overlay(overlay_, cover);
  // The window has no frame: its border resizes over the cover as over the page.
  gtk_widget_add_events(cover, GDK_BUTTON_PRESS_MASK | GDK_POINTER_MOTION_MASK);
  g_signal_connect(cover, "button-press-event", G_CALLBACK(on_button_press_event), this);
  g_signal_connect(cover, "motion-notify-event", G_CALLBACK(on_motion_notify_event), this);
  covers_[child] = cover;
  if (auto placed = child_bounds_.find(child); placed != child_bounds_.end()) {
    child_bounds_[cover] = placed->second;
    gtk_widget_queue_resize(cover);
  }
  gtk_widget_show_all(cover);
}

void WebKitWindow::remove_cover(GtkWidget* child) {
  auto cover = covers_.find(child);
  if (cover == covers_.end()) return;
  child_bounds_.erase(cover->second);
  gtk_widget_destroy(cover->second);
  covers_.erase(cover);
}

gboolean WebKitWindow::on_get_child_position(GtkOverlay*, GtkWidget* child,
                                             GdkRectangle* allocation, gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  auto it = window.child_bounds_.find(child);
  if (it == window.child_bounds_.end()) return FALSE;
  *allocation = it->second;
  return TRUE;
}

void WebKitWindow::on_size_allocate(GtkWidget* widget, GdkRectangle* allocation, gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  auto scale = static_cast<std::uint32_t>(gtk_widget_get_scale_factor(widget));
  PhysicalSize size{static_cast<std::uint32_t>(allocation->width) * scale,
                    static_cast<std::uint32_t>(allocation->height) * scale};
  if (size == window.last_size_) return;
  window.last_size_ = size;
  if (window.handler_) {
    guarded([&] { window.handler_(WindowEvent{WindowEvent::Kind::kResized, size}); });
  }
}

std::optional<GdkWindowEdge> WebKitWindow::border_edge(GtkWidget* widget, double x, double y) {
  if (!resizable_ || window_ == nullptr || gtk_window_is_maximized(window_)) return std::nullopt;
  int ox = 0, oy = 0;
  GtkWidget* overlay = GTK_WIDGET(overlay_);
  if (!gtk_widget_translate_coordinates(widget, overlay, static_cast<int>(x), static_cast<int>(y),
                                        &ox, &oy)) {
    return std::nullopt;
  }
  return edge_at(ox, oy, gtk_widget_get_allocated_width(overlay),
                 gtk_widget_get_allocated_height(overlay));
}

// Presses on the main view and on the tabs above it: the window has no frame, so a press at its
// border starts a resize; the main view's presses are also what start_dragging moves from.
gboolean WebKitWindow::on_button_press_event(GtkWidget* widget, GdkEventButton* event,
                                             gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  if (event->type != GDK_BUTTON_PRESS || event->button != GDK_BUTTON_PRIMARY) return FALSE;
  if (widget == GTK_WIDGET(window.main_view_)) {
    window.last_press_ = Press{event->button, static_cast<gint>(event->x_root),
                               static_cast<gint>(event->y_root), event->time};
  }
  auto edge = window.border_edge(widget, event->x, event->y);
  if (!edge) return FALSE;
  gtk_window_begin_resize_drag(window.window_, *edge, static_cast<gint>(event->button),
                               static_cast<gint>(event->x_root), static_cast<gint>(event->y_root),
                               event->time);
  return TRUE;
}

// Over the border the pointer shows the resize cursor; leaving it restores the page's cursor.
gboolean WebKitWindow::on_motion_notify_event(GtkWidget* widget, GdkEventMotion* event,
                                              gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  GdkWindow* surface = gtk_widget_get_window(widget);
  if (surface == nullptr) return FALSE;
  if (auto edge = window.border_edge(widget, event->x, event->y)) {
    if (window.edge_cursor_surface_ != surface) {
      window.page_cursor_ = GObjectPtr<GdkCursor>::ref(gdk_window_get_cursor(surface));
      window.edge_cursor_surface_ = surface;
    }
    auto cursor = GObjectPtr<GdkCursor>::adopt(
        gdk_cursor_new_for_display(gdk_window_get_display(surface), cursor_for(*edge)));
    gdk_window_set_cursor(surface, cursor.get());
  } else if (window.edge_cursor_surface_ == surface) {
    gdk_window_set_cursor(surface, window.page_cursor_.get());
    window.edge_cursor_surface_ = nullptr;
    window.page_cursor_.reset();
  }
  return FALSE;  // the page still follows the pointer
}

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

gboolean WebKitWindow::on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                                        WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  // The user interface's view stays on the local origin; web pages belong in tabs.
  auto* action = webkit_navigation_policy_decision_get_navigation_action(
      WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  std::string_view uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (is_local_origin_uri(uri) || uri.starts_with("about:")) {
    webkit_policy_decision_use(decision);
  } else {
    webkit_policy_decision_ignore(decision);
  }
  return TRUE;
}

void WebKitWindow::on_close(WebKitWebView*, gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  if (window.window_ != nullptr) gtk_widget_destroy(GTK_WIDGET(window.window_));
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

void WebKitWindow::on_destroy(GtkWidget*, gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  window.window_ = nullptr;
  window.main_view_ = nullptr;
  window.overlay_ = nullptr;
  window.child_bounds_.clear();
  window.covers_.clear();
  // The children are destroyed after this handler and still reach this object; drop it later.
  window.app_.post([app = &window.app_, label = window.label_] { app->unregister_window(label); });
}

}  // namespace vorlane::shell::webkit
