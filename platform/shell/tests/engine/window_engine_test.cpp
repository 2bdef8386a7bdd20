// The main window opens frameless at 1280 x 800 and does not shrink below 640 x 480.
#include <vector>

#include "engine_harness.h"

namespace vorlane::shell::engine_test {
namespace {

TEST(WindowEngineTest, OpensFramelessAtItsSizeAndKeepsItsMinimum) {
  Fixture fixture;
  fixture.add("/index.html", "text/html", "<!doctype html><title>t</title><p>hello</p>");
  std::vector<PhysicalSize> sizes;
  std::optional<PhysicalSize> initial;
  bool decorated = true;
  Builder builder;
  builder.setup([&](App& app) -> Status {
    auto window = app.window("main");
    auto size = window->inner_size();
    if (!size) return size.error();
    initial = size.value();
    decorated = gtk_window_get_decorated(toplevel());
    window->on_event([&, window](const WindowEvent& event) {
      sizes.push_back(event.size);
      (void)window->close();
    });
    // Ask for less than the minimum once the handler is in place.
    app.post([] { gtk_window_resize(toplevel(), 300, 200); });
    return ok();
  });
  EXPECT_EQ(run_app(std::move(builder), fixture.context("default-src 'self'")), 0);
  EXPECT_EQ(initial, (PhysicalSize{1280, 800}));
  EXPECT_FALSE(decorated);
  EXPECT_EQ(sizes, (std::vector<PhysicalSize>{{640, 480}}));
}

}  // namespace
}  // namespace vorlane::shell::engine_test
