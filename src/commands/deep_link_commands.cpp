#include "commands/deep_link_commands.h"

namespace vorlane::commands {

CommandResult take_pending_deep_link(CommandContext&) {
  return not_available("take_pending_deep_link");
}

}  // namespace vorlane::commands
