// Helpers for engine tests: a real WebKitGTK application built from a small context.
#pragma once

#include <brotli/encode.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "vorlane/shell/webkit.h"

namespace vorlane::shell::engine_test {

// Keeps compressed fixture files alive for the asset table that points into them.
class Fixture {
 public:
  // Stores the text Brotli-compressed with default settings; `size` goes in as the buffer's
  // capacity and comes back as the bytes written, so the buffer is cut to that length.
  void add(std::string path, std::string content_type, std::string_view text) {
    std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()) + 16);
    size_t size = out.size();
    BrotliEncoderCompress(BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                          text.size(), reinterpret_cast<const std::uint8_t*>(text.data()), &size,
                          out.data());
    out.resize(size);
    paths_.push_back(std::move(path));
    types_.push_back(std::move(content_type));
    data_.push_back(std::move(out));
  }

  // Builds a one-window context: window `main` at 1280 x 800 with a 640 x 480 minimum and no
  // frame, granted only the listed commands, serving the added files under the given content
  // security policy.
  Context context(std::string csp) const {
    std::vector<EmbeddedAsset> assets;
    for (size_t i = 0; i < paths_.size(); ++i) assets.push_back({paths_[i], types_[i], data_[i]});
    WindowConfig window;
    window.label = "main";
    window.url = "index.html";
    window.title = "Vorlane";
    window.width = 1280;
    window.height = 800;
    window.min_width = 640;
    window.min_height = 480;
    window.decorations = false;
    return Context{
        .product_name = "Vorlane",
        .version = {0, 6, 2},
        .identifier = "app.vorlane.enginetest.desktop",
        .windows = {window},
        .acl = Acl(Grant{"main",
                         {"plugin:event|listen", "plugin:event|unlisten", "plugin:app|version",
                          "plugin:window|close", "plugin:dialog|open",
                          "plugin:global-shortcut|register", "plugin:global-shortcut|unregister"}}),
        .assets = AssetTable(std::move(assets), std::move(csp)),
        .window_icons_png = {}};
  }

 private:
  // Deques keep earlier elements at their addresses as more are added, and the three stay
  // index-aligned: entry i of each describes the same file.
  std::deque<std::string> paths_;
  std::deque<std::string> types_;
  std::deque<std::vector<std::uint8_t>> data_;
};

// The application's one top-level window and the user interface's view in it.
inline GtkWindow* toplevel() {
  // Of the visible top-level windows, the last one in GTK's list wins; nullptr when none is
  // visible.
  GList* list = gtk_window_list_toplevels();
  GtkWindow* found = nullptr;
  for (GList* l = list; l != nullptr; l = l->next) {
    if (gtk_widget_get_visible(GTK_WIDGET(l->data))) found = GTK_WINDOW(l->data);
  }
  g_list_free(list);
  return found;
}

inline WebKitWebView* main_view() {
  GtkWindow* window = toplevel();
  if (window == nullptr) return nullptr;
  // Assumes the window holds a single-child container whose own child is the interface's web view.
  GtkWidget* overlay = gtk_bin_get_child(GTK_BIN(window));
  return WEBKIT_WEB_VIEW(gtk_bin_get_child(GTK_BIN(overlay)));
}

// Builds and runs the application until its last window closes; answers the exit status.
inline int run_app(Builder builder, Context context) {
  auto built = webkit::build(std::move(builder).take(), std::move(context), {});
  // The error is read only when the build failed; a failure returns -1, so the caller's check on
  // the exit status fails as well.
  EXPECT_TRUE(built.ok()) << (built.ok() ? "" : built.error().message);
  if (!built) return -1;
  auto status = built.value()->run();
  EXPECT_TRUE(status.ok()) << (status.ok() ? "" : status.error().message);
  return status.ok() ? status.value() : -1;
}

}  // namespace vorlane::shell::engine_test
