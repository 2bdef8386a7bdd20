#include "vorlane/instance/single_instance.h"

#include <gtest/gtest.h>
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
    char pattern[] = "/tmp/vorlane-instance-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    auto made = runtime_dir("app.vorlane.test");
    ASSERT_TRUE(made.ok()) << made.error().message;
    dir_ = made.value();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
  std::filesystem::path dir_;
};

TEST_F(SingleInstanceTest, TheRuntimeFolderIsPrivate) {
  struct stat info {};
  ASSERT_EQ(lstat(dir_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  chmod(dir_.c_str(), 0755);
  EXPECT_FALSE(runtime_dir("app.vorlane.test").ok());
}

TEST_F(SingleInstanceTest, ALaterLaunchIsHandedOverAndAcknowledged) {
  auto first = SingleInstance::acquire(dir_);
  ASSERT_TRUE(first.ok() && first.value());
  auto second = SingleInstance::acquire(dir_);
  ASSERT_TRUE(second.ok());
  EXPECT_EQ(second.value(), nullptr);  // the lock is taken

  Handover sent{{"/usr/bin/vorlane", "vorlane://auth#access_token=t", "é\xff"}, "/home/u"};
  auto launch = std::async(std::launch::async, [&] { return hand_over(dir_, sent); });
  std::optional<Handover> received;
  first.value()->accept_one([&](const Handover& h) { received = h; });
  auto status = launch.get();
  EXPECT_TRUE(status.ok()) << status.error().message;
  ASSERT_TRUE(received.has_value());
  EXPECT_EQ(received->arguments[1], sent.arguments[1]);
  EXPECT_EQ(received->working_directory, "/home/u");
}

TEST_F(SingleInstanceTest, AMessageThatIsNotAHandOverIsNotAcknowledged) {
  auto first = SingleInstance::acquire(dir_);
  ASSERT_TRUE(first.ok() && first.value());
  auto launch = std::async(std::launch::async, [&] {
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::string path = (dir_ / "instance.sock").string();
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    send(fd, "[1,2]", 5, 0);
    shutdown(fd, SHUT_WR);
    char buffer[8];
    ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    close(fd);
    return got;
  });
  bool called = false;
  first.value()->accept_one([&](const Handover&) { called = true; });
  EXPECT_EQ(launch.get(), 0);  // closed without an answer
  EXPECT_FALSE(called);
}

TEST_F(SingleInstanceTest, TheLockIsFreeAgainOnceTheInstanceEnds) {
  {
    auto first = SingleInstance::acquire(dir_);
    ASSERT_TRUE(first.ok() && first.value());
  }
  auto again = SingleInstance::acquire(dir_);
  ASSERT_TRUE(again.ok());
  EXPECT_NE(again.value(), nullptr);
}

}  // namespace
}  // namespace vorlane::instance
