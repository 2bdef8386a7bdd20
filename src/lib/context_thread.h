#pragma once

#include <functional>
#include <string>

#include "vorlane/shell/result.h"

namespace vorlane {

// Runs job on a new thread with an 8 MiB stack and waits for it. The error is the system's text
// when the thread cannot be started; an exception that leaves job is thrown again here.
shell::Status run_on_context_thread(const std::function<void()>& job);

}  // namespace vorlane
