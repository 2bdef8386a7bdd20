// A second launch of the real program hands its link to this instance and ends with status 0.
#include <glib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "lib/deep_links.h"
#include "program_harness.h"
#include "vorlane/instance/instance_plugin.h"
#include "vorlane/instance/single_instance.h"
#include "vorlane/manifest/settings.h"

namespace vorlane::engine_test {
namespace {

TEST(SecondInstanceEngineTest, TheLinkOfASecondLaunchReachesTheInterfaceOnce) {
  WebServer server([](std::string_view) { return WebServer::Response::html("<p>page"); });
  ProgramOptions options;
  options.initial_tab_url = server.url("/start");
  options.identifier = std::string(manifest::kIdentifier);  // the one the program locks
  options.start_link = "vorlane://start#type=recovery";
  options.plugins.push_back(instance::single_instance_plugin({"test"}, on_second_instance));
  auto status = run_program(std::move(options), [&](Driver& d) {
    EXPECT_EQ(d.value_of("take_pending_deep_link"), "vorlane://start#type=recovery");
    EXPECT_EQ(d.value_of("take_pending_deep_link"), nullptr);
    ASSERT_TRUE(d.wait_loaded(server.url("/start")));
    d.take_events(d.events_so_far());
    const size_t before = d.events_so_far();

    const std::string link = "vorlane://auth#access_token=a&refresh_token=r";
    gchar* argv[] = {const_cast<gchar*>(VORLANE_PROGRAM), const_cast<gchar*>(link.c_str()),
                     nullptr};
    gint wait_status = -1;
    GError* error = nullptr;
    ASSERT_TRUE(g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr,
                             nullptr, &wait_status, &error))
        << error->message;
    EXPECT_TRUE(g_spawn_check_wait_status(wait_status, nullptr)) << "status " << wait_status;
    // The hand-over was acknowledged after the event was sent, so it is the next thing to arrive;
    // an answer after it shows that nothing else came.
    auto events = d.take_events(1);
    EXPECT_EQ(events, (std::vector<Json>{{{"event", "deep-link"}, {"payload", link}}}));
    d.value_of("list_tabs");
    EXPECT_EQ(d.events_so_far(), before + 1);
  });
  EXPECT_EQ(status, 0);
}

// A connection to the instance socket that sends nothing, kept open by the test.
class SilentPeer {
 public:
  explicit SilentPeer(const std::filesystem::path& dir)
      : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = (dir / "instance.sock").string();
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~SilentPeer() { ::close(fd_); }
  SilentPeer(const SilentPeer&) = delete;
  SilentPeer& operator=(const SilentPeer&) = delete;
  bool connected() const { return connected_; }
  // The instance has not given up on it (it closes a peer that says nothing for 5 s).
  bool still_waited_for() const {
    pollfd closed{fd_, POLLIN | POLLRDHUP, 0};
    return ::poll(&closed, 1, 0) == 0;
  }

 private:
  int fd_;
  bool connected_ = false;
};

TEST(SecondInstanceEngineTest, ASilentConnectionHoldsUpNeitherALaunchNorACommand) {
  WebServer server([](std::string_view) { return WebServer::Response::html("<p>page"); });
  ProgramOptions options;
  options.initial_tab_url = server.url("/start");
  options.identifier = std::string(manifest::kIdentifier);
  options.plugins.push_back(instance::single_instance_plugin({"test"}, on_second_instance));
  auto status = run_program(std::move(options), [&](Driver& d) {
    ASSERT_TRUE(d.wait_loaded(server.url("/start")));
    d.take_events(d.events_so_far());
    auto dir = instance::runtime_dir(manifest::kIdentifier);
    ASSERT_TRUE(dir.ok()) << dir.error().message;
    SilentPeer silent(dir.value());
    ASSERT_TRUE(silent.connected());

    // A later launch behind it is handed over and answered while the silent one still waits.
    const std::string link = "vorlane://auth#access_token=a";
    auto begun = std::chrono::steady_clock::now();
    auto handed = instance::hand_over(dir.value(), {{"vorlane", link}, "/"});
    EXPECT_TRUE(handed.ok()) << handed.error().message;
    EXPECT_TRUE(silent.still_waited_for()) << "the launch was answered only after the silent peer";
    EXPECT_EQ(d.take_events(1), (std::vector<Json>{{{"event", "deep-link"}, {"payload", link}}}));
    auto commanded = std::chrono::steady_clock::now();
    d.value_of("list_tabs");
    auto answered = std::chrono::steady_clock::now();
    EXPECT_TRUE(silent.still_waited_for()) << "the command was answered only after the silent peer";
    auto ms = [](auto span) {
      return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
    };
    std::printf("hand-over answered in %lld ms, command round trip %lld ms, beside a silent peer\n",
                static_cast<long long>(ms(commanded - begun)),
                static_cast<long long>(ms(answered - commanded)));
  });
  EXPECT_EQ(status, 0);
}

TEST(SecondInstanceEngineTest, ALaunchThatIsNotAcknowledgedFailsWithoutShowingItsLink) {
  auto dir = instance::runtime_dir(manifest::kIdentifier);
  ASSERT_TRUE(dir.ok()) << dir.error().message;
  auto held = instance::SingleInstance::acquire(dir.value());
  ASSERT_TRUE(held.ok() && held.value());
  // A running instance that takes the connection and closes it without an answer.
  std::thread refuser([&] { ::close(::accept(held.value()->listen_fd(), nullptr, nullptr)); });
  gchar* argv[] = {const_cast<gchar*>(VORLANE_PROGRAM),
                   const_cast<gchar*>("vorlane://auth#access_token=secret"), nullptr};
  gchar* errors = nullptr;
  gint wait_status = -1;
  ASSERT_TRUE(g_spawn_sync(nullptr, argv, nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr,
                           &errors, &wait_status, nullptr));
  refuser.join();
  std::string text = errors != nullptr ? errors : "";
  g_free(errors);
  EXPECT_TRUE(WIFEXITED(wait_status) && WEXITSTATUS(wait_status) == 1) << wait_status;
  EXPECT_NE(text.find("could not be handed to it"), std::string::npos) << text;
  EXPECT_EQ(text.find("secret"), std::string::npos) << text;
}

}  // namespace
}  // namespace vorlane::engine_test
