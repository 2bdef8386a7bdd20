import { describe, expect, it } from 'vitest';
import {
  BOOKMARKS_KEY,
  bookmarkKey,
  bookmarkLabel,
  deleteBookmark,
  importBookmarkLinks,
  importNote,
  linksFromAnchors,
  newBookmarkId,
  parseBookmarksHtml,
  readBookmarks,
  renameBookmark,
  type Bookmark,
  type BookmarkStorage,
} from './bookmarkStore';

function memoryStorage(initial?: string): BookmarkStorage & { text: () => string | null; writes: number } {
  let value: string | null = initial ?? null;
  const s = {
    writes: 0,
    getItem: (key: string) => (key === BOOKMARKS_KEY ? value : null),
    setItem: (key: string, v: string) => {
      if (key === BOOKMARKS_KEY) {
        value = v;
        s.writes += 1;
      }
    },
    text: () => value,
  };
  return s;
}

const mark = (id: string, url: string, title = id): Bookmark => ({ id, title, url, addedAt: 1 });

describe('bookmarkKey: one bookmark per page', () => {
  it.each([
    ['https://Example.COM/a', 'https://example.com/a'],
    ['https://example.com/a#top', 'https://example.com/a'],
    ['https://example.com/', 'https://example.com'],
    ['https://example.com', 'https://example.com'],
    ['https://example.com:443/', 'https://example.com'],
    ['HTTPS://EXAMPLE.COM/Path', 'https://example.com/path'],
    ['https://example.com/?q=1', 'https://example.com/?q=1'],
    ['  not a url  ', 'not a url'],
  ])('%s -> %s', (address, key) => {
    expect(bookmarkKey(address)).toBe(key);
  });

  it('keeps addresses apart that differ in their query', () => {
    expect(bookmarkKey('https://example.com/?q=1')).not.toBe(bookmarkKey('https://example.com/?q=2'));
  });
});

describe('bookmarkLabel', () => {
  it.each([
    ['https://www.example.com/', 'example.com'],
    ['https://www.example.com/docs/a', 'example.com/docs/a'],
    ['http://sub.example.com:8080/x?y=1', 'sub.example.com:8080/x'],
    ['  ftp nonsense ', 'ftp nonsense'],
  ])('%s -> %s', (address, label) => {
    expect(bookmarkLabel(address)).toBe(label);
  });
});

describe('newBookmarkId', () => {
  it.each([
    [36, 0.5, '10i'],
    [35, 0.25, 'z9'],
  ])('time %d random %d', (now, random, id) => {
    expect(newBookmarkId(now, random)).toBe(id);
  });

  it('takes at most six random digits', () => {
    expect(newBookmarkId(36, 0.123456789)).toMatch(/^10[0-9a-z]{6}$/);
  });
});

describe('readBookmarks', () => {
  it.each([
    ['a missing key', undefined, []],
    ['text that is not JSON', '{oops', []],
    ['JSON that is not an array', '{"id":"a"}', []],
    [
      'drops elements that are not complete records',
      JSON.stringify([mark('a', 'https://a.example/'), { id: 'b', url: 'https://b.example/' }, 7, null]),
      [mark('a', 'https://a.example/')],
    ],
  ])('%s', (_name, stored, want) => {
    expect(readBookmarks(memoryStorage(stored))).toEqual(want);
  });
});

describe('rename and delete work on the stored list', () => {
  const stored = () => memoryStorage(JSON.stringify([mark('a', 'https://a.example/', 'Old'), { id: 'broken' }]));

  it.each([
    ['a new title, trimmed', '  New  ', 'New'],
    ['spaces only keep the old title', '   ', 'Old'],
  ])('%s', (_name, title, want) => {
    const s = stored();
    expect(renameBookmark('a', title, s)[0]?.title).toBe(want);
    expect(JSON.parse(s.text() ?? '')).toEqual([mark('a', 'https://a.example/', want)]);
  });

  it('deletes only that record and drops broken ones from storage', () => {
    const s = memoryStorage(JSON.stringify([mark('a', 'https://a.example/'), mark('b', 'https://b.example/'), { id: 'x' }]));
    expect(deleteBookmark('a', s)).toEqual([mark('b', 'https://b.example/')]);
    expect(JSON.parse(s.text() ?? '')).toEqual([mark('b', 'https://b.example/')]);
  });
});

describe('linksFromAnchors', () => {
  it('keeps absolute http and https links, titles empty ones with their host and path', () => {
    const links = linksFromAnchors([
      { href: ' https://www.news.example/today ', text: '' },
      { href: 'http://a.example/', text: '  A site ' },
      { href: 'mailto:me@example.com', text: 'mail' },
      { href: 'javascript:alert(1)', text: 'script' },
      { href: '/relative/path', text: 'relative' },
      { href: '   ', text: 'empty' },
      { href: null, text: 'no href' },
      { href: 'ftp://files.example/', text: 'ftp' },
    ]);
    expect(links).toEqual([
      { title: 'news.example/today', url: 'https://www.news.example/today' },
      { title: 'A site', url: 'http://a.example/' },
    ]);
  });

  it('keeps what a failing parser found before it failed', () => {
    function* failing() {
      yield { href: 'https://first.example/', text: 'First' };
      throw new Error('parser broke');
    }
    expect(parseBookmarksHtml('<a>', failing)).toEqual([{ title: 'First', url: 'https://first.example/' }]);
  });
});

describe('importBookmarkLinks', () => {
  let clock = 1000;
  const now = () => clock++;

  it('puts new links first in file order and skips stored and repeated ones', () => {
    const s = memoryStorage(JSON.stringify([mark('old', 'https://old.example/')]));
    const result = importBookmarkLinks(
      [
        { title: 'One', url: 'https://one.example/' },
        { title: 'Old again', url: 'HTTPS://OLD.EXAMPLE#x' },
        { title: 'Two', url: 'https://two.example/a' },
        { title: 'One again', url: 'https://one.example' },
      ],
      s,
      now,
    );
    expect({ added: result.added, skipped: result.skipped, total: result.total }).toEqual({ added: 2, skipped: 2, total: 4 });
    expect(result.list.map((b) => b.url)).toEqual(['https://one.example/', 'https://two.example/a', 'https://old.example/']);
    expect(readBookmarks(s)).toEqual(result.list);
  });

  it('does not write when every link is already stored', () => {
    const s = memoryStorage(JSON.stringify([mark('old', 'https://old.example/')]));
    const result = importBookmarkLinks([{ title: 'Old', url: 'https://old.example' }], s, now);
    expect(result).toMatchObject({ added: 0, skipped: 1, total: 1 });
    expect(s.writes).toBe(0);
  });
});

describe('importNote', () => {
  it.each([
    [{ added: 0, skipped: 0, total: 0 }, 'No bookmarks found in that file.'],
    [{ added: 3, skipped: 0, total: 3 }, 'Imported 3.'],
    [{ added: 0, skipped: 1, total: 1 }, 'Imported 0, skipped 1 duplicate.'],
    [{ added: 2, skipped: 4, total: 6 }, 'Imported 2, skipped 4 duplicates.'],
  ])('%j', (result, note) => {
    expect(importNote(result)).toBe(note);
  });
});
