// The canonical form of a page address: the text whose digest names the page's room. Addresses that
// differ only in what it leaves out (letter case of scheme and host, one leading "www.", a default
// port, repeated and trailing slashes, parameter order, stripped parameters and path segments, the
// fragment and the credentials) have the same canonical form.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "rooms/url_rule.h"

namespace vorlane::rooms {

// Why an address has no room.
enum class NoRoom { kUnsupportedScheme, kNotAWebPage };

// "unsupported-scheme" or "not-a-web-page".
std::string_view reason_text(NoRoom reason);

using CanonicalUrl = std::variant<std::string, NoRoom>;

// Scheme, "://", host, port part, path and query part of `address` with `rules` applied. Never
// throws except std::bad_alloc; linear in the address length for a given rule list.
CanonicalUrl canonical_url(std::string_view address, std::span<const UrlRule> rules);

// Every byte of `text` except ASCII letters, digits and "-", ".", "_", "~" written as "%XX" with
// upper-case hexadecimal digits.
std::string percent_encode_component(std::string_view text);

}  // namespace vorlane::rooms
