/*
 * Checks `is_tab_scheme` against sample URIs: web, about, data and blob schemes are followed, even
 * an upper-case HTTP, while the app's own schemes, file, mailto, javascript and a scheme-less
 * string are not.
 */
#include "tab_schemes.h"

#include <gtest/gtest.h>

namespace vorlane::shell {
namespace {

TEST(TabSchemesTest, OnlyWebSchemesAreFollowed) {
  struct Case {
    const char* uri;
    bool followed;
  };
  const Case cases[] = {
      {"https://example.com/", true},
      {"HTTP://example.com/", true},
      {"about:blank", true},
      {"data:text/html,x", true},
      {"blob:https://a/1", true},
      {"vorlane://sign-in", false},
      {"vorlane-app://localhost/", false},
      {"file:///etc/passwd", false},
      {"mailto:a@b", false},
      {"javascript:alert(1)", false},
      {"no-scheme", false},
  };
  for (const auto& c : cases) EXPECT_EQ(is_tab_scheme(c.uri), c.followed) << c.uri;
}

}  // namespace
}  // namespace vorlane::shell
