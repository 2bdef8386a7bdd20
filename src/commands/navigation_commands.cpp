#include "commands/navigation_commands.h"

namespace vorlane::commands {

CommandResult browser_navigate(CommandContext&) {
  return not_available("browser_navigate");
}

CommandResult browser_reload(CommandContext&) {
  return not_available("browser_reload");
}

CommandResult browser_back(CommandContext&) {
  return not_available("browser_back");
}

CommandResult browser_forward(CommandContext&) {
  return not_available("browser_forward");
}

CommandResult browser_current_url(CommandContext&) {
  return not_available("browser_current_url");
}

CommandResult set_browser_visible(CommandContext&) {
  return not_available("set_browser_visible");
}

}  // namespace vorlane::commands
