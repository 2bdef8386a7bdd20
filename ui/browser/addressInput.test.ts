import { describe, expect, it } from 'vitest';
import { looksLikeUrl, urlOrSearch } from './addressInput';
import { readSearchEngine, searchAddress, writeSearchEngine } from './searchEngines';

describe('urlOrSearch', () => {
  const g = 'https://www.google.com/search?q=';
  it.each([
    ['http://a.test/x', 'http://a.test/x'],
    ['HTTPS://A.TEST/', 'HTTPS://A.TEST/'],
    ['Http://x', 'Http://x'],
    ['localhost:8080/path', 'http://localhost:8080/path'],
    ['localhost', 'http://localhost'],
    ['LOCALHOST/', 'http://LOCALHOST/'],
    ['localhost:5173', 'http://localhost:5173'],
    ['127.0.0.1:8080', 'http://127.0.0.1:8080'],
    ['127.8.9.10/x', 'http://127.8.9.10/x'],
    ['[::1]:3000', 'http://[::1]:3000'],
    ['[::1]', 'http://[::1]'],
    ['app.localhost:3000', 'http://app.localhost:3000'],
    ['[2001:db8::1]:443/x', 'https://[2001:db8::1]:443/x'],
    ['128.0.0.1:8080', 'https://128.0.0.1:8080'],
    ['localhost.example.com', 'https://localhost.example.com'],
    ['localhostfoo', `${g}localhostfoo`],
    ['localhost:80x', `${g}localhost%3A80x`],
    ['example.com', 'https://example.com'],
    ['example.co/a?b=c', 'https://example.co/a?b=c'],
    ['example.c', `${g}example.c`],
    ['.example.com', `${g}.example.com`],
    ['/etc/passwd', `${g}%2Fetc%2Fpasswd`],
    ['two words.com', `${g}two%20words.com`],
    ['hello', `${g}hello`],
    ['a&b #c+d', `${g}a%26b%20%23c%2Bd`],
    ["it's (ok)!~*", `${g}it's%20(ok)!~*`],
    ['ünï', `${g}%C3%BCn%C3%AF`],
    ['a\uD800b 😀', `${g}a%EF%BF%BDb%20%F0%9F%98%80`],
  ])('%j opens %j', (text, expected) => {
    expect(urlOrSearch(text, 'google')).toBe(expected);
  });

  it('agrees with looksLikeUrl on the address-like cases', () => {
    expect(looksLikeUrl('http://x y')).toBe(true);
    expect(looksLikeUrl('a.b c')).toBe(false);
  });
});

describe('search addresses', () => {
  it.each([
    ['google', 'https://www.google.com/search?q=a%20b'],
    ['bing', 'https://www.bing.com/search?q=a%20b'],
    ['yahoo', 'https://search.yahoo.com/search?p=a%20b'],
    ['duckduckgo', 'https://duckduckgo.com/?q=a%20b'],
    ['altavista', 'https://www.google.com/search?q=a%20b'],
  ])('%s', (engine, expected) => {
    expect(searchAddress('a b', engine)).toBe(expected);
  });

  it('keeps an unknown stored key as the choice and falls back when storage fails', () => {
    const store = new Map<string, string>();
    const storage = { getItem: (k: string) => store.get(k) ?? null, setItem: (k: string, v: string) => void store.set(k, v) };
    expect(readSearchEngine(storage)).toBe('google');
    writeSearchEngine(storage, 'altavista');
    expect(readSearchEngine(storage)).toBe('altavista');
    const broken = {
      getItem: () => {
        throw new Error('denied');
      },
      setItem: () => {
        throw new Error('denied');
      },
    };
    expect(readSearchEngine(broken)).toBe('google');
    expect(() => writeSearchEngine(broken, 'bing')).not.toThrow();
  });
});
