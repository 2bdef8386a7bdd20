import { describe, expect, it } from 'vitest';
import { insertToken } from './composeText';

describe('emote insertion', () => {
  it.each([
    ['at the end without a selection', 'hi ', null, { text: 'hi :fire:', caret: 9 }],
    ['at the caret', 'ab', { start: 1, end: 1 }, { text: 'a:fire:b', caret: 7 }],
    ['over the selected range', 'a-x-b', { start: 1, end: 4 }, { text: 'a:fire:b', caret: 7 }],
    ['cut to 2000 units', 'x'.repeat(1999), null, { text: `${'x'.repeat(1999)}:`, caret: 2000 }],
  ])('%s', (_name, text, selection, expected) => {
    expect(insertToken(text, ':fire:', selection)).toEqual(expected);
  });
});
