#include "platform/url/idna_mapping_updates.h"

#include <unicode/uvernum.h>

#include <algorithm>
#include <array>

#include "platform/url/percent_encoding.h"

namespace vorlane::url::detail {
namespace {

// A run of code points that maps to the run starting at `target`, or is ignored (target 0).
struct Update {
  char32_t first;
  char32_t last;
  char32_t target;
};

// https://www.unicode.org/reports/tr46/ (revision 33, Unicode 16.0): capital letters that were
// disallowed for IDNA2003 stability now map to their lowercase, capital sharp s maps to sharp s
// instead of "ss", five CJK compatibility ideographs map to their unified ideographs, and some
// invisible fillers and format characters are ignored. Sorted by code point.
constexpr std::array<Update, 19> kUpdates = {{
    {0x04C0, 0x04C0, 0x04CF},     // CYRILLIC LETTER PALOCHKA
    {0x10A0, 0x10C5, 0x2D00},     // GEORGIAN CAPITAL LETTER AN..HOE
    {0x10C7, 0x10C7, 0x2D27},     // GEORGIAN CAPITAL LETTER YN
    {0x10CD, 0x10CD, 0x2D2D},     // GEORGIAN CAPITAL LETTER AEN
    {0x115F, 0x1160, 0},          // HANGUL CHOSEONG FILLER, JUNGSEONG FILLER
    {0x17B4, 0x17B5, 0},          // KHMER VOWEL INHERENT AQ, AA
    {0x180E, 0x180E, 0},          // MONGOLIAN VOWEL SEPARATOR
    {0x1E9E, 0x1E9E, 0x00DF},     // LATIN CAPITAL LETTER SHARP S
    {0x206A, 0x206F, 0},          // INHIBIT SYMMETRIC SWAPPING..NOMINAL DIGIT SHAPES
    {0x2132, 0x2132, 0x214E},     // TURNED CAPITAL F
    {0x2183, 0x2183, 0x2184},     // ROMAN NUMERAL REVERSED ONE HUNDRED
    {0x3164, 0x3164, 0},          // HANGUL FILLER
    {0xFFA0, 0xFFA0, 0},          // HALFWIDTH HANGUL FILLER
    {0x1D173, 0x1D17A, 0},        // MUSICAL SYMBOL BEGIN BEAM..END PHRASE
    {0x2F868, 0x2F868, 0x36FC},   // CJK COMPATIBILITY IDEOGRAPH-2F868
    {0x2F874, 0x2F874, 0x5F53},   // CJK COMPATIBILITY IDEOGRAPH-2F874
    {0x2F91F, 0x2F91F, 0x243AB},  // CJK COMPATIBILITY IDEOGRAPH-2F91F
    {0x2F95F, 0x2F95F, 0x7AEE},   // CJK COMPATIBILITY IDEOGRAPH-2F95F
    {0x2F9BF, 0x2F9BF, 0x45D7},   // CJK COMPATIBILITY IDEOGRAPH-2F9BF
}};

const Update* find_update(char32_t code_point) {
  const auto it =
      std::upper_bound(kUpdates.begin(), kUpdates.end(), code_point,
                       [](char32_t value, const Update& update) { return value < update.first; });
  if (it == kUpdates.begin()) return nullptr;
  const Update& candidate = *(it - 1);
  return code_point <= candidate.last ? &candidate : nullptr;
}

}  // namespace

bool apply_idna_mapping_updates(std::string_view domain, std::string& out) {
#if U_ICU_VERSION_MAJOR_NUM >= 76
  // ICU 76 and later implement Unicode 16.0's UTS #46 themselves.
  (void)domain;
  (void)out;
  return false;
#else
  std::string updated;
  bool changed = false;
  std::size_t copied = 0;  // domain[0, copied) is in `updated` already
  for (std::size_t i = 0; i < domain.size();) {
    const DecodedCodePoint decoded = decode_utf8(domain.substr(i));
    const Update* update = decoded.code_point >= 0x04C0 ? find_update(decoded.code_point) : nullptr;
    if (update != nullptr) {
      updated.append(domain.substr(copied, i - copied));
      if (update->target != 0)
        append_utf8(updated, update->target + (decoded.code_point - update->first));
      copied = i + decoded.length;
      changed = true;
    }
    i += decoded.length;
  }
  if (!changed) return false;
  updated.append(domain.substr(copied));
  out.append(updated);
  return true;
#endif
}

}  // namespace vorlane::url::detail
