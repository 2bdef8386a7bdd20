// Memory of the tabs, as users pay it: the proportional set size (PSS) summed over vorlane's
// process tree, beside a bare WebKitGTK window with as many web views showing the same page.
// Each round runs both programs one after the other (which goes first alternates), and each
// program opens one view, is read once its pages have loaded and its memory has settled, then
// opens four more and is read again. So what four added tabs cost is the difference of two
// readings of one process tree, taken seconds apart, against the same difference for bare views
// in the same round. Prints the medians of the ratios round by round with their spread, for the
// whole PSS and for its anonymous and shared-memory part (which other programs on the machine
// cannot move). Where page frames can be read, each reading is checked against the tree's
// distinct resident pages, which it can never exceed. VORLANE_BENCH_VERBOSE=1 lists each
// process's PSS by kind of mapping at each reading. Needs a display, e.g.
//   platform/shell/tests/with_display.sh build/bench/tab-memory-benchmark [rounds]
#include <dirent.h>
#include <fcntl.h>
#include <libsoup/soup.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/rounds.h"
#include "commands/navigation_commands.h"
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

// Views each program opens first, and how many it adds after its first reading.
constexpr size_t kFirstViews = 1;
constexpr size_t kAddedViews = 4;

// A tree has settled when its own memory (anonymous and shared) has stayed within this share
// over the last ten seconds of readings, taken this often once every page has loaded: the
// engine's allocators hand freed memory back over seconds. A tree that never settles is read
// after the last of kMostReadings, and its round is left out.
constexpr guint kReadEveryMs = 250;
constexpr size_t kSettledReadings = 40;
constexpr double kSettledShare = 0.005;
constexpr size_t kMostReadings = 480;

// ---- Measuring

// A file of /proc as text; empty when its process has ended meanwhile (streams would throw).
std::string read_proc(const std::string& path) {
  std::string text;
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return text;
  char buffer[65536];
  for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, got);
  close(fd);
  return text;
}

// The processes of this process's tree: itself and all its descendants.
std::vector<int> tree_pids() {
  std::map<int, int> parent;
  if (DIR* proc = opendir("/proc")) {
    while (dirent* entry = readdir(proc)) {
      int pid = std::atoi(entry->d_name);
      if (pid <= 0) continue;
      const std::string text = read_proc("/proc/" + std::to_string(pid) + "/stat");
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

// The tree's PSS and its own part from each process's totals: cheap enough to read often.
TreeMemory tree_totals() {
  TreeMemory memory;
  for (int pid : tree_pids()) {
    std::istringstream rollup(read_proc("/proc/" + std::to_string(pid) + "/smaps_rollup"));
    for (std::string line; std::getline(rollup, line);) {
      memory.pss_kib += field_kib(line, "Pss:");
      memory.private_kib += field_kib(line, "Pss_Anon:") + field_kib(line, "Pss_Shmem:");
    }
  }
  return memory;
}

// The address ranges of a process's resident mappings.
std::vector<std::pair<std::uint64_t, std::uint64_t>> resident_ranges(int pid) {
  std::vector<std::pair<std::uint64_t, std::uint64_t>> ranges;
  std::istringstream smaps(read_proc("/proc/" + std::to_string(pid) + "/smaps"));
  std::uint64_t start = 0, end = 0;
  for (std::string line; std::getline(smaps, line);) {
    if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      start = std::stoull(line.substr(0, line.find('-')), nullptr, 16);
      end = std::stoull(line.substr(line.find('-') + 1), nullptr, 16);
    } else if (field_kib(line, "Rss:") > 0) {
      ranges.emplace_back(start, end);
    }
  }
  return ranges;
}

// Adds the frame numbers of the resident pages of [start, end) to `frames`; false when the
// page map cannot be read there or gives no frame numbers.
bool add_frames(int pagemap, std::uint64_t start, std::uint64_t end, long page,
                std::vector<std::uint64_t>& frames) {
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
      frames.push_back(frame);
    }
    at += count;
  }
  return true;
}

// The tree's distinct resident pages in KiB, or -1 when some page map cannot be read. Read after
// the PSS, so that the frames gathered here are not in it; one large array, handed back to the
// system whole, so that the next reading does not find it either.
long long distinct_kib(const std::vector<int>& pids) {
  const long page = sysconf(_SC_PAGESIZE);
  std::vector<std::uint64_t> frames;
  for (int pid : pids) {
    const int pagemap =
        open(("/proc/" + std::to_string(pid) + "/pagemap").c_str(), O_RDONLY | O_CLOEXEC);
    if (pagemap < 0) return -1;
    bool complete = true;
    for (const auto& [start, end] : resident_ranges(pid)) {
      complete = complete && add_frames(pagemap, start, end, page, frames);
    }
    close(pagemap);
    if (!complete) return -1;
  }
  std::sort(frames.begin(), frames.end());
  const auto count = std::unique(frames.begin(), frames.end()) - frames.begin();
  return static_cast<long long>(count) * page / 1024;
}

// The memory of this process's tree, with the check of distinct pages; VORLANE_BENCH_VERBOSE=1
// lists each process's PSS by kind of mapping on stderr.
TreeMemory tree_memory(const std::string& what) {
  const bool verbose = std::getenv("VORLANE_BENCH_VERBOSE") != nullptr;
  if (verbose) std::fprintf(stderr, "%s:\n", what.c_str());
  const std::vector<int> pids = tree_pids();
  TreeMemory memory;
  for (int pid : pids) {
    const std::string dir = "/proc/" + std::to_string(pid);
    std::istringstream smaps(read_proc(dir + "/smaps"));
    std::map<std::string, long long> kinds;
    long long pss = 0;
    std::string path;
    for (std::string line; std::getline(smaps, line);) {
      if (std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
        std::istringstream header(line);
        std::string range, perms, offset, device, inode;
        header >> range >> perms >> offset >> device >> inode;
        std::getline(header >> std::ws, path);
      } else if (line.starts_with("Pss:")) {
        const long long kib = field_kib(line, "Pss:");
        pss += kib;
        kinds[mapping_kind(path)] += kib;
      }
    }
    memory.pss_kib += pss;
    // The kernel splits PSS by kind of page only in the totals.
    std::istringstream rollup(read_proc(dir + "/smaps_rollup"));
    for (std::string line; std::getline(rollup, line);) {
      memory.private_kib += field_kib(line, "Pss_Anon:") + field_kib(line, "Pss_Shmem:");
    }
    if (verbose) {
      std::istringstream comm(read_proc(dir + "/comm"));
      std::string name;
      std::getline(comm, name);
      std::fprintf(stderr, "  %-16s %8lld KiB PSS:", name.c_str(), pss);
      for (const auto& [kind, kib] : kinds) std::fprintf(stderr, " %s %lld", kind.c_str(), kib);
      std::fprintf(stderr, "\n");
    }
  }
  memory.distinct_kib = distinct_kib(pids);
  return memory;
}

// ---- Following a program until it can be read

// The web views inside the window's overlay.
std::vector<WebKitWebView*> views_in(GtkWidget* overlay) {
  std::vector<WebKitWebView*> views;
  GList* children = gtk_container_get_children(GTK_CONTAINER(overlay));
  for (GList* l = children; l != nullptr; l = l->next) {
    if (WEBKIT_IS_WEB_VIEW(l->data)) views.push_back(WEBKIT_WEB_VIEW(l->data));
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

// One program's two readings: once `kFirstViews` views show the page, and again once
// `add_views` has opened `kAddedViews` more. A reading waits until the program is up, no view is
// loading, and the tree's memory has settled; it is printed as "memory VIEWS PSS OWN DISTINCT"
// on standard output.
struct Reading {
  Reading(std::string mode, std::string url) : mode(std::move(mode)), url(std::move(url)) {}

  std::string mode;
  std::string url;
  std::function<void()> add_views;
  std::function<void()> quit;
  // Asked on the event loop before each reading: whether the program has finished starting.
  std::function<bool()> program_up = [] { return true; };
  size_t expected = kFirstViews;
  std::vector<long long> recent;  // the tree's own memory at each reading since all had loaded
  int status = 0;

  bool loaded() const {
    if (!program_up()) return false;
    GtkWidget* overlay = first_overlay();
    if (overlay == nullptr) return false;
    GtkWidget* main = gtk_bin_get_child(GTK_BIN(overlay));
    size_t showing = 0;
    for (auto* view : views_in(overlay)) {
      if (webkit_web_view_is_loading(view)) return false;
      const char* uri = webkit_web_view_get_uri(view);
      if (GTK_WIDGET(view) != main && uri != nullptr && url == uri) ++showing;
    }
    return showing == expected;
  }

  bool settled() const {
    if (recent.size() < kSettledReadings) return false;
    const auto last = recent.end() - kSettledReadings;
    const auto [low, high] = std::minmax_element(last, recent.end());
    return double(*high - *low) <= kSettledShare * double(*high);
  }

  // Called every kReadEveryMs on the event loop.
  bool step() {
    if (!loaded()) {
      recent.clear();
      return true;
    }
    recent.push_back(tree_totals().private_kib);
    if (!settled() && recent.size() < kMostReadings) return true;
    if (!settled()) {
      std::fprintf(stderr, "%s with %zu views did not settle\n", mode.c_str(), expected);
      status = 1;
    }
    const TreeMemory memory =
        tree_memory(mode + " with " + std::to_string(expected) + " views, " +
                    std::to_string(recent.size()) + " readings after the last load");
    if (std::getenv("VORLANE_BENCH_VERBOSE") != nullptr) {
      std::fprintf(stderr, "  views:");
      for (auto* view : views_in(first_overlay())) {
        if (!gtk_widget_get_mapped(GTK_WIDGET(view))) {
          std::fprintf(stderr, " hidden");
        } else {
          std::fprintf(stderr, " %dx%d", gtk_widget_get_allocated_width(GTK_WIDGET(view)),
                       gtk_widget_get_allocated_height(GTK_WIDGET(view)));
        }
      }
      std::fprintf(stderr, "\n");
    }
    std::printf("memory %zu %lld %lld %lld\n", expected, memory.pss_kib, memory.private_kib,
                memory.distinct_kib);
    std::fflush(stdout);
    if (expected == kFirstViews && status == 0) {
      expected += kAddedViews;
      recent.clear();
      add_views();
      return true;
    }
    quit();
    return false;
  }

  static gboolean on_timer(gpointer self) {
    return static_cast<Reading*>(self)->step() ? G_SOURCE_CONTINUE : G_SOURCE_REMOVE;
  }
};

// ---- The two programs

int run_bare(const std::string& url) {
  gtk_init(nullptr, nullptr);
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1280, 800);
  GtkWidget* overlay = gtk_overlay_new();
  gtk_container_add(GTK_CONTAINER(window), overlay);
  // A main child, as vorlane's window has, that shows nothing.
  gtk_container_add(GTK_CONTAINER(overlay), gtk_label_new(""));
  // The first view at a tab's size; the others one pixel and unmapped, as a notebook keeps the
  // pages it does not show and as vorlane parks its other tabs.
  size_t made = 0;
  auto add_views = [&](size_t count) {
    for (size_t i = 0; i < count; ++i, ++made) {
      GtkWidget* view = webkit_web_view_new();
      gtk_widget_set_halign(view, GTK_ALIGN_START);
      gtk_widget_set_valign(view, GTK_ALIGN_START);
      gtk_widget_set_size_request(view, made == 0 ? 1280 : 1, made == 0 ? 692 : 1);
      gtk_overlay_add_overlay(GTK_OVERLAY(overlay), view);
      gtk_widget_set_child_visible(view, made == 0);
      gtk_widget_show(view);
      webkit_web_view_load_uri(WEBKIT_WEB_VIEW(view), url.c_str());
    }
  };
  add_views(kFirstViews);
  gtk_widget_show_all(window);
  Reading reading("bare", url);
  reading.add_views = [&] { add_views(kAddedViews); };
  reading.quit = [] { gtk_main_quit(); };
  g_timeout_add(kReadEveryMs, Reading::on_timer, &reading);
  gtk_main();
  return reading.status;
}

int run_vorlane(const std::string& url) {
  auto context = vorlane::manifest::build_app_context();
  if (!context) return 1;
  vorlane::shell::Builder builder;
  builder.manage(std::make_shared<vorlane::AppState>());
  builder.manage(std::make_shared<vorlane::PendingDeepLink>());
  std::thread opener;
  Reading reading("vorlane", url);
  // Signed out, the interface parks every tab (set_browser_visible false) once it has started.
  // Then the tabs show, as they do for a user who has signed in: the interface asks for it, and
  // commands run on worker threads, as here.
  vorlane::shell::App* program = nullptr;
  std::atomic<bool> interface_started = false;
  std::atomic<bool> tabs_shown = false;
  builder.invoke_handler([&](vorlane::shell::App& app, vorlane::shell::Request& request) {
    if (request.command == "set_browser_visible") {
      auto answer = std::make_shared<vorlane::shell::Reply>(std::move(request.reply));
      request.reply = vorlane::shell::Reply([&interface_started, answer](auto result) {
        answer->send(std::move(result));
        interface_started = true;
      });
    }
    return vorlane::invoke_handler(app, request);
  });
  reading.program_up = [&] {
    if (interface_started && !opener.joinable()) {
      opener = std::thread([&] {
        vorlane::shell::Json args = {{"visible", true}};
        vorlane::commands::CommandContext command{*program, args};
        (void)vorlane::commands::set_browser_visible(command);
        tabs_shown = true;
      });
    }
    return tabs_shown.load();
  };
  builder.setup([&](vorlane::shell::App& app) -> vorlane::shell::Status {
    auto status = vorlane::setup_app(app, {url, std::nullopt});
    if (!status) return status;
    program = &app;
    reading.quit = [&app] { (void)app.window("main")->close(); };
    // The later tabs as the interface makes them.
    reading.add_views = [&opener, &app, url] {
      opener.join();
      opener = std::thread([&app, url] {
        for (size_t i = 0; i < kAddedViews; ++i) {
          vorlane::shell::Json args = {{"tabId", "t" + std::to_string(i)}, {"url", url}};
          vorlane::commands::CommandContext command{app, args};
          (void)vorlane::commands::tab_create(command);
        }
      });
    };
    g_timeout_add(kReadEveryMs, Reading::on_timer, &reading);
    return vorlane::shell::ok();
  });
  auto built =
      vorlane::shell::webkit::build(std::move(builder).take(), std::move(context).value(), {});
  if (!built) return 1;
  auto status = built.value()->run();
  if (opener.joinable()) opener.join();
  return status.ok() ? reading.status : 1;
}

// ---- The parent: a page server and the children, round by round

// One program's two readings; nullopt when the child failed or a reading did not add up.
struct Readings {
  TreeMemory first, all;
};

std::optional<Readings> measure(const char* self, const std::string& mode, const std::string& url) {
  std::string command = std::string(self) + " --child " + mode + " '" + url + "'";
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return std::nullopt;
  char line[256];
  std::map<size_t, TreeMemory> by_views;
  while (std::fgets(line, sizeof line, child) != nullptr) {
    TreeMemory m;
    size_t views = 0;
    if (std::sscanf(line, "memory %zu %lld %lld %lld", &views, &m.pss_kib, &m.private_kib,
                    &m.distinct_kib) == 4) {
      by_views[views] = m;
    }
  }
  if (pclose(child) != 0) return std::nullopt;
  for (const auto& [views, memory] : by_views) {
    if (memory.distinct_kib >= 0 && memory.distinct_kib < memory.pss_kib) {
      std::fprintf(stderr,
                   "%s with %zu views: %lld KiB of distinct resident pages is below the PSS sum "
                   "of %lld KiB; the page reading missed pages\n",
                   mode.c_str(), views, memory.distinct_kib, memory.pss_kib);
      return std::nullopt;
    }
  }
  if (!by_views.contains(kFirstViews) || !by_views.contains(kFirstViews + kAddedViews))
    return std::nullopt;
  return Readings{by_views[kFirstViews], by_views[kFirstViews + kAddedViews]};
}

void serve_page(SoupServer*, SoupServerMessage* msg, const char*, GHashTable*, gpointer) {
  soup_server_message_set_status(msg, 200, nullptr);
  soup_server_message_set_response(msg, "text/html", SOUP_MEMORY_STATIC, kPage, sizeof kPage - 1);
}

// A median with its quartiles and extremes, over the rounds.
void report(const char* what, const std::vector<double>& ratios) {
  using vorlane::bench::quantile;
  if (ratios.empty()) return;
  std::printf("%-42s %6.3f  (quartiles %.3f-%.3f, min %.3f, max %.3f, %zu rounds)\n", what,
              quantile(ratios, 0.5), quantile(ratios, 0.25), quantile(ratios, 0.75),
              quantile(ratios, 0.0), quantile(ratios, 1.0), ratios.size());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--child") {
    return std::string_view(argv[2]) == "bare" ? run_bare(argv[3]) : run_vorlane(argv[3]);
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

  // Each round reads both programs, the one that goes first alternating, so that a busier moment
  // of the machine falls on either side alike.
  struct Round {
    Readings bare, ours;
  };
  std::vector<Round> done;
  int status = 0;
  for (int r = 0; r < rounds; ++r) {
    std::optional<Readings> bare, ours;
    if (r % 2 == 0) {
      bare = measure(argv[0], "bare", url);
      ours = measure(argv[0], "vorlane", url);
    } else {
      ours = measure(argv[0], "vorlane", url);
      bare = measure(argv[0], "bare", url);
    }
    if (!bare || !ours) {
      std::fprintf(stderr, "round %d: a measurement failed\n", r + 1);
      status = 1;
      continue;
    }
    done.push_back({*bare, *ours});
  }

  auto each = [&](auto value) {
    std::vector<double> values;
    for (const Round& round : done) values.push_back(value(round));
    return values;
  };
  using Field = long long TreeMemory::*;
  auto mib = [](long long kib) { return double(kib) / 1024; };
  if (!done.empty()) {
    using vorlane::bench::quantile;
    std::printf(
        "bare: %.0f MiB PSS with %zu view(s), each added view %.1f MiB; vorlane: %.0f MiB with "
        "%zu tab(s), each added tab %.1f MiB (medians)\n",
        quantile(each([&](const Round& r) { return mib(r.bare.first.pss_kib); }), 0.5), kFirstViews,
        quantile(each([&](const Round& r) {
                   return mib(r.bare.all.pss_kib - r.bare.first.pss_kib) / kAddedViews;
                 }),
                 0.5),
        quantile(each([&](const Round& r) { return mib(r.ours.first.pss_kib); }), 0.5), kFirstViews,
        quantile(each([&](const Round& r) {
                   return mib(r.ours.all.pss_kib - r.ours.first.pss_kib) / kAddedViews;
                 }),
                 0.5));
  }
  for (const auto& [field, part] :
       {std::pair<Field, const char*>{&TreeMemory::pss_kib, "PSS"},
        std::pair<Field, const char*>{&TreeMemory::private_kib, "anon+shmem"}}) {
    const std::string first = std::to_string(kFirstViews) + " tab(s), " + part + " vs bare";
    report(first.c_str(), each([&](const Round& r) {
             return double(r.ours.first.*field) / double(r.bare.first.*field);
           }));
    const std::string all =
        std::to_string(kFirstViews + kAddedViews) + " tab(s), " + part + " vs bare";
    report(all.c_str(), each([&](const Round& r) {
             return double(r.ours.all.*field) / double(r.bare.all.*field);
           }));
    const std::string added = std::string("added per tab, ") + part + " vs a bare view";
    report(added.c_str(), each([&](const Round& r) {
             return double(r.ours.all.*field - r.ours.first.*field) /
                    double(r.bare.all.*field - r.bare.first.*field);
           }));
  }
  g_main_loop_quit(server_loop);
  server_thread.join();
  g_main_loop_unref(server_loop);
  g_main_context_unref(server_context);
  return status;
}
