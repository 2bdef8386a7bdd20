import { KEY_ORDERS, isWordChar, keyPieces, textKey, type KeyOrder, type KeyPiece } from '../../text/textKeys';

// Filter words match on the normalised text (either key of it), so invisible characters, full-width
// or accented letters and look-alikes do not get a word past the filter. A word is found literally in
// the key (it never becomes a pattern); what is masked is the original text that made the match.

interface KeyedText {
  pieces: KeyPiece[];
  key: string;
  /** Key offset where a piece with a non-empty key starts, to that piece's index. */
  startAt: Map<number, number>;
  /** Key offset where a piece with a non-empty key ends, to that piece's index. */
  endAt: Map<number, number>;
}

function keyed(text: string, order: KeyOrder): KeyedText {
  const pieces = keyPieces(text, order);
  const startAt = new Map<number, number>();
  const endAt = new Map<number, number>();
  let key = '';
  pieces.forEach((piece, i) => {
    if (piece.key === '') return;
    startAt.set(key.length, i);
    key += piece.key;
    endAt.set(key.length, i);
  });
  return { pieces, key, startAt, endAt };
}

// Word boundaries as \b draws them, on the characters as written: between a word character of the
// normalised text and one that is not, or the text's end. Removed characters do not count.
function isWordAt(text: string, pieces: KeyPiece[], i: number): boolean {
  const piece = pieces[i];
  return piece !== undefined && isWordChar(text.slice(piece.start, piece.end));
}

function neighbour(pieces: KeyPiece[], from: number, step: 1 | -1): number {
  let i = from + step;
  while (i >= 0 && i < pieces.length && (pieces[i] as KeyPiece).key === '') i += step;
  return i;
}

function maskOne(text: string, { pieces, key, startAt, endAt }: KeyedText, wordKey: string): string {
  const ranges: Array<[number, number]> = [];
  for (let at = key.indexOf(wordKey); at >= 0; ) {
    const first = startAt.get(at);
    const last = endAt.get(at + wordKey.length);
    const matched =
      first !== undefined &&
      last !== undefined &&
      isWordAt(text, pieces, neighbour(pieces, first, -1)) !== isWordAt(text, pieces, first) &&
      isWordAt(text, pieces, last) !== isWordAt(text, pieces, neighbour(pieces, last, 1));
    if (!matched) {
      at = key.indexOf(wordKey, at + 1);
      continue;
    }
    // Marks and invisible characters right after the word go with it.
    let end = last;
    while (end + 1 < pieces.length && (pieces[end + 1] as KeyPiece).key === '') end += 1;
    ranges.push([(pieces[first] as KeyPiece).start, (pieces[end] as KeyPiece).end]);
    at = key.indexOf(wordKey, at + wordKey.length);
  }
  if (ranges.length === 0) return text;
  let out = '';
  let position = 0;
  for (const [start, end] of ranges) {
    out += text.slice(position, start) + '*'.repeat(end - start);
    position = end;
  }
  return out + text.slice(position);
}

/** Each filter list's word keys, made once per list rather than once per message. */
const wordKeys = new WeakMap<readonly string[], readonly string[]>();

function keysOfWords(words: readonly string[]): readonly string[] {
  let found = wordKeys.get(words);
  if (found === undefined) {
    found = words.map((word) => textKey(word));
    wordKeys.set(words, found);
  }
  return found;
}

/** Masks whole-word occurrences of each filter word, in list order, with one "*" per UTF-16 unit. */
export function maskFilterWords(text: string, words: readonly string[]): string {
  let masked = text;
  // The keys of the text as masked so far, made again only after a word masked something. A key's
  // pieces, which locate a match in the text, are made only once a word is found in that key.
  const keys = new Map<KeyOrder, string>();
  const pieces = new Map<KeyOrder, KeyedText>();
  for (const wordKey of keysOfWords(words)) {
    if (wordKey === '') continue;
    for (const order of KEY_ORDERS) {
      let key = keys.get(order);
      if (key === undefined) {
        key = textKey(masked, order);
        keys.set(order, key);
      }
      if (!key.includes(wordKey)) continue;
      const current = pieces.get(order) ?? keyed(masked, order);
      const next = maskOne(masked, current, wordKey);
      if (next === masked) {
        pieces.set(order, current);
      } else {
        masked = next;
        keys.clear();
        pieces.clear();
      }
    }
  }
  return masked;
}
