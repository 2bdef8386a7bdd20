// The real embedded user interface from the local origin: the root serves the entry page with the
// policy header, the policy is in force, the bundle the engine receives has the hash that the
// policy names, and it runs.
#include <openssl/evp.h>

#include <regex>

#include "engine_harness.h"
#include "vorlane/manifest/app_context.h"

namespace vorlane::manifest {
namespace {

using namespace shell;

std::string sha256_base64(const guchar* data, gsize size) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(data, size, digest, &length, EVP_sha256(), nullptr);
  std::string out(64, '\0');
  out.resize(static_cast<size_t>(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                                 digest, static_cast<int>(length))));
  return out;
}

struct Observed {
  std::string main_uri;
  bool bundle_seen = false;
  std::string bundle_hash;
  std::string page_state;
  int pending = 0;
  App* app = nullptr;
  void done_one() {
    if (--pending == 0) (void)app->window("main")->close();
  }
};

void on_bundle_data(GObject* resource, GAsyncResult* result, gpointer data) {
  auto& seen = *static_cast<Observed*>(data);
  gsize size = 0;
  guchar* bytes =
      webkit_web_resource_get_data_finish(WEBKIT_WEB_RESOURCE(resource), result, &size, nullptr);
  if (bytes != nullptr) seen.bundle_hash = sha256_base64(bytes, size);
  g_free(bytes);
  seen.done_one();
}

void on_resource_finished(WebKitWebResource* resource, gpointer data) {
  webkit_web_resource_get_data(resource, nullptr, on_bundle_data, data);
}

void on_resource_load_started(WebKitWebView*, WebKitWebResource* resource, WebKitURIRequest*,
                              gpointer data) {
  auto& seen = *static_cast<Observed*>(data);
  std::string_view uri = webkit_web_resource_get_uri(resource);
  if (!uri.ends_with(".js") || std::exchange(seen.bundle_seen, true)) return;
  g_signal_connect(resource, "finished", G_CALLBACK(on_resource_finished), data);
}

void on_page_state(GObject* view, GAsyncResult* result, gpointer data) {
  auto& seen = *static_cast<Observed*>(data);
  JSCValue* value =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
  if (value != nullptr) {
    char* text = jsc_value_to_string(value);
    seen.page_state = text;
    g_free(text);
    g_object_unref(value);
  }
  seen.done_one();
}

void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  auto& seen = *static_cast<Observed*>(data);
  if (event != WEBKIT_LOAD_FINISHED || !seen.main_uri.empty()) return;
  seen.main_uri = webkit_web_view_get_uri(view);
  // The page's own view of what the root serves, whether the policy is in force, whether the
  // bundle runs under it (frame by frame, until it has rendered into #root) and whether the bridge
  // is in place.
  constexpr const char* kProbe = R"JS(
    const root = await fetch('/');
    let evalRefused = false;
    try { eval('1'); } catch (e) { evalRefused = true; }
    const rendered = await new Promise((resolve) => {
      const check = () => document.getElementById('root')?.childElementCount
          ? resolve(true) : requestAnimationFrame(check);
      check();
    });
    return JSON.stringify({ csp: root.headers.get('content-security-policy'),
                            type: root.headers.get('content-type'), evalRefused, rendered,
                            bridge: typeof window.__VORLANE__ });)JS";
  webkit_web_view_call_async_javascript_function(view, kProbe, -1, nullptr, nullptr, nullptr,
                                                 nullptr, on_page_state, data);
}

TEST(LocalOriginEngineTest, TheRootServesTheEntryPageUnderItsPolicy) {
  auto context = build_app_context();
  ASSERT_TRUE(context.ok());
  Observed seen;
  seen.pending = 2;  // the bundle's bytes and the page's answer
  Builder builder;
  builder.setup([&](App& app) -> Status {
    seen.app = &app;
    WebKitWebView* view = engine_test::main_view();
    g_signal_connect(view, "resource-load-started", G_CALLBACK(on_resource_load_started), &seen);
    g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), &seen);
    return app.webview("main")->navigate("vorlane-app://localhost/");
  });
  EXPECT_EQ(engine_test::run_app(std::move(builder), std::move(context).value()), 0);
  EXPECT_EQ(seen.main_uri, "vorlane-app://localhost/");
  Json page = Json::parse(seen.page_state, nullptr, false);
  ASSERT_TRUE(page.is_object()) << seen.page_state;
  EXPECT_EQ(page["type"], "text/html");
  std::string csp = page["csp"].is_string() ? page["csp"].get<std::string>() : "";
  std::smatch hash;
  ASSERT_TRUE(std::regex_search(csp, hash, std::regex("script-src 'self' 'sha256-([^']+)'")))
      << csp;
  EXPECT_EQ(hash[1].str(), seen.bundle_hash);
  EXPECT_EQ(page["evalRefused"], true);
  EXPECT_EQ(page["rendered"], true);
  EXPECT_EQ(page["bridge"], "object");
}

}  // namespace
}  // namespace vorlane::manifest
