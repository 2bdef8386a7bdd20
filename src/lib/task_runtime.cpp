/*
 * Posts each task to one process-wide pool, created on first use, with at least one thread.
 */
#include "lib/task_runtime.h"

#include <algorithm>
#include <asio/post.hpp>
#include <asio/thread_pool.hpp>
#include <thread>

namespace vorlane {

void spawn_task(std::function<void()> task) {
  static asio::thread_pool pool(std::max(1u, std::thread::hardware_concurrency()));
  asio::post(pool, std::move(task));
}

}  // namespace vorlane
