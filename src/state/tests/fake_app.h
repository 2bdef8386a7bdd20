// Fake applications with window `main`, for tests of the state layer and the program above it.
#pragma once

#include <memory>

#include "state/app_state.h"
#include "state/layout_tabs.h"
#include "vorlane/shell/fake.h"

namespace vorlane {

// Runs what `config` registers (not started yet).
inline std::unique_ptr<shell::fake::FakeApp> make_fake_app_with(
    shell::AppConfig config, shell::PhysicalSize size = {1280, 800}, double scale = 1.0) {
  // The context grants window main and lists no windows, assets or icons; the window itself is
  // added separately below.
  auto app = std::make_unique<shell::fake::FakeApp>(
      std::move(config), shell::Context{.product_name = "Vorlane",
                                        .version = {0, 6, 2},
                                        .identifier = "app.vorlane.test.desktop",
                                        .windows = {},
                                        .acl = shell::Acl(shell::Grant{"main", {}}),
                                        .assets = shell::AssetTable({}, ""),
                                        .window_icons_png = {}});
  // The window gets the given physical size and scale factor, which store_size divides to get
  // logical pixels.
  app->add_window("main", size, scale);
  return app;
}

// With the managed AppState alone.
inline std::unique_ptr<shell::fake::FakeApp> make_fake_app(shell::PhysicalSize size = {1280, 800},
                                                           double scale = 1.0) {
  shell::Builder builder;
  // Managing AppState here is what lets app.state<AppState>() in the layout and event code find a
  // record.
  builder.manage(std::make_shared<AppState>());
  return make_fake_app_with(std::move(builder).take(), size, scale);
}

inline std::shared_ptr<shell::fake::FakeWebView> add_tab(shell::fake::FakeApp& app,
                                                         const std::string& id) {
  shell::WebViewOptions view_options;
  view_options.label = tab_label(id);
  view_options.url = "https://example.com/";
  // The child view carries the tab's label, so hide_tab and layout_tabs find it through
  // tab_label(id). It starts at 1 x 1, like a parked tab.
  auto made = app.window("main")->add_child(std::move(view_options), {0, 0, 1, 1});
  // Null when the window did not make the child view.
  return made.ok() ? app.fake_webview(tab_label(id)) : nullptr;
}

}  // namespace vorlane
