// The chat panel flag.
#pragma once

#include "commands/command_table.h"

namespace vorlane::commands {

CommandResult toggle_tray(CommandContext& context);
CommandResult set_tray_open(CommandContext& context);

}  // namespace vorlane::commands
