// Loads that fail, and loads that never end, in the real engine: the tab shows why at the address
// it was asked for, reports it like any page, and a load under way can be stopped.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "commands/load_error_page.h"
#include "program_harness.h"
#include "rooms/room_for_url.h"

namespace vorlane::engine_test {
namespace {

// A wait that ends when what is awaited would never come.
constexpr std::chrono::seconds kNever{30};

WebServer::Response page(std::string_view path) {
  if (path == "/hang") {
    WebServer::Response r;
    r.hang = true;
    return r;
  }
  if (path == "/hanging-image") {
    return WebServer::Response::html("<!doctype html><p>/hanging-image<img src='/hang'>");
  }
  return WebServer::Response::html("<!doctype html><p>" + std::string(path));
}

Json navigated(const std::string& id, const std::string& url) {
  return {{"tab_id", id}, {"url", url}};
}

// A port of 127.0.0.1 that is taken but not listened on: connections to it are refused. The web
// processes started meanwhile must not inherit it, or it would stay taken.
class RefusingPort {
 public:
  RefusingPort() : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(fd_, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size), 0);
    port_ = ntohs(address.sin_port);
  }
  ~RefusingPort() { release(); }
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  guint port() const { return port_; }
  // Frees the port for a server.
  void release() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
  }

 private:
  int fd_;
  guint port_ = 0;
};

// The text the page of the tab view showing `uri` reads, and its button.
struct Shown {
  std::string text;
  std::string button;
};

Shown shown(Driver& d, const std::string& uri) {
  Json value = d.tab_value(uri,
                           "({text: document.body.innerText, button: "
                           "document.querySelector('button')?.textContent ?? ''})");
  if (!value.is_object()) return {};
  return {value.value("text", ""), value.value("button", "")};
}

// Runs the program with its first tab on the server's /start, once that page has loaded and its
// events have arrived and are taken.
int run_from_start(WebServer& server,
                   const std::function<void(Driver&, const std::string&)>& body) {
  const std::string start = server.url("/start");
  ProgramOptions options;
  options.initial_tab_url = start;
  return run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(start));
    d.value_of("list_tabs");  // answered after every event sent before it: the start page's
    d.take_events(d.events_so_far());
    body(d, start);
  });
}

TEST(FailedLoadsEngineTest, AnAddressNobodyAnswersShowsWhyThereAndReloadAsksAgain) {
  WebServer server(page);
  RefusingPort refusing;
  const std::string down = "http://127.0.0.1:" + std::to_string(refusing.port()) + "/down";
  auto status = run_from_start(server, [&](Driver& d, const std::string& start) {
    d.value_of("browser_navigate", {{"url", down}});
    // Reported like any page: the tab's address, and the room of the address asked for.
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", down));
    EXPECT_EQ(d.next_named("room-changed", kNever), Json(rooms::room_for_url(down)));
    EXPECT_EQ(d.value_of("browser_current_url"), down);
    ASSERT_TRUE(d.wait_loaded(down));
    Shown refused = shown(d, down);
    EXPECT_NE(refused.text.find(down), std::string::npos) << refused.text;
    EXPECT_NE(refused.text.find(commands::load_error_reason(shell::LoadError::kConnectionRefused)),
              std::string::npos)
        << refused.text;
    EXPECT_EQ(refused.button, "Reload");

    // Once the site answers, the page's Reload brings it.
    refusing.release();
    WebServer up(page, refusing.port());
    d.tab_js(down, "document.querySelector('button').click()");
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", down));
    ASSERT_TRUE(d.wait_loaded(down));
    EXPECT_EQ(shown(d, down).text, "/down");
    EXPECT_EQ(up.requests("/down"), 1);

    // The failed page took its own place in the history: Back goes to the page before it.
    d.value_of("browser_back");
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", start));
  });
  EXPECT_EQ(status, 0);
}

TEST(FailedLoadsEngineTest, ANewTabAtANameThatDoesNotResolveShowsWhy) {
  WebServer server(page);
  const std::string nowhere = "http://vorlane-engine-test.invalid/";
  auto status = run_from_start(server, [&](Driver& d, const std::string&) {
    d.value_of("tab_create", {{"tabId", "b"}, {"url", nowhere}});
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("b", nowhere));
    EXPECT_EQ(d.value_of("browser_current_url"), nowhere);
    EXPECT_EQ(d.value_of("resync_room"), Json(rooms::room_for_url(nowhere)));
    ASSERT_TRUE(d.wait_loaded(nowhere));
    Shown unresolved = shown(d, nowhere);
    EXPECT_NE(unresolved.text.find(commands::load_error_reason(shell::LoadError::kHostNotFound)),
              std::string::npos)
        << unresolved.text;
    EXPECT_EQ(unresolved.button, "Reload");
  });
  EXPECT_EQ(status, 0);
}

TEST(FailedLoadsEngineTest, ALoadThatNeverEndsIsReportedUntilStopped) {
  WebServer server(page);
  auto status = run_from_start(server, [&](Driver& d, const std::string& start) {
    // No answer at all: stopped, the tab keeps its page, and nothing takes its place.
    d.value_of("browser_navigate", {{"url", server.url("/hang")}});
    EXPECT_TRUE(d.wait_loading("initial", true, kNever));
    d.value_of("browser_stop");
    EXPECT_TRUE(d.wait_loading("initial", false, kNever));
    EXPECT_EQ(d.value_of("browser_current_url"), start);
    EXPECT_EQ(shown(d, start).text, "/start");

    // A page that arrived but whose parts never end is still loading until stopped.
    const std::string image = server.url("/hanging-image");
    d.value_of("browser_navigate", {{"url", image}});
    EXPECT_EQ(d.next_named("tab-navigated", kNever), navigated("initial", image));
    EXPECT_TRUE(d.wait_loading("initial", true, kNever));
    d.value_of("browser_stop");
    EXPECT_TRUE(d.wait_loading("initial", false, kNever));
    EXPECT_EQ(d.value_of("browser_current_url"), image);
  });
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace vorlane::engine_test
