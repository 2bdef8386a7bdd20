// Filter words are the user's own text: every character is escaped before it becomes a pattern.
const REGEX_SPECIAL = /[.*+?^${}()|[\]\\\/-]/g;

export function escapeRegExp(text: string): string {
  return text.replace(REGEX_SPECIAL, '\\$&');
}

/** Masks whole-word, case-insensitive occurrences of each filter word with one "*" per UTF-16 unit. */
export function maskFilterWords(text: string, words: readonly string[]): string {
  let masked = text;
  for (const word of words) {
    if (word === '') continue;
    const pattern = new RegExp(`\\b${escapeRegExp(word)}\\b`, 'gi');
    masked = masked.replace(pattern, (match) => '*'.repeat(match.length));
  }
  return masked;
}
