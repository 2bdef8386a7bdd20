#pragma once

#include <nlohmann/json.hpp>

namespace vorlane::shell {

// Key order is part of several payloads, so every JSON value keeps insertion order.
using Json = nlohmann::ordered_json;

// Compact JSON text; invalid UTF-8 in strings is replaced with U+FFFD rather than failing.
std::string dump_json(const Json& value);

}  // namespace vorlane::shell
