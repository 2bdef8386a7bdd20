/*
 * Holds the fixed command table. Each entry pairs a command name with where it runs, the ArgRule
 * list its arguments are checked against, and its handler. command_table exposes the whole array,
 * and find_command scans it by name. Commands that take the same arguments share one constexpr
 * rule array.
 */
#include "commands/command_table.h"

#include "commands/deep_link_commands.h"
#include "commands/download_commands.h"
#include "commands/navigation_commands.h"
#include "commands/notice_band_commands.h"
#include "commands/room_commands.h"
#include "commands/tab_commands.h"
#include "commands/tray_commands.h"

namespace vorlane::commands {

namespace {

using shell::ArgRule;
using shell::ArgType;

// Each rule array names the argument keys and types that a command expects. Commands with no
// arguments use {}, an empty span.
constexpr ArgRule kOpen[] = {{"open", ArgType::kBool}};
constexpr ArgRule kUrl[] = {{"url", ArgType::kString}};
constexpr ArgRule kVisible[] = {{"visible", ArgType::kBool}};
constexpr ArgRule kRules[] = {{"rules", ArgType::kArray}};
constexpr ArgRule kTabIdUrl[] = {{"tabId", ArgType::kString}, {"url", ArgType::kString}};
constexpr ArgRule kTabId[] = {{"tabId", ArgType::kString}};
// kStringOrNull lets set_download_dir accept null as well as a string.
constexpr ArgRule kPath[] = {{"path", ArgType::kStringOrNull}};
constexpr ArgRule kHeight[] = {{"height", ArgType::kNumber}};

// Only the three entries for the download dir and the pending deep link run inline. Every other
// entry runs as a task.
constexpr Command kCommands[] = {
    {"get_current_room", Runs::kTask, {}, get_current_room},
    {"resync_room", Runs::kTask, {}, resync_room},
    {"toggle_tray", Runs::kTask, {}, toggle_tray},
    {"set_tray_open", Runs::kTask, kOpen, set_tray_open},
    {"set_notice_band", Runs::kTask, kHeight, set_notice_band},
    {"browser_navigate", Runs::kTask, kUrl, browser_navigate},
    {"browser_reload", Runs::kTask, {}, browser_reload},
    {"browser_back", Runs::kTask, {}, browser_back},
    {"browser_forward", Runs::kTask, {}, browser_forward},
    {"browser_stop", Runs::kTask, {}, browser_stop},
    {"browser_current_url", Runs::kTask, {}, browser_current_url},
    {"set_browser_visible", Runs::kTask, kVisible, set_browser_visible},
    {"set_url_rules", Runs::kTask, kRules, set_url_rules},
    {"tab_create", Runs::kTask, kTabIdUrl, tab_create},
    {"tab_close", Runs::kTask, kTabId, tab_close},
    {"tab_switch", Runs::kTask, kTabId, tab_switch},
    {"list_tabs", Runs::kTask, {}, list_tabs},
    {"take_surviving_tabs", Runs::kTask, {}, take_surviving_tabs},
    {"set_download_dir", Runs::kInline, kPath, set_download_dir},
    {"get_download_dir", Runs::kInline, {}, get_download_dir},
    {"take_pending_deep_link", Runs::kInline, {}, take_pending_deep_link},
};

}  // namespace

std::span<const Command> command_table() {
  return kCommands;
}

// Checks entries in table order and returns the first match. The pointer refers to the static
// table, so it stays valid.
const Command* find_command(std::string_view name) {
  for (const auto& command : kCommands) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

}  // namespace vorlane::commands
