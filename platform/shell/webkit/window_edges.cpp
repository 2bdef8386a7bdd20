// The window's resize edges: it has no frame, so a press at its border starts a window-manager
// resize, and the pointer there shows the resize cursor (P6).
#include "webkit_app.h"

namespace vorlane::shell::webkit {

namespace {

// Pixels at the window's border in which a press starts a resize (the window has no frame).
constexpr int kResizeBorder = 5;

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

}  // namespace vorlane::shell::webkit
