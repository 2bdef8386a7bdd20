// The program's native side on the fake shell: AppState, PendingDeepLink, the dispatcher and the
// start-up hook, with window `main` and a user interface page that calls commands and listens.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "commands/download_dir.h"
#include "lib/invoke_handler.h"
#include "lib/setup_app.h"
#include "rooms/room_for_url.h"
#include "state/app_state.h"
#include "state/layout_tabs.h"
#include "state/pending_deep_link.h"
#include "vorlane/shell/fake.h"

namespace vorlane::testing_support {

inline constexpr char kPage[] = "vorlane-app://localhost/index.html";
inline constexpr char kStartPage[] = "https://start.example/";
inline constexpr char kIdentifier[] = "app.vorlane.unittest.desktop";
inline constexpr shell::LogicalBounds kParked{0, 0, 1, 1};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/vorlane-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    temp_ = pattern;
    setenv("XDG_CONFIG_HOME", (temp_ / "config").c_str(), 1);
    commands::store_download_dir(std::nullopt);
    // OpenSSL starts here, before the first task starts the worker pool, so that at exit the
    // pool's threads end (and free their OpenSSL state) before OpenSSL cleans up.
    (void)rooms::room_for_url("https://warm.example/");
  }
  void TearDown() override {
    app_.reset();
    commands::store_download_dir(std::nullopt);
    std::filesystem::remove_all(temp_);
  }

  std::filesystem::path config_dir() const { return temp_ / "config" / kIdentifier; }

  // Builds the program on the fake shell without running the start-up hook.
  void build(StartOptions options = {kStartPage, std::nullopt},
             shell::PhysicalSize size = {1280, 800}, double scale = 1.0) {
    shell::Builder builder;
    builder.manage(std::make_shared<AppState>());
    builder.manage(std::make_shared<PendingDeepLink>());
    builder.invoke_handler(invoke_handler);
    builder.setup([options](shell::App& app) { return setup_app(app, options); });
    app_ = std::make_unique<shell::fake::FakeApp>(
        std::move(builder).take(),
        shell::Context{.product_name = "Vorlane",
                       .version = {0, 6, 2},
                       .identifier = kIdentifier,
                       .windows = {},
                       .acl = shell::Acl(
                           shell::Grant{"main", {"plugin:event|listen", "plugin:event|unlisten"}}),
                       .assets = shell::AssetTable({}, ""),
                       .window_icons_png = {}});
    app_->add_window("main", size, scale);
  }

  // Builds and starts: setup_app runs, then held requests are served.
  void start(StartOptions options = {kStartPage, std::nullopt},
             shell::PhysicalSize size = {1280, 800}, double scale = 1.0) {
    build(std::move(options), size, scale);
    auto started = app_->start();
    ASSERT_TRUE(started.ok()) << started.error().message;
  }

  // Sends a command from the user interface's page; answers its value or its error text.
  std::int64_t send(const std::string& cmd, const shell::Json& args = shell::Json::object()) {
    std::int64_t id = next_id_++;
    app_->page_invoke("main", kPage, id, cmd, args);
    return id;
  }
  shell::Result<shell::Json> answer_of(std::int64_t id) {
    EXPECT_TRUE(app_->run_until([&] { return app_->answer("main", id).has_value(); }))
        << "no answer to request " << id;
    auto message = app_->answer("main", id);
    if (!message) return shell::fail("no answer");
    if ((*message)["ok"].get<bool>()) return (*message)["value"];
    return shell::fail((*message)["error"].get<std::string>());
  }
  shell::Result<shell::Json> call(const std::string& cmd,
                                  const shell::Json& args = shell::Json::object()) {
    return answer_of(send(cmd, args));
  }
  // The value of a command that must succeed.
  shell::Json value_of(const std::string& cmd, const shell::Json& args = shell::Json::object()) {
    auto answer = call(cmd, args);
    EXPECT_TRUE(answer.ok()) << cmd << ": " << (answer.ok() ? "" : answer.error().message);
    return answer.ok() ? answer.value() : shell::Json();
  }
  // The error text of a command that must fail.
  std::string error_of(const std::string& cmd, const shell::Json& args = shell::Json::object()) {
    auto answer = call(cmd, args);
    EXPECT_FALSE(answer.ok()) << cmd << " answered " << (answer.ok() ? answer.value().dump() : "");
    return answer.ok() ? "" : answer.error().message;
  }

  void listen(const std::string& event) { value_of("plugin:event|listen", {{"event", event}}); }
  void listen_all() {
    for (const char* event : {"room-changed", "tab-navigated", "tab-loading", "tray-state",
                              "download-started", "download-finished", "deep-link"}) {
      listen(event);
    }
  }
  // Events delivered to the page so far, as {"event", "payload"} objects, in delivery order.
  std::vector<shell::Json> events() {
    app_->run_pending();
    std::vector<shell::Json> found;
    for (const auto& m : app_->page_messages("main")) {
      if (m.contains("event")) found.push_back({{"event", m["event"]}, {"payload", m["payload"]}});
    }
    return found;
  }
  std::vector<shell::Json> take_events() {
    auto all = events();
    std::vector<shell::Json> fresh(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return fresh;
  }
  static shell::Json event(const std::string& name, shell::Json payload) {
    return {{"event", name}, {"payload", std::move(payload)}};
  }

  std::shared_ptr<shell::fake::FakeWebView> tab(const std::string& id) {
    return app_->fake_webview(tab_label(id));
  }
  AppStateData state() {
    auto guard = app_->state<AppState>().lock();
    return *guard;
  }

  std::filesystem::path temp_;
  std::unique_ptr<shell::fake::FakeApp> app_;
  std::int64_t next_id_ = 1;
  size_t seen_ = 0;
};

}  // namespace vorlane::testing_support
