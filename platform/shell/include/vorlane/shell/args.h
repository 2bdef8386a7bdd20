// Reading a command's JSON arguments. The errors are the texts the page receives:
// "invalid args `KEY` for command `NAME`: DESCRIPTION".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "vorlane/shell/json.h"

namespace vorlane::shell {

enum class ArgType {
  kBool,
  kString,
  kStringOrNull,  // may also be missing (then null)
  kArray,
  kNumber,  // any JSON number
};

struct ArgRule {
  std::string_view key;
  ArgType type;
};

// nullopt when every argument is present with its type, else the error text for the first that is
// not.
std::optional<std::string> check_args(std::string_view command, const Json& args,
                                      std::span<const ArgRule> rules);

// The error text for one argument.
std::string invalid_args_text(std::string_view command, std::string_view key,
                              std::string_view description);

// Describes a value of the wrong type, e.g. `invalid type: string "true", expected a boolean`.
std::string invalid_type_text(const Json& value, std::string_view expected);

// Accessors for arguments that check_args has accepted.
bool arg_bool(const Json& args, std::string_view key);
std::string arg_string(const Json& args, std::string_view key);
std::optional<std::string> arg_string_or_null(const Json& args, std::string_view key);
const Json& arg_array(const Json& args, std::string_view key);
double arg_number(const Json& args, std::string_view key);

}  // namespace vorlane::shell
