// How the settings dialog turns what the user typed or clicked into stored values.

/** Empty gives the default; an address without http:// or https:// (any letter case) gets https://. */
export function landingPageToSave(field: string, fallback: string): string {
  const text = field.trim() === '' ? fallback : field.trim();
  return /^https?:\/\//i.test(text) ? text : `https://${text}`;
}

export const flagValue = (on: boolean): string => (on ? 'true' : 'false');

/** The filter word as stored: trimmed and lower-cased. */
export const filterWordToAdd = (field: string): string => field.trim().toLowerCase();

/** The word list after a successful add: a new word joins and the list is sorted; a known word changes nothing. */
export function withFilterWord(words: readonly string[], word: string): readonly string[] {
  if (words.includes(word)) return words;
  return [...words, word].sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
}
