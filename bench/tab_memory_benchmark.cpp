// Memory of the tabs: the proportional set size (PSS) of vorlane's process tree with 1 and with 5
// tabs showing the same page, beside a bare WebKitGTK window with as many web views showing it
// and beside one with a view more (vorlane's window also holds the interface's view), measured
// alternately in the same run; prints each and the ratios. The PSS is taken as if the tree ran
// alone (its distinct resident pages), so that other programs using the same libraries do not
// change it; without the right to read page frames it is the plain PSS. VORLANE_BENCH_VERBOSE=1
// lists each process's PSS by kind of mapping. Needs a display, e.g.
//   platform/shell/tests/with_display.sh build/bench/tab-memory-benchmark [rounds]
#include <dirent.h>
#include <libsoup/soup.h>
#include <sys/wait.h>
#include <unistd.h>
#include <webkit2/webkit2.h>

#include <algorithm>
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
#include "lib/pending_deep_link.h"
#include "lib/setup_app.h"
#include "state/app_state.h"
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

struct TreeMemory {
  long long pss_kib = 0;  // PSS summed over the tree
  // The tree's distinct resident pages: its PSS as if nothing outside it shared its pages, which
  // other programs on the machine (other tests' web processes) would otherwise change. 0 when
  // page frames cannot be read (they need CAP_SYS_ADMIN).
  long long alone_kib = 0;
};

// The memory of this process's tree; VORLANE_BENCH_VERBOSE=1 lists each process's PSS by kind
// of mapping on stderr.
TreeMemory tree_memory() {
  const bool verbose = std::getenv("VORLANE_BENCH_VERBOSE") != nullptr;
  const long page = sysconf(_SC_PAGESIZE);
  TreeMemory memory;
  std::unordered_set<std::uint64_t> frames;
  for (int pid : tree_pids()) {
    const std::string dir = "/proc/" + std::to_string(pid);
    std::ifstream smaps(dir + "/smaps");
    std::ifstream pagemap(dir + "/pagemap", std::ios::binary);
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
        const long long kib = std::atoll(line.c_str() + 4);
        pss += kib;
        kinds[mapping_kind(path)] += kib;
      } else if (line.starts_with("Rss:") && std::atoll(line.c_str() + 4) > 0 && pagemap) {
        // In pieces: web processes reserve mappings of many gigabytes with few pages in them.
        std::vector<std::uint64_t> entries(65536);
        for (std::uint64_t at = start / page; at < end / page; at += entries.size()) {
          const std::size_t count = std::min<std::uint64_t>(entries.size(), end / page - at);
          pagemap.seekg(static_cast<std::streamoff>(at * 8));
          if (!pagemap.read(reinterpret_cast<char*>(entries.data()),
                            static_cast<std::streamsize>(count * 8))) {
            break;
          }
          for (std::size_t i = 0; i < count; ++i) {
            const std::uint64_t frame = entries[i] & ((std::uint64_t{1} << 55) - 1);
            if ((entries[i] >> 63) != 0 && frame != 0) frames.insert(frame);
          }
        }
        pagemap.clear();
      }
    }
    memory.pss_kib += pss;
    if (verbose) {
      std::ifstream comm(dir + "/comm");
      std::string name;
      std::getline(comm, name);
      std::fprintf(stderr, "  %-16s %8lld KiB PSS:", name.c_str(), pss);
      for (const auto& [kind, kib] : kinds) std::fprintf(stderr, " %s %lld", kind.c_str(), kib);
      std::fprintf(stderr, "\n");
    }
  }
  memory.alone_kib = static_cast<long long>(frames.size()) * page / 1024;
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

// Once `count` views show `url` and every view has stopped loading, prints the PSS and quits.
struct Done {
  std::string url;
  size_t count;
  std::function<void()> quit;
};

gboolean check_done(gpointer data) {
  auto& done = *static_cast<Done*>(data);
  GtkWidget* overlay = first_overlay();
  if (overlay == nullptr) return G_SOURCE_CONTINUE;
  GtkWidget* main = gtk_bin_get_child(GTK_BIN(overlay));
  size_t ready = 0;
  for (auto* view : views_in(overlay, nullptr)) {
    if (webkit_web_view_is_loading(view)) return G_SOURCE_CONTINUE;
    const char* uri = webkit_web_view_get_uri(view);
    if (GTK_WIDGET(view) != main && uri != nullptr && done.url == uri) ++ready;
  }
  if (ready < done.count) return G_SOURCE_CONTINUE;
  const TreeMemory memory = tree_memory();
  std::printf("pss_kib %lld\n", memory.alone_kib > 0 ? memory.alone_kib : memory.pss_kib);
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
  builder.invoke_handler(vorlane::invoke_handler);
  std::thread opener;
  Done done{url, count, {}};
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

std::optional<long long> measure(const char* self, const std::string& mode, size_t count,
                                 const std::string& url) {
  std::string command =
      std::string(self) + " --child " + mode + " " + std::to_string(count) + " '" + url + "'";
  FILE* child = popen(command.c_str(), "r");
  if (child == nullptr) return std::nullopt;
  char line[256];
  std::optional<long long> pss;
  while (std::fgets(line, sizeof line, child) != nullptr) {
    if (std::string_view(line).starts_with("pss_kib ")) pss = std::atoll(line + 8);
  }
  if (pclose(child) != 0) return std::nullopt;
  return pss;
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
  auto median = [](std::vector<long long> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
  };
  std::printf("%-5s %14s %16s %12s %10s %12s\n", "tabs", "bare N (KiB)", "bare N+1 (KiB)",
              "vorlane KiB", "vs bare N", "vs bare N+1");
  std::map<size_t, std::pair<long long, long long>> medians;  // tabs: bare N, vorlane
  for (size_t count : {size_t{1}, size_t{5}}) {
    std::vector<long long> bare, bare_plus, ours;
    for (int r = 0; r < rounds; ++r) {
      auto b = measure(argv[0], "bare", count, url);
      auto v = measure(argv[0], "vorlane", count, url);
      auto p = measure(argv[0], "bare", count + 1, url);
      if (!b || !v || !p) {
        std::fprintf(stderr, "a measurement failed\n");
        status = 1;
        continue;
      }
      bare.push_back(*b);
      ours.push_back(*v);
      bare_plus.push_back(*p);
    }
    if (bare.empty()) continue;
    long long b = median(bare), p = median(bare_plus), v = median(ours);
    std::printf("%-5zu %14lld %16lld %12lld %10.3f %12.3f\n", count, b, p, v,
                static_cast<double>(v) / b, static_cast<double>(v) / p);
    medians[count] = {b, v};
  }
  if (medians.size() == 2) {
    // What each tab from the second to the fifth adds, against a bare view more.
    const double bare_per_view = (medians[5].first - medians[1].first) / 4.0;
    const double vorlane_per_tab = (medians[5].second - medians[1].second) / 4.0;
    std::printf("added per tab: vorlane %.0f KiB, bare %.0f KiB, ratio %.3f\n", vorlane_per_tab,
                bare_per_view, vorlane_per_tab / bare_per_view);
  }
  g_main_loop_quit(server_loop);
  server_thread.join();
  g_main_loop_unref(server_loop);
  g_main_context_unref(server_context);
  return status;
}
