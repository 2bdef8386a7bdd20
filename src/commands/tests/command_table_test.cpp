// What callers of the command table rely on, for every row as it stands: the name finds that row,
// the dispatcher refuses missing arguments before the body, and a call with arguments of the
// declared types gets an answer of the body's own. Calls set_url_rules, which sets the
// process-wide address rules, so it runs in a process of its own.
#include "commands/command_table.h"

#include <string>

#include "lib/tests/program_fixture.h"

namespace vorlane::commands {
namespace {

using shell::ArgType;
using shell::Json;

// Arguments of the declared types, as the interface could send them.
Json well_typed_args(const Command& command) {
  Json args = Json::object();
  for (const auto& rule : command.args) {
    Json& value = args[std::string(rule.key)];
    switch (rule.type) {
      case ArgType::kBool:
        value = false;
        break;
      case ArgType::kString:
        value = "probe";
        break;
      case ArgType::kStringOrNull:
        value = nullptr;
        break;
      case ArgType::kArray:
        value = Json::array();
        break;
      case ArgType::kNumber:
        value = 0;
        break;
    }
  }
  return args;
}

TEST(CommandTableTest, EachNameFindsItsOwnRow) {
  ASSERT_FALSE(command_table().empty());
  for (const auto& command : command_table()) {
    // A second row of the same name would never be reached.
    EXPECT_EQ(find_command(command.name), &command) << command.name;
  }
}

class CommandTableProgramTest : public testing_support::ProgramTest {};

TEST_F(CommandTableProgramTest, EveryCommandRefusesAMissingArgumentBeforeItsBody) {
  start();
  for (const auto& command : command_table()) {
    for (const auto& rule : command.args) {
      if (rule.type == ArgType::kStringOrNull) continue;  // may be left out
      std::string name(command.name);
      std::string key(rule.key);
      Json args = well_typed_args(command);
      args.erase(key);
      EXPECT_EQ(error_of(name, args), "invalid args `" + key + "` for command `" + name +
                                          "`: command " + name + " missing required key " + key);
    }
  }
  // No body ran: the tabs are still the first tab alone.
  EXPECT_EQ(state().tab_ids, std::vector<std::string>{"initial"});
}

TEST_F(CommandTableProgramTest, EveryCommandAnswersWellTypedArgumentsWithItsOwnAnswer) {
  start();
  for (const auto& command : command_table()) {
    std::string name(command.name);
    auto answer = call(name, well_typed_args(command));
    if (answer.ok()) continue;
    // A refusal is the body's own text: not the dispatcher's for a name or arguments it does not
    // know, nor its last resort for a body that threw.
    const std::string& error = answer.error().message;
    EXPECT_FALSE(error.empty()) << name;
    EXPECT_NE(error, "Command " + name + " not found");
    EXPECT_NE(error, "command failed") << name;
    EXPECT_NE(error.rfind("invalid args `", 0), 0u) << name << ": " << error;
  }
}

}  // namespace
}  // namespace vorlane::commands
