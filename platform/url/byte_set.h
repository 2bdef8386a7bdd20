// Sets of bytes that the parser looks for, and finding the next byte of one: sixteen bytes at a
// time with SSE2 (which every x86-64 processor has), one byte at a time through a 256-entry table
// elsewhere. Internal to platform/url/.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vorlane::url::detail {

// The bytes `kBytes` and, with `kC0AndAbove7E`, the C0 controls (0x00 to 0x1F) and every byte
// above 0x7E.
template <bool kC0AndAbove7E, char... kBytes>
class ByteSetOf {
 public:
  // The same set with more bytes.
  template <char... kMore>
  using With = ByteSetOf<kC0AndAbove7E, kBytes..., kMore...>;
  // The same set with more bytes, the C0 controls and the bytes above 0x7E.
  template <char... kMore>
  using WithC0AndAbove7E = ByteSetOf<true, kBytes..., kMore...>;

  static constexpr bool contains(unsigned char c) { return kTable[c]; }

  // The index of the first byte of the set in `text` at or after `from` (at most text.size()),
  // or text.size() when there is none.
  static std::size_t find(std::string_view text, std::size_t from) {
#if defined(__SSE2__)
    if constexpr (kCompareInBlocks) {
      if (text.size() >= kBlock) return find_in_blocks(text, from);
      if (text.size() >= kBlock / 2) return find_in_two_halves(text, from);
    }
#endif
    while (from < text.size() && !contains(static_cast<unsigned char>(text[from]))) ++from;
    return from;
  }

  // Whether any byte of `text` is in the set.
  static bool any_in(std::string_view text) {
    return find(text, 0) != text.size();
  }

 private:
  static constexpr std::array<bool, 256> make_table() {
    std::array<bool, 256> table{};
    for (int c = 0; c < 256; ++c) table[c] = kC0AndAbove7E && (c < 0x20 || c > 0x7E);
    ((table[static_cast<unsigned char>(kBytes)] = true), ...);
    return table;
  }
  static constexpr std::array<bool, 256> kTable = make_table();
  // A comparison for each byte of the set: a large set is as quick through the table.
  static constexpr bool kCompareInBlocks = sizeof...(kBytes) <= 20;

#if defined(__SSE2__)
  static constexpr std::size_t kBlock = 16;

  // find() on a text of at least one block.
  static std::size_t find_in_blocks(std::string_view text, std::size_t from) {
    std::size_t i = from;
    for (; i + kBlock <= text.size(); i += kBlock) {
      if (const unsigned hits = block_hits(text.data() + i)) return i + std::countr_zero(hits);
    }
    if (i < text.size()) {
      // The last block ends with the text; the bytes before i that it reads again are shifted
      // out.
      const std::size_t last = text.size() - kBlock;
      if (const unsigned hits = block_hits(text.data() + last) >> (i - last)) {
        return i + std::countr_zero(hits);
      }
    }
    return text.size();
  }

  // find() on a text of 8 to 15 bytes: its first eight and its last eight make one block.
  static std::size_t find_in_two_halves(std::string_view text, std::size_t from) {
    constexpr std::size_t kHalf = kBlock / 2;
    const std::size_t last = text.size() - kHalf;
    const unsigned hits = block_hits(
        _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(text.data())),
                           _mm_loadl_epi64(reinterpret_cast<const __m128i*>(text.data() + last))));
    // Bit i of the low half is byte i, bit i of the high half byte last + i.
    const unsigned first_half = from < kHalf ? (hits & 0xFF) >> from << from : 0;
    if (first_half != 0) return std::countr_zero(first_half);
    const std::size_t skipped = from > last ? from - last : 0;
    const unsigned second_half = (hits >> kHalf) >> skipped << skipped;
    return second_half != 0 ? last + std::countr_zero(second_half) : text.size();
  }

  // Bit i set when byte i of the sixteen at `p` is in the set.
  static unsigned block_hits(const char* p) {
    return block_hits(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
  }
  static unsigned block_hits(__m128i bytes) {
    __m128i hits = _mm_setzero_si128();
    if constexpr (kC0AndAbove7E) {
      // As signed bytes, those above 0x7F are negative, so below 0x20 too; 0x7F is added.
      hits = _mm_or_si128(_mm_cmplt_epi8(bytes, _mm_set1_epi8(0x20)),
                          _mm_cmpeq_epi8(bytes, _mm_set1_epi8(0x7F)));
    }
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, _mm_set1_epi8(kBytes)))), ...);
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
  }
#endif
};

// Appends `text` with its ASCII upper-case letters lower-cased.
inline void append_ascii_lowercase(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.append(text);
  char* dest = out.data() + start;
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 16 <= text.size(); i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dest + i));
    // "A" to "Z" get 0x20 added; as signed bytes, those above 0x7F are below "A".
    const __m128i upper = _mm_and_si128(_mm_cmpgt_epi8(bytes, _mm_set1_epi8('A' - 1)),
                                        _mm_cmplt_epi8(bytes, _mm_set1_epi8('Z' + 1)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dest + i),
                     _mm_or_si128(bytes, _mm_and_si128(upper, _mm_set1_epi8(0x20))));
  }
#endif
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(dest[i] - 'A') < 26u)
      dest[i] = static_cast<char>(dest[i] | 0x20);
  }
}

// A set of ASCII bytes.
template <char... kBytes>
using ByteSet = ByteSetOf<false, kBytes...>;

}  // namespace vorlane::url::detail
