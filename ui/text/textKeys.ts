// Normalised text: the keys in which the word filter and hashtags compare what users write, the
// same keys the backend compares for the moderation hold, names and trending (private.fold_keys),
// computed from the same generated data.
import { FOLD_CAPITALS_MAP, FOLD_MAP, REMOVED_RANGES, WORD_CHAR_SOURCE } from './textFoldData';

/** Case folding before the confusables prototype, or the prototype first (capital look-alikes). */
export type KeyOrder = 'folded' | 'capitals';
export const KEY_ORDERS: readonly KeyOrder[] = ['folded', 'capitals'];

const FOLDED: ReadonlyMap<number, string> = new Map(FOLD_MAP);
const CAPITALS: ReadonlyMap<number, string> = new Map(FOLD_CAPITALS_MAP);

const HANGUL_FIRST = 0xac00;
const HANGUL_LAST = 0xd7a3;
const WORD_CHAR = new RegExp(`^${WORD_CHAR_SOURCE}$`, 'u');

function isRemoved(cp: number): boolean {
  let lo = 0;
  let hi = REMOVED_RANGES.length - 1;
  while (lo <= hi) {
    const mid = (lo + hi) >> 1;
    const [first, last] = REMOVED_RANGES[mid] as readonly [number, number];
    if (cp < first) hi = mid - 1;
    else if (cp > last) lo = mid + 1;
    else return true;
  }
  return false;
}

function keyOfAtom(cp: number, order: KeyOrder): string {
  return (order === 'capitals' ? CAPITALS.get(cp) : undefined) ?? FOLDED.get(cp) ?? String.fromCodePoint(cp);
}

// A Hangul syllable is keyed as its jamo (the algorithmic NFD, the same in every Unicode version).
function keyOfAnyCodePoint(cp: number, order: KeyOrder): string {
  if (isRemoved(cp)) return '';
  if (cp < HANGUL_FIRST || cp > HANGUL_LAST) return keyOfAtom(cp, order);
  const s = cp - HANGUL_FIRST;
  const jamo = [0x1100 + Math.floor(s / 588), 0x1161 + Math.floor((s % 588) / 28)];
  if (s % 28 !== 0) jamo.push(0x11a7 + (s % 28));
  return jamo.map((j) => keyOfAtom(j, order)).join('');
}

// Most of what people write is ASCII: its keys are looked up, not searched for.
const ASCII_KEYS: Readonly<Record<KeyOrder, readonly string[]>> = {
  folded: Array.from({ length: 0x80 }, (_, cp) => keyOfAnyCodePoint(cp, 'folded')),
  capitals: Array.from({ length: 0x80 }, (_, cp) => keyOfAnyCodePoint(cp, 'capitals')),
};

function keyOfCodePoint(cp: number, order: KeyOrder): string {
  return cp < 0x80 ? (ASCII_KEYS[order][cp] as string) : keyOfAnyCodePoint(cp, order);
}

/** One code point of a text, at UTF-16 offsets start..end, and the part of the key it became. */
export interface KeyPiece {
  start: number;
  end: number;
  key: string;
}

export function keyPieces(text: string, order: KeyOrder): KeyPiece[] {
  const pieces: KeyPiece[] = [];
  for (let start = 0; start < text.length; ) {
    const cp = text.codePointAt(start) as number;
    const end = start + (cp > 0xffff ? 2 : 1);
    pieces.push({ start, end, key: keyOfCodePoint(cp, order) });
    start = end;
  }
  return pieces;
}

export function textKey(text: string, order: KeyOrder = 'folded'): string {
  let key = '';
  for (const ch of text) key += keyOfCodePoint(ch.codePointAt(0) as number, order);
  return key;
}

/** Both keys of a text; a rule matches where either matches. */
export function textKeys(text: string): [folded: string, capitals: string] {
  return [textKey(text, 'folded'), textKey(text, 'capitals')];
}

/** Whether a character counts as a word character of the normalised text (bounds filter words). */
export function isWordChar(ch: string): boolean {
  return WORD_CHAR.test(ch);
}
