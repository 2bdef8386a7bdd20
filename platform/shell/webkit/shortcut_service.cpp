#include <map>
#include <set>
#include <string>

#include "accelerator.h"
#include "vorlane/shell/args.h"
#include "webkit_app.h"

namespace vorlane::shell::webkit {

namespace {

constexpr GdkModifierType kModifiers = static_cast<GdkModifierType>(
    GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK);

struct KeyChord {
  guint keyval;
  GdkModifierType modifiers;
  auto operator<=>(const KeyChord&) const = default;
};

std::optional<KeyChord> chord_of(const Accelerator& a) {
  guint keyval = gdk_keyval_from_name(a.key.c_str());
  if (keyval == GDK_KEY_VoidSymbol || keyval == 0) return std::nullopt;
  unsigned mods = 0;
  if (a.control) mods |= GDK_CONTROL_MASK;
  if (a.shift) mods |= GDK_SHIFT_MASK;
  if (a.alt) mods |= GDK_MOD1_MASK;
  if (a.super) mods |= GDK_SUPER_MASK;
  return KeyChord{gdk_keyval_to_lower(keyval), static_cast<GdkModifierType>(mods)};
}

KeyChord chord_of(const GdkEventKey* event) {
  guint keyval = gdk_keyval_to_lower(event->keyval);
  if (keyval == GDK_KEY_ISO_Left_Tab) keyval = GDK_KEY_Tab;  // Shift+Tab
  return {keyval, static_cast<GdkModifierType>(event->state & kModifiers)};
}

// plugin:global-shortcut — shortcuts that act while a Vorlane window has the keyboard focus, also
// when a tab's page has it: the keys are caught on the top-level window before any web view sees
// them, and announced as the event `global-shortcut` { shortcut, id, state }. They are not
// grabbed from other programs.
class ShortcutService : public Plugin {
 public:
  std::string_view name() const override { return "global-shortcut"; }

  Status init(App& app) override {
    app_ = &app;
    return ok();
  }

  void handle(std::string_view command, Request request) override {
    static constexpr ArgRule kShortcut[] = {{"shortcut", ArgType::kString}};
    if (command != "register" && command != "unregister") {
      request.reply.send(fail("Command " + request.command + " not found"));
      return;
    }
    if (auto error = check_args(request.command, request.args, kShortcut)) {
      request.reply.send(fail(*error));
      return;
    }
    std::string text = arg_string(request.args, "shortcut");
    auto accelerator = parse_accelerator(text);
    auto chord = accelerator ? chord_of(*accelerator) : std::nullopt;
    if (!chord) {
      request.reply.send(fail("invalid shortcut: " + text));
      return;
    }
    if (command == "register") {
      watch(request);
      registered_.emplace(*chord, Registered{text, next_id_++});
    } else {
      registered_.erase(*chord);
    }
    request.reply.send(Json(nullptr));
  }

 private:
  struct Registered {
    std::string shortcut;
    std::int64_t id;
  };

  // Starts listening on the caller's top-level window (once per window).
  void watch(const Request& request) {
    auto* view = dynamic_cast<WebKitView*>(request.webview.get());
    if (view == nullptr || view->window() == nullptr) return;
    GtkWindow* window = view->window()->gtk_window();
    if (window == nullptr || !watched_.insert(window).second) return;
    g_signal_connect(window, "key-press-event", G_CALLBACK(on_key), this);
    g_signal_connect(window, "key-release-event", G_CALLBACK(on_key), this);
    g_signal_connect(window, "destroy", G_CALLBACK(+[](GtkWidget* w, gpointer self) {
                       static_cast<ShortcutService*>(self)->watched_.erase(GTK_WINDOW(w));
                     }),
                     this);
  }

  static gboolean on_key(GtkWidget*, GdkEventKey* event, gpointer self) {
    auto& service = *static_cast<ShortcutService*>(self);
    KeyChord chord = chord_of(event);
    if (event->type == GDK_KEY_PRESS) {
      auto it = service.registered_.find(chord);
      if (it == service.registered_.end()) return FALSE;
      // One press acts once: the keyboard's repeats are swallowed unannounced.
      if (service.held_.emplace(chord.keyval, chord).second)
        service.announce(it->second, "Pressed");
      return TRUE;
    }
    // The release of a held shortcut's key, whatever modifiers are still down.
    auto held = service.held_.find(chord.keyval);
    if (held == service.held_.end()) return FALSE;
    auto it = service.registered_.find(held->second);
    service.held_.erase(held);
    if (it != service.registered_.end()) service.announce(it->second, "Released");
    return TRUE;
  }

  void announce(const Registered& shortcut, const char* state) {
    if (app_ == nullptr) return;
    // Called from the key signal handlers.
    guarded([&] {
      Json payload = {{"shortcut", shortcut.shortcut}, {"id", shortcut.id}, {"state", state}};
      (void)app_->emit(EventTarget::labelled("main"), "global-shortcut", std::move(payload));
    });
  }

  App* app_ = nullptr;
  std::map<KeyChord, Registered> registered_;
  std::map<guint, KeyChord> held_;  // pressed shortcut keys, by key
  std::set<GtkWindow*> watched_;
  std::int64_t next_id_ = 1;
};

}  // namespace

std::unique_ptr<Plugin> shortcut_service() {
  return std::make_unique<ShortcutService>();
}

}  // namespace vorlane::shell::webkit
