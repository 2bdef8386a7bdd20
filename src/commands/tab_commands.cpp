#include "commands/tab_commands.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "commands/current_address.h"
#include "commands/native_events.h"
#include "commands/normalize_tab_url.h"
#include "commands/tab_views.h"
#include "rooms/room_for_url.h"
#include "state/app_state.h"
#include "state/layout_tabs.h"

namespace vorlane::commands {

namespace {

// The tab commands run one at a time, so that each one's web-view check and its change of
// AppState see the same tabs (a switch to a tab that a close is removing would otherwise mark a
// missing tab active). Nothing that takes this lock is needed by the event loop.
std::mutex& tab_command_lock() {
  static std::mutex lock;
  return lock;
}

// room-changed for the page the tab shows now; nothing when its view or address is gone.
void report_room_of(shell::App& app, const std::string& tab_id) {
  auto view = app.webview(tab_label(tab_id));
  if (!view) return;
  auto address = current_address(*view);
  if (!address) return;
  (void)emit_room_changed(app, rooms::room_for_url(address.value()));
}

}  // namespace

CommandResult tab_create(CommandContext& context) {
  std::lock_guard serial(tab_command_lock());
  auto window = context.app.window(MAIN_WINDOW);
  if (!window) return shell::fail("main window not found");
  std::string id = shell::arg_string(context.args, "tabId");
  if (context.app.webview(tab_label(id))) return shell::fail("tab id already exists: " + id);
  auto target = normalize_tab_url(shell::arg_string(context.args, "url"));
  if (!target) return target.error();
  auto view_options =
      tab_view_options(context.app, id, target.value().parsed.href(), TabKind::kLater);
  if (auto made = window->add_child(std::move(view_options), {0.0, 0.0, 1.0, 1.0}); !made) {
    return made.error();
  }
  {
    auto state = context.app.state<AppState>().lock();
    state->tab_ids.push_back(id);
    state->active_tab_id = id;
  }
  if (auto status = relayout(context.app); !status) return status.error();
  // The address as completed, not the parser's form: it is what the user interface asked for.
  (void)emit_room_changed(context.app, rooms::room_for_url(target.value().candidate));
  return shell::Json(nullptr);
}

CommandResult tab_switch(CommandContext& context) {
  std::lock_guard serial(tab_command_lock());
  if (!context.app.window(MAIN_WINDOW)) return shell::fail("main window not found");
  std::string id = shell::arg_string(context.args, "tabId");
  if (!context.app.webview(tab_label(id))) return shell::fail("no such tab: " + id);
  {
    auto state = context.app.state<AppState>().lock();
    state->active_tab_id = id;
  }
  if (auto status = relayout(context.app); !status) return status.error();
  report_room_of(context.app, id);
  return shell::Json(nullptr);
}

CommandResult tab_close(CommandContext& context) {
  std::lock_guard serial(tab_command_lock());
  if (!context.app.window(MAIN_WINDOW)) return shell::fail("main window not found");
  std::string id = shell::arg_string(context.args, "tabId");
  if (auto view = context.app.webview(tab_label(id))) {
    if (auto closed = view->close(); !closed) return closed.error();
  }
  std::optional<std::string> active;
  {
    auto state = context.app.state<AppState>().lock();
    bool was_active = state->active_tab_id == id;
    auto& ids = state->tab_ids;
    if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) {
      auto i = static_cast<size_t>(it - ids.begin());
      ids.erase(it);
      // The tab before the closed one takes over, or the one after it when it was the first.
      if (was_active) {
        state->active_tab_id =
            ids.empty() ? std::nullopt : std::optional<std::string>(ids[i > 0 ? i - 1 : 0]);
      }
    }
    active = state->active_tab_id;
  }
  if (auto status = relayout(context.app); !status) return status.error();
  if (active) report_room_of(context.app, *active);
  return shell::Json(nullptr);
}

void to_json(shell::Json& json, const TabListing& listing) {
  json = shell::Json::object();
  json["tab_ids"] = listing.tab_ids;
  json["active_tab_id"] =
      listing.active_tab_id ? shell::Json(*listing.active_tab_id) : shell::Json(nullptr);
}

CommandResult take_surviving_tabs(CommandContext& context) {
  TabListing listing;
  {
    std::lock_guard serial(tab_command_lock());
    auto state = context.app.state<AppState>().lock();
    if (!std::exchange(state->interface_restarted, false)) return shell::Json(nullptr);
    listing = {state->tab_ids, state->active_tab_id};
  }
  shell::Json tabs = shell::Json::array();
  for (const auto& id : listing.tab_ids) {
    auto view = context.app.webview(tab_label(id));
    if (!view) continue;
    auto address = current_address(*view);
    // A tab whose first page has not begun to load yet has no address to show.
    tabs.push_back({{"tab_id", id}, {"url", address ? address.value() : "about:blank"}});
  }
  shell::Json answer = shell::Json::object();
  answer["tabs"] = std::move(tabs);
  answer["active_tab_id"] =
      listing.active_tab_id ? shell::Json(*listing.active_tab_id) : shell::Json(nullptr);
  return answer;
}

CommandResult list_tabs(CommandContext& context) {
  TabListing listing;
  {
    auto state = context.app.state<AppState>().lock();
    listing = {state->tab_ids, state->active_tab_id};
  }
  return shell::Json(listing);
}

}  // namespace vorlane::commands
