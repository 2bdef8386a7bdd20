/*
 * Computes and applies the placement of the tab web views. layout_tabs parks every tab other than
 * the active one through hide_tab, then gives the active one the rectangle from active_tab_bounds.
 * relayout copies AppState under its lock and runs that layout on the event loop, so no web view
 * is moved while the mutex is held.
 */
#include "state/layout_tabs.h"

#include <cmath>

#include "state/app_state.h"

namespace vorlane {

std::string tab_label(std::string_view tab_id) {
  std::string label(TAB_LABEL_PREFIX);
  label.append(tab_id);
  return label;
}

shell::LogicalBounds active_tab_bounds(double width, double height, bool tray_open,
                                       double notice_band) {
  // fmax/fmin answer the other operand when one is not a number.
  double w0 = std::fmax(width, 1.0);
  double h0 = std::fmax(height, 1.0);
  double top = std::fmax(std::fmin(h0, TOP_INSET), 1.0);
  double w = w0;
  if (tray_open) {
    double panel = std::fmax(std::fmin(w0 - 1.0, TRAY_WIDTH), 1.0);
    w = std::fmax(w0 - panel, 1.0);
  }
  // The band is capped at h0 - top - 1 so the tab keeps at least 1 of height. For example, 1280 x
  // 800 with the tray open and a band of 40 gives top 108 and panel 360, so the bounds are {0,
  // 108, 920, 652}.
  double band = std::fmax(std::fmin(std::fmax(notice_band, 0.0), h0 - top - 1.0), 0.0);
  return {0.0, top, w, std::fmax(h0 - top - band, 1.0)};
}

shell::Status hide_tab(shell::App& app, std::string_view tab_id) {
  auto view = app.webview(tab_label(tab_id));
  if (!view) return shell::ok();
  return view->set_bounds({0.0, 0.0, 1.0, 1.0});
}

shell::Status layout_tabs(shell::App& app, double width, double height, bool tray_open,
                          double notice_band, bool browser_hidden,
                          const std::optional<std::string>& active_tab_id,
                          const std::vector<std::string>& tab_ids) {
  if (browser_hidden) {
    for (const auto& id : tab_ids) {
      if (auto status = hide_tab(app, id); !status) return status;
    }
    return shell::ok();
  }
  auto bounds = active_tab_bounds(width, height, tray_open, notice_band);
  for (const auto& id : tab_ids) {
    // The active tab is skipped so that it is not parked just before it is placed.
    if (active_tab_id && *active_tab_id == id) continue;
    if (auto status = hide_tab(app, id); !status) return status;
  }
  // With no active tab, every tab has already been parked.
  if (!active_tab_id) return shell::ok();
  auto view = app.webview(tab_label(*active_tab_id));
  if (!view) return shell::ok();
  return view->set_bounds(bounds);
}

shell::Status relayout(shell::App& app) {
  return app.call_on_loop<shell::Ok>([&app]() -> shell::Status {
    AppStateData copy;
    {
      auto state = app.state<AppState>().lock();
      copy = *state;
    }
    return layout_tabs(app, copy.window_width, copy.window_height, copy.tray_open, copy.notice_band,
                       copy.browser_hidden, copy.active_tab_id, copy.tab_ids);
  });
}

}  // namespace vorlane
