// The engine-free half of the command bridge, shared by the back ends: it checks and routes the
// messages that a view's relay posts, answers them, and sends events, all as data.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "vorlane/shell/app.h"

namespace vorlane::shell {

inline constexpr std::string_view kLocalScheme = "vorlane-app";
inline constexpr std::string_view kLocalOrigin = "vorlane-app://localhost";

bool is_local_origin_uri(std::string_view uri);

// The two page scripts of the main view: the relay runs in an isolated world and holds the invoke
// key; the API script defines window.__VORLANE__ in the page's own world.
std::string bridge_relay_script(std::string_view invoke_key);
std::string_view bridge_api_script();
inline constexpr std::string_view kBridgeWorld = "vorlane-bridge";
inline constexpr std::string_view kBridgeHandler = "vorlane";
// Body of the function the back end calls in the bridge world with the argument `m` (a message).
inline constexpr std::string_view kDeliverFunction =
    "document.dispatchEvent(new CustomEvent('vorlane-ipc-in', { detail: m })); return null;";

class Bridge {
 public:
  // deliver: sends one message (JSON text) to a view's page; runs on the loop, first in first out.
  using Deliver = std::function<void(const std::string& view_label, std::string message)>;

  Bridge(App& app, AppConfig& config, Deliver deliver);

  // On the loop: a message posted by the relay of `from`, a view of the window `window_label`
  // whose page is at `page_uri`.
  void receive(std::shared_ptr<WebView> from, std::string_view window_label,
               std::string_view page_uri, std::string_view raw);

  // Requests are held from construction until release() (the start-up hook runs in between).
  void release();
  // The view's page was replaced: its listeners are gone.
  void page_reset(std::string_view view_label);
  // Any thread.
  Status emit(const EventTarget& target, std::string_view event, Json payload);

  const std::vector<std::unique_ptr<Plugin>>& plugins() const { return plugins_; }

 private:
  struct Routed {
    Request request;
    std::string window_label;
  };
  void dispatch(Routed routed);
  void core_command(std::string_view service, std::string_view command, Routed routed);
  Reply make_reply(const std::string& view_label, std::int64_t id);

  App& app_;
  std::string invoke_key_;
  InvokeHandler invoke_handler_;
  std::vector<std::unique_ptr<Plugin>> plugins_;
  // Shared with the replies, which may outlive a page: an answer reaches only the page that asked.
  struct Outbox {
    Deliver deliver;
    std::map<std::string, std::uint64_t, std::less<>> page_generation;  // loop only
  };
  std::shared_ptr<Outbox> outbox_;
  bool held_ = true;
  std::deque<Routed> held_requests_;
  // Listener ids per view label and event name; touched on the loop only.
  std::map<std::string, std::multimap<std::string, std::int64_t>, std::less<>> listeners_;
  std::int64_t next_listener_ = 1;
};

}  // namespace vorlane::shell
