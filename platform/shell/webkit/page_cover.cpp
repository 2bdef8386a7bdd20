/*
 * Builds the notice shown over a tab whose web process has ended. It stacks three items in a
 * centred column: a bold heading chosen by the termination reason, a line of advice and a Reload
 * button. The column sits in an event box that carries kPageCoverName and is painted opaque white
 * by its own CSS provider. The caller's reload callback moves into a heap copy that belongs to the
 * button's signal connection.
 */
#include "page_cover.h"

#include <memory>

#include "gobject_ptr.h"
#include "vorlane/shell/guarded.h"

namespace vorlane::shell::webkit {

namespace {

// A memory-limit stop has its own heading; a crash, a stop by the API and any reason not listed
// fall through to the general one.
const char* heading(WebKitWebProcessTerminationReason reason) {
  switch (reason) {
    case WEBKIT_WEB_PROCESS_EXCEEDED_MEMORY_LIMIT:
      return "This page used too much memory and was stopped";
    case WEBKIT_WEB_PROCESS_CRASHED:
    case WEBKIT_WEB_PROCESS_TERMINATED_BY_API:
      break;
  }
  return "This page stopped working";
}

// An opaque page: the stale picture of the page must not show through.
void style(GtkWidget* cover) {
  // The provider is held only for this call; the style context keeps its own reference once it is
  // added.
  auto css = GObjectPtr<GtkCssProvider>::adopt(gtk_css_provider_new());
  gtk_css_provider_load_from_data(
      css.get(), "#vorlane-page-stopped { background-color: #ffffff; color: #202124; }", -1,
      nullptr);
  // The rule's selector is the name new_page_cover gives the cover, kPageCoverName, so the colours
  // reach the event box itself.
  gtk_style_context_add_provider(gtk_widget_get_style_context(cover), GTK_STYLE_PROVIDER(css.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

GtkWidget* label(const char* markup) {
  GtkWidget* text = gtk_label_new(nullptr);
  gtk_label_set_markup(GTK_LABEL(text), markup);
  gtk_label_set_line_wrap(GTK_LABEL(text), TRUE);
  gtk_label_set_justify(GTK_LABEL(text), GTK_JUSTIFY_CENTER);
  return text;
}

GtkWidget* reload_button(std::function<void()> reload) {
  GtkWidget* button = gtk_button_new_with_label("Reload");
  gtk_widget_set_halign(button, GTK_ALIGN_CENTER);
  using Reload = std::function<void()>;
  // The heap copy lives as long as the connection: the destroy notify deletes it when the button
  // goes away, and each click runs it through guarded.
  g_signal_connect_data(
      button, "clicked",
      G_CALLBACK(+[](GtkButton*, gpointer action) { guarded(*static_cast<Reload*>(action)); }),
      new Reload(std::move(reload)),
      [](gpointer action, GClosure*) { delete static_cast<Reload*>(action); },
      static_cast<GConnectFlags>(0));
  return button;
}

}  // namespace

GtkWidget* new_page_cover(WebKitWebProcessTerminationReason reason, std::function<void()> reload) {
  // The heading is escaped into markup before the big and bold tags wrap it; the label copies the
  // markup, and title frees the string at the end of this call.
  std::unique_ptr<char, GFreeDeleter> title(
      g_markup_printf_escaped("<big><b>%s</b></big>", heading(reason)));
  GtkWidget* lines = gtk_box_new(GTK_ORIENTATION_VERTICAL, 12);
  gtk_widget_set_halign(lines, GTK_ALIGN_CENTER);
  gtk_widget_set_valign(lines, GTK_ALIGN_CENTER);
  gtk_box_pack_start(GTK_BOX(lines), label(title.get()), FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(lines), label("Reload to open it again, go back, or type an address."),
                     FALSE, FALSE, 0);
  gtk_box_pack_start(GTK_BOX(lines), reload_button(std::move(reload)), FALSE, FALSE, 0);
  GtkWidget* cover = gtk_event_box_new();
  gtk_widget_set_name(cover, kPageCoverName);
  style(cover);
  gtk_container_add(GTK_CONTAINER(cover), lines);
  return cover;
}

}  // namespace vorlane::shell::webkit
