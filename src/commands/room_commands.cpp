/*
 * Reports the active tab's room, computed from its current address, and replaces the address
 * rules. get_current_room only answers; resync_room also sends room-changed. set_url_rules
 * validates the array and swaps the rules in whole.
 */
#include "commands/room_commands.h"

#include <variant>

#include "commands/active_tab_webview.h"
#include "commands/current_address.h"
#include "commands/native_events.h"
#include "rooms/room_for_url.h"
#include "rooms/url_rule_input.h"
#include "rooms/url_rules.h"

namespace vorlane::commands {

namespace {

// Fails when there is no active view or its address cannot be read; both errors pass through
// unchanged.
shell::Result<rooms::RoomInfo> current_room(shell::App& app) {
  auto view = active_tab_webview(app);
  if (!view) return view.error();
  auto address = current_address(*view.value());
  if (!address) return address.error();
  return rooms::room_for_url(address.value());
}

}  // namespace

CommandResult get_current_room(CommandContext& context) {
  auto room = current_room(context.app);
  if (!room) return room.error();
  return shell::Json(room.value());
}

CommandResult resync_room(CommandContext& context) {
  auto room = current_room(context.app);
  if (!room) return room.error();
  (void)emit_room_changed(context.app, room.value());
  return shell::Json(room.value());
}

CommandResult set_url_rules(CommandContext& context) {
  auto inputs = rooms::read_url_rule_inputs(shell::arg_array(context.args, "rules"));
  // The reader returns either the rules or an error text. The error is wrapped with the command
  // and argument names, and the old rules stay in place.
  if (auto* error = std::get_if<std::string>(&inputs)) {
    return shell::fail(shell::invalid_args_text("set_url_rules", "rules", *error));
  }
  rooms::replace_url_rules(rooms::to_url_rules(std::get<std::vector<rooms::UrlRuleInput>>(inputs)));
  return shell::Json(nullptr);
}

}  // namespace vorlane::commands
