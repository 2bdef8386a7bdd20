// The tabs' navigation handlers, called on the event loop when a navigation of a tab's top frame
// has committed: the tab reports the page it shows, never a load that turned into a download.
#pragma once

#include <string>
#include <string_view>

#include "vorlane/shell/app.h"

namespace vorlane::commands {

// tab-navigated for `initial`; then room-changed for the target, but only while the first tab is
// the active one, so that a background load never replaces the room of the tab the user sees.
void on_initial_tab_navigation(shell::App& app, const std::string& url);

// tab-navigated for a later tab; its room reaches the user interface through the tab commands and
// resync_room.
void on_tab_navigation(shell::App& app, std::string_view tab_id, const std::string& url);

}  // namespace vorlane::commands
