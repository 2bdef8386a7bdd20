import { describe, expect, it } from 'vitest';
import { DAY_MS, avatarCheck, nameChangeDaysLeft, nameLengthError, nameRuleError, parseCooldownDays } from './accountRules';

describe('nameLengthError', () => {
  it.each([
    ['  ab  ', null],
    ['a', 'Must be at least 2 characters.'],
    ['   ', 'Must be at least 2 characters.'],
    ['x'.repeat(32), null],
    ['x'.repeat(33), 'Must be at most 32 characters.'],
    ['😀', null], // two UTF-16 code units
  ])('%j', (name, error) => expect(nameLengthError(name)).toBe(error));
});

describe('nameRuleError', () => {
  it.each([
    ['  Ann Lee ', null],
    ['a', 'Must be at least 2 characters.'],
    ['\u202E', 'Must be at least 2 characters.'],
    ['\u202Eevil', "Names can't contain invisible or control characters."],
    ['  \u2800\u2800  ', "Names can't contain invisible or control characters."],
  ])('%j', (name, error) => expect(nameRuleError(name)).toBe(error));
});

describe('parseCooldownDays', () => {
  it.each([
    [undefined, 30],
    [null, 30],
    ['abc', 30],
    ['', 30],
    ['Infinity', 30],
    ['0', 0],
    ['7', 7],
    [14, 14],
  ])('%j gives %d', (value, days) => expect(parseCooldownDays(value)).toBe(days));
});

describe('nameChangeDaysLeft', () => {
  const now = Date.parse('2026-03-01T12:00:00Z');
  const ago = (ms: number) => new Date(now - ms).toISOString();
  it.each([
    ['never changed', null, 30, 0],
    ['29 days 1 hour ago, 30-day cooldown', ago(29 * DAY_MS + 3_600_000), 30, 1],
    ['1 ms left counts as a day', ago(30 * DAY_MS - 1), 30, 1],
    ['exactly at the end', ago(30 * DAY_MS), 30, 0],
    ['no cooldown', ago(1000), 0, 0],
    ['just now, 30-day cooldown', ago(0), 30, 30],
  ])('%s', (_name, last, days, left) => expect(nameChangeDaysLeft(last, days, now)).toBe(left));
});

describe('avatarCheck', () => {
  it.each([
    ['image/png', 2_097_152, { ext: 'png' }],
    ['image/jpeg', 10, { ext: 'jpg' }],
    ['image/webp', 10, { ext: 'webp' }],
    ['image/png', 2_097_153, { error: 'Image must be 2 MB or smaller.' }],
    ['image/gif', 10, { error: 'Please choose a PNG, JPG, or WebP image.' }],
    ['', 10, { error: 'Please choose a PNG, JPG, or WebP image.' }],
  ])('%s of %d bytes', (type, size, result) => expect(avatarCheck(type, size)).toEqual(result));
});
