// The host parser and serialiser (https://url.spec.whatwg.org/#hosts-(domains-and-ip-addresses)).
// Internal to platform/url/.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/url/byte_set.h"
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

// https://url.spec.whatwg.org/#forbidden-host-code-point
using ForbiddenHostByte = ByteSet<'\0', '\t', '\n', '\r', ' ', '#', '/', ':', '<', '>', '?', '@',
                                  '[', '\\', ']', '^', '|'>;
// https://url.spec.whatwg.org/#forbidden-domain-code-point: the forbidden host code points, the
// C0 controls, "%" and U+007F DELETE; with them every byte above 0x7F, so the bytes that keep a
// host from being an ASCII domain as it is written. Every byte that ends a host in an authority
// is one of them.
using ForbiddenDomainOrNonAsciiByte = ForbiddenHostByte::WithC0AndAbove7E<'%'>;

// append_host() for a special URL's host that holds no ForbiddenDomainOrNonAsciiByte and is not
// empty: the domain lower-cased, or the IPv4 address it ends in.
HostResult append_ascii_domain(std::string& out, std::string_view input);

}  // namespace vorlane::url::detail
