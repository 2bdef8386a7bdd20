// The properties the URL fuzz target checks, shared with the regression test that replays the
// inputs the fuzzer once failed on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/url/url.h"

namespace vorlane::fuzz {

// Reads `data` as an address, optionally followed by a NUL byte and a base address, and checks
// every property below, and those of room derivation on the whole input (fuzz/room_check.h).
// Returns a description of the first broken one, or nullopt.
std::optional<std::string> check_url_input(std::string_view data);

// The properties every successfully parsed URL has. Code that derives values from parsed URLs
// adds its own checks here, so the fuzzer exercises it on every URL it finds.
std::optional<std::string> check_parsed_url(const url::Url& url);

}  // namespace vorlane::fuzz
