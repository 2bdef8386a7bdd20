// How the settings dialog turns what the user typed or clicked into stored values.

export const LANDING_PAGE_INVALID = 'Enter a web address, such as https://example.com/.';

export type LandingPageInput = { readonly ok: true; readonly url: string } | { readonly ok: false; readonly error: string };

/**
 * Empty gives the default; an address without http:// or https:// (any letter case) gets https://.
 * What is then not an http or https address with a host is refused.
 */
export function landingPageToSave(field: string, fallback: string): LandingPageInput {
  const text = field.trim() === '' ? fallback : field.trim();
  // Another scheme ("ftp://…") would otherwise turn into a host named after it.
  if (/^[a-z][a-z0-9+.-]*:\/\//i.test(text) && !/^https?:\/\//i.test(text)) return { ok: false, error: LANDING_PAGE_INVALID };
  const url = /^https?:\/\//i.test(text) ? text : `https://${text}`;
  let parsed: URL;
  try {
    parsed = new URL(url);
  } catch {
    return { ok: false, error: LANDING_PAGE_INVALID };
  }
  // Engines differ on white space in a host (some escape it as %20): such a host is no host.
  const authority = /^https?:\/\/([^/?#]*)/i.exec(url)?.[1] ?? '';
  const web = (parsed.protocol === 'http:' || parsed.protocol === 'https:') && parsed.hostname !== '' && !/[\s%]/.test(authority);
  return web ? { ok: true, url } : { ok: false, error: LANDING_PAGE_INVALID };
}

export const flagValue = (on: boolean): string => (on ? 'true' : 'false');

/** The filter word as stored: trimmed and lower-cased. */
export const filterWordToAdd = (field: string): string => field.trim().toLowerCase();

/** The word list after a successful add: a new word joins and the list is sorted; a known word changes nothing. */
export function withFilterWord(words: readonly string[], word: string): readonly string[] {
  if (words.includes(word)) return words;
  return [...words, word].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
}
