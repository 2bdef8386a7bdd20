// Tab commands: create, close, switch and list the tab web views.
#pragma once

#include "commands/command_table.h"

namespace vorlane::commands {

CommandResult tab_create(CommandContext& context);
CommandResult tab_close(CommandContext& context);
CommandResult tab_switch(CommandContext& context);
CommandResult list_tabs(CommandContext& context);

}  // namespace vorlane::commands
