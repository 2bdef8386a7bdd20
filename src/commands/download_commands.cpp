/*
 * Commands that set and read the download folder: setting resolves the text to an absolute path,
 * stores it in memory, then mirrors it to the configuration file; reading answers the stored
 * folder.
 */
#include "commands/download_commands.h"

#include "commands/download_dir.h"
#include "platform/url/url.h"
#include "rooms/white_space.h"

namespace vorlane::commands {

CommandResult set_download_dir(CommandContext& context) {
  std::optional<std::string> folder;
  // A null path, or one that trims to nothing, clears the choice: folder stays nullopt, memory is
  // reset and the file is deleted.
  if (auto path = shell::arg_string_or_null(context.args, "path")) {
    std::string_view trimmed = rooms::trim_white_space(*path);
    if (!trimmed.empty()) {
      // A relative folder would leave downloads without a place; it is refused, changing nothing.
      auto absolute = absolute_download_dir(trimmed);
      if (!absolute) return absolute.error();
      folder = std::move(absolute).value();
    }
  }
  store_download_dir(folder);
  // Memory is updated first, so the choice is in force even when no configuration folder can be
  // found.
  if (auto config = app_config_dir(context.app.context().identifier)) {
    write_download_dir_file(*config, folder);
  }
  return shell::Json(nullptr);
}

CommandResult get_download_dir(CommandContext&) {
  auto folder = load_download_dir();
  if (!folder) return shell::Json(nullptr);
  return shell::Json(url::utf8_decode_lossy(*folder));
}

}  // namespace vorlane::commands
