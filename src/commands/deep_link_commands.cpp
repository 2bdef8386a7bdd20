/*
 * Hands the user interface the link that started the program, once, through the pending-link
 * state's take.
 */
#include "commands/deep_link_commands.h"

#include "state/pending_deep_link.h"

namespace vorlane::commands {

CommandResult take_pending_deep_link(CommandContext& context) {
  auto link = context.app.state<PendingDeepLink>().take();
  if (!link) return shell::Json(nullptr);
  return shell::Json(*link);
}

}  // namespace vorlane::commands
