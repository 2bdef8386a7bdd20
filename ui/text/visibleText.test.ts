import { describe, expect, it } from 'vitest';
import { withHiddenShown } from './visibleText';

describe('withHiddenShown', () => {
  it.each([
    ['plain', 'ann@example.test', 'ann@example.test'],
    ['a right-to-left override', 'moc.elpmaxe@\u202Eann', 'moc.elpmaxe@[U+202E]ann'],
    ['isolates and marks', '\u2067a\u2069\u200Fb\u061C', '[U+2067]a[U+2069][U+200F]b[U+061C]'],
    ['a zero-width space and a tag character', 'a\u200Bb\u{E0041}', 'a[U+200B]b[U+E0041]'],
    ['letters of other scripts stay', 'ünsal@örnek.test', 'ünsal@örnek.test'],
  ])('%s', (_name, text, shown) => {
    expect(withHiddenShown(text)).toBe(shown);
  });
});
