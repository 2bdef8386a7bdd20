/*
 * Builds the HTML page shown instead of a page that failed to load. The page has a fixed style
 * block, the address, a sentence chosen from the load error (both escaped), and a Reload button
 * that reloads the tab's location. load_error_reason maps each error kind to a sentence, and
 * load_error_page assembles the page in one string.
 */
#include "commands/load_error_page.h"

#include "platform/url/url.h"

namespace vorlane::commands {

namespace {

// Text escaped for HTML element content and attribute values; text that is not UTF-8 is shown
// with its bad bytes replaced.
std::string escaped(std::string_view text) {
  // Decoding comes first so the escape loop works on valid UTF-8. Multi-byte sequences never
  // contain the five escaped ASCII bytes, so they pass through byte by byte.
  std::string valid = url::utf8_decode_lossy(text);
  std::string out;
  // The reserve covers the unescaped size; each escape adds up to five bytes, and the string grows
  // as needed.
  out.reserve(valid.size());
  for (char c : valid) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      // The single quote is escaped too, so the text can also stand in single-quoted attributes.
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The page's own look: readable in light and dark, with nothing fetched from anywhere.
constexpr std::string_view kStyle =
    ":root{color-scheme:light dark;font-family:system-ui,sans-serif}"
    "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center}"
    "main{max-width:36em;padding:2em;text-align:center}"
    "h1{font-size:1.4em;margin:0 0 .6em}"
    ".address{font-family:monospace;word-break:break-all;opacity:.75;margin:0 0 1em}"
    "button{font:inherit;padding:.45em 1.4em;border-radius:6px;cursor:pointer}";

}  // namespace

std::string_view load_error_reason(shell::LoadError error) {
  using shell::LoadError;
  switch (error) {
    case LoadError::kHostNotFound:
      return "The address of the site could not be found. Check that it is spelt right and that "
             "this "
             "computer is connected to the internet.";
    case LoadError::kConnectionRefused:
      return "The site refused the connection. It may be down, or the address may name the wrong "
             "port.";
    case LoadError::kNetworkUnreachable:
      return "The site cannot be reached from this network. Check that this computer is "
             "connected to the internet.";
    case LoadError::kTimedOut:
      return "The site took too long to answer.";
    case LoadError::kConnectionLost:
      return "The connection to the site was closed before the page arrived.";
    case LoadError::kInsecure:
      return "A secure connection to the site could not be made: its certificate is not valid "
             "or not trusted.";
    case LoadError::kProxy:
      return "The proxy server refused the connection or could not reach the site.";
    // kOther, and any value outside the listed cases, falls through to the generic sentence after
    // the switch.
    case LoadError::kOther:
      break;
  }
  return "The page could not be loaded.";
}

std::string load_error_page(std::string_view url, shell::LoadError error) {
  std::string page =
      "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<title>This page could not be opened</title><style>";
  page += kStyle;
  page += "</style></head><body><main><h1>This page could not be opened</h1><p class=\"address\">";
  page += escaped(url);
  page += "</p><p class=\"reason\">";
  // The reason is fixed text, but it goes through the same escaping as the address.
  page += escaped(load_error_reason(error));
  page +=
      "</p><button type=\"button\" onclick=\"location.reload()\">Reload</button></main>"
      "</body></html>";
  return page;
}

}  // namespace vorlane::commands
