// The frameless top-level window: its operations, its overlay of the interface's view and the tab
// views above it, its size, and its end.
#include <gdk-pixbuf/gdk-pixbuf.h>

#include "webkit_app.h"

namespace vorlane::shell::webkit {

namespace {

// Decodes each PNG of the context's window icons into a pixbuf, skipping any that fail to write or
// close, so an empty or wholly undecodable set gives a null list; the caller owns the list and one
// reference on each pixbuf.
GList* icon_list(const Context& context) {
  GList* icons = nullptr;
  for (auto png : context.window_icons_png) {
    auto loader = GObjectPtr<GdkPixbufLoader>::adopt(gdk_pixbuf_loader_new());
    if (gdk_pixbuf_loader_write(loader.get(), png.data(), png.size(), nullptr) &&
        gdk_pixbuf_loader_close(loader.get(), nullptr)) {
      if (GdkPixbuf* pixbuf = gdk_pixbuf_loader_get_pixbuf(loader.get())) {
        // The pixbuf belongs to the loader, which is released at the end of this iteration, so the
        // extra reference is what keeps it alive in the list.
        icons = g_list_append(icons, g_object_ref(pixbuf));
      }
    }
  }
  return icons;
}

}  // namespace

// Builds window, overlay and main view, with the main view as the overlay's base child filling it
// and tab views from add_child laid above it at positions answered by on_get_child_position. Every
// handler gets the raw object pointer, so the object must outlive its GTK widgets; on_destroy
// nulls the widget pointers that later operations check.
WebKitWindow::WebKitWindow(WebKitApp& app, const WindowConfig& config)
    : app_(app), label_(config.label), resizable_(config.resizable) {
  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window_, config.title.c_str());
  gtk_window_set_default_size(window_, static_cast<int>(config.width),
                              static_cast<int>(config.height));
  // Zeroed so that only the minimum size, the one field named by the GDK_HINT_MIN_SIZE mask, takes
  // effect.
  GdkGeometry hints{};
  hints.min_width = static_cast<int>(config.min_width);
  hints.min_height = static_cast<int>(config.min_height);
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_decorated(window_, config.decorations);
  gtk_window_set_resizable(window_, config.resizable);
  if (GList* icons = icon_list(app.context())) {
    gtk_window_set_icon_list(window_, icons);
    // The window keeps its own references to the icons, so this list and the references from
    // icon_list are dropped here.
    g_list_free_full(icons, g_object_unref);
  }
  overlay_ = GTK_OVERLAY(gtk_overlay_new());
  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(overlay_));
  // The main view exists before any of its signals below are connected.
  main_view_ = app.create_main_view(*this);
  gtk_container_add(GTK_CONTAINER(overlay_), GTK_WIDGET(main_view_));

  g_signal_connect(overlay_, "get-child-position", G_CALLBACK(on_get_child_position), this);
  g_signal_connect(overlay_, "size-allocate", G_CALLBACK(on_size_allocate), this);
  // Presses and motion on the main view feed last_press_ for start_dragging and the border resize
  // cursor; add_child connects the same handlers on each tab view.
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
  // Showing after the load has started also shows the overlay and the main view, which are not
  // shown on their own.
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
    // The integer scale turns the logical size into pixels: 800 by 600 at scale 2 gives 1600 by
    // 1200.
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
    // The move drag needs the button, root position and time of a real press, so it fails until a
    // primary press has been recorded.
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
  // Set on the loop, where on_size_allocate reads it.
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
    // The view from create_tab_view is taken as a WebKitView to reach its widget.
    auto* widget = static_cast<WebKitView&>(*view.value()).widget();
    gtk_overlay_add_overlay(self->overlay_, GTK_WIDGET(widget));
    g_signal_connect(widget, "button-press-event", G_CALLBACK(on_button_press_event), self.get());
    g_signal_connect(widget, "motion-notify-event", G_CALLBACK(on_motion_notify_event), self.get());
    // Bounds go in before the widget is shown, so its first layout already places it.
    self->set_child_bounds(GTK_WIDGET(widget), bounds);
    gtk_widget_show(GTK_WIDGET(widget));
    return view;
  });
}

void WebKitWindow::on_size_allocate(GtkWidget* widget, GdkRectangle* allocation, gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  auto scale = static_cast<std::uint32_t>(gtk_widget_get_scale_factor(widget));
  PhysicalSize size{static_cast<std::uint32_t>(allocation->width) * scale,
                    static_cast<std::uint32_t>(allocation->height) * scale};
  // Repeated allocations at one pixel size send no event; the first compares against a
  // default-constructed size.
  if (size == window.last_size_) return;
  window.last_size_ = size;
  if (window.handler_) {
    guarded([&] { window.handler_(WindowEvent{WindowEvent::Kind::kResized, size}); });
  }
}

void WebKitWindow::on_close(WebKitWebView*, gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  // The page asked to close: the whole window goes, which runs on_destroy.
  if (window.window_ != nullptr) gtk_widget_destroy(GTK_WIDGET(window.window_));
}

void WebKitWindow::on_destroy(GtkWidget*, gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  // From here on, queued window operations skip their work and call_on_loop ones fail with "window
  // is closed".
  window.window_ = nullptr;
  window.main_view_ = nullptr;
  window.overlay_ = nullptr;
  // Child widgets about to be destroyed must not be looked up in these maps again.
  window.child_bounds_.clear();
  window.covers_.clear();
  // The children are destroyed after this handler and still reach this object; drop it later.
  window.app_.post([app = &window.app_, label = window.label_] { app->unregister_window(label); });
}

}  // namespace vorlane::shell::webkit
