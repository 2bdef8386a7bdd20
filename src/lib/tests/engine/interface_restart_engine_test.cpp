// The interface's web process ends: its page comes back, and the tabs live on for it to take.
#include <csignal>

#include "program_harness.h"

namespace vorlane::engine_test {
namespace {

constexpr shell::LogicalBounds kPlaced{0, 108, 1280, 692};
constexpr long kMarkMiB = 256;

TEST(InterfaceRestartEngineTest, TheInterfaceComesBackAndTakesTheTabsThatLivedOn) {
  WebServer server([](std::string_view path) {
    return WebServer::Response::html("<!doctype html><p>" + std::string(path));
  });
  const std::string start = server.url("/start");
  const std::string a = server.url("/a");
  ProgramOptions options;
  options.initial_tab_url = start;
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.value_of("set_browser_visible", {{"visible", true}});
    EXPECT_EQ(d.value_of("toggle_tray"), true);
    d.value_of("tab_create", {{"tabId", "a"}, {"url", a}});
    ASSERT_TRUE(d.wait_loaded(a));
    EXPECT_TRUE(d.wait_bounds(a, shell::LogicalBounds{0, 108, 920, 692}));
    // Nothing to take over while the interface's first page runs.
    EXPECT_EQ(d.value_of("take_surviving_tabs"), nullptr);

    d.js("window.held = new Uint8Array(" + std::to_string(kMarkMiB + 32) +
         " << 20).fill(1); return true;");
    auto pid = web_process_holding(kMarkMiB);
    ASSERT_TRUE(pid) << "no web process holds the interface's mark";
    ::kill(*pid, SIGKILL);

    // A new page, which listens again.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (d.js("return window.listening === true && !window.held;") != true) {
      ASSERT_LT(std::chrono::steady_clock::now(), end) << "the interface did not come back";
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    // The browser is back in its start-up shape until the new page shows it; no tab was lost.
    EXPECT_TRUE(d.wait_parked(a));
    EXPECT_TRUE(d.wait_parked(start));
    EXPECT_EQ(d.value_of("list_tabs").dump(), R"({"tab_ids":["initial","a"],"active_tab_id":"a"})");
    EXPECT_EQ(
        d.value_of("take_surviving_tabs"),
        (Json{{"tabs", {{{"tab_id", "initial"}, {"url", start}}, {{"tab_id", "a"}, {"url", a}}}},
              {"active_tab_id", "a"}}));
    EXPECT_EQ(d.value_of("take_surviving_tabs"), nullptr);  // once
    d.value_of("set_browser_visible", {{"visible", true}});
    EXPECT_TRUE(d.wait_bounds(a, kPlaced));  // the chat panel is closed again
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace vorlane::engine_test
