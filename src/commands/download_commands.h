// The chosen download folder.
#pragma once

#include "commands/command_table.h"

namespace vorlane::commands {

CommandResult set_download_dir(CommandContext& context);
CommandResult get_download_dir(CommandContext& context);

}  // namespace vorlane::commands
