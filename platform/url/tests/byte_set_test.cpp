// ByteSet::find and append_ascii_lowercase: the sixteen-byte blocks (and the last block, which
// overlaps bytes already read) give what one byte at a time gives, for every byte, position,
// text length and starting point.
#include "platform/url/byte_set.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/url/percent_encoding.h"

namespace vorlane::url::detail {
namespace {

// The lengths cross the block size and its multiples.
constexpr std::size_t kLongest = 40;

// The first index at or after `from` whose byte is in Set, one byte at a time.
template <typename Set>
std::size_t find_one_by_one(const std::string& text, std::size_t from) {
  while (from < text.size() && !Set::contains(static_cast<unsigned char>(text[from]))) ++from;
  return from;
}

template <typename Set>
void expect_find_agrees_for_every_byte() {
  for (int byte = 0; byte < 256; ++byte) {
    for (std::size_t length = 1; length <= kLongest; ++length) {
      for (std::size_t at = 0; at < length; ++at) {
        // "a" is in none of the sets tried.
        std::string text(length, 'a');
        text[at] = static_cast<char>(byte);
        // Starting before the byte, on it and after it.
        for (const std::size_t from : {std::size_t{0}, at / 2, at, at + 1, length}) {
          ASSERT_EQ(Set::find(text, from), find_one_by_one<Set>(text, from))
              << "byte " << byte << " at " << at << " of " << length << ", from " << from;
        }
      }
    }
  }
}

TEST(ByteSet, FindAgreesWithTheTableForASetOfAsciiBytes) {
  expect_find_agrees_for_every_byte<ByteSet<'/', '?', '#', '\\'>>();
}

TEST(ByteSet, FindAgreesWithTheTableForASetWithControlsAndNonAscii) {
  expect_find_agrees_for_every_byte<PathSet>();
  expect_find_agrees_for_every_byte<C0ControlSet>();
}

TEST(ByteSet, FindsTheFirstOfSeveral) {
  using Set = ByteSet<'/', '?'>;
  const std::string text = "https://example.com/a?b/c";
  EXPECT_EQ(Set::find(text, 0), 6u);
  EXPECT_EQ(Set::find(text, 8), 19u);
  EXPECT_EQ(Set::find(text, 20), 21u);
  EXPECT_EQ(Set::find(text, 24), text.size());
}

TEST(AppendAsciiLowercase, LowersOnlyAsciiUpperCaseLetters) {
  std::string every_byte;
  for (int byte = 0; byte < 256; ++byte) every_byte.push_back(static_cast<char>(byte));
  for (std::size_t start = 0; start < every_byte.size(); ++start) {
    std::string out = "x";
    append_ascii_lowercase(out, std::string_view(every_byte).substr(start));
    ASSERT_EQ(out.size(), 1 + every_byte.size() - start);
    for (std::size_t i = start; i < every_byte.size(); ++i) {
      const auto byte = static_cast<unsigned char>(every_byte[i]);
      const auto expected = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
      ASSERT_EQ(out[1 + i - start], expected) << "byte " << static_cast<int>(byte);
    }
  }
}

}  // namespace
}  // namespace vorlane::url::detail
