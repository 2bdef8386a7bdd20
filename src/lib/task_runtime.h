// The asynchronous runtime of the task commands: one worker per logical processor, created when the
// first task is started.
#pragma once

#include <functional>

namespace vorlane {

void spawn_task(std::function<void()> task);

}  // namespace vorlane
