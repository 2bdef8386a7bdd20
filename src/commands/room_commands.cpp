#include "commands/room_commands.h"

namespace vorlane::commands {

CommandResult get_current_room(CommandContext&) {
  return not_available("get_current_room");
}

CommandResult resync_room(CommandContext&) {
  return not_available("resync_room");
}

CommandResult set_url_rules(CommandContext&) {
  return not_available("set_url_rules");
}

}  // namespace vorlane::commands
