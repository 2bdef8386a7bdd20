// The permission check of the command bridge.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace vorlane::shell {

// Where a request came from, as the back end established it.
enum class Origin { kLocal, kRemote };

// What a shell command's name starts with: "plugin:<service>|<command>".
inline constexpr std::string_view kPluginPrefix = "plugin:";

// One grant: the shell commands ("plugin:<service>|<command>") that pages of the local origin in
// the window with this label may call.
struct Grant {
  std::string window_label;
  std::set<std::string, std::less<>> commands;
};

class Acl {
 public:
  explicit Acl(Grant grant) : grant_(std::move(grant)) {}

  // nullopt when the call is allowed, else the refusal text. Program commands (no "plugin:"
  // prefix) appear in no grant: they are allowed from the local origin only.
  std::optional<std::string> check(std::string_view command, Origin origin,
                                   std::string_view window_label) const;

 private:
  Grant grant_;
};

std::string not_allowed_text(std::string_view command);

}  // namespace vorlane::shell
