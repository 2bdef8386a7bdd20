/*
 * Parses accelerator text into an Accelerator by splitting on "+" from left to right and matching
 * each part, in lower case, against the modifier names. The first part that is not a modifier
 * becomes the key, and any later non-modifier part fails the parse.
 */
#include "accelerator.h"

#include <cctype>

namespace vorlane::shell {

namespace {

std::string lower(std::string_view text) {
  std::string out;
  for (char c : text) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::optional<Accelerator> parse_accelerator(std::string_view text) {
  Accelerator accelerator;
  bool has_key = false;
  while (!text.empty()) {
    auto plus = text.find('+');
    std::string_view part = text.substr(0, plus);
    text = plus == std::string_view::npos ? std::string_view() : text.substr(plus + 1);
    // An empty part (a leading "+" or "Ctrl++A") rejects the text. So does a trailing "+": in
    // "Ctrl+" a separator was found but nothing follows it.
    if (part.empty() || (plus != std::string_view::npos && text.empty())) return std::nullopt;
    std::string name = lower(part);
    if (name == "commandorcontrol" || name == "cmdorctrl" || name == "control" || name == "ctrl") {
      accelerator.control = true;
    } else if (name == "shift") {
      accelerator.shift = true;
    } else if (name == "alt" || name == "option") {
      accelerator.alt = true;
    } else if (name == "super" || name == "meta") {
      accelerator.super = true;
    } else if (has_key) {
      return std::nullopt;
    } else {
      has_key = true;
      // Single characters are matched as lower case; longer names ("Tab", "F5") as written.
      accelerator.key = part.size() == 1 ? name : std::string(part);
    }
  }
  // Modifiers alone, such as "Ctrl+Shift", and empty text give no accelerator.
  if (!has_key) return std::nullopt;
  return accelerator;
}

}  // namespace vorlane::shell
