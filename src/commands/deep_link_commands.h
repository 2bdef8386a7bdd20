// The link that started the program.
#pragma once

#include "commands/command_table.h"

namespace vorlane::commands {

CommandResult take_pending_deep_link(CommandContext& context);

}  // namespace vorlane::commands
