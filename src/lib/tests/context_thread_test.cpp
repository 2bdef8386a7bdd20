/*
 * Checks that run_on_context_thread runs its job on a thread other than the caller's, returns
 * after the job has run, and lets an exception thrown by the job reach the caller.
 */
#include "lib/context_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

namespace vorlane {
namespace {

TEST(ContextThread, RunsTheJobOnAnotherThreadAndWaitsForIt) {
  std::thread::id ran_on;
  ASSERT_TRUE(run_on_context_thread([&] { ran_on = std::this_thread::get_id(); }).ok());
  EXPECT_NE(ran_on, std::thread::id());
  EXPECT_NE(ran_on, std::this_thread::get_id());
}

TEST(ContextThread, AFailureOfTheJobReachesTheCaller) {
  EXPECT_THROW((void)run_on_context_thread([] { throw std::runtime_error("context failed"); }),
               std::runtime_error);
}

}  // namespace
}  // namespace vorlane
