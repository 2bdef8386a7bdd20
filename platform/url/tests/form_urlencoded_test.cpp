// application/x-www-form-urlencoded parsing and serialising.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/url/url.h"

namespace vorlane::url {
namespace {

// Expected pairs are listed in input order, with repeats, since parsing keeps both.
struct ParseCase {
  const char* name;
  std::string input;
  std::vector<NameValue> pairs;
};

TEST(FormUrlencodedParse, SplitsDecodesAndKeepsOrder) {
  // "plus is space, %2B is plus" shows that '+' turns into a space before percent-decoding, so an
  // escaped plus survives. "bad escapes stay" holds because neither '%' there is followed by two
  // hex digits.
  const ParseCase cases[] = {
      {"empty input", "", {}},
      {"pairs in order, repeats kept", "b=2&a=1&b=3", {{"b", "2"}, {"a", "1"}, {"b", "3"}}},
      {"empty sequences skipped", "&&a=1&&", {{"a", "1"}}},
      {"name without value", "flag&x=", {{"flag", ""}, {"x", ""}}},
      {"only the first = splits", "a=b=c", {{"a", "b=c"}}},
      {"plus is space, %2B is plus", "q=a+b%2Bc", {{"q", "a b+c"}}},
      {"percent-decoded UTF-8", "%C3%A9=%E2%80%A0", {{"\xC3\xA9", "\xE2\x80\xA0"}}},
      {"invalid UTF-8 becomes U+FFFD", "a=%FF", {{"a", "\xEF\xBF\xBD"}}},
      {"bad escapes stay", "a=%zz%4", {{"a", "%zz%4"}}},
  };
  // name labels a failing case, so the loop continues through the rest instead of stopping.
  for (const ParseCase& test : cases) {
    EXPECT_EQ(form_urlencoded_parse(test.input), test.pairs) << test.name;
  }
}

// output is the whole serialisation: pairs joined by '&', with name and value joined by '='.
struct SerializeCase {
  const char* name;
  std::vector<NameValue> pairs;
  std::string output;
};

TEST(FormUrlencodedSerialize, EncodesWithTheFormSet) {
  // The cases pin the form set's edges: '*', '-', '.', '_' and alphanumerics stay, while "!'()~"
  // and '%' are escaped. A lone invalid byte is escaped as the U+FFFD sequence.
  const SerializeCase cases[] = {
      {"no pairs", {}, ""},
      {"empty name and value", {{"", ""}}, "="},
      {"space as plus", {{"q", "a b"}}, "q=a+b"},
      {"reserved characters", {{"a&b", "c=d+e%"}}, "a%26b=c%3Dd%2Be%25"},
      {"unreserved characters stay", {{"*-._", "AZaz09"}}, "*-._=AZaz09"},
      {"form set extras", {{"!'()~", ""}}, "%21%27%28%29%7E="},
      {"UTF-8", {{"\xC3\xA9", "\xE2\x80\xA0"}}, "%C3%A9=%E2%80%A0"},
      {"invalid UTF-8 as U+FFFD", {{"a", "\xFF"}}, "a=%EF%BF%BD"},
  };
  for (const SerializeCase& test : cases) {
    EXPECT_EQ(form_urlencoded_serialize(test.pairs), test.output) << test.name;
  }
}

TEST(FormUrlencoded, SerializedPairsParseBack) {
  // Each pair holds a byte that serialising must escape: a space, '&', '=', '+', '%' or a
  // four-byte UTF-8 sequence. Equality after parsing shows that the escaping is undone exactly.
  const std::vector<NameValue> pairs = {{"a b", "c&d"}, {"=", "+%"}, {"\xF0\x9F\x98\x80", ""}};
  EXPECT_EQ(form_urlencoded_parse(form_urlencoded_serialize(pairs)), pairs);
}

}  // namespace
}  // namespace vorlane::url
