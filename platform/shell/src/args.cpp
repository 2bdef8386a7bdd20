/*
 * Validates a command's argument object against an ordered list of rules and builds the error
 * texts the page receives. The arg_* accessors read with at() and get<>() without checking, so
 * check_args must have accepted the arguments before they are used.
 */
#include "vorlane/shell/args.h"

namespace vorlane::shell {

namespace {

// These names appear after "expected" in the error text. kStringOrNull reports "a string" even
// though null is also accepted.
std::string_view type_name(ArgType type) {
  switch (type) {
    case ArgType::kBool:
      return "a boolean";
    case ArgType::kString:
    case ArgType::kStringOrNull:
      return "a string";
    case ArgType::kArray:
      return "a sequence";
    case ArgType::kNumber:
      return "f64";
  }
  return "a value";
}

bool has_type(const Json& value, ArgType type) {
  switch (type) {
    case ArgType::kBool:
      return value.is_boolean();
    case ArgType::kString:
      return value.is_string();
    case ArgType::kStringOrNull:
      return value.is_string() || value.is_null();
    case ArgType::kArray:
      return value.is_array();
    case ArgType::kNumber:
      // Integer, unsigned and floating numbers all pass, so 3 is accepted here and later read by
      // arg_number as 3.0.
      return value.is_number();
  }
  return false;
}

}  // namespace

std::string invalid_args_text(std::string_view command, std::string_view key,
                              std::string_view description) {
  std::string text = "invalid args `";
  text.append(key).append("` for command `").append(command).append("`: ").append(description);
  return text;
}

// Names the kind of the value found and, for scalars, its JSON text. A string "true" gives
// `invalid type: string "true", expected a boolean`, while arrays and objects show only "sequence"
// or "map".
std::string invalid_type_text(const Json& value, std::string_view expected) {
  std::string found;
  switch (value.type()) {
    case Json::value_t::null:
      found = "null";
      break;
    case Json::value_t::boolean:
      found = "boolean `" + dump_json(value) + "`";
      break;
    case Json::value_t::string:
      found = "string " + dump_json(value);
      break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      found = "integer `" + dump_json(value) + "`";
      break;
    case Json::value_t::number_float:
      found = "floating point `" + dump_json(value) + "`";
      break;
    case Json::value_t::array:
      found = "sequence";
      break;
    default:
      found = "map";
      break;
  }
  return "invalid type: " + found + ", expected " + std::string(expected);
}

std::optional<std::string> check_args(std::string_view command, const Json& args,
                                      std::span<const ArgRule> rules) {
  for (const auto& rule : rules) {
    // Arguments that are not an object are treated as having no keys, so every required rule
    // reports a missing key.
    auto it = args.is_object() ? args.find(rule.key) : args.end();
    if (it == args.end()) {
      // A missing kStringOrNull key is allowed; arg_string_or_null later reads it as nullopt.
      if (rule.type == ArgType::kStringOrNull) continue;
      std::string description = "command ";
      // For example, command "save" missing "path" gives "invalid args `path` for command `save`:
      // command save missing required key path".
      description.append(command).append(" missing required key ").append(rule.key);
      return invalid_args_text(command, rule.key, description);
    }
    if (!has_type(*it, rule.type)) {
      return invalid_args_text(command, rule.key, invalid_type_text(*it, type_name(rule.type)));
    }
  }
  // Rules are checked in order and only the first failure is returned.
  return std::nullopt;
}

bool arg_bool(const Json& args, std::string_view key) {
  return args.at(key).get<bool>();
}

std::string arg_string(const Json& args, std::string_view key) {
  return args.at(key).get<std::string>();
}

std::optional<std::string> arg_string_or_null(const Json& args, std::string_view key) {
  auto it = args.find(key);
  if (it == args.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

const Json& arg_array(const Json& args, std::string_view key) {
  return args.at(key);
}

double arg_number(const Json& args, std::string_view key) {
  return args.at(key).get<double>();
}

}  // namespace vorlane::shell
