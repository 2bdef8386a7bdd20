// Runs program code from a C callback (GTK, WebKit, GLib sources): no exception may cross back
// into C, so a failure is written to standard error and the callback answers a default value.
#pragma once

#include <cstdio>
#include <exception>

namespace vorlane::shell {

template <class F>
auto guarded(F&& hook) noexcept -> decltype(hook()) {
  try {
    return hook();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vorlane: a handler failed: %s\n", e.what());
  } catch (...) {
    std::fputs("vorlane: a handler failed\n", stderr);
  }
  return decltype(hook())();
}

}  // namespace vorlane::shell
