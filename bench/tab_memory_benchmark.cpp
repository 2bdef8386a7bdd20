// Memory of the tabs, as users pay it: the proportional set size (PSS) summed over vorlane's
// process tree with 1 and with 5 tabs showing the same page, beside a bare WebKitGTK window with as
// many web views showing it, measured alternately in the same run. Prints the medians of the
// ratios round by round with their spread, for the whole PSS and for its anonymous and
// shared-memory part (which other programs on the machine cannot move), and what each added tab
// costs against an added bare view. Where page frames can be read, each reading is checked
// against the tree's distinct resident pages, which it can never exceed. VORLANE_BENCH_VERBOSE=1
// lists each process's PSS by kind of mapping. Needs a display, e.g.
//   platform/shell/tests/with_display.sh build/bench/tab-memory-benchmark [rounds]
#include <dirent.h>
#include <fcntl.h>
#include <libsoup/soup.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include "commands/tab_commands.h"
#include "lib/invoke_handler.h"
#include "lib/setup_app.h"
#include "state/app_state.h"
#include "state/pending_deep_link.h"
#include "vorlane/manifest/app_context.h"
#include "vorlane/shell/webkit.h"

namespace {

constexpr char kPage[] =
    "<!doctype html><meta charset=utf-8><title>fixture</title><style>p{font:16px sans-serif}"
    "</style><h1>Fixture</h1><p>The same page in every view.</p><script>"
    "document.body.append(...Array.from({length: 200}, (_, i) => "
    "Object.assign(document.createElement('p'), {textContent: 'line ' + i})));</script>";

// ---- Measuring

// The processes of this process's tree: itself and all its descendants.
std::vector<int> tree_pids() {
  std::map<int, int> parent;
  if (DIR* proc = opendir("/proc")) {
    while (dirent* entry = readdir(proc)) {
      int pid = std::atoi(entry->d_name);
      if (pid <= 0) continue;
      std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
      std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
      auto close = text.rfind(')');
      if (close == std::string::npos) continue;
      std::istringstream rest(text.substr(close + 2));
      char state = 0;
      int ppid = 0;
      rest >> state >> ppid;
      parent[pid] = ppid;
    }
    closedir(proc);
  }
  std::vector<int> pids;
  for (const auto& [pid, ppid] : parent) {
    for (int p = pid; p > 1; p = parent.contains(p) ? parent[p] : 0) {
      if (p == getpid()) {
        pids.push_back(pid);
        break;
      }
    }
  }
  return pids;
}

// What a mapping holds, for the breakdown of a process's PSS.
const char* mapping_kind(const std::string& path) {
  if (path.empty() || path.starts_with("[heap]") || path.starts_with("[anon")) return "anon";
  if (path.starts_with("/memfd:") || path.starts_with("/dev/shm")) return "shm";
  if (path.find(".so") != std::string::npos) return "libs";
  if (path.starts_with("/")) return "files";
  return "other";
}

// The memory users pay for a process tree, in KiB: its proportional set size (PSS) summed over
// the tree, and the part of it that is the tree's own (anonymous and shared-memory pages), which
// other programs using the same libraries cannot move.
struct TreeMemory {
  long long pss_kib = 0;
  long long private_kib = 0;  // Pss_Anon + Pss_Shmem
  // The tree's distinct resident pages (each page once, however many of its processes map it),
  // read from the page frames when they can be read (CAP_SYS_ADMIN), else -1. A page counts at
  // most once in the tree's PSS, so this can never be smaller: a check of the reading.
  long long distinct_kib = -1;
};

long long field_kib(const std::string& line, std::string_view name) {
  return line.starts_with(name) ? std::atoll(line.c_str() + name.size()) : 0;
}

// Adds the frame numbers of the resident pages of [start, end) to `frames`; false when the
// page map cannot be read there or gives no frame numbers.
bool add_frames(int pagemap, std::uint64_t start, std::uint64_t end, long page,
                std::unordered_set<std::uint64_t>& frames) {
  // In pieces: web processes reserve mappings of many gigabytes with few pages in them.
  std::vector<std::uint64_t> entries(65536);
  for (std::uint64_t at = start / page; at < end / page;) {
    const std::size_t want = std::min<std::uint64_t>(entries.size(), end / page - at);
    const ssize_t got = pread(pagemap, entries.data(), want * 8, static_cast<off_t>(at * 8));
    if (got <= 0 || got % 8 != 0) return false;
    const std::size_t count = static_cast<std::size_t>(got) / 8;
    for (std::size_t i = 0; i < count; ++i) {
      if ((entries[i] >> 63) == 0) continue;  // not present
      const std::uint64_t frame = entries[i] & ((std::uint64_t{1} << 55) - 1);
      if (frame == 0) return false;  // frame numbers hidden from us
      frames.insert(frame);
    }
    at += count;
  }
  return true;
}

// The memory of this process's tree; VORLANE_BENCH_VERBOSE=1 lists each process's PSS by kind
// of mapping on stderr.
TreeMemory tree_memory() {
  const bool verbose = std::getenv("VORLANE_BENCH_VERBOSE") != nullptr;
  const long page = sysconf(_SC_PAGESIZE);
  TreeMemory memory;
  std::unordered_set<std::uint64_t> frames;
  bool frames_complete = true;
  for (int pid : tree_pids()) {
    const std::string dir = "/proc/" + std::to_string(pid);
    std::ifstream smaps(dir + "/smaps");
    const int pagemap = open((dir + "/pagemap").c_str(), O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) frames_complete = false;
    std::map<std::string, long long> kinds;
    long long pss = 0;
    std::uint64_t start = 0, end = 0;
    std::string path;
    for (std::string line; std::getline(smaps, line);) {
      if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
        std::istringstream header(line);
        std::string range, perms, offset, device, inode;
        header >> range >> perms >> offset >> device >> inode;
        std::getline(header >> std::ws, path);
        start = std::stoull(range.substr(0, range.find('-')), nullptr, 16);
        end = std::stoull(range.substr(range.find('-') + 1), nullptr, 16);
      } else if (line.starts_with("Pss:")) {
        const long long kib = field_kib(line, "Pss:");
        pss += kib;
        kinds[mapping_kind(path)] += kib;
      } else if (field_kib(line, "Rss:") > 0 && pagemap >= 0 && frames_complete) {
        frames_complete = add_frames(pagemap, start, end, page, frames);
      }
    }
    if (pagemap >= 0) close(pagemap);
    memory.pss_kib += pss;
    // The kernel splits PSS by kind of page only in the totals.
    std::ifstream rollup(dir + "/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
      memory.private_kib += field_kib(line, "Pss_Anon:") + field_kib(line, "Pss_Shmem:");
    }
    if (verbose) {
      std::ifstream comm(dir + "/comm");
      std::string name;
      std::getline(comm, name);
      std::fprintf(stderr, "  %-16s %8lld KiB PSS:", name.c_str(), pss);
      for (const auto& [kind, kib] : kinds) std::fprintf(stderr, " %s %lld", kind.c_str(), kib);
      std::fprintf(stderr, "\n");
    }
  }
  if (frames_complete) memory.distinct_kib = static_cast<long long>(frames.size()) * page / 1024;
  return memory;
}

// The web views inside the window's overlay other than `except`.
std::vector<WebKitWebView*> views_in(GtkWidget* overlay, WebKitWebView* except) {
  std::vector<WebKitWebView*> views;
  GList* children = gtk_container_get_children(GTK_CONTAINER(overlay));
  for (GList* l = children; l != nullptr; l = l->next) {
    if (WEBKIT_IS_WEB_VIEW(l->data) && l->data != except) views.push_back(WEBKIT_WEB_VIEW(l->data));
  }
  g_list_free(children);
  return views;
}

GtkWidget* first_overlay() {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* overlay = nullptr;
  for (GList* l = windows; l != nullptr; l = l->next) {
    GtkWidget* child = gtk_bin_get_child(GTK_BIN(l->data));
    if (child != nullptr && GTK_IS_OVERLAY(child)) overlay = child;
  }
  g_list_free(windows);
  return overlay;
}

// Once `count` views show `url`, every view has stopped loading and the interface (if any) has
// sent its first command, prints the PSS and quits.
struct Done {
  std::string url;
  size_t count;
  std::function<void()> quit;
  // Set by vorlane's first command: until then its interface may not have drawn itself yet.
  std::atomic<bool> interface_up = true;
};

gboolean check_done(gpointer data) {
  auto& done = *static_cast<Done*>(data);
  GtkWidget* overlay = first_overlay();
  if (overlay == nullptr || !done.interface_up) return G_SOURCE_CONTINUE;
  GtkWidget* main = gtk_bin_get_child(GTK_BIN(overlay));
  size_t ready = 0;
  for (auto* view : views_in(overlay, nullptr)) {
    if (webkit_web_view_is_loading(view)) return G_SOURCE_CONTINUE;
    const char* uri = webkit_web_view_get_uri(view);
    if (GTK_WIDGET(view) != main && uri != nullptr && done.url == uri) ++ready;
  }
  if (ready < done.count) return G_SOURCE_CONTINUE;
  const TreeMemory memory = tree_memory();
  std::printf("memory %lld %lld %lld\n", memory.pss_kib, memory.private_kib, memory.distinct_kib);
  std::fflush(stdout);
  done.quit();
  return G_SOURCE_REMOVE;
}

// ---- The two programs

int run_bare(size_t count, const std::string& url) {
  gtk_init(nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  GtkWidget* overlay = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(window), overlay);
  // A main child, as vorlane's window has, that shows nothing.
  gtk_container_add(GTK_CONTAINER(overlay), gtk_label_new(""));
  for (size_t i = 0; i < count; ++i) {
    GtkWidget* view = webkit_web_view_new();
    gtk_widget_set_halign(view, GTK_ALIGN_START);
    gtk_widget_set_valign(view, GTK_ALIGN_START);
    gtk_widget_set_size_request(view, i == 0 ? 1280 : 1, i == 0 ? 692 : 1);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), view);
    webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), url.c_str());
  }
  gtk_widget_show_all(window);
  Done done{url, count, [] { gtk_main_quit(); }};
  g_timeout_add(50, check_done, &done);
  gtk_main();
  return 0;
}

int run_vorlane(size_t count, const std::string& url) {
  auto context = vorlane::manifest::build_app_context();
  if (!context) return 1;
  vorlane::shell::Builder builder;
  builder.manage(std::make_shared<vorlane::AppState>());
  builder.manage(std::make_shared<vorlane::PendingDeepLink>());
  std::thread opener;
  Done done{url, count, {}};
  done.interface_up = false;
  builder.invoke_handler([&done](vorlane::shell::App& app, vorlane::shell::Request& request) {
    done.interface_up = true;
    return vorlane::invoke_handler(app, request);
  });
  builder.setup([&](vorlane::shell::App& app) -> vorlane::shell::Status {
    auto status = vorlane::setup_app(app, {url, std::nullopt});
    if (!status) return status;
    done.quit = [&app] { (void)app.window("main")->close(); };
    // The later tabs as the interface makes them, from a worker thread.
    opener = std::thread([&app, count, url] {
      for (size_t i = 1; i < count; ++i) {
        vorlane::shell::Json args = {{"tabId", "t" + std::to_string(i)}, {"url", url}};
        vorlane::commands::CommandContext command{app, args};
        (void)vorlane::commands::tab_create(command);
      }
    });
    g_timeout_add(50, check_done, &done);
    return vorlane::shell::ok();
  });
  auto built =
      vorlane::shell::webkit::build(std::move(builder).take(), std::move(context).value(), {});
  if (!built) return 1;
  auto status = built.value()->run();
  if (opener.joinable()) opener.join();
  return status.ok() ? 0 : 1;
}

// ---- The parent: a page server and the alternating children

// One child's reading; nullopt when the child failed or its reading did not add up.
std::optional<TreeMemory> measure(const char* self, const std::string& mode, size_t count,
                                  const std::string& url) {
  std::string command =
      std::string(self) + " --child " + mode + " " + std::to_string(count) + " '" + url + "'";
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return std::nullopt;
  char line[256];
  std::optional<TreeMemory> memory;
  while (std::fgets(line, sizeof line, child) != nullptr) {
    TreeMemory m;
    if (std::sscanf(line, "memory %lld %lld %lld", &m.pss_kib, &m.private_kib, &m.distinct_kib) ==
        3) {
      memory = m;
    }
  }
  if (pclose(child) != 0 || !memory) return std::nullopt;
  if (memory->distinct_kib >= 0 && memory->distinct_kib < memory->pss_kib) {
    std::fprintf(stderr,
                 "%s with %zu views: %lld KiB of distinct resident pages is below the PSS sum of "
                 "%lld KiB; the page reading missed pages\n",
                 mode.c_str(), count, memory->distinct_kib, memory->pss_kib);
    return std::nullopt;
  }
  return memory;
}

void serve_page(SoupServer*, SoupServerMessage* msg, const char*, GHashTable*, gpointer) {
  soup_server_message_set_status(msg, 200, nullptr);
  soup_server_message_set_response(msg, "text/html", SOUP_MEMORY_STATIC, kPage, sizeof kPage - 1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 5 && std::string_view(argv[1]) == "--child") {
    size_t count = std::strtoul(argv[3], nullptr, 10);
    return std::string_view(argv[2]) == "bare" ? run_bare(count, argv[4])
                                               : run_vorlane(count, argv[4]);
  }
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

  // The page server runs on a thread of its own with its own main context.
  GMainContext* server_context = g_main_context_new();
  GMainLoop* server_loop = g_main_loop_new(server_context, FALSE);
  std::string url;
  std::thread server_thread([&] {
    g_main_context_push_thread_default(server_context);
    SoupServer* server = soup_server_new(nullptr, nullptr);
    soup_server_add_handler(server, nullptr, serve_page, nullptr, nullptr);
    soup_server_listen_local(server, 0, SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
    GSList* uris = soup_server_get_uris(server);
    char* text = g_uri_to_string(static_cast<GUri*>(uris->data));
    url = std::string(text) + "fixture";
    g_free(text);
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
    g_main_loop_run(server_loop);
    g_object_unref(server);
    g_main_context_pop_thread_default(server_context);
  });
  while (!g_main_loop_is_running(server_loop)) std::this_thread::yield();

  int status = 0;
  auto median = [](std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  // Per tab count, the readings of each round: bare window with as many views, and vorlane.
  struct Round {
    TreeMemory bare, ours;
  };
  std::map<size_t, std::vector<Round>> rounds_by_count;
  for (int r = 0; r < rounds; ++r) {
    for (size_t count : {size_t{1}, size_t{5}}) {
      auto b = measure(argv[0], "bare", count, url);
      auto v = measure(argv[0], "vorlane", count, url);
      if (!b || !v) {
        std::fprintf(stderr, "a measurement failed\n");
        status = 1;
        continue;
      }
      rounds_by_count[count].push_back({*b, *v});
    }
  }
  // Medians of the ratios taken round by round (each pair measured side by side), with their
  // spread, for the whole PSS and for its own part (anonymous and shared memory).
  auto report = [&](const char* what, auto ratio_of) {
    std::vector<double> ratios;
    for (const auto& value : ratio_of()) ratios.push_back(value);
    if (ratios.empty()) return;
    std::printf("%-40s %6.3f  (min %.3f, max %.3f, %zu rounds)\n", what, median(ratios),
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), ratios.size());
  };
  auto per_round = [&](size_t count, auto value) {
    std::vector<double> values;
    for (const Round& round : rounds_by_count[count]) values.push_back(value(round));
    return values;
  };
  for (size_t count : {size_t{1}, size_t{5}}) {
    if (rounds_by_count[count].empty()) continue;
    std::printf("%zu tab(s): bare %.0f KiB PSS, vorlane %.0f KiB PSS (medians)\n", count,
                median(per_round(count, [](const Round& r) { return double(r.bare.pss_kib); })),
                median(per_round(count, [](const Round& r) { return double(r.ours.pss_kib); })));
    std::string label = std::to_string(count) + " tab(s), PSS vs bare";
    report(label.c_str(), [&] {
      return per_round(count,
                       [](const Round& r) { return double(r.ours.pss_kib) / r.bare.pss_kib; });
    });
    label = std::to_string(count) + " tab(s), anon+shmem PSS vs bare";
    report(label.c_str(), [&] {
      return per_round(
          count, [](const Round& r) { return double(r.ours.private_kib) / r.bare.private_kib; });
    });
  }
  // What each tab from the second to the fifth adds, against what a bare view adds, round by round.
  const size_t paired = std::min(rounds_by_count[1].size(), rounds_by_count[5].size());
  auto added_ratio = [&](auto field) {
    std::vector<double> ratios;
    for (size_t i = 0; i < paired; ++i) {
      const Round& one = rounds_by_count[1][i];
      const Round& five = rounds_by_count[5][i];
      ratios.push_back(double(field(five.ours) - field(one.ours)) /
                       double(field(five.bare) - field(one.bare)));
    }
    return ratios;
  };
  report("added per tab, PSS vs a bare view",
         [&] { return added_ratio([](const TreeMemory& m) { return m.pss_kib; }); });
  report("added per tab, anon+shmem vs a bare view",
         [&] { return added_ratio([](const TreeMemory& m) { return m.private_kib; }); });
  g_main_loop_quit(server_loop);
  server_thread.join();
  g_main_loop_unref(server_loop);
  g_main_context_unref(server_context);
  return status;
}
