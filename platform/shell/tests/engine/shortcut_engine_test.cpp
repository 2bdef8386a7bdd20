// Registered shortcuts are taken on the top-level window and reach the interface as events, once
// per press.
#include "engine_harness.h"

namespace vorlane::shell::engine_test {
namespace {

constexpr std::string_view kPage = R"(<!doctype html><script src="/page.js"></script>)";
// Listens first, then registers three shortcuts, drops W again and tries an incomplete one, so
// every key arrives after registration; `keys` then carries the rejection text, and `finish` makes
// the page report every event it saw.
constexpr std::string_view kPageScript = R"JS(
(async () => {
  const api = window.__VORLANE__;
  const seen = [];
  await api.listen('global-shortcut', (m) => seen.push(m));
  await api.listen('finish', () => api.invoke('report', { seen }));
  await api.invoke('plugin:global-shortcut|register', { shortcut: 'CommandOrControl+T' });
  await api.invoke('plugin:global-shortcut|register', { shortcut: 'CommandOrControl+Shift+Tab' });
  await api.invoke('plugin:global-shortcut|register', { shortcut: 'CommandOrControl+W' });
  await api.invoke('plugin:global-shortcut|unregister', { shortcut: 'CommandOrControl+W' });
  let bad;
  try { await api.invoke('plugin:global-shortcut|register', { shortcut: 'CommandOrControl+' }); }
  catch (e) { bad = e; }
  await api.invoke('keys', { bad });
})();
)JS";

// Delivers a synthetic key event to the top-level window at once; the GdkWindow is referenced
// because freeing the event drops its window reference, and the device is the default seat's
// keyboard.
void send_key(GdkEventType type, guint keyval, unsigned state) {
  GtkWidget* window = GTK_WIDGET(toplevel());
  GdkEvent* event = gdk_event_new(type);
  event->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window)));
  event->key.send_event = TRUE;
  event->key.time = GDK_CURRENT_TIME;
  event->key.keyval = keyval;
  event->key.state = state;
  gdk_event_set_device(
      event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
  gtk_widget_event(window, event);
  gdk_event_free(event);
}

TEST(ShortcutEngineTest, AnnouncesEachPressOnceAndItsRelease) {
  Fixture fixture;
  fixture.add("/index.html", "text/html", kPage);
  fixture.add("/page.js", "text/javascript", kPageScript);
  Json bad, seen;
  Builder builder;
  builder.plugin(webkit::shortcut_service());
  builder.invoke_handler([&](App& app, Request& request) {
    if (request.command == "keys") {
      bad = request.args["bad"];
      request.reply.send(Json(nullptr));
      // Keys are sent only after the page has registered, and `finish` is emitted after the last
      // one so the report covers them all.
      send_key(GDK_KEY_PRESS, GDK_KEY_t, GDK_CONTROL_MASK);
      send_key(GDK_KEY_PRESS, GDK_KEY_t, GDK_CONTROL_MASK);  // the keyboard's repeat
      send_key(GDK_KEY_RELEASE, GDK_KEY_t, GDK_CONTROL_MASK);
      send_key(GDK_KEY_PRESS, GDK_KEY_w, GDK_CONTROL_MASK);  // unregistered again
      send_key(GDK_KEY_RELEASE, GDK_KEY_w, GDK_CONTROL_MASK);
      send_key(GDK_KEY_PRESS, GDK_KEY_ISO_Left_Tab, GDK_CONTROL_MASK | GDK_SHIFT_MASK);
      send_key(GDK_KEY_RELEASE, GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);  // Control let go first
      (void)app.emit(EventTarget::labelled("main"), "finish", nullptr);
    } else if (request.command == "report") {
      // Closing the main window ends `run_app`, so the checks below run on the final values.
      seen = request.args["seen"];
      request.reply.send(Json(nullptr));
      (void)app.window("main")->close();
    } else {
      return false;
    }
    return true;
  });
  EXPECT_EQ(run_app(std::move(builder), fixture.context("default-src 'self'")), 0);
  EXPECT_EQ(bad, "invalid shortcut: CommandOrControl+");
  // Control+T appears once despite the repeated press, Control+W not at all, and Shift+Tab's
  // release still counts though Control was let go first; ids 1 and 2 match the first two
  // registrations.
  EXPECT_EQ(seen, Json::parse(R"([
    {"shortcut":"CommandOrControl+T","id":1,"state":"Pressed"},
    {"shortcut":"CommandOrControl+T","id":1,"state":"Released"},
    {"shortcut":"CommandOrControl+Shift+Tab","id":2,"state":"Pressed"},
    {"shortcut":"CommandOrControl+Shift+Tab","id":2,"state":"Released"}])"));
}

}  // namespace
}  // namespace vorlane::shell::engine_test
