import { describe, expect, it } from 'vitest';
import { filterWordToAdd, flagValue, LANDING_PAGE_INVALID, landingPageToSave, withFilterWord } from './settingValues';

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
    ['localhost:8080/home', 'https://localhost:8080/home'],
  ])('%j is saved as %j', (field, saved) => {
    expect(landingPageToSave(field, FALLBACK)).toEqual({ ok: true, url: saved });
  });

  it.each([
    ['text with spaces', 'not a url'],
    ['another scheme behind https://', 'ftp://example.com/'],
    ['a scheme without a host', 'https://'],
    ['a bad port', 'example.com:99999'],
    ['a space in the host', 'https://exa mple.com/'],
  ])('%s (%j) is refused', (_name, field) => {
    expect(landingPageToSave(field, FALLBACK)).toEqual({ ok: false, error: LANDING_PAGE_INVALID });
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
