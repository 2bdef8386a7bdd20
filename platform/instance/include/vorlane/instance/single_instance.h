// One running Vorlane per user: an advisory lock file and a Unix socket in the user's runtime
// folder ($XDG_RUNTIME_DIR/<identifier>/, mode 0700). A later launch hands its arguments and
// working directory to the running instance over the socket and waits for its acknowledgement.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "vorlane/shell/result.h"

namespace vorlane::instance {

struct Handover {
  std::vector<std::string> arguments;  // the later launch's command line, program path first
  std::string working_directory;
};

// $XDG_RUNTIME_DIR/<identifier>, or /tmp/<identifier>-<uid> without one; created 0700 and
// refused when it is not a folder of this user that only this user can enter.
shell::Result<std::filesystem::path> runtime_dir(std::string_view identifier);

// One later launch's connection, read as its bytes arrive without ever waiting for them, so that a
// silent or stalled peer holds up nothing else.
class Connection {
 public:
  enum class Progress {
    kWaiting,   // more may come
    kComplete,  // the peer ended its writing after a whole hand-over
    kRefused,   // an error, too much text, or text that is not a hand-over
  };
  explicit Connection(int fd) : fd_(fd) {}
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Readable when more has arrived.
  int fd() const { return fd_; }
  // Takes what has arrived so far.
  Progress read_available();
  // After kComplete.
  const Handover& handover() const { return handover_; }
  // Tells the later launch that its hand-over was taken, and ends the answer (best effort).
  void acknowledge();

 private:
  int fd_;
  std::string received_;
  Handover handover_;
};

// The lock of the running instance and its listening socket; both are released when destroyed.
class SingleInstance {
 public:
  // This process's lock, or nullptr when another process holds it.
  static shell::Result<std::unique_ptr<SingleInstance>> acquire(const std::filesystem::path& dir);
  ~SingleInstance();
  SingleInstance(const SingleInstance&) = delete;
  SingleInstance& operator=(const SingleInstance&) = delete;

  // Readable when a later launch is connecting.
  int listen_fd() const { return listen_fd_; }

  // The next waiting connection from a process of this user (those of others are closed
  // unanswered); null when none is waiting. Never waits.
  std::unique_ptr<Connection> accept();

 private:
  SingleInstance(int lock_fd, int listen_fd, std::filesystem::path socket_path)
      : lock_fd_(lock_fd), listen_fd_(listen_fd), socket_path_(std::move(socket_path)) {}
  int lock_fd_;
  int listen_fd_;
  std::filesystem::path socket_path_;
};

// Sends the hand-over to the instance that holds the lock in `dir` and waits for its
// acknowledgement; an error when there is none.
shell::Status hand_over(const std::filesystem::path& dir, const Handover& handover);

}  // namespace vorlane::instance
