/*
 * Implements the UTF-8 decoding step, UTF-8 encoding, the percent-encoding of one code point and
 * percent-decoding, plus the public wrappers percent_decode, is_valid_utf8 and utf8_decode_lossy.
 * decode_utf8 is the core. append_encoded_code_point, is_valid_utf8 and utf8_decode_lossy each
 * advance through their input by the length it reports, and treat an invalid sequence as U+FFFD.
 * Every percent-encoded byte goes through append_percent_byte, so escapes are always written in
 * upper-case hex.
 */
#include "platform/url/percent_encoding.h"

#include <array>

#include "platform/url/url.h"

namespace vorlane::url::detail {
namespace {

// Upper-case digits, so an encoded byte reads "%C3", never "%c3".
constexpr char kUpperHex[] = "0123456789ABCDEF";

void append_percent_byte(std::string& out, unsigned char byte) {
  // The high nibble picks the first digit and the low nibble the second: 0xC3 gives "%C3".
  const char triple[3] = {'%', kUpperHex[byte >> 4], kUpperHex[byte & 0xF]};
  out.append(triple, 3);
}

}  // namespace

int hex_value(unsigned char c) {
  if (is_ascii_digit(c)) return c - '0';
  // OR-ing 0x20 folds 'A'..'F' onto 'a'..'f'. For a byte below 'a' the subtraction wraps to a huge
  // unsigned value and fails the test. 'F' gives 5, so 15; '@' (0x40) becomes 0x60, which wraps,
  // so -1.
  const unsigned lower = (c | 0x20) - 'a';
  return lower < 6 ? static_cast<int>(lower) + 10 : -1;
}

// https://encoding.spec.whatwg.org/#utf-8-decoder
DecodedCodePoint decode_utf8(std::string_view bytes) {
  const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(0);
  // ASCII is always one valid byte.
  if (lead < 0x80) return {lead, 1, true};
  // These are the allowed bounds for the first continuation byte only. The E0, ED, F0 and F4 leads
  // narrow them below.
  unsigned char lower = 0x80;
  unsigned char upper = 0xBF;
  std::size_t needed = 0;
  char32_t code_point = 0;
  // C0 and C1 are left to the invalid branch because they could only start overlong two-byte
  // forms.
  if (lead >= 0xC2 && lead <= 0xDF) {
    needed = 1;
    code_point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    // E0 needs A0 or more, which excludes overlong three-byte forms. ED is capped at 9F, which
    // excludes the surrogates: "\xED\xA0\x80" stops at A0 with length 1.
    if (lead == 0xE0) lower = 0xA0;
    if (lead == 0xED) upper = 0x9F;
    needed = 2;
    code_point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    // F0 needs 90 or more, which excludes overlong four-byte forms. F4 is capped at 8F, which
    // keeps results at or below U+10FFFF.
    if (lead == 0xF0) lower = 0x90;
    if (lead == 0xF4) upper = 0x8F;
    needed = 3;
    code_point = lead & 0x07;
  } else {
    // Continuation bytes, C0, C1 and F5..FF can never lead, so each is one invalid byte.
    return {0xFFFD, 1, false};
  }
  // i counts the bytes accepted so far, so a failure reports only the accepted prefix. For
  // "\xE2\x82z" the 'z' fails at i == 2, giving length 2, and the 'z' is decoded next as ASCII.
  std::size_t i = 1;
  for (; needed > 0; --needed, ++i) {
    // A byte outside the expected range ends the sequence and is read again on its own.
    if (i >= bytes.size() || byte(i) < lower || byte(i) > upper) return {0xFFFD, i, false};
    // Only the first continuation byte has a narrowed range; later ones are always 80..BF.
    lower = 0x80;
    upper = 0xBF;
    // Each continuation adds six bits: "\xC3\xA9" gives (0x03 << 6) | 0x29 = 0xE9.
    code_point = (code_point << 6) | (byte(i) & 0x3F);
  }
  return {code_point, i, true};
}

// Picks 1 to 4 bytes by magnitude: U+00E9 becomes C3 A9, and U+1F600 becomes F0 9F 98 80.
void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// A non-ASCII code point is escaped byte by byte from the input itself, so valid UTF-8 round-trips
// exactly.
std::size_t append_encoded_code_point(std::string& out, std::string_view input, std::size_t at,
                                      SpaceAsPlus space_as_plus) {
  const auto c = static_cast<unsigned char>(input[at]);
  if (c < 0x80) {
    // Only the form serialiser asks for "+", and only a space takes it.
    if (c == ' ' && space_as_plus == SpaceAsPlus::kYes) {
      out.push_back('+');
    } else {
      append_percent_byte(out, c);
    }
    return at + 1;
  }
  const DecodedCodePoint decoded = decode_utf8(input.substr(at));
  if (decoded.valid) {
    for (std::size_t k = 0; k < decoded.length; ++k) {
      append_percent_byte(out, static_cast<unsigned char>(input[at + k]));
    }
  } else {
    // These are the UTF-8 bytes of U+FFFD. An invalid "\xFF" becomes "%EF%BF%BD" and consumes one
    // byte.
    out.append("%EF%BF%BD");
  }
  // decoded.length is at least 1, so callers always move forward.
  return at + decoded.length;
}

// https://url.spec.whatwg.org/#percent-decode
void append_percent_decoded(std::string& out, std::string_view input) {
  // Output is never rescanned, so "%2541" yields "%41", not "A".
  for (std::size_t i = 0; i < input.size(); ++i) {
    const auto c = static_cast<unsigned char>(input[i]);
    // The test i + 2 < size guarantees that both digits exist. "100%" and "%4" are copied
    // unchanged.
    if (c == '%' && i + 2 < input.size()) {
      const int high = hex_value(static_cast<unsigned char>(input[i + 1]));
      const int low = hex_value(static_cast<unsigned char>(input[i + 2]));
      if (high >= 0 && low >= 0) {
        // Any byte value can result, including 0x00 and 0xFF, whether or not it forms valid UTF-8.
        out.push_back(static_cast<char>(high * 16 + low));
        i += 2;
        continue;
      }
    }
    out.push_back(static_cast<char>(c));
  }
}

}  // namespace vorlane::url::detail

namespace vorlane::url {

// Decoding never lengthens text, so the input size is an upper bound.
std::string percent_decode(std::string_view input) {
  std::string out;
  out.reserve(input.size());
  detail::append_percent_decoded(out, input);
  return out;
}

// Empty input counts as valid.
bool is_valid_utf8(std::string_view bytes) {
  while (!bytes.empty()) {
    const detail::DecodedCodePoint decoded = detail::decode_utf8(bytes);
    if (!decoded.valid) return false;
    bytes.remove_prefix(decoded.length);
  }
  return true;
}

// Each maximal invalid prefix becomes exactly one U+FFFD. Output can be up to three times the
// input: each lone invalid byte becomes three bytes.
std::string utf8_decode_lossy(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  while (!bytes.empty()) {
    const detail::DecodedCodePoint decoded = detail::decode_utf8(bytes);
    if (decoded.valid) {
      out.append(bytes.data(), decoded.length);
    } else {
      out.append("\xEF\xBF\xBD");
    }
    bytes.remove_prefix(decoded.length);
  }
  return out;
}

}  // namespace vorlane::url
