/*
 * Dispatches a shell request to its entry in the command table. An unknown name returns false with
 * no reply, and arguments that fail check_args get an error reply. Otherwise the command runs on
 * the calling thread or on a pool task, and run_command turns any escaping exception into the one
 * reply.
 */
#include "lib/invoke_handler.h"

#include <exception>

#include "commands/command_table.h"
#include "lib/task_runtime.h"

namespace vorlane {

namespace {

// Runs the body; a failure that escapes it becomes the answer, so every request is answered once.
void run_command(shell::App& app, const commands::Command& command, shell::Request& request) {
  commands::CommandResult result = shell::fail("command failed");
  try {
    commands::CommandContext context{app, request.args};
    result = command.handler(context);
  } catch (const std::exception& e) {
    result = shell::fail(e.what());
  } catch (...) {
    result = shell::fail("command failed");
  }
  request.reply.send(std::move(result));
}

}  // namespace

bool invoke_handler(shell::App& app, shell::Request& request) {
  const commands::Command* command = commands::find_command(request.command);
  if (command == nullptr) return false;
  if (auto error = shell::check_args(command->name, request.args, command->args)) {
    request.reply.send(shell::fail(*error));
    return true;
  }
  if (command->runs == commands::Runs::kInline) {
    run_command(app, *command, request);
    return true;
  }
  // The request is only a reference into the caller's storage, so it is moved into a shared_ptr
  // that the task owns. The app is captured by reference and must outlive every task.
  spawn_task([&app, command, request = std::make_shared<shell::Request>(std::move(request))] {
    run_command(app, *command, *request);
  });
  return true;
}

}  // namespace vorlane
