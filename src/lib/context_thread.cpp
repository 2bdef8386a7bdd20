#include "lib/context_thread.h"

#include <pthread.h>

#include <cstring>

namespace vorlane {

namespace {

constexpr size_t kStackSize = 8 * 1024 * 1024;

void* run_job(void* job) {
  (*static_cast<const std::function<void()>*>(job))();
  return nullptr;
}

}  // namespace

shell::Status run_on_context_thread(const std::function<void()>& job) {
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  int error = pthread_attr_setstacksize(&attr, kStackSize);
  pthread_t thread;
  if (error == 0) {
    error = pthread_create(&thread, &attr, run_job, const_cast<std::function<void()>*>(&job));
  }
  pthread_attr_destroy(&attr);
  if (error != 0) return shell::fail(std::strerror(error));
  pthread_setname_np(thread, "app-context");
  pthread_join(thread, nullptr);
  return shell::ok();
}

}  // namespace vorlane
