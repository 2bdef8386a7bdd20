// The host parser and serialiser (https://url.spec.whatwg.org/#hosts-(domains-and-ip-addresses)).
// Internal to platform/url/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/url/url.h"

namespace vorlane::url::detail {

// Whether the host belongs to a special URL (domain, IPv4 or IPv6) or not (opaque host or IPv6).
enum class HostSyntax { kSpecial, kOpaque };

struct HostResult {
  HostKind kind = HostKind::kNone;
  std::optional<ParseError> error;
};

// Parses `input` (the host as written, percent-encoded) and appends its serialisation to `out`.
HostResult append_host(std::string& out, std::string_view input, HostSyntax syntax);

}  // namespace vorlane::url::detail
