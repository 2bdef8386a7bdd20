/*
 * Forwards committed navigations of tab views to the interface as events. The initial tab also
 * reports its room, checked against the active tab in shared state.
 */
#include "commands/navigation_handlers.h"

#include <exception>

#include "commands/native_events.h"
#include "commands/tab_views.h"
#include "rooms/room_for_url.h"
#include "state/app_state.h"

namespace vorlane::commands {

namespace {

bool first_tab_is_active(shell::App& app) {
  // lock() may throw; the catch turns that into false so the handler still returns normally.
  try {
    auto state = app.state<AppState>().lock();
    return state->active_tab_id == INITIAL_TAB_ID;
  } catch (const std::exception&) {
    return false;  // a poisoned state: report nothing rather than a room that may be wrong
  }
}

}  // namespace

void on_initial_tab_navigation(shell::App& app, const std::string& url) {
  (void)emit_tab_navigated(app, INITIAL_TAB_ID, url);
  if (first_tab_is_active(app)) (void)emit_room_changed(app, rooms::room_for_url(url));
}

void on_tab_navigation(shell::App& app, std::string_view tab_id, const std::string& url) {
  (void)emit_tab_navigated(app, tab_id, url);
}

}  // namespace vorlane::commands
