/*
 * Turns messages relayed from a page into command requests, and sends their answers and events
 * back. receive checks the envelope key, parses the message, and applies the ACL and duplicate-key
 * rules. It then either holds the request until release, or dispatches it to a plugin by service
 * name, to the built-in window, event and app commands, or to the application's invoke handler.
 * Answers pass through a Reply whose sink posts to the event loop; page_reset bumps the view's
 * generation and drops its listeners, and emit posts one event text to each listening view.
 */
#include "bridge.h"

#include <cstdio>
#include <exception>

#include "vorlane/shell/acl.h"
#include "vorlane/shell/args.h"

namespace vorlane::shell {

namespace {

// The answer is {"id","ok","value"} on success or {"id","ok","error"} on failure, keeping that key
// order.
Json answer_message(std::int64_t id, const Result<Json>& answer) {
  Json m = Json::object();
  m["id"] = id;
  m["ok"] = answer.ok();
  if (answer.ok()) {
    m["value"] = answer.value();
  } else {
    m["error"] = answer.error().message;
  }
  return m;
}

std::string not_found_text(std::string_view command) {
  return "Command " + std::string(command) + " not found";
}

// "plugin:window|minimize" -> ("window", "minimize").
bool split_plugin_command(std::string_view cmd, std::string_view& service,
                          std::string_view& command) {
  // The caller has already checked the prefix; a command with no "|" after it is answered as not
  // found.
  std::string_view rest = cmd.substr(kPluginPrefix.size());
  auto bar = rest.find('|');
  if (bar == std::string_view::npos) return false;
  service = rest.substr(0, bar);
  command = rest.substr(bar + 1);
  return true;
}

}  // namespace

Bridge::Bridge(App& app, AppConfig& config, Deliver deliver)
    : app_(app),
      invoke_key_(config.invoke_key),
      invoke_handler_(std::move(config.invoke_handler)),
      plugins_(std::move(config.plugins)),
      outbox_(std::make_shared<Outbox>(Outbox{std::move(deliver), {}})) {}

Reply Bridge::make_reply(const std::string& view_label, std::int64_t id) {
  // The sink may run on any thread; the answer joins the view's FIFO on the loop, unless the page
  // that asked has been replaced meanwhile (its successor numbers its requests afresh).
  App* app = &app_;
  // A weak pointer lets a late answer be dropped once the Outbox is gone.
  std::weak_ptr<Outbox> outbox = outbox_;
  // The generation is read when the request arrives; operator[] creates a zero entry for a view
  // not seen before.
  std::uint64_t generation = outbox_->page_generation[view_label];
  return Reply([app, outbox, view_label, id, generation](Result<Json> answer) {
    // The text is built on the sink's thread, so only the finished string is posted to the loop.
    std::string text = dump_json(answer_message(id, answer));
    app->post([outbox, view_label, generation, text = std::move(text)]() mutable {
      auto o = outbox.lock();
      if (o && o->page_generation[view_label] == generation)
        o->deliver(view_label, std::move(text));
    });
  });
}

void Bridge::receive(std::shared_ptr<WebView> from, std::string_view window_label,
                     std::string_view page_uri, std::string_view raw) {
  if (!from) return;
  // Outer envelope from the relay: the key proves the message came through our relay.
  Json envelope = Json::parse(raw, nullptr, false);
  if (!envelope.is_object()) return;
  auto key = envelope.find("key");
  auto inner_text = envelope.find("message");
  // Messages without the matching key are dropped silently, with no answer.
  if (key == envelope.end() || !key->is_string() || *key != invoke_key_) return;
  if (inner_text == envelope.end() || !inner_text->is_string()) return;
  ParsedJson parsed = parse_json(inner_text->get<std::string>());
  Json& message = parsed.value;
  if (!message.is_object()) return;
  auto id = message.find("id");
  auto cmd = message.find("cmd");
  // Without an integer id and a string cmd there is nothing to address an answer to, so the
  // message is dropped.
  if (id == message.end() || !id->is_number_integer() || cmd == message.end() ||
      !cmd->is_string()) {
    return;
  }
  // From here on every path answers through this Reply, or its destructor answers with an error.
  Reply reply = make_reply(from->label(), id->get<std::int64_t>());
  Routed routed{Request{cmd->get<std::string>(), Json::object(), std::move(from), std::move(reply)},
                std::string(window_label)};
  // Arguments that are missing or not an object stay an empty object.
  if (auto args = message.find("args"); args != message.end() && args->is_object()) {
    routed.request.args = std::move(*args);
  }
  // The origin comes from the page URI the back end passes in, never from the message itself.
  Origin origin = is_local_origin_uri(page_uri) ? Origin::kLocal : Origin::kRemote;
  if (auto refusal = app_.context().acl.check(routed.request.command, origin, window_label)) {
    routed.request.reply.send(fail(*refusal));
    return;
  }
  // A key given twice inside the arguments is refused rather than silently resolved to one value.
  if (const auto& path = parsed.duplicate_key_path;
      path && path->size() >= 2 && (*path)[0] == "args") {
    // Only duplicates inside args are refused. The path ["args","opts","x"] names argument opts
    // and field x; a duplicate elsewhere in the message passes, with the reader having kept one
    // value.
    routed.request.reply.send(fail(invalid_args_text(routed.request.command, (*path)[1],
                                                     "duplicate field `" + path->back() + "`")));
    return;
  }
  // While held, requests queue in arrival order.
  if (held_) {
    held_requests_.push_back(std::move(routed));
    return;
  }
  dispatch(std::move(routed));
}

// The hold is cleared first, then the queue is drained front to back, so held requests run in
// their arrival order.
void Bridge::release() {
  held_ = false;
  while (!held_requests_.empty()) {
    Routed routed = std::move(held_requests_.front());
    held_requests_.pop_front();
    dispatch(std::move(routed));
  }
}

void Bridge::dispatch(Routed routed) {
  const std::string& cmd = routed.request.command;
  if (cmd.starts_with(kPluginPrefix)) {
    std::string_view service, command;
    if (!split_plugin_command(cmd, service, command)) {
      routed.request.reply.send(fail(not_found_text(cmd)));
      return;
    }
    // The first plugin whose name equals the service takes the request. A service that no plugin
    // claims falls through to the built-in commands.
    for (const auto& plugin : plugins_) {
      if (plugin->name() == service) {
        // The command is copied because it views the request's command string, which is moved into
        // the handler.
        std::string command_copy(command);
        try {
          plugin->handle(command_copy, std::move(routed.request));
        } catch (const std::exception& e) {
          // The request, moved into the failed handler, has been answered by its Reply.
          std::fprintf(stderr, "vorlane: service %s failed: %s\n", command_copy.c_str(), e.what());
        }
        return;
      }
    }
    core_command(service, command, std::move(routed));
    return;
  }
  bool handled = false;
  try {
    // An empty invoke handler counts as not handled, and a handler returning false gets a
    // not-found answer.
    handled = invoke_handler_ && invoke_handler_(app_, routed.request);
  } catch (const std::exception& e) {
    // The request was passed as an lvalue rather than moved, so its Reply can still carry the
    // exception text.
    routed.request.reply.send(fail(e.what()));
    return;
  }
  if (!handled) routed.request.reply.send(fail(not_found_text(cmd)));
}

void Bridge::core_command(std::string_view service, std::string_view command, Routed routed) {
  Request& request = routed.request;
  auto answer = [&](Result<Json> result) { request.reply.send(std::move(result)); };
  auto status_answer = [&](const Status& status) {
    answer(status.ok() ? Result<Json>(Json(nullptr)) : Result<Json>(status.error()));
  };
  if (service == "window") {
    // Window commands act on the caller's own window unless args.label names another.
    std::string label = routed.window_label;
    if (auto given = request.args.find("label");
        given != request.args.end() && given->is_string()) {
      label = given->get<std::string>();
    }
    auto window = app_.window(label);
    if (!window) return answer(fail("window not found: " + label));
    if (command == "minimize") return status_answer(window->minimize());
    if (command == "toggle_maximize") return status_answer(window->toggle_maximize());
    if (command == "close") return status_answer(window->close());
    if (command == "start_dragging") return status_answer(window->start_dragging());
  } else if (service == "event") {
    static constexpr ArgRule kListen[] = {{"event", ArgType::kString}};
    // Runs before the command is known, so any event command without a string "event", including
    // an unknown one, gets an invalid-args error rather than not found.
    if (auto error = check_args(request.command, request.args, kListen))
      return answer(fail(*error));
    std::string event = arg_string(request.args, "event");
    // Listeners are kept per view label as event/id pairs, with several ids allowed per event;
    // operator[] creates the view's entry.
    auto& views = listeners_[request.webview->label()];
    if (command == "listen") {
      // Ids come from one counter shared by all views, so no two listeners in any view share an
      // id.
      std::int64_t id = next_listener_++;
      views.emplace(event, id);
      return answer(Json(id));
    }
    if (command == "unlisten") {
      auto id = request.args.find("eventId");
      if (id == request.args.end() || !id->is_number_integer()) {
        return answer(fail(invalid_args_text(request.command, "eventId",
                                             "command unlisten missing required key eventId")));
      }
      auto [first, last] = views.equal_range(event);
      // Only the first pair with this event and id is erased; an unknown id still answers null.
      for (auto it = first; it != last; ++it) {
        if (it->second == id->get<std::int64_t>()) {
          views.erase(it);
          break;
        }
      }
      return answer(Json(nullptr));
    }
  } else if (service == "app") {
    if (command == "version") return answer(Json(app_.context().version.text()));
  }
  // Reached for unknown services and commands, including window, event and app commands not
  // matched above.
  answer(fail(not_found_text(request.command)));
}

void Bridge::page_reset(std::string_view view_label) {
  // Dropping the listeners and bumping the generation together means the old page's subscriptions
  // end and answers to its requests are discarded.
  if (auto it = listeners_.find(view_label); it != listeners_.end()) listeners_.erase(it);
  ++outbox_->page_generation[std::string(view_label)];
}

Status Bridge::emit(const EventTarget& target, std::string_view event, Json payload) {
  Json m = Json::object();
  m["event"] = event;
  m["payload"] = std::move(payload);
  std::string text = dump_json(m);
  std::string name(event);
  // Captures this, so the Bridge must outlive the posted task. Listeners are matched on the loop,
  // as they stand when the task runs.
  bool posted = app_.post([this, target, name = std::move(name), text = std::move(text)] {
    for (const auto& [view_label, events] : listeners_) {
      // With no label set, every view listening for the event receives it; with a label, only that
      // view does.
      if (target.label && *target.label != view_label) continue;
      if (events.contains(name)) outbox_->deliver(view_label, text);
    }
  });
  // Success means only that the task was posted, not that any view was listening.
  if (!posted) return fail("event loop has ended");
  return ok();
}

}  // namespace vorlane::shell
