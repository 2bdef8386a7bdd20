/*
 * Tests AssetTable over bodies that compress() has Brotli-encoded, so serve() is shown to return
 * the decoded text, and checks that brotli_decompress refuses bad input.
 */
#include "vorlane/shell/assets.h"

#include <brotli/encode.h>
#include <gtest/gtest.h>

namespace vorlane::shell {
namespace {

std::vector<std::uint8_t> compress(std::string_view text) {
  // Sized for the encoder's worst case; size goes in as the capacity and comes back as the bytes
  // written, which the resize then keeps.
  std::vector<std::uint8_t> out(BrotliEncoderMaxCompressedSize(text.size()));
  size_t size = out.size();
  EXPECT_TRUE(BrotliEncoderCompress(
      BROTLI_DEFAULT_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, text.size(),
      reinterpret_cast<const std::uint8_t*>(text.data()), &size, out.data()));
  out.resize(size);
  return out;
}

class AssetTableTest : public testing::Test {
 protected:
  std::vector<std::uint8_t> index_ = compress("<p>index</p>");
  std::vector<std::uint8_t> about_ = compress("<p>about</p>");
  std::vector<std::uint8_t> docs_ = compress("<p>docs</p>");
  std::vector<std::uint8_t> script_ = compress("console.log(1)");
  // Each entry is a path, a content type and a compressed body; the last string is the content
  // security policy.
  AssetTable table_{{{"/index.html", "text/html", index_},
                     {"/about.html", "text/html", about_},
                     {"/docs/index.html", "text/html", docs_},
                     {"/assets/app.js", "text/javascript", script_}},
                    "default-src 'self'"};
};

struct LookupCase {
  const char* path;
  std::optional<std::string> body;
};

TEST_F(AssetTableTest, LooksUpWithTheFallbacks) {
  // Empty, / and a query string serve /index.html. A path with no extension finds its .html file
  // or, for a directory with or without a trailing slash, its index.html. /assets/app is not found
  // even though /assets/app.js exists.
  const LookupCase cases[] = {
      {"/", "<p>index</p>"},
      {"", "<p>index</p>"},
      {"/index.html", "<p>index</p>"},
      {"/about", "<p>about</p>"},
      {"/docs", "<p>docs</p>"},
      {"/docs/", "<p>docs</p>"},
      {"/assets/app.js", "console.log(1)"},
      {"/?q=1", "<p>index</p>"},
      {"/missing", std::nullopt},
      {"/assets/app", std::nullopt},
  };
  for (const auto& c : cases) {
    auto served = table_.serve(c.path);
    SCOPED_TRACE(c.path);
    ASSERT_EQ(served.has_value(), c.body.has_value());
    if (served) {
      EXPECT_EQ(served->body, *c.body);
    }
  }
}

// The policy goes only on text/html responses.
TEST_F(AssetTableTest, HtmlPagesCarryThePolicyAndOthersDoNot) {
  auto page = table_.serve("/about");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->content_type, "text/html");
  EXPECT_EQ(page->content_security_policy, "default-src 'self'");
  auto script = table_.serve("/assets/app.js");
  ASSERT_TRUE(script);
  EXPECT_EQ(script->content_type, "text/javascript");
  EXPECT_EQ(script->content_security_policy, std::nullopt);
}

// Besides bad data, a complete stream followed by one extra byte is also refused, so the whole
// input must be a single stream.
TEST(BrotliTest, CorruptInputIsRefused) {
  const std::uint8_t junk[] = {0xff, 0x00, 0x13, 0x37};
  EXPECT_EQ(brotli_decompress(junk), std::nullopt);
  auto good = compress("hello");
  good.push_back(0);  // trailing bytes after the stream
  EXPECT_EQ(brotli_decompress(good), std::nullopt);
}

}  // namespace
}  // namespace vorlane::shell
