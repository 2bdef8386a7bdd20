#include "commands/tray_commands.h"

namespace vorlane::commands {

CommandResult toggle_tray(CommandContext&) {
  return not_available("toggle_tray");
}

CommandResult set_tray_open(CommandContext&) {
  return not_available("set_tray_open");
}

}  // namespace vorlane::commands
