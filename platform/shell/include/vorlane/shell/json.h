#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorlane::shell {

// Key order is part of several payloads, so every JSON value keeps insertion order.
using Json = nlohmann::ordered_json;

// Compact JSON text; invalid UTF-8 in strings is replaced with U+FFFD rather than failing.
std::string dump_json(const Json& value);

// A JSON text read without exceptions. The reader keeps one value per key, so a key given twice in
// one object is reported: `duplicate_key_path` holds the keys of the enclosing objects, outermost
// first, followed by the repeated key (arrays add nothing to the path).
struct ParsedJson {
  Json value;  // discarded when the text does not parse
  std::optional<std::vector<std::string>> duplicate_key_path;
};
ParsedJson parse_json(std::string_view text);

}  // namespace vorlane::shell
