/*
 * Table-driven tests of canonical_url under the built-in rules, plus direct checks of
 * percent_encode_component. Each Case pairs an address with either its expected canonical text or
 * its NoRoom reason. One parameterized test runs every case, and two instantiations feed it worked
 * examples and edge cases, naming each generated test after its case. Comparing through a variant
 * lets one equality cover both outcomes.
 */
#include "rooms/canonical_url.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "rooms/default_url_rules.h"

namespace vorlane::rooms {
namespace {

// The canonical address, or why there is none.
using CanonicalUrl = std::variant<std::string, NoRoom>;

// name becomes the suffix of the generated test name, so it must hold only letters, digits and
// underscores.
struct Case {
  const char* name;
  std::string address;
  CanonicalUrl expected;
};

// Lets gtest print a failing parameter as its name rather than as a byte dump of the struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class CanonicalUrlTest : public testing::TestWithParam<Case> {};

TEST_P(CanonicalUrlTest, WithBuiltInRules) {
  const Case& c = GetParam();
  DerivationBuffers buffers;
  // Prefilling canonical with junk checks that canonical_url clears the buffer rather than
  // appending to it.
  buffers.canonical = "(left over)";
  // The vector from default_url_rules() is converted to the UrlRuleSet that canonical_url takes;
  // on a NoRoom result the buffer is ignored, since it may then hold anything.
  const std::optional<NoRoom> reason = canonical_url(c.address, default_url_rules(), buffers);
  EXPECT_EQ(reason ? CanonicalUrl(*reason) : CanonicalUrl(buffers.canonical), c.expected)
      << c.address;
}

// In case_port_slashes_order the scheme and host are lower-cased, the non-default port 8080 stays,
// "//a//b/" collapses to "/a/b", the prefix rule "utm_" strips utm_source, the fragment drops, and
// b=2&a=1 is sorted to a=1&b=2. In path_segments "Ref" and "ref_x" go, so rule matching ignores
// letter case, while "%72ef=1" stays because segments are matched without being decoded.
const Case kWorkedExamples[] = {
    {"bare_host", "https://www.shop.test", "https://shop.test/"},
    {"case_port_slashes_order", "HTTP://News.TEST:8080//a//b/?utm_source=x&b=2&a=1#top",
     "http://news.test:8080/a/b?a=1&b=2"},
    {"shop_path_and_query",
     "https://shop.test:443/dp/B0X1/ref=sr_1_1/?keywords=lamp&ref_=nav&pd_rd_w=abc&th=1",
     "https://shop.test/dp/B0X1?keywords=lamp&th=1"},
    {"name_case_and_empty_value",
     "https://news.test/item?Color=Red&color=blue&size=&utm=1&fbclid=z",
     "https://news.test/item?Color=Red&color=blue&size"},
    {"decode_and_encode", "https://news.test/s?q=caf%C3%A9+au+lait&tag=a/b&x=100%",
     "https://news.test/s?q=caf%C3%A9%20au%20lait&tag=a%2Fb&x=100%25"},
    {"path_segments", "https://news.test/api/Ref/refs/ref_x/%72ef=1",
     "https://news.test/api/refs/%72ef=1"},
    {"empty_pairs", "https://news.test/?=&&flag&flag=", "https://news.test/?&flag&flag"},
};
// The lambda names each test after Case::name, so a failure reads like
// WorkedExamples/CanonicalUrlTest.WithBuiltInRules/bare_host.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, CanonicalUrlTest, testing::ValuesIn(kWorkedExamples),
                         [](const auto& info) { return std::string(info.param.name); });

const Case kEdgeCases[] = {
    // Trimming by White_Space, ASCII and beyond (U+0085, U+00A0, U+2028, U+3000).
    {"trim", " \t\r\n\v\f\xC2\x85\xC2\xA0https://shop.test/a\xE2\x80\xA8\xE3\x80\x80 ",
     "https://shop.test/a"},
    {"trim_other_white_space",
     "\xE1\x9A\x80\xE2\x80\x80\xE2\x80\x8Ahttps://shop.test/a\xE2\x80\xA9\xE2\x80\xAF\xE2\x81\x9F",
     "https://shop.test/a"},
    {"broken_utf8_at_end_kept", "https://shop.test/a\xE2\x80", "https://shop.test/a%EF%BF%BD"},
    {"inner_white_space_kept",
     "https://shop.test/a\xC2\xA0"
     "b",
     "https://shop.test/a%C2%A0b"},
    {"not_white_space_u200b", "\xE2\x80\x8Bhttps://shop.test/", NoRoom::kNotAWebPage},
    // One leading "www." goes, once.
    {"www_www", "https://www.www.shop.test/", "https://www.shop.test/"},
    {"host_www", "http://www/", "http://www/"},
    {"host_www2", "https://www2.shop.test/", "https://www2.shop.test/"},
    {"host_www_dot", "http://www./", "http:///"},
    {"upper_www", "https://WWW.Shop.TEST/", "https://shop.test/"},
    {"trailing_dot_host", "https://shop.test./", "https://shop.test./"},
    {"idn_host",
     "https://B\xC3\xBC"
     "cher.test/",
     "https://xn--bcher-kva.test/"},
    {"ipv4_host", "http://192.168.000.1:8080/", "http://192.168.0.1:8080/"},
    {"ipv6_host", "http://[0:0::1]/a", "http://[::1]/a"},
    // Ports.
    {"https_default_port", "https://shop.test:443/", "https://shop.test/"},
    {"http_default_port", "http://shop.test:80/", "http://shop.test/"},
    {"other_port", "https://shop.test:8443/", "https://shop.test:8443/"},
    {"https_port_on_http", "http://shop.test:443/", "http://shop.test:443/"},
    // Paths.
    {"no_path", "https://shop.test", "https://shop.test/"},
    {"double_slash_path", "https://shop.test//", "https://shop.test/"},
    {"trailing_slash", "https://shop.test/a/", "https://shop.test/a"},
    {"inner_slashes", "https://shop.test/a//b", "https://shop.test/a/b"},
    {"only_stripped_segments", "https://shop.test/ref/ref_a/", "https://shop.test/"},
    {"ref_segments", "https://shop.test/x/ref/Ref/ref=abc/ref_/ref_x/refs/reference/%72ef",
     "https://shop.test/x/refs/reference/%72ef"},
    {"dot_segments", "https://shop.test/a/./b/../c", "https://shop.test/a/c"},
    // Queries.
    {"bare_question_mark", "https://shop.test/a?", "https://shop.test/a"},
    {"only_empty_pieces", "https://shop.test/a?&&&", "https://shop.test/a"},
    {"all_stripped", "https://shop.test/a?utm_source=x&fbclid=y", "https://shop.test/a"},
    {"flag_without_value", "https://shop.test/?flag", "https://shop.test/?flag"},
    {"flag_with_empty_value", "https://shop.test/?flag=", "https://shop.test/?flag"},
    {"plus_is_space", "https://shop.test/?a=b+c", "https://shop.test/?a=b%20c"},
    {"percent_20_is_space", "https://shop.test/?a=b%20c", "https://shop.test/?a=b%20c"},
    {"only_empty_pair", "https://shop.test/?=", "https://shop.test/?"},
    {"name_case_ignored_for_rules", "https://shop.test/?UTM_Source=1&utm=2&utmost=3",
     "https://shop.test/?utmost=3"},
    {"sorted_by_bytes", "https://shop.test/?color=1&Color=2&ab=1&a=2&z=1&%C3%A9=1",
     "https://shop.test/?Color=2&a=2&ab=1&color=1&z=1&%C3%A9=1"},
    {"duplicates_stay", "https://shop.test/?a=1&a=0&a=1", "https://shop.test/?a=0&a=1&a=1"},
    {"stray_percent", "https://shop.test/?x=%zz&y=%&%=1", "https://shop.test/?%25=1&x=%25zz&y=%25"},
    {"invalid_utf8_escape", "https://shop.test/?x=%FF", "https://shop.test/?x=%EF%BF%BD"},
    {"encoded_plus", "https://shop.test/?a=%2B", "https://shop.test/?a=%2B"},
    // Fragment and credentials never enter.
    {"fragment", "https://shop.test/a#frag", "https://shop.test/a"},
    {"credentials", "https://user:pw@shop.test/a", "https://shop.test/a"},
    // No room.
    {"ftp", "ftp://shop.test/", NoRoom::kUnsupportedScheme},
    {"file", "file:///etc/hosts", NoRoom::kUnsupportedScheme},
    {"about", "about:blank", NoRoom::kUnsupportedScheme},
    {"mailto", "mailto:someone@shop.test", NoRoom::kUnsupportedScheme},
    {"data", "data:text/plain,hi", NoRoom::kUnsupportedScheme},
    {"other_scheme_without_host", "vorlane:", NoRoom::kUnsupportedScheme},
    {"empty", "", NoRoom::kNotAWebPage},
    {"only_white_space", " \xC2\xA0 ", NoRoom::kNotAWebPage},
    {"no_scheme", "shop.test", NoRoom::kNotAWebPage},
    {"http_nothing_after", "http://", NoRoom::kNotAWebPage},
    {"bad_port", "https://shop.test:99999/", NoRoom::kNotAWebPage},
};
INSTANTIATE_TEST_SUITE_P(EdgeCases, CanonicalUrlTest, testing::ValuesIn(kEdgeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only A to Z, a to z, 0 to 9 and "-._~" stay; every other byte, including NUL and both UTF-8
// bytes of "é", becomes %XX with upper-case hexadecimal digits.
TEST(PercentEncodeComponent, KeepsOnlyUnreservedBytes) {
  EXPECT_EQ(percent_encode_component("aZ09-._~"), "aZ09-._~");
  EXPECT_EQ(percent_encode_component(" /?#&=+%\xC3\xA9"), "%20%2F%3F%23%26%3D%2B%25%C3%A9");
  // Built with an explicit length so that the leading NUL byte is part of the input rather than
  // ending the literal.
  EXPECT_EQ(percent_encode_component(std::string("\0\x7F", 2)), "%00%7F");
}

}  // namespace
}  // namespace vorlane::rooms
