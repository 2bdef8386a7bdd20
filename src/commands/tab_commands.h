// Tab commands: create, close, switch and list the tab web views.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commands/command_table.h"

namespace vorlane::commands {

// The answer of list_tabs: {"tab_ids": [...], "active_tab_id": id or null}, in this order.
struct TabListing {
  std::vector<std::string> tab_ids;
  std::optional<std::string> active_tab_id;
};
void to_json(shell::Json& json, const TabListing& listing);

CommandResult tab_create(CommandContext& context);
CommandResult tab_close(CommandContext& context);
CommandResult tab_switch(CommandContext& context);
CommandResult list_tabs(CommandContext& context);

// After the interface's page was loaded afresh (its web process ended), once: the tabs that lived
// on, for the new page to take over instead of opening its saved list again:
// {"tabs": [{"tab_id", "url"}...], "active_tab_id": id or null}. Null at any other time.
CommandResult take_surviving_tabs(CommandContext& context);

}  // namespace vorlane::commands
