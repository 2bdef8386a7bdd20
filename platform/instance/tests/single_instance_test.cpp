/*
 * Tests the single-instance lock and the handover of a later launch over the socket
 * `instance.sock` in a private runtime folder. Each test gets a fresh temporary root as
 * XDG_RUNTIME_DIR and removes it afterwards. The first acquire holds the lock, a second one gets
 * no instance, and `hand_over` or a raw client connects to the holder. The helpers block in poll
 * the way an event loop would before calling `accept` or `read_available`, while clients run on
 * `std::async` threads because they wait for an answer this thread gives.
 */
#include "vorlane/instance/single_instance.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstring>
#include <future>

namespace vorlane::instance {
namespace {

class SingleInstanceTest : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp rewrites the X's in place, so the pattern must be a writable array, not a string
    // literal.
    char pattern[] = "/tmp/vorlane-instance-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    // Overwrites any inherited value, so the folder runtime_dir makes lies under this test's root
    // and TearDown's remove_all clears it.
    setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    auto made = runtime_dir("app.vorlane.test");
    ASSERT_TRUE(made.ok()) << made.error().message;
    dir_ = made.value();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // The next connection, once one is waiting.
  static std::unique_ptr<Connection> next_connection(SingleInstance& instance) {
    // A timeout of -1 blocks until the listener is readable, so accept is only called once a
    // connection is queued.
    pollfd ready{instance.listen_fd(), POLLIN, 0};
    EXPECT_EQ(poll(&ready, 1, -1), 1);
    return instance.accept();
  }
  // Reads as the event loop would, each time more has arrived, until the connection is done.
  static Connection::Progress read_to_end(Connection& connection) {
    for (;;) {
      auto progress = connection.read_available();
      // kWaiting means more bytes are needed; kComplete or kRefused ends the loop.
      if (progress != Connection::Progress::kWaiting) return progress;
      pollfd ready{connection.fd(), POLLIN, 0};
      EXPECT_EQ(poll(&ready, 1, -1), 1);
    }
  }
  // A connected socket that sends `text` (then ends its writing) and answers what came back.
  std::future<std::string> raw_client(std::string text, bool end_writing = true) {
    return std::async(std::launch::async, [this, text, end_writing] {
      int fd = socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::string path = (dir_ / "instance.sock").string();
      // The copy includes the terminating NUL of the path.
      std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
      connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
      send(fd, text.data(), text.size(), 0);
      // Ending the writing side marks the end of the message; without it the peer stays open and
      // silent.
      if (end_writing) shutdown(fd, SHUT_WR);
      char buffer[8];
      // A close with no answer makes recv return 0, and an error returns -1, which the clamp below
      // turns into 0, so the future yields "" in both cases.
      ssize_t got = recv(fd, buffer, sizeof buffer, 0);
      close(fd);
      return std::string(buffer, static_cast<size_t>(std::max<ssize_t>(got, 0)));
    });
  }

  std::filesystem::path root_;
  std::filesystem::path dir_;
};

TEST_F(SingleInstanceTest, TheRuntimeFolderIsPrivate) {
  struct stat info {};
  ASSERT_EQ(lstat(dir_.c_str(), &info), 0);
  // The 0777 mask keeps only the permission bits, and the folder must be owner-only.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // Widening the folder's permissions must make runtime_dir refuse it.
  chmod(dir_.c_str(), 0755);
  EXPECT_FALSE(runtime_dir("app.vorlane.test").ok());
}

TEST_F(SingleInstanceTest, ALaterLaunchIsHandedOverAndAcknowledged) {
  auto first = SingleInstance::acquire(dir_);
  ASSERT_TRUE(first.ok() && first.value());
  auto second = SingleInstance::acquire(dir_);
  ASSERT_TRUE(second.ok());
  // A successful result with no instance means another instance holds the lock.
  EXPECT_EQ(second.value(), nullptr);  // the lock is taken

  Handover sent{{"/usr/bin/vorlane", "vorlane://auth#access_token=t", "é\xff"}, "/home/u"};
  // hand_over waits for the acknowledgement given below on this thread, so it runs on its own
  // thread.
  auto launch = std::async(std::launch::async, [&] { return hand_over(dir_, sent); });
  auto connection = next_connection(*first.value());
  ASSERT_NE(connection, nullptr);
  ASSERT_EQ(read_to_end(*connection), Connection::Progress::kComplete);
  connection->acknowledge();
  auto status = launch.get();
  EXPECT_TRUE(status.ok()) << status.error().message;
  EXPECT_EQ(connection->handover().arguments[1], sent.arguments[1]);
  EXPECT_EQ(connection->handover().working_directory, "/home/u");
}

// Each connection is read as its bytes come: one that says nothing holds up no other.
TEST_F(SingleInstanceTest, ASilentConnectionHoldsUpNoHandOver) {
  auto first = SingleInstance::acquire(dir_);
  ASSERT_TRUE(first.ok() && first.value());
  auto silent = raw_client("", /*end_writing=*/false);
  auto quiet = next_connection(*first.value());
  ASSERT_NE(quiet, nullptr);
  // Nothing has been sent yet, so the call returns kWaiting without blocking.
  EXPECT_EQ(quiet->read_available(), Connection::Progress::kWaiting);

  auto launch = std::async(std::launch::async, [&] {
    return hand_over(dir_, {{"vorlane", "vorlane://a"}, "/"});
  });
  auto talking = next_connection(*first.value());
  ASSERT_NE(talking, nullptr);
  ASSERT_EQ(read_to_end(*talking), Connection::Progress::kComplete);
  talking->acknowledge();
  EXPECT_TRUE(launch.get().ok());
  // The other connection's handover finished while this one stayed waiting, so connections are
  // read independently.
  EXPECT_EQ(quiet->read_available(), Connection::Progress::kWaiting);
  // Destroying the connection closes it, so the client's recv returns 0.
  quiet.reset();  // dropped unanswered
  EXPECT_EQ(silent.get(), "");
}

TEST_F(SingleInstanceTest, AMessageThatIsNotAHandOverIsNotAcknowledged) {
  auto first = SingleInstance::acquire(dir_);
  ASSERT_TRUE(first.ok() && first.value());
  // This is well-formed JSON but not a handover.
  auto launch = raw_client("[1,2]");
  auto connection = next_connection(*first.value());
  ASSERT_NE(connection, nullptr);
  EXPECT_EQ(read_to_end(*connection), Connection::Progress::kRefused);
  connection.reset();
  EXPECT_EQ(launch.get(), "");  // closed without an answer
}

TEST_F(SingleInstanceTest, TheLockIsFreeAgainOnceTheInstanceEnds) {
  {
    auto first = SingleInstance::acquire(dir_);
    ASSERT_TRUE(first.ok() && first.value());
  }
  // The first instance was destroyed at the end of the block above, and that released the lock.
  auto again = SingleInstance::acquire(dir_);
  ASSERT_TRUE(again.ok());
  EXPECT_NE(again.value(), nullptr);
}

}  // namespace
}  // namespace vorlane::instance
