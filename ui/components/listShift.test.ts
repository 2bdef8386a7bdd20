import { describe, expect, it } from 'vitest';
import { listShift, shiftedFilter } from './listShift';

describe('list shift', () => {
  it.each([
    ['the same list', 'abc', 'abc', { dropped: 0, kept: 3 }],
    ['items added at the end', 'abc', 'abcde', { dropped: 0, kept: 3 }],
    ['the oldest gone and one added', 'abcd', 'bcde', { dropped: 1, kept: 3 }],
    ['the oldest gone, none added', 'abcd', 'cd', { dropped: 2, kept: 2 }],
    ['everything gone', 'abc', '', { dropped: 3, kept: 0 }],
    ['a list that started empty', '', 'ab', { dropped: 0, kept: 0 }],
    ['nothing kept: all new', 'abc', 'xyz', { dropped: 3, kept: 0 }],
    ['an item put in between', 'abcd', 'abxcd', null],
    ['an item gone from the middle', 'abcd', 'abd', null],
    ['the order changed', 'abcd', 'acbd', null],
    ['the last items gone', 'abcd', 'ab', null],
  ])('%s', (_name, last, next, shift) => {
    expect(listShift([...last], [...next])).toEqual(shift);
  });
});

describe('shifted filter', () => {
  const vowel = (c: string) => 'aeiou'.includes(c);
  it.each([
    ['new items at the end', 'abcde', 'abcdefghi'],
    ['kept items gone from the start', 'abcde', 'cdefo'],
    ['nothing shown changes', 'abcde', 'bcde'],
    ['a list changed in the middle', 'abcde', 'abxde'],
    ['everything new', 'abc', 'uvw'],
  ])('gives what filtering afresh gives: %s', (_name, last, next) => {
    const lastKept = [...last].filter(vowel);
    expect(shiftedFilter([...last], lastKept, [...next], vowel)).toEqual([...next].filter(vowel));
  });

  it('keeps the last result when nothing it shows changed', () => {
    const last = [...'abcde'];
    const lastKept = last.filter(vowel);
    expect(shiftedFilter(last, lastKept, last, vowel)).toBe(lastKept);
    expect(shiftedFilter(last, lastKept, [...'abcdef'], vowel)).toBe(lastKept);
  });
});
