/*
 * Runs once at start-up to put the first tab into the main window and seed the shared state. It
 * sizes the tab from the window's logical size and records that size in AppState, with the one tab
 * as the active tab. It then restores a saved download folder, parks the tab, hooks window events
 * and stores any start link for the interface to take. A failed step returns its error before any
 * later step runs.
 */
#include "lib/setup_app.h"

#include <iostream>
#include <variant>

#include "commands/download_dir.h"
#include "commands/tab_views.h"
#include "platform/url/url.h"
#include "state/app_state.h"
#include "state/layout_tabs.h"
#include "state/on_main_window_event.h"
#include "state/pending_deep_link.h"

namespace vorlane {

namespace {

// Each missing piece, such as no config folder or no saved file, silently leaves downloads on the
// default folder. Only a saved folder that cannot be made absolute is reported.
void load_download_dir_at_start(shell::App& app) {
  auto config = commands::app_config_dir(app.context().identifier);
  if (!config) return;
  // What a write cut off before its rename left behind.
  commands::remove_download_dir_temporaries(*config);
  auto folder = commands::read_download_dir_file(*config);
  if (!folder) return;
  auto absolute = commands::absolute_download_dir(*folder);
  if (!absolute) {
    std::cerr << "vorlane: the folder in " << commands::DOWNLOAD_DIR_FILE
              << " is not used, downloads go to the Downloads folder: " << absolute.error().message
              << std::endl;
    return;
  }
  commands::store_download_dir(std::move(absolute).value());
}

}  // namespace

shell::Status setup_app(shell::App& app, const StartOptions& options) {
  auto window = app.window(MAIN_WINDOW);
  if (!window) {
    return shell::fail(
        "main window not found: check that the window configuration has a window labelled "
        "\"main\"");
  }
  auto scale = window->scale_factor();
  if (!scale) return scale.error();
  auto size = window->inner_size();
  if (!size) return size.error();
  // Inner size is in physical pixels, and dividing by the scale factor gives logical units:
  // 2560x1600 at scale 2.0 becomes 1280x800.
  double width = size.value().width / scale.value();
  double height = size.value().height / scale.value();

  auto start_page = url::parse(options.initial_tab_url);
  if (auto* error = std::get_if<url::ParseError>(&start_page)) {
    return shell::fail(std::string(url::describe(*error)));
  }
  // The view gets the parsed URL's href rather than the raw option string, so only a string
  // url::parse accepts reaches the tab.
  auto view_options =
      commands::tab_view_options(app, commands::INITIAL_TAB_ID,
                                 std::get<url::Url>(start_page).href(), commands::TabKind::kFirst);
  if (auto made =
          window->add_child(std::move(view_options), active_tab_bounds(width, height, false, 0.0));
      !made) {
    return made.error();
  }
  {
    // The braces limit the state lock to these assignments, so it is released before the calls
    // that follow.
    auto state = app.state<AppState>().lock();
    state->window_width = width;
    state->window_height = height;
    state->tray_open = false;
    state->browser_hidden = true;
    state->tab_ids = {std::string(commands::INITIAL_TAB_ID)};
    state->active_tab_id = std::string(commands::INITIAL_TAB_ID);
  }
  load_download_dir_at_start(app);
  if (auto parked = hide_tab(app, commands::INITIAL_TAB_ID); !parked) return parked;
  window = app.window(MAIN_WINDOW);
  if (!window) return shell::fail("main window not found after setup");
  window->on_event([&app](const shell::WindowEvent& event) { on_main_window_event(app, event); });
  // Links of later launches arrive through the single-instance hand-over (on_second_instance).
  if (options.start_link) app.state<PendingDeepLink>().store(*options.start_link);
  return shell::ok();
}

}  // namespace vorlane
