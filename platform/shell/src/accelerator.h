// Keyboard accelerators as the interface names them, e.g. "CommandOrControl+Shift+Tab".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlane::shell {

struct Accelerator {
  bool control = false;  // CommandOrControl, CmdOrCtrl, Control, Ctrl
  bool shift = false;
  bool alt = false;
  bool super = false;
  std::string key;  // one key: a letter (lower case), a digit, or a key name such as "Tab", "F5"
  bool operator==(const Accelerator&) const = default;
};

// Modifiers and then exactly one key, separated by "+", names in any letter case; nullopt for
// anything else (no key, two keys, an unknown modifier).
std::optional<Accelerator> parse_accelerator(std::string_view text);

}  // namespace vorlane::shell
