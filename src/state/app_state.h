// AppState: the native side's one record of the browser's shape, behind one mutex.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vorlane {

struct AppStateData {
  std::vector<std::string> tab_ids;  // creation order, no repeats
  std::optional<std::string> active_tab_id;
  double window_width = 0.0;  // logical pixels, as measured
  double window_height = 0.0;
  bool tray_open = false;
  double notice_band = 0.0;  // logical pixels the interface keeps below the tabs for its notices
  bool browser_hidden = false;
  // The interface's page was loaded afresh while the tabs lived on, and has not taken them yet.
  bool interface_restarted = false;
};

class AppState {
 public:
  // Exclusive access until destroyed. A holder that unwinds with an exception may have left the
  // record half-written; the state then counts as poisoned.
  class Guard {
   public:
    AppStateData* operator->() { return &state_.data_; }
    AppStateData& operator*() { return state_.data_; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard();

   private:
    friend class AppState;
    explicit Guard(AppState& state);
    AppState& state_;
    std::unique_lock<std::mutex> lock_;
    int exceptions_;
  };

  // Throws std::runtime_error("AppState mutex poisoned") when poisoned.
  Guard lock();

 private:
  std::mutex mutex_;
  bool poisoned_ = false;
  AppStateData data_;
};

}  // namespace vorlane
