// Where the child views of a window's overlay go: the bounds the program gave each, in logical
// pixels, and a notice over a child where the child is.
#include <cmath>

#include "webkit_app.h"

namespace vorlane::shell::webkit {

void WebKitWindow::set_child_bounds(GtkWidget* child, LogicalBounds bounds) {
  store_child_bounds(child, bounds);
  gtk_widget_queue_resize(child);
  if (auto cover = covers_.find(child); cover != covers_.end()) {
    gtk_widget_queue_resize(cover->second);
  }
  // A view put out of sight (1 x 1) must not keep the keyboard focus, or keys typed next would go
  // to a page nobody sees: the window's own view takes it. It is unmapped too, so that its engine
  // knows the page is not shown and lets go of what it drew, as for a browser's background tab.
  // (Hidden outright, a view came back drawn partly off its place at small window sizes.)
  const bool out_of_sight = bounds.width <= 1 && bounds.height <= 1;
  if (out_of_sight && gtk_widget_has_focus(child)) gtk_widget_grab_focus(GTK_WIDGET(main_view_));
  gtk_widget_set_child_visible(child, out_of_sight ? FALSE : TRUE);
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

gboolean WebKitWindow::on_get_child_position(GtkOverlay*, GtkWidget* child,
                                             GdkRectangle* allocation, gpointer self) {
  auto& window = *static_cast<WebKitWindow*>(self);
  auto it = window.child_bounds_.find(child);
  if (it == window.child_bounds_.end()) return FALSE;
  *allocation = it->second;
  return TRUE;
}

}  // namespace vorlane::shell::webkit
