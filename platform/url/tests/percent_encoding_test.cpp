// percent_decode and utf8_decode_lossy.
#include <gtest/gtest.h>

#include <string>

#include "platform/url/url.h"

namespace vorlane::url {
namespace {

struct Case {
  const char* name;
  std::string input;
  std::string output;
};

TEST(PercentDecode, DecodesOnlyPercentFollowedByTwoHexDigits) {
  // "%2541" gives "%41" because one pass decodes "%25" and never rejoins it with the next digits.
  // "%FF%00" is built with an explicit length so that the decoded NUL byte stays in the expected
  // string.
  const Case cases[] = {
      {"plain text", "abc", "abc"},
      {"upper and lower hex", "%41%6a%7E", "Aj~"},
      {"space and plus stay apart", "a+b%20c", "a+b c"},
      {"lone percent", "100%", "100%"},
      {"one hex digit", "%4", "%4"},
      {"non-hex digit", "%4g%zz", "%4g%zz"},
      {"decoded percent is not decoded again", "%2541", "%41"},
      {"bytes that are not UTF-8", "%FF%00", std::string("\xFF\0", 2)},
  };
  // Each case is labelled, so one mismatch doesn't hide the others.
  for (const Case& test : cases) EXPECT_EQ(percent_decode(test.input), test.output) << test.name;
}

TEST(Utf8DecodeLossy, ReplacesEachMaximalInvalidSequence) {
  // "\xC0\xAF" gives two replacements because C0 never leads and AF then stands alone. A truncated
  // sequence gives one replacement however many bytes it had. The byte order mark is a valid code
  // point, so it is copied.
  const Case cases[] = {
      {"valid text is unchanged", "a\xC3\xA9\xE2\x80\xA0\xF0\x9F\x98\x80",
       "a\xC3\xA9\xE2\x80\xA0\xF0\x9F\x98\x80"},
      {"lone continuation byte", "a\x80z", "a\xEF\xBF\xBDz"},
      {"truncated sequence before ASCII", "\xE2\x82z", "\xEF\xBF\xBDz"},
      {"truncated sequence at the end", "z\xF0\x9F\x98", "z\xEF\xBF\xBD"},
      {"overlong encoding", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"surrogate", "\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"byte order mark is kept", "\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},
  };
  // Expected outputs hold raw UTF-8 bytes, so U+FFFD appears as EF BF BD.
  for (const Case& test : cases) {
    EXPECT_EQ(utf8_decode_lossy(test.input), test.output) << test.name;
  }
}

}  // namespace
}  // namespace vorlane::url
