#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "test_context.h"
#include "vorlane/shell/fake.h"

namespace vorlane::shell {
namespace {

// From another thread: the work runs on the loop, and a failure that leaves it reaches the caller
// as it would on the loop itself.
TEST(CallOnLoopTest, GivesACallerOffTheLoopTheWorksResultOrItsFailure) {
  fake::FakeApp app(Builder().take(), test_context());
  std::optional<Result<int>> answer;
  std::string failure;
  bool done = false;  // set on the loop
  std::thread caller([&] {
    answer = app.call_on_loop<int>([&]() -> Result<int> {
      if (!app.on_loop_thread()) return fail("off the loop");
      return 7;
    });
    try {
      (void)app.call_on_loop<int>([]() -> Result<int> { throw std::runtime_error("broken"); });
    } catch (const std::runtime_error& e) {
      failure = e.what();
    }
    app.post([&] { done = true; });
  });
  EXPECT_TRUE(app.run_until([&] { return done; }));
  caller.join();
  ASSERT_TRUE(answer && answer->ok()) << (answer ? answer->error().message : "no answer");
  EXPECT_EQ(answer->value(), 7);
  EXPECT_EQ(failure, "broken");
}

}  // namespace
}  // namespace vorlane::shell
