// PendingDeepLink: the link that started the program, stored once and handed out once.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace vorlane {

class PendingDeepLink {
 public:
  void store(std::string link) {
    std::lock_guard lock(mutex_);
    link_ = std::move(link);
  }
  // The link, leaving the slot empty.
  std::optional<std::string> take() {
    std::lock_guard lock(mutex_);
    return std::exchange(link_, std::nullopt);
  }

 private:
  std::mutex mutex_;
  std::optional<std::string> link_;
};

}  // namespace vorlane
