// application/x-www-form-urlencoded
// (https://url.spec.whatwg.org/#application/x-www-form-urlencoded)
#include "platform/url/percent_encoding.h"
#include "platform/url/url.h"

namespace vorlane::url {

void append_form_urlencoded_decoded(std::string& out, std::string_view bytes) {
  // "+" becomes a space and each "%" with two hexadecimal digits its byte, in one pass.
  const std::size_t start = out.size();
  unsigned char high_bits = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '+') {
      c = ' ';
    } else if (c == '%' && i + 2 < bytes.size()) {
      const int high = detail::hex_value(static_cast<unsigned char>(bytes[i + 1]));
      const int low = detail::hex_value(static_cast<unsigned char>(bytes[i + 2]));
      if (high >= 0 && low >= 0) {
        c = static_cast<unsigned char>(high * 16 + low);
        i += 2;
      }
    }
    high_bits |= c;
    out.push_back(static_cast<char>(c));
  }
  // UTF-8 decode without BOM, with replacement: only bytes above 0x7F can be invalid.
  if (high_bits >= 0x80 && !is_valid_utf8(std::string_view(out).substr(start))) {
    const std::string decoded = utf8_decode_lossy(std::string_view(out).substr(start));
    out.replace(start, std::string::npos, decoded);
  }
}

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
      NameValue& pair = output.emplace_back();
      append_form_urlencoded_decoded(pair.first, name);
      append_form_urlencoded_decoded(pair.second, value);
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
    detail::append_percent_encoded<detail::FormUrlencodedSet>(output, name,
                                                              detail::SpaceAsPlus::kYes);
    output.push_back('=');
    detail::append_percent_encoded<detail::FormUrlencodedSet>(output, value,
                                                              detail::SpaceAsPlus::kYes);
  }
  return output;
}

}  // namespace vorlane::url
