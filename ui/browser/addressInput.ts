// Classification of the text typed in the address bar: an address to open, or a search.
import { searchAddress } from './searchEngines';

const WITH_SCHEME = /^https?:\/\//i;
const HAS_SPACE = /\s/;
const LOCALHOST = /^localhost(:\d+)?(\/|$)/i;
const DOTTED = /^[^\s./]+\.\S{2,}/;
/** An IPv6 address in brackets, as a URL writes it ("[::1]:3000"). */
const BRACKETED_IPV6 = /^\[[0-9a-f:.]+\](:\d+)?(\/|$)/i;

export function looksLikeUrl(text: string): boolean {
  if (WITH_SCHEME.test(text)) return true;
  if (HAS_SPACE.test(text)) return false;
  return LOCALHOST.test(text) || DOTTED.test(text) || BRACKETED_IPV6.test(text);
}

/** Whether the address's host is this machine (localhost, 127.0.0.0/8 or [::1]). */
function isLoopback(text: string): boolean {
  let host: string;
  try {
    host = new URL(`http://${text}`).hostname;
  } catch {
    return false;
  }
  return host === 'localhost' || host.endsWith('.localhost') || host === '[::1]' || /^127\.\d+\.\d+\.\d+$/.test(host);
}

/**
 * The address to open for (already trimmed) text. A typed address gets https://, except on this
 * machine's own hosts, which get http:// as in every browser (local servers rarely speak TLS).
 */
export function urlOrSearch(text: string, engineKey: string): string {
  if (WITH_SCHEME.test(text)) return text;
  if (looksLikeUrl(text)) return `${isLoopback(text) ? 'http' : 'https'}://${text}`;
  return searchAddress(text, engineKey);
}
