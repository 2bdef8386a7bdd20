// Start-up time: from process start to the user interface page's first call into native code, for
// vorlane and for the engine's floor (a bare WebKitGTK window serving the same embedded page from a
// custom scheme, answering nothing), measured alternately in the same run. Needs a display, e.g.
//   platform/shell/tests/with_display.sh build/bench/startup-benchmark [rounds]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "vorlane/manifest/embedded_assets.h"

// The parent's own environment, copied into each child so the trace variable can be added to it.
extern char** environ;

namespace {

// The parent looks for this prefix on a child's stderr; the number after it is that child's
// CLOCK_MONOTONIC reading in nanoseconds, ending at the newline.
constexpr std::string_view kMarker = "vorlane-first-command ";

// CLOCK_MONOTONIC is one clock for every process on the machine, so a child's reading can be
// subtracted from the parent's start time.
long long monotonic_ns() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// ---- The floor: one window, one view, the page from a custom scheme.

const vorlane::shell::AssetTable& floor_assets() {
  // Built once, on the first request, and kept for the life of the process.
  static const vorlane::shell::AssetTable table(vorlane::manifest::embedded_assets(), "");
  return table;
}

void on_floor_request(WebKitURISchemeRequest* request, gpointer) {
  auto served = floor_assets().serve(webkit_uri_scheme_request_get_path(request));
  if (!served) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  // g_bytes_new copies the body. The stream holds its own reference to the bytes, so both can be
  // released once the request is finished.
  GBytes* bytes = g_bytes_new(served->body.data(), served->body.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  webkit_uri_scheme_request_finish(request, stream, static_cast<gint64>(served->body.size()),
                                   served->content_type.c_str());
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// Any message from the page counts as its first command. stderr is flushed by hand because _Exit
// runs no stdio cleanup, and the process ends at once.
void on_floor_message(WebKitUserContentManager*, WebKitJavascriptResult*, gpointer) {
  std::fprintf(stderr, "%s%lld\n", kMarker.data(), monotonic_ns());
  std::fflush(stderr);
  std::_Exit(0);
}

// The message handler exits the process, so gtk_main returning, and with it the result 1, means
// the page never called.
int run_floor() {
  gtk_init(nullptr, nullptr);
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, "bench", on_floor_request, nullptr, nullptr);
  webkit_security_manager_register_uri_scheme_as_secure(
      webkit_web_context_get_security_manager(context), "bench");
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  g_signal_connect(manager, "script-message-received::bench", G_CALLBACK(on_floor_message),
                   nullptr);
  webkit_user_content_manager_register_script_message_handler(manager, "bench");
  // Just enough of the page-facing API for the page to make its first call.
  WebKitUserScript* script = webkit_user_script_new(
      "window.__VORLANE__ = { invoke: (c) => { webkit.messageHandlers.bench.postMessage(c);"
      " return new Promise(() => {}); }, listen: (e) => {"
      " webkit.messageHandlers.bench.postMessage(e); return new Promise(() => {}); } };",
      WEBKIT_USER_CONTENT_INJECT_TOP_FRAME, WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr,
      nullptr);
  // The script is added before the view is made and loaded, so it is already in place at the start
  // of the first document.
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "user-content-manager", manager, nullptr));
  gtk_container_add(GTK_CONTAINER(window), view);
  webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), "bench://localhost/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 1;
}

// ---- The parent: start a program, wait for its marker line, stop it.

std::optional<double> time_to_first_command(std::vector<std::string> argv, bool trace) {
  // O_CLOEXEC keeps both pipe ends out of the child. The only exception is the copy that dup2
  // places on its stderr, which does not inherit the flag.
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDERR_FILENO);
  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) env_text.emplace_back(*e);
  if (trace) env_text.emplace_back("VORLANE_TRACE_STARTUP=1");
  std::vector<char*> env, args;
  for (auto& e : env_text) env.push_back(e.data());
  env.push_back(nullptr);
  for (auto& a : argv) args.push_back(a.data());
  args.push_back(nullptr);
  pid_t pid = 0;
  // Taken just before the spawn, so the time includes process creation and exec.
  long long start = monotonic_ns();
  int error = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data());
  posix_spawn_file_actions_destroy(&actions);
  // Once the parent has closed its write end, read returns 0 when every holder of the child's
  // stderr has closed it.
  close(pipe_fds[1]);
  if (error != 0) {
    close(pipe_fds[0]);
    return std::nullopt;
  }
  std::optional<double> result;
  std::string buffer;
  pollfd fd{pipe_fds[0], POLLIN, 0};
  // Each wait is bounded at 60 s. Silence that long, end of file or a read error ends the loop
  // without a result.
  while (!result && poll(&fd, 1, 60000) > 0) {
    char chunk[4096];
    ssize_t n = read(pipe_fds[0], chunk, sizeof chunk);
    if (n <= 0) break;
    buffer.append(chunk, static_cast<size_t>(n));
    // A marker whose newline has not arrived yet stays in the buffer for the next read. For
    // example, a reading 250000000 ns after start gives 250.0 ms.
    for (size_t at; (at = buffer.find(kMarker)) != std::string::npos;) {
      size_t end = buffer.find('\n', at);
      if (end == std::string::npos) break;
      long long when = std::stoll(buffer.substr(at + kMarker.size(), end - at - kMarker.size()));
      result = static_cast<double>(when - start) / 1e6;
      break;
    }
  }
  close(pipe_fds[0]);
  // The child is stopped and reaped whether or not a marker arrived, so no program outlives its
  // round.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  return result;
}

// With an even count it averages the two middle values: {3,1,2,4} gives (2+3)/2 = 2.5.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  // The same binary, started with --floor, runs as the floor child.
  if (argc > 1 && std::string_view(argv[1]) == "--floor") return run_floor();
  // A non-numeric argument parses as 0 and is raised to 1; with no argument there are 9 rounds.
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
  // posix_spawn does not search PATH, so argv[0] has to be a path to this binary.
  std::string self = argv[0];
  std::vector<double> floor_ms, vorlane_ms;
  // One unmeasured round of each warms the caches and creates the data folders.
  for (int i = -1; i < rounds; ++i) {
    auto floor = time_to_first_command({self, "--floor"}, false);
    auto vorlane = time_to_first_command({VORLANE_BINARY}, true);
    if (!floor || !vorlane) {
      std::fprintf(stderr, "a program did not reach its first command (is there a display?)\n");
      return 1;
    }
    // The warm-up round, i == -1, is checked but not recorded.
    if (i < 0) continue;
    floor_ms.push_back(*floor);
    vorlane_ms.push_back(*vorlane);
  }
  double f = median(floor_ms), v = median(vorlane_ms);
  std::printf("start to the interface's first command, median of %d rounds:\n", rounds);
  std::printf("  bare WebKitGTK window, custom scheme: %8.1f ms\n", f);
  std::printf("  vorlane:                              %8.1f ms\n", v);
  std::printf("ratio vorlane / floor: %.2f (goal: at most 1.20)\n", v / f);
  return 0;
}
