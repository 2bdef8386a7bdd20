#include "commands/download_commands.h"

namespace vorlane::commands {

CommandResult set_download_dir(CommandContext&) {
  return not_available("set_download_dir");
}

CommandResult get_download_dir(CommandContext&) {
  return not_available("get_download_dir");
}

}  // namespace vorlane::commands
