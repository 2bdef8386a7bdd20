// ASCII-only lower-casing: letters outside ASCII are never case-folded.
#pragma once

#include <string>
#include <string_view>

namespace vorlane::rooms {

// Adding 32 maps 'A'..'Z' to 'a'..'z'; any other byte, UTF-8 bytes included, passes unchanged.
inline char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
}

// Resizes out to the length of text and overwrites it, so a reused buffer keeps its capacity.
inline void ascii_lower_into(std::string& out, std::string_view text) {
  out.resize(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) out[i] = ascii_lower(text[i]);
}

inline std::string ascii_lower(std::string_view text) {
  std::string out;
  ascii_lower_into(out, text);
  return out;
}

}  // namespace vorlane::rooms
