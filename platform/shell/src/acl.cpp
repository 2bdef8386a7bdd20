#include "vorlane/shell/acl.h"

namespace vorlane::shell {

std::string not_allowed_text(std::string_view command) {
  return "Command " + std::string(command) + " not allowed by ACL";
}

std::optional<std::string> Acl::check(std::string_view command, Origin origin,
                                      std::string_view window_label) const {
  // Only the user interface's own pages may call anything; remote pages are in no grant.
  if (origin != Origin::kLocal) return not_allowed_text(command);
  if (!command.starts_with(kPluginPrefix)) return std::nullopt;
  if (window_label == grant_.window_label && grant_.commands.contains(command)) return std::nullopt;
  return not_allowed_text(command);
}

}  // namespace vorlane::shell
