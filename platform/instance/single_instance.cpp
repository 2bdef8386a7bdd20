#include "vorlane/instance/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "vorlane/shell/json.h"

namespace vorlane::instance {

namespace {

constexpr char kLockFile[] = "instance.lock";
constexpr char kSocketFile[] = "instance.sock";
constexpr char kAck[] = "ok\n";
constexpr size_t kMaxMessage = 1 << 20;
constexpr std::chrono::seconds kIoTimeout{5};
// The running instance may hold the lock a moment before its socket listens.
constexpr std::chrono::seconds kConnectPatience{5};

class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Fd& operator=(Fd&&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

shell::Error system_error(std::string what) {
  return shell::fail(what + ": " + std::strerror(errno));
}

shell::Result<sockaddr_un> socket_address(const std::filesystem::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string text = path.string();
  if (text.size() >= sizeof address.sun_path) {
    return shell::fail("single-instance socket path is too long: " + text);
  }
  std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
  return address;
}

void set_timeouts(int fd) {
  timeval timeout{static_cast<time_t>(kIoTimeout.count()), 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

bool send_all(int fd, std::string_view data) {
  while (!data.empty()) {
    ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    data.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

// Everything up to the peer's end of writing, or nullopt on error, timeout or excess.
std::optional<std::string> receive_all(int fd) {
  std::string data;
  char buffer[4096];
  for (;;) {
    ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return data;
    data.append(buffer, static_cast<size_t>(got));
    if (data.size() > kMaxMessage) return std::nullopt;
  }
}

std::optional<Handover> parse_handover(std::string_view text) {
  shell::Json message = shell::Json::parse(text, nullptr, false);
  if (!message.is_object()) return std::nullopt;
  auto arguments = message.find("arguments");
  auto directory = message.find("working_directory");
  if (arguments == message.end() || !arguments->is_array() || directory == message.end() ||
      !directory->is_string()) {
    return std::nullopt;
  }
  Handover handover;
  for (const auto& argument : *arguments) {
    if (!argument.is_string()) return std::nullopt;
    handover.arguments.push_back(argument.get<std::string>());
  }
  handover.working_directory = directory->get<std::string>();
  return handover;
}

bool peer_is_this_user(int fd) {
  ucred peer{};
  socklen_t size = sizeof peer;
  return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
}

}  // namespace

shell::Result<std::filesystem::path> runtime_dir(std::string_view identifier) {
  std::filesystem::path dir;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') {
    dir = std::filesystem::path(runtime) / std::string(identifier);
  } else {
    dir = std::filesystem::path("/tmp") /
          (std::string(identifier) + "-" + std::to_string(::getuid()));
  }
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    return system_error("cannot create " + dir.string());
  }
  struct stat info {};
  if (::lstat(dir.c_str(), &info) != 0) return system_error("cannot read " + dir.string());
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid() || (info.st_mode & 077) != 0) {
    return shell::fail("refusing " + dir.string() + ": not a private folder of this user");
  }
  return dir;
}

shell::Result<std::unique_ptr<SingleInstance>> SingleInstance::acquire(
    const std::filesystem::path& dir) {
  std::filesystem::path lock_path = dir / kLockFile;
  Fd lock(::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (lock.get() < 0) return system_error("cannot open " + lock_path.string());
  if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) return std::unique_ptr<SingleInstance>();
    return system_error("cannot lock " + lock_path.string());
  }
  std::filesystem::path socket_path = dir / kSocketFile;
  auto address = socket_address(socket_path);
  if (!address) return address.error();
  ::unlink(socket_path.c_str());  // left by an instance that ended without cleaning up
  Fd listener(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (listener.get() < 0) return system_error("cannot create the single-instance socket");
  if (::bind(listener.get(), reinterpret_cast<const sockaddr*>(&address.value()),
             sizeof address.value()) != 0 ||
      ::listen(listener.get(), 8) != 0) {
    return system_error("cannot listen on " + socket_path.string());
  }
  return std::unique_ptr<SingleInstance>(
      new SingleInstance(lock.release(), listener.release(), std::move(socket_path)));
}

SingleInstance::~SingleInstance() {
  ::unlink(socket_path_.c_str());
  ::close(listen_fd_);
  ::close(lock_fd_);  // releases the lock
}

std::unique_ptr<Connection> SingleInstance::accept() {
  for (;;) {
    Fd connection(::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (connection.get() < 0) {
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return nullptr;  // nothing waiting (or no descriptor left): the next readiness retries
    }
    // The folder is private already; the peer check keeps that true if its mode is ever widened.
    if (peer_is_this_user(connection.get()))
      return std::make_unique<Connection>(connection.release());
  }
}

Connection::~Connection() {
  ::close(fd_);
}

Connection::Progress Connection::read_available() {
  char buffer[4096];
  for (;;) {
    ssize_t got = ::recv(fd_, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0)
      return errno == EAGAIN || errno == EWOULDBLOCK ? Progress::kWaiting : Progress::kRefused;
    if (got == 0) break;
    received_.append(buffer, static_cast<size_t>(got));
    if (received_.size() > kMaxMessage) return Progress::kRefused;
  }
  auto handover = parse_handover(received_);
  if (!handover) return Progress::kRefused;
  handover_ = std::move(*handover);
  return Progress::kComplete;
}

void Connection::acknowledge() {
  // A fresh connection's send buffer holds the short answer at once; the end of writing tells the
  // peer that nothing follows.
  (void)::send(fd_, kAck, sizeof kAck - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
  ::shutdown(fd_, SHUT_WR);
}

shell::Status hand_over(const std::filesystem::path& dir, const Handover& handover) {
  auto address = socket_address(dir / kSocketFile);
  if (!address) return address.error();
  shell::Json message = {{"arguments", handover.arguments},
                         {"working_directory", handover.working_directory}};
  std::string text = shell::dump_json(message);
  auto deadline = std::chrono::steady_clock::now() + kConnectPatience;
  for (auto pause = std::chrono::milliseconds(10);; pause *= 2) {
    Fd connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (connection.get() < 0) return system_error("cannot create a socket");
    if (::connect(connection.get(), reinterpret_cast<const sockaddr*>(&address.value()),
                  sizeof address.value()) == 0) {
      set_timeouts(connection.get());
      if (!send_all(connection.get(), text) || ::shutdown(connection.get(), SHUT_WR) != 0) {
        return system_error("cannot send to the running instance");
      }
      auto reply = receive_all(connection.get());
      if (reply != kAck) return shell::fail("the running instance did not acknowledge the launch");
      return shell::ok();
    }
    if ((errno != ENOENT && errno != ECONNREFUSED) || std::chrono::steady_clock::now() > deadline) {
      return system_error("cannot reach the running instance");
    }
    std::this_thread::sleep_for(pause);
  }
}

}  // namespace vorlane::instance
