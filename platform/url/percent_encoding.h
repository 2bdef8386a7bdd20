// Percent-encode sets, UTF-8 decoding and percent-encoding
// (https://url.spec.whatwg.org/#percent-encoded-bytes). Internal to platform/url/.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/url/byte_set.h"

namespace vorlane::url::detail {

// The Standard's percent-encode sets, as UTF-8 bytes (every code point above U+007E is written
// with bytes above 0x7E).
// https://url.spec.whatwg.org/#c0-control-percent-encode-set
using C0ControlSet = ByteSetOf<true>;
// https://url.spec.whatwg.org/#fragment-percent-encode-set
using FragmentSet = C0ControlSet::With<' ', '"', '<', '>', '`'>;
// https://url.spec.whatwg.org/#query-percent-encode-set
using QuerySet = C0ControlSet::With<' ', '"', '#', '<', '>'>;
// https://url.spec.whatwg.org/#special-query-percent-encode-set
using SpecialQuerySet = QuerySet::With<'\''>;
// https://url.spec.whatwg.org/#path-percent-encode-set
using PathSet = QuerySet::With<'?', '^', '`', '{', '}'>;
// https://url.spec.whatwg.org/#userinfo-percent-encode-set
using UserinfoSet = PathSet::With<'/', ':', ';', '=', '@', '[', '\\', ']', '|'>;
// https://url.spec.whatwg.org/#component-percent-encode-set
using ComponentSet = UserinfoSet::With<'$', '%', '&', '+', ','>;
// https://url.spec.whatwg.org/#application-x-www-form-urlencoded-percent-encode-set
using FormUrlencodedSet = ComponentSet::With<'!', '\'', '(', ')', '~'>;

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

enum class SpaceAsPlus : bool { kNo, kYes };

// Appends the UTF-8 percent-encoding of the code point that starts at input[at] (a byte of the
// set; an invalid sequence is U+FFFD) and returns the index after it. With `space_as_plus`, U+0020
// becomes "+".
std::size_t append_encoded_code_point(std::string& out, std::string_view input, std::size_t at,
                                      SpaceAsPlus space_as_plus);

// UTF-8 percent-encodes `input` (read as UTF-8, invalid sequences as U+FFFD) with `Set` and appends
// the result to `out` (https://url.spec.whatwg.org/#string-percent-encode-after-encoding).
template <typename Set>
void append_percent_encoded(std::string& out, std::string_view input,
                            SpaceAsPlus space_as_plus = SpaceAsPlus::kNo) {
  for (std::size_t i = 0; i < input.size();) {
    // The longest run that needs no encoding is copied in one go (" " is in every set that may
    // write it as "+").
    const std::size_t run = Set::find(input, i);
    out.append(input.data() + i, run - i);
    if (run == input.size()) break;
    i = append_encoded_code_point(out, input, run, space_as_plus);
  }
}

// Appends the percent-decoding of `input` to `out`.
void append_percent_decoded(std::string& out, std::string_view input);

constexpr bool is_ascii_alpha(unsigned char c) {
  return (static_cast<unsigned>(c | 0x20) - 'a') < 26u;
}
constexpr bool is_ascii_digit(unsigned char c) {
  return (static_cast<unsigned>(c) - '0') < 10u;
}
constexpr bool is_ascii_hex_digit(unsigned char c) {
  return is_ascii_digit(c) || (static_cast<unsigned>(c | 0x20) - 'a') < 6u;
}
constexpr bool is_ascii_alphanumeric(unsigned char c) {
  return is_ascii_alpha(c) || is_ascii_digit(c);
}
constexpr unsigned char ascii_lower(unsigned char c) {
  return (static_cast<unsigned>(c) - 'A') < 26u ? static_cast<unsigned char>(c | 0x20) : c;
}
int hex_value(unsigned char c);  // -1 when not a hexadecimal digit

}  // namespace vorlane::url::detail
