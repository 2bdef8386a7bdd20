// The notice laid over a tab whose web process has gone, in the tab's place, until its next commit.
#include "page_cover.h"
#include "webkit_app.h"

namespace vorlane::shell::webkit {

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

}  // namespace vorlane::shell::webkit
