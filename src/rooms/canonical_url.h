// The canonical form of a page address: the text whose digest names the page's room. Addresses that
// differ only in what it leaves out (letter case of scheme and host, one leading "www.", a default
// port, repeated and trailing slashes, parameter order, stripped parameters and path segments, the
// fragment and the credentials) have the same canonical form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/url_rule_filters.h"
#include "rooms/url_rule_set.h"

namespace vorlane::rooms {

// Why an address has no room.
enum class NoRoom { kUnsupportedScheme, kNotAWebPage };

// "unsupported-scheme" or "not-a-web-page".
std::string_view reason_text(NoRoom reason);

// What a derivation writes into. Kept per thread, they let the derivations of that thread reuse
// their memory.
struct DerivationBuffers {
  std::string canonical;         // the canonical address
  std::string decoded;           // form-decoded query names and values
  std::vector<QueryPair> pairs;  // the query pairs that stay

  // Gives back memory that an unusually long address made large.
  void release_if_large();
};

// Writes the scheme, "://", host, port part, path and query part of `address` with `rules`
// applied to `buffers.canonical`, or tells why the address has no room (the buffers then hold
// anything). Never throws except std::bad_alloc; linear in the address length for a given rule
// list.
std::optional<NoRoom> canonical_url(std::string_view address, const UrlRuleSet& rules,
                                    DerivationBuffers& buffers);

// Every byte of `text` except ASCII letters, digits and "-", ".", "_", "~" written as "%XX" with
// upper-case hexadecimal digits.
std::string percent_encode_component(std::string_view text);

}  // namespace vorlane::rooms
