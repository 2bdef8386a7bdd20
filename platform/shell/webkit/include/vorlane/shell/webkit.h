// The WebKitGTK 4.1 / GTK 3 back end.
#pragma once

#include <memory>

#include "vorlane/shell/app.h"

namespace vorlane::shell::webkit {

struct Options {
  // Lets WebKitWebDriver control the user interface's view (started with --automation).
  bool automation = false;
};

class Application {
 public:
  virtual ~Application() = default;
  // Creates the configured windows, calls the start-up hook and runs the event loop until the last
  // window has closed. Answers the exit status, or the start-up hook's error.
  virtual Result<int> run() = 0;
  virtual App& app() = 0;
};

// The native dialogs service (plugin:dialog): `open` shows the system's file or folder picker
// (`directory`, `multiple`, `title`) and answers the chosen path, a list of paths, or null.
std::unique_ptr<Plugin> dialog_service();

// The shortcut service (plugin:global-shortcut): `register` / `unregister` { shortcut } such as
// "CommandOrControl+Shift+Tab". A registered shortcut pressed while a Vorlane window has the focus
// (its interface or a tab) is taken from the page and sent as `global-shortcut`
// { shortcut, id, state: "Pressed" | "Released" } to window `main`; repeats are not sent.
std::unique_ptr<Plugin> shortcut_service();

// Creates the event loop and the core services, then initialises the services in registration
// order. An error is the description of what failed (no display, for example).
Result<std::unique_ptr<Application>> build(AppConfig config, Context context, Options options);

}  // namespace vorlane::shell::webkit
