// application/x-www-form-urlencoded
// (https://url.spec.whatwg.org/#application/x-www-form-urlencoded)
#include "platform/url/percent_encoding.h"
#include "platform/url/url.h"

namespace vorlane::url {
namespace {

// Replaces "+" with a space, percent-decodes, and UTF-8 decodes without BOM (with replacement).
std::string decode_form_component(std::string_view bytes) {
  std::string with_spaces(bytes);
  for (char& c : with_spaces) {
    if (c == '+') c = ' ';
  }
  return utf8_decode_lossy(percent_decode(with_spaces));
}

}  // namespace

// https://url.spec.whatwg.org/#concept-urlencoded-parser
std::vector<NameValue> form_urlencoded_parse(std::string_view input) {
  std::vector<NameValue> output;
  // 1. Let sequences be the result of splitting input on 0x26 (&).
  while (true) {
    const std::size_t amp = input.find('&');
    const std::string_view sequence = input.substr(0, amp);
    // 3.1. If bytes is the empty byte sequence, then continue.
    if (!sequence.empty()) {
      // 3.2-3.3. Split at the first "=", if any; otherwise the value is empty.
      const std::size_t equals = sequence.find('=');
      const std::string_view name = sequence.substr(0, equals);
      const std::string_view value =
          equals == std::string_view::npos ? std::string_view() : sequence.substr(equals + 1);
      // 3.4-3.6. Decode both and append them.
      output.emplace_back(decode_form_component(name), decode_form_component(value));
    }
    if (amp == std::string_view::npos) break;
    input.remove_prefix(amp + 1);
  }
  return output;
}

// https://url.spec.whatwg.org/#concept-urlencoded-serializer
std::string form_urlencoded_serialize(const std::vector<NameValue>& pairs) {
  std::string output;
  for (const auto& [name, value] : pairs) {
    // 3.3. If output is not the empty string, then append U+0026 (&) to output.
    if (!output.empty()) output.push_back('&');
    // 3.1-3.2, 3.4-3.6. name "=" value, both encoded with the form-urlencoded set, space as "+".
    detail::append_percent_encoded(output, name, detail::kFormUrlencodedSet,
                                   detail::SpaceAsPlus::kYes);
    output.push_back('=');
    detail::append_percent_encoded(output, value, detail::kFormUrlencodedSet,
                                   detail::SpaceAsPlus::kYes);
  }
  return output;
}

}  // namespace vorlane::url
