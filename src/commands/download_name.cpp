#include "commands/download_name.h"

namespace vorlane::commands {

namespace {

constexpr size_t kMaxNameBytes = 255;
constexpr std::string_view kFallbackName = "download";
constexpr unsigned kMaxNumber = 9999;

// Cuts at most `limit` bytes without splitting a UTF-8 sequence.
std::string_view utf8_prefix(std::string_view text, size_t limit) {
  if (text.size() <= limit) return text;
  size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

std::string safe_file_name(std::string_view proposed_path) {
  std::string_view last = proposed_path;
  if (auto slash = last.rfind('/'); slash != std::string_view::npos) last.remove_prefix(slash + 1);
  std::string name;
  for (char c : last) {
    auto byte = static_cast<unsigned char>(c);
    name.push_back(byte < 0x20 || byte == 0x7F ? '_' : c);
  }
  // Leading dots would hide the file or, as "..", leave the folder.
  name.erase(0, name.find_first_not_of('.'));
  if (name.empty()) return std::string(kFallbackName);
  if (name.size() > kMaxNameBytes) {
    auto dot = name.rfind('.');
    std::string ext = dot != std::string::npos && name.size() - dot <= 16 ? name.substr(dot) : "";
    name = std::string(utf8_prefix(name, kMaxNameBytes - ext.size())) + ext;
  }
  return name;
}

std::filesystem::path unused_destination(
    const std::filesystem::path& folder, const std::string& name,
    const std::function<bool(const std::filesystem::path&)>& taken) {
  std::filesystem::path first = folder / name;
  if (!taken(first)) return first;
  auto dot = name.rfind('.');
  bool has_ext = dot != std::string::npos && dot > 0;
  std::string stem = has_ext ? name.substr(0, dot) : name;
  std::string ext = has_ext ? name.substr(dot) : "";
  for (unsigned n = 1; n <= kMaxNumber; ++n) {
    std::string suffix = " (" + std::to_string(n) + ")";
    std::string candidate =
        std::string(utf8_prefix(stem, kMaxNameBytes - suffix.size() - ext.size())) + suffix + ext;
    std::filesystem::path path = folder / candidate;
    if (!taken(path)) return path;
  }
  // A folder that cannot be looked at: the engine refuses to write over what is there.
  return first;
}

}  // namespace vorlane::commands
