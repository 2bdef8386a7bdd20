/*
 * Implements the Reply handle, which gives each command at most one answer, and the fluent
 * Builder, which collects plugins and hooks into an AppConfig. Also holds label validation and the
 * version text.
 */
#include "vorlane/shell/app.h"

#include "invoke_key.h"

namespace vorlane::shell {

// Assigning over a Reply that still holds a sink first answers that pending command with an error,
// so it is not left waiting. The moved-from Reply is left empty.
Reply& Reply::operator=(Reply&& other) noexcept {
  if (this != &other) {
    if (sink_) sink_(fail("command ended without an answer"));
    sink_ = std::exchange(other.sink_, nullptr);
  }
  return *this;
}

Reply::~Reply() {
  if (sink_) sink_(fail("command ended without an answer"));
}

// The sink is taken out before it is called, so a second send and the destructor both do nothing.
void Reply::send(Result<Json> answer) {
  if (!sink_) return;
  auto sink = std::exchange(sink_, nullptr);
  sink(std::move(answer));
}

// Each Builder creates a fresh invoke key; the bridge compares every relayed envelope's "key"
// against it.
Builder::Builder() {
  config_.invoke_key = make_invoke_key();
}

Builder& Builder::plugin(std::unique_ptr<Plugin> plugin) {
  config_.plugins.push_back(std::move(plugin));
  return *this;
}

Builder& Builder::invoke_handler(InvokeHandler handler) {
  config_.invoke_handler = std::move(handler);
  return *this;
}

Builder& Builder::setup(SetupHook hook) {
  config_.setup = std::move(hook);
  return *this;
}

// Accepts non-empty text of ASCII letters, digits and '-', '/', ':', '_'. For example,
// "main/settings:1" passes and "main window" fails on the space.
bool valid_label(std::string_view label) {
  if (label.empty()) return false;
  for (char c : label) {
    bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alnum && c != '-' && c != '/' && c != ':' && c != '_') return false;
  }
  return true;
}

std::string Version::text() const {
  return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

}  // namespace vorlane::shell
