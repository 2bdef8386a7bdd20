#include "state/app_state.h"

#include <exception>
#include <stdexcept>

namespace vorlane {

AppState::Guard::Guard(AppState& state)
    : state_(state), lock_(state.mutex_), exceptions_(std::uncaught_exceptions()) {
  // Throwing here releases the mutex again (the lock member is already built).
  if (state_.poisoned_) throw std::runtime_error("AppState mutex poisoned");
}

AppState::Guard::~Guard() {
  if (std::uncaught_exceptions() > exceptions_) state_.poisoned_ = true;
}

AppState::Guard AppState::lock() {
  return Guard(*this);
}

}  // namespace vorlane
