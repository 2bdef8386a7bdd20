// The band the interface keeps free below the tabs while it shows toasts and download notices.
#pragma once

#include "commands/command_table.h"

namespace vorlane::commands {

// {height}: the band's height in logical pixels (0 gives the tab its full height back); answers
// null once the tabs are laid out again.
CommandResult set_notice_band(CommandContext& context);

}  // namespace vorlane::commands
