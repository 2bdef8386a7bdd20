import { describe, expect, it } from 'vitest';
import { filterWordToAdd, flagValue, landingPageToSave, withFilterWord } from './settingValues';

const FALLBACK = 'https://home.example/';

describe('landingPageToSave', () => {
  it.each([
    ['', FALLBACK],
    ['   ', FALLBACK],
    ['example.com', 'https://example.com'],
    ['  example.com/start  ', 'https://example.com/start'],
    ['HTTP://EXAMPLE.COM/', 'HTTP://EXAMPLE.COM/'],
    ['https://example.com/', 'https://example.com/'],
    ['Https://example.com/', 'Https://example.com/'],
    ['ftp://example.com/', 'https://ftp://example.com/'],
  ])('%j is saved as %j', (field, saved) => {
    expect(landingPageToSave(field, FALLBACK)).toBe(saved);
  });
});

describe('filter words', () => {
  it.each([
    ['  Spoiler ', 'spoiler'],
    ['ÄRGER', 'ärger'],
  ])('%j is added as %j', (field, word) => {
    expect(filterWordToAdd(field)).toBe(word);
  });

  it.each([
    [['b', 'd'], 'c', ['b', 'c', 'd']],
    [['Z', 'a'], 'b', ['Z', 'a', 'b']],
    [['zeta', 'alpha'], 'alpha', ['zeta', 'alpha']],
  ])('%j plus %j gives %j', (words, word, want) => {
    expect(withFilterWord(words, word)).toEqual(want);
  });
});

it.each([
  [true, 'true'],
  [false, 'false'],
])('check box %s is stored as %j', (on, value) => {
  expect(flagValue(on)).toBe(value);
});
