// Placement of the tab web views in window `main`: the active tab below the top band, left of the
// open chat panel and above the notice band, every other tab parked 1 x 1 at the top-left corner.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorlane/shell/app.h"

namespace vorlane {

inline constexpr double TOP_INSET = 108.0;
inline constexpr double TRAY_WIDTH = 360.0;
inline constexpr std::string_view TAB_LABEL_PREFIX = "vorlane-tab-";
inline constexpr std::string_view MAIN_WINDOW = "main";

std::string tab_label(std::string_view tab_id);

// Where the active tab goes for a window of width x height (a not-a-number size counts as 1). The
// notice band is the height the interface keeps free at the bottom while it shows notices; a
// negative or not-a-number band counts as none, and a band never leaves the tab lower than 1.
shell::LogicalBounds active_tab_bounds(double width, double height, bool tray_open,
                                       double notice_band);

// Parks the tab's web view; a missing web view is no error.
shell::Status hide_tab(shell::App& app, std::string_view tab_id);

// Lays the tabs out from the given copy of AppState; stops at the first failure.
shell::Status layout_tabs(shell::App& app, double width, double height, bool tray_open,
                          double notice_band, bool browser_hidden,
                          const std::optional<std::string>& active_tab_id,
                          const std::vector<std::string>& tab_ids);

// Lays the tabs out on the event loop from AppState as it is there and then, so that overlapping
// changes never leave stale bounds; waits for the result. For callers that have released the lock.
shell::Status relayout(shell::App& app);

}  // namespace vorlane
