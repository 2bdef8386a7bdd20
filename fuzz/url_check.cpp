/*
 * Runs the URL fuzzer's checks on one input: room derivation, agreement between url::parse and the
 * state machine, stability of each parsed URL under re-parsing, and a form-urlencoded round trip.
 * check_url_input splits the data at the first NUL into an address and a base, and passes each URL
 * that parses to check_parsed_url. The first problem found ends the run.
 */
#include "fuzz/url_check.h"

#include <string>

#include "fuzz/room_check.h"
#include "platform/url/state_machine.h"

namespace vorlane::fuzz {
namespace {

// Angle brackets show where each value starts and ends, so empty parts and surrounding white space
// stay visible in messages.
std::string quoted(std::string_view s) {
  return "<" + std::string(s) + ">";
}

// Reassembles the serialisation from the getters; any gap or overlap in the offsets shows here.
std::string reassemble(const url::Url& url) {
  std::string out(url.protocol());
  // A URL with a host gets "//" and its credentials: the colon appears only with a password, and
  // "@" when either part is present.
  if (url.host_kind() != url::HostKind::kNone) {
    out.append("//");
    if (!url.username().empty() || !url.password().empty()) {
      out.append(url.username());
      if (!url.password().empty()) out.append(":").append(url.password());
      out.append("@");
    }
    out.append(url.host());
  } else if (!url.has_opaque_path() && url.pathname().starts_with("//")) {
    out.append("/.");
  }
  out.append(url.pathname());
  if (url.query()) out.append("?").append(*url.query());
  if (url.fragment()) out.append("#").append(*url.fragment());
  return out;
}

// Every component of a parse result, or its failure, in one text.
std::string describe_result(const url::ParseResult& result) {
  const url::Url* url = std::get_if<url::Url>(&result);
  if (url == nullptr)
    return "failure: " + std::string(url::describe(std::get<url::ParseError>(result)));
  // Comparing two of these texts compares every getter at once; any difference in a component,
  // port number, host kind or flag makes them unequal.
  std::string out = quoted(url->href());
  for (const std::string_view part :
       {url->protocol(), url->username(), url->password(), url->host(), url->hostname(),
        url->port(), url->pathname(), url->search(), url->hash()}) {
    out += " " + quoted(part);
  }
  out += " port " + (url->port_number() ? std::to_string(*url->port_number()) : "null");
  out += " host kind " + std::to_string(static_cast<int>(url->host_kind()));
  out += url->is_special() ? " special" : "";
  out += url->has_opaque_path() ? " opaque path" : "";
  out += url->query() ? " query " + quoted(*url->query()) : "";
  out += url->fragment() ? " fragment " + quoted(*url->fragment()) : "";
  return out;
}

// The parser's shortcut for the common shape of an address gives what its state machine gives.
std::optional<std::string> check_same_as_state_machine(std::string_view input,
                                                       const url::Url* base) {
  const std::string parsed = describe_result(url::parse(input, base));
  const std::string by_states = describe_result(url::detail::parse_with_state_machine(input, base));
  if (parsed == by_states) return std::nullopt;
  return quoted(input) + " parses to " + parsed + " but the state machine gives " + by_states;
}

// Form-urlencoded parsing of a serialisation gives back the same pairs.
std::optional<std::string> check_form_urlencoded(std::string_view data) {
  const std::vector<url::NameValue> pairs = url::form_urlencoded_parse(data);
  const std::string serialized = url::form_urlencoded_serialize(pairs);
  // The first parse turns arbitrary bytes into pairs; only the second, from their serialisation,
  // must give those same pairs back.
  if (url::form_urlencoded_parse(serialized) != pairs) {
    return "form-urlencoded round trip changed the pairs of " + quoted(serialized);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> check_parsed_url(const url::Url& url) {
  const std::string& href = url.href();
  // Parsing the serialisation gives the same URL.
  const url::ParseResult again = url::parse(href);
  const url::Url* reparsed = std::get_if<url::Url>(&again);
  if (reparsed == nullptr) {
    return "href " + quoted(href) +
           " does not parse: " + std::string(url::describe(std::get<url::ParseError>(again)));
  }
  if (reparsed->href() != href) {
    return "href " + quoted(href) + " parses to " + quoted(reparsed->href());
  }
  // The components are consecutive slices of the serialisation.
  if (reassemble(url) != href) {
    return "components of " + quoted(href) + " reassemble to " + quoted(reassemble(url));
  }
  // Equal hrefs could still come with a different host kind or port number, so these are compared
  // directly.
  if (reparsed->host() != url.host() || reparsed->pathname() != url.pathname() ||
      reparsed->host_kind() != url.host_kind() || reparsed->port_number() != url.port_number()) {
    return "components of " + quoted(href) + " change when it is parsed again";
  }
  // port is the text form: an empty port must come with no port_number, and a number must come
  // with a non-empty port.
  if (url.port_number().has_value() != !url.port().empty()) {
    return "port and port_number of " + quoted(href) + " disagree";
  }
  if (url.origin().empty()) return "origin of " + quoted(href) + " is empty";
  return std::nullopt;
}

std::optional<std::string> check_url_input(std::string_view data) {
  if (auto problem = check_room_for_url(data)) return problem;
  // The bytes before the first NUL are the address; with no NUL, substr with npos takes the whole
  // data.
  const std::size_t nul = data.find('\0');
  const std::string_view input = data.substr(0, nul);
  if (auto problem = check_same_as_state_machine(input, nullptr)) return problem;
  const std::optional<url::Url> alone = url::parse_url(input);
  if (alone) {
    if (auto problem = check_parsed_url(*alone)) return problem;
  }
  // The base is everything after the NUL; a base that fails to parse skips all the checks made
  // relative to it.
  if (nul != std::string_view::npos) {
    const std::optional<url::Url> base = url::parse_url(data.substr(nul + 1));
    if (base) {
      if (auto problem = check_parsed_url(*base)) return problem;
      if (auto problem = check_same_as_state_machine(input, &*base)) return problem;
      const std::optional<url::Url> relative = url::parse_url(input, &*base);
      if (relative) {
        if (auto problem = check_parsed_url(*relative)) return problem;
      }
    }
  }
  return check_form_urlencoded(input);
}

}  // namespace vorlane::fuzz
