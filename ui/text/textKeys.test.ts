import { readFileSync } from 'node:fs';
import { describe, expect, it } from 'vitest';
import { findHashtags } from './hashtags';
import { nameTextError } from './nameText';
import { textKey, textKeys } from './textKeys';

// The case table the backend's tests read too (backend/tests/sql/text_keys_test.sql).
interface Cases {
  same: Array<[string, string, string]>;
  different: Array<[string, string, string]>;
  hashtags: Array<[string, string, string[]]>;
  names: Array<[string, string, string | null]>;
}
const cases = JSON.parse(
  readFileSync(new URL('../../tests/text/normalised_text_cases.json', import.meta.url), 'utf8'),
) as Cases;

const shareKey = (a: string, b: string) => textKeys(a).some((k) => textKeys(b).includes(k));

describe('normalised text keys (shared cases)', () => {
  it.each(cases.same)('%s: the texts share a key', (_name, a, b) => expect(shareKey(a, b)).toBe(true));
  it.each(cases.different)('%s: the texts share no key', (_name, a, b) => expect(shareKey(a, b)).toBe(false));
  it.each(cases.hashtags)('%s', (_name, text, tags) => expect(findHashtags(text).map((h) => h.tag)).toEqual(tags));
  it.each(cases.names)('name %s', (_name, name, error) => expect(nameTextError(name)).toBe(error));
});

describe('textKey', () => {
  it.each(cases.same)('%s: a key is its own key under both orders', (_name, a) => {
    const key = textKey(a);
    expect(textKeys(key)).toEqual([key, key]);
  });

  it('keys a text as the keys of its parts, also across surrogate pairs', () => {
    const parts = ['Ｂａｄ', '\u{1D430}\u{1D428}', '한', 'ß'];
    expect(textKey(parts.join(''))).toBe(parts.map((p) => textKey(p)).join(''));
  });
});
