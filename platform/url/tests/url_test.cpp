// Parser behaviour the conformance data does not pin down: which error a failure reports, the
// phrases for errors, and the typed accessors.
#include "platform/url/url.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vorlane::url {
namespace {

// base is parsed first when present; nullopt parses the input with no base.
struct ErrorCase {
  const char* name;
  std::string input;
  std::optional<std::string> base;
  ParseError error;
};

TEST(UrlParse, EachFailureReportsTheFittingError) {
  // Several cases end the same way but fail at different steps. A port alone still gives
  // kEmptyHost. A percent-encoded slash in the host is decoded before the code-point check. A soft
  // hyphen maps to nothing and counts as an IDNA failure.
  const ErrorCase cases[] = {
      {"special scheme without host", "https://", std::nullopt, ParseError::kEmptyHost},
      {"credentials without host", "http://user@/path", std::nullopt, ParseError::kEmptyHost},
      {"port without host", "foo://:80/", std::nullopt, ParseError::kEmptyHost},
      {"letters in port", "https://a:b", std::nullopt, ParseError::kInvalidPort},
      {"port above 65535", "http://a:65536/", std::nullopt, ParseError::kInvalidPort},
      {"missing scheme", "example.com/page", std::nullopt, ParseError::kRelativeUrlWithoutBase},
      {"relative against opaque path", "page", "mailto:someone@example.com",
       ParseError::kRelativeUrlWithCannotBeABaseBase},
      {"forbidden host code point", "http://exa mple.com/", std::nullopt,
       ParseError::kInvalidDomainCharacter},
      {"forbidden code point in opaque host", "foo://a<b/", std::nullopt,
       ParseError::kInvalidDomainCharacter},
      {"percent-encoded forbidden code point", "http://a%2Fb/", std::nullopt,
       ParseError::kInvalidDomainCharacter},
      {"IDNA failure", "https://xn--tešla/", std::nullopt, ParseError::kIdnaError},
      {"host maps to nothing", "https://\u00AD/", std::nullopt, ParseError::kIdnaError},
      {"percent-encoded invalid UTF-8 host", "https://%FF/", std::nullopt, ParseError::kIdnaError},
      {"IPv4 part too large", "http://1.2.3.256/", std::nullopt, ParseError::kInvalidIpv4Address},
      {"IPv4 with five parts", "http://1.2.3.4.5/", std::nullopt, ParseError::kInvalidIpv4Address},
      {"unclosed IPv6", "http://[::1/", std::nullopt, ParseError::kInvalidIpv6Address},
      {"IPv6 with two compressions", "http://[1::2::3]/", std::nullopt,
       ParseError::kInvalidIpv6Address},
  };
  for (const ErrorCase& test : cases) {
    std::optional<Url> base;
    // If the base itself failed to parse, the input is parsed with no base.
    if (test.base) base = parse_url(*test.base);
    const ParseResult result = parse(test.input, base ? &*base : nullptr);
    // ASSERT stops at the first case that parses, since std::get would throw on a Url.
    ASSERT_TRUE(std::holds_alternative<ParseError>(result)) << test.name;
    EXPECT_EQ(std::get<ParseError>(result), test.error) << test.name;
  }
}

// Paths are copied in runs of plain segments; each case ends such a run in another way.
TEST(UrlParse, PathsMixingPlainAndOtherSegments) {
  struct Case {
    const char* input;
    const char* base;
    const char* href;
  };
  // Non-special "foo:" keeps '\' as a path byte, while "http:" reads it as '/'. '^' is escaped as
  // %5E. "%2e" and "%2E%2e" count as "." and "..". "%41" stays encoded.
  const Case cases[] = {
      {"foo://h/a\\b^c/d", nullptr, "foo://h/a\\b%5Ec/d"},
      {"foo://h/a\\b/c^", nullptr, "foo://h/a\\b/c%5E"},
      {"http://h/a\\b^c", nullptr, "http://h/a/b%5Ec"},
      {"http://h/a/b\\..\\c", nullptr, "http://h/a/c"},
      {"http://h/a/./b/../c", nullptr, "http://h/a/c"},
      {"http://h/a/%2e/b/%2E%2e/c", nullptr, "http://h/a/c"},
      {"http://h/a/.x/%41/b c", nullptr, "http://h/a/.x/%41/b%20c"},
      {"http://h/x/y z/../w", nullptr, "http://h/x/w"},
      {"foo://h/a/b^/..", nullptr, "foo://h/a/"},
      {"foo:/a/b^c", nullptr, "foo:/a/b%5Ec"},
      {"c^d/e?q", "http://h/a/b", "http://h/a/c%5Ed/e?q"},
      {"./c/..", "http://h/a/b", "http://h/a/"},
  };
  // parse_url gives an empty optional on failure; every case here must parse.
  for (const Case& c : cases) {
    std::optional<Url> base;
    if (c.base != nullptr) base = parse_url(c.base);
    const std::optional<Url> url = parse_url(c.input, base ? &*base : nullptr);
    ASSERT_TRUE(url.has_value()) << c.input;
    EXPECT_EQ(url->href(), c.href) << c.input;
  }
}

// An input that begins "http://" or "https://" may still hold a tab, newline or trailing space
// that removing uncovers a slash after "//", or leaves nothing after it; each case has one.
TEST(UrlParse, PreparingTheInputDecidesWhatFollowsTheSlashes) {
  struct Case {
    const char* input;
    const char* base;
    std::optional<std::string> href;  // nullopt: the parse fails
  };
  const Case cases[] = {
      {"http://\t/h/p", nullptr, "http://h/p"},
      {"https://\n\\h/p", nullptr, "https://h/p"},
      {"http://\r\n//h/p", "http://b/", "http://h/p"},
      {"http://\th:8080/a/../b c", nullptr, "http://h:8080/b%20c"},
      {"https://h\t.example\n/p?q#f ", nullptr, "https://h.example/p?q#f"},
      {"http:// ", nullptr, std::nullopt},
      {"https://\t", "https://b/", std::nullopt},
  };
  // Each expected href is compared only when parsing succeeded and success was expected.
  for (const Case& c : cases) {
    std::optional<Url> base;
    if (c.base != nullptr) base = parse_url(c.base);
    const std::optional<Url> url = parse_url(c.input, base ? &*base : nullptr);
    ASSERT_EQ(url.has_value(), c.href.has_value()) << c.input;
    if (url) EXPECT_EQ(url->href(), *c.href) << c.input;
  }
}

TEST(UrlParse, DescribeGivesTheFixedPhrases) {
  // kSetHostOnCannotBeABaseUrl uses a right single quotation mark, not an ASCII apostrophe.
  const std::pair<ParseError, std::string_view> phrases[] = {
      {ParseError::kEmptyHost, "empty host"},
      {ParseError::kIdnaError, "invalid international domain name"},
      {ParseError::kInvalidPort, "invalid port number"},
      {ParseError::kInvalidIpv4Address, "invalid IPv4 address"},
      {ParseError::kInvalidIpv6Address, "invalid IPv6 address"},
      {ParseError::kInvalidDomainCharacter, "invalid domain character"},
      {ParseError::kRelativeUrlWithoutBase, "relative URL without a base"},
      {ParseError::kRelativeUrlWithCannotBeABaseBase, "relative URL with a cannot-be-a-base base"},
      {ParseError::kSetHostOnCannotBeABaseUrl,
       "a cannot-be-a-base URL doesn\u2019t have a host to set"},
      {ParseError::kOverflow, "URLs more than 4 GB are not supported"},
  };
  // describe() must return exactly these phrases, byte for byte.
  for (const auto& [error, phrase] : phrases) EXPECT_EQ(describe(error), phrase);
}

// port is the number held in the URL: nullopt when none was written or it was the scheme's
// default.
struct KindCase {
  std::string input;
  HostKind kind;
  std::optional<std::uint16_t> port;
};

TEST(UrlParse, HostKindAndPortNumberFollowTheHost) {
  // ":443" on https is the default, so it is dropped and reads nullopt. ":0" is kept as 0.
  // "localhost" for file becomes an empty host, like no host at all. "0x7f.1" is read as an IPv4
  // address.
  const KindCase cases[] = {
      {"https://Example.COM:8443/", HostKind::kDomain, 8443},
      {"https://example.com:443/", HostKind::kDomain, std::nullopt},
      {"http://0x7f.1/", HostKind::kIpv4, std::nullopt},
      {"http://[::ffff:1.2.3.4]:0/", HostKind::kIpv6, 0},
      {"foo://host:99/", HostKind::kOpaque, 99},
      {"file:///etc/hosts", HostKind::kEmpty, std::nullopt},
      {"file://localhost/etc/hosts", HostKind::kEmpty, std::nullopt},
      {"mailto:someone@example.com", HostKind::kNone, std::nullopt},
  };
  for (const KindCase& test : cases) {
    const std::optional<Url> url = parse_url(test.input);
    ASSERT_TRUE(url) << test.input;
    EXPECT_EQ(url->host_kind(), test.kind) << test.input;
    EXPECT_EQ(url->port_number(), test.port) << test.input;
  }
}

TEST(UrlParse, QueryAndFragmentTellNullFromEmpty) {
  // The three inputs give no query or fragment, empty ones from a bare "?#", and non-empty ones.
  const std::optional<Url> none = parse_url("https://example.com/a");
  const std::optional<Url> empty = parse_url("https://example.com/a?#");
  const std::optional<Url> full = parse_url("https://example.com/a?q=1#top");
  ASSERT_TRUE(none && empty && full);
  EXPECT_EQ(none->query(), std::nullopt);
  EXPECT_EQ(none->fragment(), std::nullopt);
  // Under the URL Standard, search() and hash() are "" both for null and for empty, so only
  // query() and fragment() tell the two apart.
  EXPECT_EQ(empty->query(), "");
  EXPECT_EQ(empty->fragment(), "");
  EXPECT_EQ(empty->search(), "");
  EXPECT_EQ(empty->hash(), "");
  EXPECT_EQ(full->query(), "q=1");
  EXPECT_EQ(full->fragment(), "top");
}

TEST(UrlParse, OpaquePathAndSpecialnessAreReported) {
  // mailto has an opaque path and is not special; wss is special and has a list path.
  const std::optional<Url> mail = parse_url("mailto:someone@example.com");
  const std::optional<Url> web = parse_url("wss://example.com/socket");
  ASSERT_TRUE(mail && web);
  EXPECT_TRUE(mail->has_opaque_path());
  EXPECT_FALSE(mail->is_special());
  EXPECT_FALSE(web->has_opaque_path());
  EXPECT_TRUE(web->is_special());
}

TEST(UrlParse, InvalidUtf8IsReadAsReplacementCharacters) {
  // "\xFF" is one replacement. "\xC3" before '?' is another, since '?' is no continuation byte.
  // "\xE2\x82" before '#' is one, and "\x80" is one.
  const std::optional<Url> url = parse_url("https://example.com/a\xFF\xC3?b\xE2\x82#c\x80");
  ASSERT_TRUE(url);
  EXPECT_EQ(url->href(), "https://example.com/a%EF%BF%BD%EF%BF%BD?b%EF%BF%BD#c%EF%BF%BD");
}

TEST(UrlParse, LongInputParsesInOnePiece) {
  // 1 << 20 is 1,048,576 'a's in one segment that ".." then removes, leaving "/b".
  const std::string input = "https://example.com/" + std::string(1 << 20, 'a') + "/../b";
  const std::optional<Url> url = parse_url(input);
  ASSERT_TRUE(url);
  EXPECT_EQ(url->pathname(), "/b");
}

}  // namespace
}  // namespace vorlane::url
