#include "platform/url/host.h"

#include <unicode/uidna.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/url/idna_mapping_updates.h"
#include "platform/url/percent_encoding.h"
#include "platform/url/url.h"

namespace vorlane::url::detail {
namespace {

// https://url.spec.whatwg.org/#ipv4-number-parser
// Returns false on failure; a value that does not fit is reported as UINT64_MAX.
bool parse_ipv4_number(std::string_view input, std::uint64_t& value) {
  // 1. If input is the empty string, then return failure.
  if (input.empty()) return false;
  // 2-4. Pick the radix from a "0x" / "0" prefix.
  unsigned radix = 10;
  if (input.size() >= 2 && input[0] == '0' && (input[1] == 'x' || input[1] == 'X')) {
    input.remove_prefix(2);
    radix = 16;
  } else if (input.size() >= 2 && input[0] == '0') {
    input.remove_prefix(1);
    radix = 8;
  }
  // 5. If input is the empty string, then return (0, true).
  value = 0;
  // 6-7. Every code point must be a radix-R digit.
  for (char ch : input) {
    const auto c = static_cast<unsigned char>(ch);
    int digit = -1;
    if (radix == 16) {
      digit = hex_value(c);
    } else if (is_ascii_digit(c) && static_cast<unsigned>(c - '0') < radix) {
      digit = c - '0';
    }
    if (digit < 0) return false;
    if (value <= (UINT64_MAX >> 8)) value = value * radix + static_cast<unsigned>(digit);
  }
  if (value > (UINT64_MAX >> 8)) value = UINT64_MAX;
  return true;
}

// https://url.spec.whatwg.org/#ends-in-a-number-checker
bool ends_in_a_number(std::string_view input) {
  // 1-2. Split on "."; a trailing empty part is dropped unless it is the only one.
  if (!input.empty() && input.back() == '.') {
    if (input.size() == 1) return false;
    input.remove_suffix(1);
  }
  const std::size_t dot = input.rfind('.');
  // 3. Let last be the last item in parts.
  const std::string_view last = dot == std::string_view::npos ? input : input.substr(dot + 1);
  // 4. If last is non-empty and contains only ASCII digits, then return true.
  //    (Every number, decimal, octal or hexadecimal, begins with a digit: most hosts end in a label
  //    that does not, and are decided here.)
  if (last.empty() || !is_ascii_digit(static_cast<unsigned char>(last[0]))) return false;
  if (std::all_of(last.begin(), last.end(),
                  [](char c) { return is_ascii_digit(static_cast<unsigned char>(c)); })) {
    return true;
  }
  // 5. If parsing last as an IPv4 number does not return failure, then return true.
  std::uint64_t ignored = 0;
  return parse_ipv4_number(last, ignored);
}

// https://url.spec.whatwg.org/#concept-ipv4-parser
std::optional<std::uint32_t> parse_ipv4(std::string_view input) {
  // 1-2. Split on "."; drop a trailing empty part.
  if (!input.empty() && input.back() == '.' && input.size() > 1) input.remove_suffix(1);
  std::array<std::uint64_t, 4> numbers{};
  std::size_t count = 0;
  while (true) {
    const std::size_t dot = input.find('.');
    const std::string_view part = input.substr(0, dot);
    // 3. If parts's size is greater than 4, then return failure.
    if (count == 4) return std::nullopt;
    // 5. Parse each part; failure returns failure.
    if (!parse_ipv4_number(part, numbers[count])) return std::nullopt;
    ++count;
    if (dot == std::string_view::npos) break;
    input.remove_prefix(dot + 1);
  }
  // 7. If any but the last item in numbers is greater than 255, then return failure.
  for (std::size_t i = 0; i + 1 < count; ++i) {
    if (numbers[i] > 255) return std::nullopt;
  }
  // 8. If the last item in numbers is greater than or equal to 256^(5 - numbers's size), failure.
  const std::uint64_t limit = std::uint64_t{1} << (8 * (5 - count));
  if (numbers[count - 1] >= limit) return std::nullopt;
  // 9-12. Combine the parts.
  std::uint64_t ipv4 = numbers[count - 1];
  for (std::size_t i = 0; i + 1 < count; ++i) ipv4 += numbers[i] << (8 * (3 - i));
  return static_cast<std::uint32_t>(ipv4);
}

// https://url.spec.whatwg.org/#concept-ipv4-serializer
void append_ipv4(std::string& out, std::uint32_t address) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.append(std::to_string((address >> shift) & 0xFF));
    if (shift > 0) out.push_back('.');
  }
}

using Ipv6Address = std::array<std::uint16_t, 8>;

// https://url.spec.whatwg.org/#concept-ipv6-parser
std::optional<Ipv6Address> parse_ipv6(std::string_view input) {
  // 1-4. address is eight zero pieces, pieceIndex 0, compress null, pointer at the start.
  Ipv6Address address{};
  std::size_t piece_index = 0;
  std::optional<std::size_t> compress;
  std::size_t pointer = 0;
  const auto c = [&input, &pointer](std::size_t offset = 0) -> int {
    const std::size_t at = pointer + offset;
    return at < input.size() ? static_cast<unsigned char>(input[at]) : -1;
  };
  // 5. If c is ":", the input must start with "::".
  if (c() == ':') {
    if (c(1) != ':') return std::nullopt;
    pointer += 2;
    ++piece_index;
    compress = piece_index;
  }
  // 6. While c is not the EOF code point:
  while (c() != -1) {
    // 6.1. If pieceIndex is 8, then return failure.
    if (piece_index == 8) return std::nullopt;
    // 6.2. If c is ":": compress here, once.
    if (c() == ':') {
      if (compress) return std::nullopt;
      ++pointer;
      ++piece_index;
      compress = piece_index;
      continue;
    }
    // 6.3-6.4. Read up to four hexadecimal digits.
    unsigned value = 0;
    std::size_t length = 0;
    while (length < 4 && c() != -1 && is_ascii_hex_digit(static_cast<unsigned char>(c()))) {
      value = value * 0x10 + static_cast<unsigned>(hex_value(static_cast<unsigned char>(c())));
      ++pointer;
      ++length;
    }
    // 6.5. If c is ".": an embedded IPv4 address.
    if (c() == '.') {
      if (length == 0) return std::nullopt;
      pointer -= length;
      if (piece_index > 6) return std::nullopt;
      int numbers_seen = 0;
      while (c() != -1) {
        int ipv4_piece = -1;
        if (numbers_seen > 0) {
          if (c() == '.' && numbers_seen < 4) {
            ++pointer;
          } else {
            return std::nullopt;
          }
        }
        if (c() == -1 || !is_ascii_digit(static_cast<unsigned char>(c()))) return std::nullopt;
        while (c() != -1 && is_ascii_digit(static_cast<unsigned char>(c()))) {
          const int number = c() - '0';
          if (ipv4_piece == -1) {
            ipv4_piece = number;
          } else if (ipv4_piece == 0) {
            return std::nullopt;
          } else {
            ipv4_piece = ipv4_piece * 10 + number;
          }
          if (ipv4_piece > 255) return std::nullopt;
          ++pointer;
        }
        address[piece_index] =
            static_cast<std::uint16_t>(address[piece_index] * 0x100 + ipv4_piece);
        ++numbers_seen;
        if (numbers_seen == 2 || numbers_seen == 4) ++piece_index;
      }
      if (numbers_seen != 4) return std::nullopt;
      break;
    }
    // 6.6. Else if c is ":", it may not end the input.
    if (c() == ':') {
      ++pointer;
      if (c() == -1) return std::nullopt;
    } else if (c() != -1) {
      // 6.7. Else if c is not the EOF code point, then return failure.
      return std::nullopt;
    }
    // 6.8-6.9. Store the piece.
    address[piece_index] = static_cast<std::uint16_t>(value);
    ++piece_index;
  }
  // 7. Move the pieces after the compression to the end.
  if (compress) {
    std::size_t swaps = piece_index - *compress;
    piece_index = 7;
    while (piece_index != 0 && swaps > 0) {
      std::swap(address[piece_index], address[*compress + swaps - 1]);
      --piece_index;
      --swaps;
    }
  } else if (piece_index != 8) {
    // 8. Without compression there must be eight pieces.
    return std::nullopt;
  }
  return address;
}

// https://url.spec.whatwg.org/#concept-ipv6-serializer
void append_ipv6(std::string& out, const Ipv6Address& address) {
  // 2. compress is the first longest run (longer than 1) of zero pieces.
  std::size_t compress = 8;
  std::size_t best = 1;
  for (std::size_t i = 0; i < 8;) {
    std::size_t run = 0;
    while (i + run < 8 && address[i + run] == 0) ++run;
    if (run > best) {
      best = run;
      compress = i;
    }
    i += run == 0 ? 1 : run;
  }
  // 3-4. Serialise each piece, with "::" in place of the compressed run.
  static constexpr char kHex[] = "0123456789abcdef";
  bool ignore0 = false;
  for (std::size_t i = 0; i < 8; ++i) {
    if (ignore0 && address[i] == 0) continue;
    ignore0 = false;
    if (i == compress) {
      out.append(i == 0 ? "::" : ":");
      ignore0 = true;
      continue;
    }
    const std::uint16_t piece = address[i];
    bool started = false;
    for (int shift = 12; shift >= 0; shift -= 4) {
      const unsigned digit = (piece >> shift) & 0xF;
      if (digit != 0 || started || shift == 0) {
        out.push_back(kHex[digit]);
        started = true;
      }
    }
    if (i != 7) out.push_back(':');
  }
}

// https://url.spec.whatwg.org/#concept-opaque-host-parser
HostResult append_opaque_host(std::string& out, std::string_view input) {
  // 1. If input contains a forbidden host code point, then return failure.
  if (ForbiddenHostByte::any_in(input)) {
    return {HostKind::kNone, ParseError::kInvalidDomainCharacter};
  }
  // 3. Return the result of running UTF-8 percent-encode on input using the C0 control set.
  append_percent_encoded<C0ControlSet>(out, input);
  return {input.empty() ? HostKind::kEmpty : HostKind::kOpaque, std::nullopt};
}

struct UidnaCloser {
  void operator()(UIDNA* idna) const { uidna_close(idna); }
};

const UIDNA* uts46() {
  // The Standard's flags: CheckBidi, CheckJoiners and Nontransitional_Processing; no STD3 rules.
  static const std::unique_ptr<UIDNA, UidnaCloser> instance = [] {
    UErrorCode status = U_ZERO_ERROR;
    UIDNA* idna =
        uidna_openUTS46(UIDNA_CHECK_BIDI | UIDNA_CHECK_CONTEXTJ | UIDNA_NONTRANSITIONAL_TO_ASCII |
                            UIDNA_NONTRANSITIONAL_TO_UNICODE,
                        &status);
    return std::unique_ptr<UIDNA, UidnaCloser>(U_SUCCESS(status) ? idna : nullptr);
  }();
  return instance.get();
}

// Errors that CheckHyphens=false and VerifyDnsLength=false do not make fatal.
constexpr std::uint32_t kIgnoredIdnaErrors =
    UIDNA_ERROR_EMPTY_LABEL | UIDNA_ERROR_LABEL_TOO_LONG | UIDNA_ERROR_DOMAIN_NAME_TOO_LONG |
    UIDNA_ERROR_LEADING_HYPHEN | UIDNA_ERROR_TRAILING_HYPHEN | UIDNA_ERROR_HYPHEN_3_4;

// UTS #46 ToASCII through ICU; nullopt on failure.
std::optional<std::string> uts46_to_ascii(std::string_view domain) {
  const UIDNA* idna = uts46();
  std::string updated;
  if (apply_idna_mapping_updates(domain, updated)) domain = updated;
  if (idna == nullptr || domain.size() > INT32_MAX / 4) return std::nullopt;
  std::string result(domain.size() * 2 + 64, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    UIDNAInfo info = UIDNA_INFO_INITIALIZER;
    const int32_t length =
        uidna_nameToASCII_UTF8(idna, domain.data(), static_cast<int32_t>(domain.size()),
                               result.data(), static_cast<int32_t>(result.size()), &info, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      result.assign(static_cast<std::size_t>(length), '\0');
      continue;
    }
    if (U_FAILURE(status) || (info.errors & ~kIgnoredIdnaErrors) != 0) return std::nullopt;
    result.resize(static_cast<std::size_t>(length));
    return result;
  }
  return std::nullopt;
}

// https://url.spec.whatwg.org/#concept-domain-to-ascii with beStrict false; appends to `out`.
std::optional<ParseError> append_domain_to_ascii(std::string& out, std::string_view domain) {
  const std::size_t start = out.size();
  // 1. If domain is an ASCII string, the result is domain, ASCII lowercased.
  if (std::all_of(domain.begin(), domain.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    append_ascii_lowercase(out, domain);
  } else {
    // 2-3. Otherwise run UTS #46 ToASCII.
    const std::optional<std::string> result = uts46_to_ascii(domain);
    if (!result) return ParseError::kIdnaError;
    out.append(*result);
  }
  // 4. The result may be neither empty nor contain a forbidden domain code point (it is ASCII).
  if (out.size() == start) return ParseError::kIdnaError;
  if (ForbiddenDomainOrNonAsciiByte::any_in(std::string_view(out).substr(start))) {
    return ParseError::kInvalidDomainCharacter;
  }
  return std::nullopt;
}

// Host parser steps 7-8 on the ASCII domain at out[start..].
HostResult finish_domain(std::string& out, std::size_t start) {
  // 7. If asciiDomain ends in a number, then return the result of IPv4 parsing asciiDomain.
  const std::string_view ascii_domain(out.data() + start, out.size() - start);
  if (ends_in_a_number(ascii_domain)) {
    const std::optional<std::uint32_t> address = parse_ipv4(ascii_domain);
    out.resize(start);
    if (!address) return {HostKind::kNone, ParseError::kInvalidIpv4Address};
    append_ipv4(out, *address);
    return {HostKind::kIpv4, std::nullopt};
  }
  // 8. Return asciiDomain.
  return {HostKind::kDomain, std::nullopt};
}

}  // namespace

// https://url.spec.whatwg.org/#concept-host-parser
HostResult append_host(std::string& out, std::string_view input, HostSyntax syntax) {
  // 1. "[...]" is an IPv6 address.
  if (!input.empty() && input.front() == '[') {
    if (input.back() != ']' || input.size() < 2) {
      return {HostKind::kNone, ParseError::kInvalidIpv6Address};
    }
    const std::optional<Ipv6Address> address = parse_ipv6(input.substr(1, input.size() - 2));
    if (!address) return {HostKind::kNone, ParseError::kInvalidIpv6Address};
    out.push_back('[');
    append_ipv6(out, *address);
    out.push_back(']');
    return {HostKind::kIpv6, std::nullopt};
  }
  // 2. If isOpaque is true, then return the result of opaque-host parsing input.
  if (syntax == HostSyntax::kOpaque) return append_opaque_host(out, input);
  // 4. Let domain be the result of running UTF-8 decode without BOM on the percent-decoding of
  // input.
  //    Most hosts are ASCII without "%", where that is input itself and only needs lowercasing
  //    (domain to ASCII step 1).
  if (!input.empty() && !ForbiddenDomainOrNonAsciiByte::any_in(input)) {
    return append_ascii_domain(out, input);
  }
  const std::size_t start = out.size();
  std::string decoded;
  std::string_view domain = input;
  if (input.find('%') != std::string_view::npos) {
    append_percent_decoded(decoded, input);
    domain = decoded;
  }
  if (!url::is_valid_utf8(domain)) return {HostKind::kNone, ParseError::kIdnaError};
  // 5-6. Let asciiDomain be the result of running domain to ASCII with domain and false.
  if (const std::optional<ParseError> error = append_domain_to_ascii(out, domain)) {
    return {HostKind::kNone, error};
  }
  return finish_domain(out, start);
}

HostResult append_ascii_domain(std::string& out, std::string_view input) {
  const std::size_t start = out.size();
  // 5. Domain to ASCII step 1: an ASCII domain is only lower-cased.
  append_ascii_lowercase(out, input);
  return finish_domain(out, start);
}

}  // namespace vorlane::url::detail
