/*
 * Runs a function on a new POSIX thread with an 8 MiB stack and blocks until it ends. If the
 * thread cannot be created, the system's error text is returned. An exception from the work is
 * caught on that thread, stored, and rethrown on the caller's thread after the join.
 */
#include "lib/context_thread.h"

#include <pthread.h>

#include <cstring>
#include <exception>

namespace vorlane {

namespace {

constexpr size_t kStackSize = 8 * 1024 * 1024;

struct Job {
  // A reference is enough because the caller joins the thread before the job goes away.
  const std::function<void()>& work;
  // Written by the new thread and read only after the join.
  std::exception_ptr failure;
};

// A thread's start routine is a C callback: a failure is carried back to the joining thread.
void* run_job(void* data) {
  auto& job = *static_cast<Job*>(data);
  try {
    job.work();
  } catch (...) {
    job.failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

shell::Status run_on_context_thread(const std::function<void()>& job) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  int error = pthread_attr_setstacksize(&attr, kStackSize);
  pthread_t thread;
  Job running{job, nullptr};
  // Creation is skipped when the stack size was refused, and that error is reported instead.
  if (error == 0) error = pthread_create(&thread, &attr, run_job, &running);
  // The attributes are destroyed on every path once creation has been tried.
  pthread_attr_destroy(&attr);
  if (error != 0) return shell::fail(std::strerror(error));
  // The name helps debugging tools, and its result is not checked.
  pthread_setname_np(thread, "app-context");
  // The join ensures the thread has finished, so running.failure can be read safely afterwards.
  pthread_join(thread, nullptr);
  if (running.failure) std::rethrow_exception(running.failure);
  return shell::ok();
}

}  // namespace vorlane
