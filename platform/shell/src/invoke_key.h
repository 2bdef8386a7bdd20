#pragma once

#include <string>

namespace vorlane::shell {

// A fresh random key for this launch: 20 characters of [A-Za-z0-9] from the system's random source.
std::string make_invoke_key();

}  // namespace vorlane::shell
