#include "vorlane/manifest/app_context.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <regex>

namespace vorlane::manifest {
namespace {

std::string sha256_base64(const std::string& data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
  std::string out(64, '\0');
  out.resize(static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                                 digest, static_cast<int>(length))));
  return out;
}

TEST(BuildCspTest, WritesTheDirectivesInOrder) {
  EXPECT_EQ(
      build_csp({"'sha256-AAA='"}, "https://abc.supabase.co"),
      "default-src 'self'; script-src 'self' 'sha256-AAA='; style-src 'self' 'unsafe-inline'; "
      "img-src 'self' data: blob: https:; font-src 'self' data:; connect-src 'self' "
      "https://abc.supabase.co wss://abc.supabase.co; frame-src 'self'; object-src 'none'; "
      "base-uri 'self'");
}

TEST(BuildCspTest, ConnectsToTheConfiguredBackendOnly) {
  struct Case {
    const char* backend;
    const char* connect;
    const char* images;
  };
  constexpr const char* kImages = "'self' data: blob: https:";
  const Case cases[] = {
      {"https://abc.supabase.co", "'self' https://abc.supabase.co wss://abc.supabase.co", kImages},
      // A project behind its own domain.
      {"https://api.example.org", "'self' https://api.example.org wss://api.example.org", kImages},
      {"https://API.Example.org:8443/base/?x#y",
       "'self' https://api.example.org:8443 wss://api.example.org:8443", kImages},
      {"https://user:secret@api.example.org",
       "'self' https://api.example.org wss://api.example.org", kImages},
      {"https://b\xc3\xbc"
       "cher.example",
       "'self' https://xn--bcher-kva.example wss://xn--bcher-kva.example", kImages},
      // A local backend: its http origin for images too.
      {"http://127.0.0.1:54321", "'self' http://127.0.0.1:54321 ws://127.0.0.1:54321",
       "'self' data: blob: https: http://127.0.0.1:54321"},
      {"http://localhost:8000/", "'self' http://localhost:8000 ws://localhost:8000",
       "'self' data: blob: https: http://localhost:8000"},
      {"http://[::1]:9000", "'self' http://[::1]:9000 ws://[::1]:9000",
       "'self' data: blob: https: http://[::1]:9000"},
      // Plain http elsewhere, other schemes and no address at all reach no backend.
      {"http://backend.example.org", "'self'", kImages},
      {"http://127.0.0.1.example.org:54321", "'self'", kImages},
      {"ftp://abc.supabase.co", "'self'", kImages},
      {"not an address", "'self'", kImages},
      {"", "'self'", kImages},
      // A host that would end the directive.
      {"https://a;b.example", "'self'", kImages},
      {"https://a'b.example", "'self'", kImages},
  };
  for (const auto& c : cases) {
    const std::string csp = build_csp({}, c.backend);
    EXPECT_NE(csp.find("; connect-src " + std::string(c.connect) + "; "), std::string::npos)
        << c.backend << "\n"
        << csp;
    EXPECT_NE(csp.find("; img-src " + std::string(c.images) + "; "), std::string::npos)
        << c.backend << "\n"
        << csp;
  }
}

TEST(AppContextTest, DescribesTheProgram) {
  auto context = build_app_context();
  ASSERT_TRUE(context.ok());
  const auto& c = context.value();
  EXPECT_EQ(c.product_name, "Vorlane");
  EXPECT_EQ(c.version.text(), "0.6.2");
  EXPECT_TRUE(c.identifier.ends_with(".desktop"));
  ASSERT_EQ(c.windows.size(), 1u);
  const auto& w = c.windows[0];
  EXPECT_EQ(w.label, "main");
  EXPECT_EQ(w.title, "Vorlane");
  EXPECT_EQ(w.url, "index.html");
  EXPECT_EQ(std::pair(w.width, w.height), std::pair(1280.0, 800.0));
  EXPECT_EQ(std::pair(w.min_width, w.min_height), std::pair(640.0, 480.0));
  EXPECT_FALSE(w.decorations);
  EXPECT_EQ(c.window_icons_png.size(), 3u);
}

TEST(AppContextTest, TheGrantAllowsOnlyTheShellCommandsInUse) {
  auto context = build_app_context();
  ASSERT_TRUE(context.ok());
  const auto& acl = context.value().acl;
  for (const char* allowed :
       {"plugin:window|minimize", "plugin:window|toggle_maximize", "plugin:window|close",
        "plugin:window|start_dragging", "plugin:event|listen", "plugin:event|unlisten",
        "plugin:app|version", "plugin:dialog|open", "plugin:global-shortcut|register",
        "plugin:global-shortcut|unregister"}) {
    EXPECT_EQ(acl.check(allowed, shell::Origin::kLocal, "main"), std::nullopt) << allowed;
  }
  for (const char* refused : {"plugin:dialog|message", "plugin:shell|open", "plugin:updater|check",
                              "plugin:webview|create_webview", "plugin:window|set_title"}) {
    EXPECT_EQ(acl.check(refused, shell::Origin::kLocal, "main"),
              "Command " + std::string(refused) + " not allowed by ACL");
  }
}

TEST(AppContextTest, TheRootServesTheEntryPageWhosePolicyHashesTheBundle) {
  auto context = build_app_context();
  ASSERT_TRUE(context.ok());
  const auto& assets = context.value().assets;
  auto page = assets.serve("/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->content_type, "text/html");
  ASSERT_TRUE(page->content_security_policy);
  std::smatch script;
  ASSERT_TRUE(std::regex_search(page->body, script, std::regex(R"(<script[^>]* src="([^"]+)\")")));
  auto bundle = assets.serve(script[1].str());
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->content_type, "text/javascript");
  std::string expected = "script-src 'self' 'sha256-" + sha256_base64(bundle->body) + "'";
  EXPECT_NE(page->content_security_policy->find(expected), std::string::npos)
      << *page->content_security_policy;
}

TEST(ParseVersionTest, AcceptsOnlyThreeNumbers) {
  EXPECT_EQ(parse_version("0.6.2")->text(), "0.6.2");
  for (const char* bad : {"", "0.6", "0.6.2.1", "a.b.c", "0.6.2-", "1..2"}) {
    EXPECT_FALSE(parse_version(bad)) << bad;
  }
}

}  // namespace
}  // namespace vorlane::manifest
