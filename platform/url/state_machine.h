// The basic URL parser without its shortcut for the common shape of an address, which it must
// agree with: for the fuzzer and the tests that compare the two. Internal to platform/url/.
#pragma once

#include <string_view>

#include "platform/url/url.h"

namespace vorlane::url::detail {

// parse(), every input through the state machine.
ParseResult parse_with_state_machine(std::string_view input, const Url* base = nullptr);

}  // namespace vorlane::url::detail
