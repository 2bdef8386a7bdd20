/*
 * Starts the program. It copies the arguments, then gives the shell builder its state, platform
 * services, command dispatcher and setup hook. Next it builds the application context on a thread
 * of its own and runs the event loop. Any failure on this path prints a message and exits with
 * kFatalStatus; otherwise the loop's status becomes the exit status.
 */
#include "lib/run.h"

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>

#include "lib/context_thread.h"
#include "lib/deep_links.h"
#include "lib/invoke_handler.h"
#include "lib/setup_app.h"
#include "state/app_state.h"
#include "state/pending_deep_link.h"
#include "vorlane/instance/instance_plugin.h"
#include "vorlane/manifest/app_context.h"
#include "vorlane/manifest/settings.h"
#include "vorlane/shell/webkit.h"

namespace vorlane {

namespace {

constexpr int kFatalStatus = 101;

[[noreturn]] void fatal(std::string_view message) {
  std::cerr << message << std::endl;
  std::exit(kFatalStatus);
}

// Index 0 is the program path, so only the later arguments are compared, and each must match
// exactly.
bool has_flag(const std::vector<std::string>& arguments, std::string_view flag) {
  for (size_t i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == flag) return true;
  }
  return false;
}

}  // namespace

void run(int argc, char** argv) {
  // take_arguments returns copies and blanks link arguments in argv in place, so the start link is
  // read from the copy, not from argv.
  std::vector<std::string> arguments = take_arguments(argc, argv);
  StartOptions start{std::string(manifest::kInitialTabUrl), find_start_link(arguments)};
  shell::Builder builder;
  builder.manage(std::make_shared<AppState>());
  builder.manage(std::make_shared<PendingDeepLink>());
  // Platform services, in this order: single instance (on_second_instance), then the shortcut
  // and dialog services. Links of later launches come through the single-instance hand-over, so
  // there is no separate deep-link service; there is no updater and no open-with-the-system.
  builder.plugin(
      instance::single_instance_plugin(handover_arguments(arguments), on_second_instance));
  builder.plugin(shell::webkit::shortcut_service());
  builder.plugin(shell::webkit::dialog_service());
  builder.invoke_handler(invoke_handler);
  builder.setup([start](shell::App& app) { return setup_app(app, start); });

  std::optional<shell::Result<shell::Context>> context;
  // The job runs on a thread with its own stack, and run_on_context_thread waits for it to finish;
  // only a failure to start that thread is reported here.
  if (auto started = run_on_context_thread([&context] { context = manifest::build_app_context(); });
      !started) {
    fatal("unable to create thread with 8MiB stack: " + started.error().message);
  }
  // context stays empty if the job never assigned it, which is what the "no context" message
  // covers.
  if (!context || !context->ok()) {
    fatal("the generated application context failed during creation: " +
          (context ? context->error().message : std::string("no context")));
  }

  shell::webkit::Options options{.automation = has_flag(arguments, "--automation")};
  auto built =
      shell::webkit::build(std::move(builder).take(), std::move(*context).value(), options);
  if (!built) fatal("error while running Vorlane: " + built.error().message);
  auto status = built.value()->run();
  if (!status) {
    fatal("Failed to setup app: error encountered during setup hook: " + status.error().message);
  }
  std::exit(status.value());
}

}  // namespace vorlane
