// Classification of the text typed in the address bar: an address to open, or a search.
import { searchAddress } from './searchEngines';

const WITH_SCHEME = /^https?:\/\//i;
const HAS_SPACE = /\s/;
const LOCALHOST = /^localhost(:\d+)?(\/|$)/i;
const DOTTED = /^[^\s./]+\.\S{2,}/;

export function looksLikeUrl(text: string): boolean {
  if (WITH_SCHEME.test(text)) return true;
  if (HAS_SPACE.test(text)) return false;
  return LOCALHOST.test(text) || DOTTED.test(text);
}

/** The address to open for (already trimmed) text. */
export function urlOrSearch(text: string, engineKey: string): string {
  if (WITH_SCHEME.test(text)) return text;
  if (looksLikeUrl(text)) return `https://${text}`;
  return searchAddress(text, engineKey);
}
