#include "rooms/white_space.h"

#include <array>

namespace vorlane::rooms {
namespace {

// The UTF-8 forms of the White_Space characters above U+007F.
constexpr std::array<std::string_view, 19> kNonAscii = {
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
    "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
    "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
    "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80",
};

enum class End { kFront, kBack };

// Byte length of the White_Space character at that end of `text`, or 0. Every form begins with a
// lead byte, which is never the tail of another character, so a match at the back is always a
// whole character.
std::size_t white_space_length(std::string_view text, End end) {
  if (text.empty()) return 0;
  const auto edge = static_cast<unsigned char>(end == End::kFront ? text.front() : text.back());
  if (edge < 0x80) return (edge >= '\t' && edge <= '\r') || edge == ' ' ? 1 : 0;
  for (std::string_view form : kNonAscii) {
    if (end == End::kFront ? text.starts_with(form) : text.ends_with(form)) return form.size();
  }
  return 0;
}

}  // namespace

std::string_view trim_white_space(std::string_view text) {
  // Most addresses begin and end with a byte that is no white space.
  const auto plain = [](char c) { return c > ' ' && static_cast<unsigned char>(c) < 0x80; };
  if (!text.empty() && plain(text.front()) && plain(text.back())) return text;
  while (std::size_t n = white_space_length(text, End::kFront)) text.remove_prefix(n);
  while (std::size_t n = white_space_length(text, End::kBack)) text.remove_suffix(n);
  return text;
}

}  // namespace vorlane::rooms
