// The active tab's room and the address rules.
#pragma once

#include "commands/command_table.h"

namespace vorlane::commands {

CommandResult get_current_room(CommandContext& context);
CommandResult resync_room(CommandContext& context);
CommandResult set_url_rules(CommandContext& context);

}  // namespace vorlane::commands
