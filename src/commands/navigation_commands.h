// Navigation of the active tab and visibility of the tab web views.
#pragma once

#include "commands/command_table.h"

namespace vorlane::commands {

CommandResult browser_navigate(CommandContext& context);
CommandResult browser_reload(CommandContext& context);
CommandResult browser_back(CommandContext& context);
CommandResult browser_forward(CommandContext& context);
// Stops the active tab's load; it keeps the page it shows.
CommandResult browser_stop(CommandContext& context);
CommandResult browser_current_url(CommandContext& context);
CommandResult set_browser_visible(CommandContext& context);

}  // namespace vorlane::commands
