// Percent-encode sets, UTF-8 decoding and percent-encoding
// (https://url.spec.whatwg.org/#percent-encoded-bytes). Internal to platform/url/.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace vorlane::url::detail {

// The Standard's percent-encode sets, as bits of one per-ASCII-byte table. Every byte >= 0x80 is
// in every set.
enum EncodeSet : std::uint8_t {
  kC0ControlSet = 1 << 0,
  kFragmentSet = 1 << 1,
  kQuerySet = 1 << 2,
  kSpecialQuerySet = 1 << 3,
  kPathSet = 1 << 4,
  kUserinfoSet = 1 << 5,
  kComponentSet = 1 << 6,
  kFormUrlencodedSet = 1 << 7,
};

// Which sets each byte is in.
constexpr std::array<std::uint8_t, 256> make_encode_set_table() {
  std::array<std::uint8_t, 256> table{};
  auto add = [&table](std::string_view chars, std::uint8_t sets) {
    for (char c : chars) table[static_cast<unsigned char>(c)] |= sets;
  };
  constexpr std::uint8_t kAll = kC0ControlSet | kFragmentSet | kQuerySet | kSpecialQuerySet |
                                kPathSet | kUserinfoSet | kComponentSet | kFormUrlencodedSet;
  // https://url.spec.whatwg.org/#c0-control-percent-encode-set: C0 controls and above U+007E.
  for (int c = 0; c < 0x20; ++c) table[c] = kAll;
  for (int c = 0x7F; c < 0x100; ++c) table[c] = kAll;
  // https://url.spec.whatwg.org/#fragment-percent-encode-set
  add(" \"<>`", kFragmentSet);
  // https://url.spec.whatwg.org/#query-percent-encode-set, and the sets that contain it.
  constexpr std::uint8_t kQueryAndUp =
      kQuerySet | kSpecialQuerySet | kPathSet | kUserinfoSet | kComponentSet | kFormUrlencodedSet;
  add(" \"#<>", kQueryAndUp);
  // https://url.spec.whatwg.org/#special-query-percent-encode-set
  add("'", kSpecialQuerySet | kFormUrlencodedSet);
  // https://url.spec.whatwg.org/#path-percent-encode-set
  add("?^`{}", kPathSet | kUserinfoSet | kComponentSet | kFormUrlencodedSet);
  // https://url.spec.whatwg.org/#userinfo-percent-encode-set
  add("/:;=@[\\]|", kUserinfoSet | kComponentSet | kFormUrlencodedSet);
  // https://url.spec.whatwg.org/#component-percent-encode-set
  add("$%&+,", kComponentSet | kFormUrlencodedSet);
  // https://url.spec.whatwg.org/#application-x-www-form-urlencoded-percent-encode-set
  add("!'()~", kFormUrlencodedSet);
  return table;
}

inline constexpr std::array<std::uint8_t, 256> kEncodeSetTable = make_encode_set_table();

constexpr bool in_encode_set(unsigned char c, EncodeSet set) {
  return (kEncodeSetTable[c] & set) != 0;
}

// One step of the Encoding Standard's UTF-8 decoder: the code point at the start of `bytes` (not
// empty) and how many bytes it takes; an invalid sequence gives U+FFFD and the length of its
// maximal invalid prefix (at least 1), so an ASCII byte is never swallowed.
struct DecodedCodePoint {
  char32_t code_point;
  std::size_t length;
  bool valid;
};
DecodedCodePoint decode_utf8(std::string_view bytes);

void append_utf8(std::string& out, char32_t code_point);

// UTF-8 percent-encodes `input` (read as UTF-8, invalid sequences as U+FFFD) with `set` and appends
// the result to `out`. With `space_as_plus`, U+0020 becomes "+".
enum class SpaceAsPlus : bool { kNo, kYes };
void append_percent_encoded(std::string& out, std::string_view input, EncodeSet set,
                            SpaceAsPlus space_as_plus = SpaceAsPlus::kNo);

// Appends the percent-decoding of `input` to `out`.
void append_percent_decoded(std::string& out, std::string_view input);

inline bool is_ascii_alpha(unsigned char c) {
  return (static_cast<unsigned>(c | 0x20) - 'a') < 26u;
}
inline bool is_ascii_digit(unsigned char c) {
  return (static_cast<unsigned>(c) - '0') < 10u;
}
inline bool is_ascii_hex_digit(unsigned char c) {
  return is_ascii_digit(c) || (static_cast<unsigned>(c | 0x20) - 'a') < 6u;
}
inline bool is_ascii_alphanumeric(unsigned char c) {
  return is_ascii_alpha(c) || is_ascii_digit(c);
}
inline unsigned char ascii_lower(unsigned char c) {
  return (static_cast<unsigned>(c) - 'A') < 26u ? static_cast<unsigned char>(c | 0x20) : c;
}
int hex_value(unsigned char c);  // -1 when not a hexadecimal digit

}  // namespace vorlane::url::detail
