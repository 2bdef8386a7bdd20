// The program's commands: name, where each runs, its arguments and its handler.
#pragma once

#include <span>
#include <string_view>

#include "vorlane/shell/app.h"
#include "vorlane/shell/args.h"

namespace vorlane::commands {

// What a handler receives: the application (and through it the managed states) and the
// arguments, already checked against the command's ArgRule list.
struct CommandContext {
  shell::App& app;
  const shell::Json& args;
};

using CommandResult = shell::Result<shell::Json>;
using CommandFn = CommandResult (*)(CommandContext&);

enum class Runs {
  kTask,    // on the task runtime's workers
  kInline,  // on the event loop, at once
};

struct Command {
  std::string_view name;
  Runs runs;
  std::span<const shell::ArgRule> args;
  CommandFn handler;
};

std::span<const Command> command_table();
// Exact, case-sensitive lookup; null for a name outside the table.
const Command* find_command(std::string_view name);

}  // namespace vorlane::commands
