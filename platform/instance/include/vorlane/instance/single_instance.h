// One running Vorlane per user: an advisory lock file and a Unix socket in the user's runtime
// folder ($XDG_RUNTIME_DIR/<identifier>/, mode 0700). A later launch hands its arguments and
// working directory to the running instance over the socket and waits for its acknowledgement.
#pragma once

#include <filesystem>
#include <functional>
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

  // Takes one connection. A hand-over from a process of this user is passed to `handler` and then
  // acknowledged; anything else is dropped unanswered.
  void accept_one(const std::function<void(const Handover&)>& handler);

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
