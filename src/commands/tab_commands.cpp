#include "commands/tab_commands.h"

namespace vorlane::commands {

CommandResult tab_create(CommandContext&) {
  return not_available("tab_create");
}

CommandResult tab_close(CommandContext&) {
  return not_available("tab_close");
}

CommandResult tab_switch(CommandContext&) {
  return not_available("tab_switch");
}

CommandResult list_tabs(CommandContext&) {
  return not_available("list_tabs");
}

}  // namespace vorlane::commands
