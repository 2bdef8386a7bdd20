// The main window opens frameless at 1280 x 800 and does not shrink below 640 x 480.
#include <string>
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

namespace vorlane::shell::engine_test {
namespace {

// Where a child view is, in the window's logical pixels: its own allocation is relative to the
// window GTK gives each overlay child, so translate its origin into the top-level window.
LogicalBounds placed_bounds(GtkWidget* child) {
  int x = 0, y = 0;
  gtk_widget_translate_coordinates(child, GTK_WIDGET(toplevel()), 0, 0, &x, &y);
  return LogicalBounds{static_cast<double>(x), static_cast<double>(y),
                       static_cast<double>(gtk_widget_get_allocated_width(child)),
                       static_cast<double>(gtk_widget_get_allocated_height(child))};
}

// What a child view shows once it has taken its bounds: where it is drawn, or "hidden".
std::string shown(GtkWidget* child) {
  if (!gtk_widget_get_mapped(child)) return "hidden";
  LogicalBounds b = placed_bounds(child);
  return std::to_string(int(b.x)) + "," + std::to_string(int(b.y)) + " " +
         std::to_string(int(b.width)) + "x" + std::to_string(int(b.height));
}

struct Placement {
  std::shared_ptr<WebView> view;
  std::vector<LogicalBounds> asked;
  std::vector<std::string> wanted;
  std::vector<std::string> seen;
  App* app = nullptr;
};

// Once the child shows what the step asked for (or something else for good: drawn at one pixel
// instead of hidden), notes it and asks for the next step, or closes the window after the last.
void observe(GtkWidget* child, Placement& p) {
  if (p.seen.size() == p.wanted.size()) return;
  std::string now = shown(child);
  bool out_of_sight = p.asked[p.seen.size()].width <= 1;
  if (now != p.wanted[p.seen.size()] && !(out_of_sight && now != "hidden")) return;
  p.seen.push_back(now);
  if (p.seen.size() < p.wanted.size()) {
    (void)p.view->set_bounds(p.asked[p.seen.size()]);
  } else {
    (void)p.app->window("main")->close();
  }
}

void on_child_allocated(GtkWidget* child, GdkRectangle*, gpointer data) {
  observe(child, *static_cast<Placement*>(data));
}

void on_child_unmapped(GtkWidget* child, gpointer data) {
  observe(child, *static_cast<Placement*>(data));
}

// A view put out of sight (1 x 1) is hidden, so that its engine lets go of what it drew, and
// comes back where it is placed next.
TEST(WindowEngineTest, PlacesChildViewsAtTheirLogicalBounds) {
  Fixture fixture;
  fixture.add("/index.html", "text/html", "<!doctype html><p>ui</p>");
  Placement placement;
  placement.asked = {{10, 108, 400, 300}, {0, 108, 1280, 692}, {0, 0, 1, 1}, {0, 108, 920, 692}};
  placement.wanted = {"10,108 400x300", "0,108 1280x692", "hidden", "0,108 920x692"};
  Builder builder;
  builder.setup([&](App& app) -> Status {
    placement.app = &app;
    WebViewOptions view_options;
    view_options.label = "vorlane-tab-a";
    view_options.url = "about:blank";
    auto view = app.window("main")->add_child(std::move(view_options), placement.asked[0]);
    if (!view) return view.error();
    placement.view = view.value();
    GtkWidget* overlay = gtk_bin_get_child(GTK_BIN(toplevel()));
    GList* children = gtk_container_get_children(GTK_CONTAINER(overlay));
    for (GList* c = children; c != nullptr; c = c->next) {
      if (GTK_WIDGET(c->data) != GTK_WIDGET(main_view())) {
        g_signal_connect(c->data, "size-allocate", G_CALLBACK(on_child_allocated), &placement);
        g_signal_connect(c->data, "unmap", G_CALLBACK(on_child_unmapped), &placement);
      }
    }
    g_list_free(children);
    return ok();
  });
  EXPECT_EQ(run_app(std::move(builder), fixture.context("default-src 'self'")), 0);
  EXPECT_EQ(placement.seen, placement.wanted);
}

}  // namespace
}  // namespace vorlane::shell::engine_test

namespace vorlane::shell::engine_test {
namespace {

void move_pointer(GtkWidget* widget, double x, double y) {
  GdkEvent* event = gdk_event_new(GDK_MOTION_NOTIFY);
  event->motion.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(widget)));
  event->motion.send_event = TRUE;
  event->motion.time = GDK_CURRENT_TIME;
  event->motion.x = x;
  event->motion.y = y;
  gdk_event_set_device(
      event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
  gtk_widget_event(widget, event);
  gdk_event_free(event);
}

TEST(WindowEngineTest, ShowsTheResizeCursorOnTheBorderOnly) {
  Fixture fixture;
  fixture.add("/index.html", "text/html", "<!doctype html><p>ui</p>");
  std::vector<std::optional<GdkCursorType>> cursors;
  bool restored = false;
  auto cursor_now = [](GtkWidget* widget) -> std::optional<GdkCursorType> {
    GdkCursor* cursor = gdk_window_get_cursor(gtk_widget_get_window(widget));
    if (cursor == nullptr) return std::nullopt;
    return gdk_cursor_get_cursor_type(cursor);
  };
  Builder builder;
  builder.setup([&](App& app) -> Status {
    app.post([&] {
      GtkWidget* view = GTK_WIDGET(main_view());
      std::optional<GdkCursorType> before = cursor_now(view);
      move_pointer(view, 1, 400);
      cursors.push_back(cursor_now(view));
      move_pointer(view, 1279, 799);
      cursors.push_back(cursor_now(view));
      move_pointer(view, 600, 400);
      restored = cursor_now(view) == before;
      (void)app.window("main")->close();
    });
    return ok();
  });
  EXPECT_EQ(run_app(std::move(builder), fixture.context("default-src 'self'")), 0);
  // Left border, bottom-right corner, then the page's own cursor again.
  EXPECT_EQ(cursors,
            (std::vector<std::optional<GdkCursorType>>{GDK_LEFT_SIDE, GDK_BOTTOM_RIGHT_CORNER}));
  EXPECT_TRUE(restored);
}

}  // namespace
}  // namespace vorlane::shell::engine_test
