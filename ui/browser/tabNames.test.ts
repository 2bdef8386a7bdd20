import { describe, expect, it } from 'vitest';
import { newTabId } from './tabId';
import { tabTitle } from './tabTitle';

describe('newTabId', () => {
  it('is the UUID without dashes when the page has randomUUID', () => {
    expect(newTabId()).toMatch(/^[0-9a-f]{32}$/);
    expect(newTabId()).not.toBe(newTabId());
  });

  it('falls back to the time and random digits in base 36', () => {
    const id = newTabId({ now: () => 1_700_000_000_000, random: () => 0.5 });
    expect(id).toBe((1_700_000_000_000).toString(36) + 'i');
    expect(newTabId({ now: () => 0, random: Math.random })).toMatch(/^0[0-9a-z]+$/);
  });
});

describe('tabTitle', () => {
  it.each([
    ['https://www.example.com/a', 'example.com'],
    ['https://www.www.example.com/', 'www.example.com'],
    ['http://news.test:8080/', 'news.test'],
    ['about:blank', 'about:blank'],
    ['not a url', 'not a url'],
    ['', ''],
  ])('%j is %j', (address, title) => {
    expect(tabTitle(address)).toBe(title);
  });
});
