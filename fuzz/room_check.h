// The properties of room derivation that the URL fuzz target checks on every input.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vorlane::fuzz {

// Derives the room of `address` and checks the result: `url` is the address unchanged; exactly
// one of roomHash (64 lower-case hexadecimal digits) and reason (one of the two reasons) is
// present; white space around the address changes nothing; the JSON form can be written.
// Returns a description of the first broken property, or nullopt.
std::optional<std::string> check_room_for_url(std::string_view address);

}  // namespace vorlane::fuzz
