// Bookmarks live only on this computer, in the page's local storage, newest import first.

export interface Bookmark {
  id: string;
  title: string;
  url: string;
  addedAt: number;
}

export interface BookmarkLink {
  title: string;
  url: string;
}

export interface ImportResult {
  added: number;
  skipped: number;
  total: number;
  list: Bookmark[];
}

/** An anchor as the HTML parser gives it: its `href` attribute (null when absent) and its text. */
export interface AnchorData {
  href: string | null;
  text: string;
}

export const BOOKMARKS_KEY = 'vorlane.bookmarks.v1';

export type BookmarkStorage = Pick<Storage, 'getItem' | 'setItem'>;

function pageStorage(): BookmarkStorage | null {
  try {
    return window.localStorage;
  } catch {
    return null;
  }
}

export function newBookmarkId(now: number = Date.now(), random: number = Math.random()): string {
  return now.toString(36) + random.toString(36).slice(2, 8);
}

function parseUrl(address: string): URL | null {
  try {
    return new URL(address);
  } catch {
    return null;
  }
}

/** Host without a leading "www.", then the path unless it is "/". */
export function bookmarkLabel(address: string): string {
  const url = parseUrl(address);
  if (!url) return address.trim();
  const host = url.host.replace(/^www\./, '');
  return url.pathname === '/' ? host : host + url.pathname;
}

/** The duplicate test: no fragment, serialised again, no lone "/" path, lower case. */
export function bookmarkKey(address: string): string {
  const url = parseUrl(address);
  if (!url) return address.trim().toLowerCase();
  url.hash = '';
  let text = url.href;
  if (url.pathname === '/' && text.endsWith('/')) text = text.slice(0, -1);
  return text.toLowerCase();
}

function isBookmark(value: unknown): value is Bookmark {
  if (typeof value !== 'object' || value === null) return false;
  const v = value as Record<string, unknown>;
  return typeof v.id === 'string' && typeof v.url === 'string' && typeof v.title === 'string';
}

export function readBookmarks(storage: BookmarkStorage | null = pageStorage()): Bookmark[] {
  try {
    const text = storage?.getItem(BOOKMARKS_KEY);
    if (text == null) return [];
    const parsed: unknown = JSON.parse(text);
    return Array.isArray(parsed) ? parsed.filter(isBookmark) : [];
  } catch {
    return [];
  }
}

export function writeBookmarks(list: readonly Bookmark[], storage: BookmarkStorage | null = pageStorage()): void {
  try {
    storage?.setItem(BOOKMARKS_KEY, JSON.stringify(list));
  } catch {
    // A full or unavailable storage keeps the old list.
  }
}

export function renameBookmark(id: string, title: string, storage: BookmarkStorage | null = pageStorage()): Bookmark[] {
  const trimmed = title.trim();
  const list = readBookmarks(storage).map((b) => (b.id === id && trimmed !== '' ? { ...b, title: trimmed } : b));
  writeBookmarks(list, storage);
  return list;
}

export function deleteBookmark(id: string, storage: BookmarkStorage | null = pageStorage()): Bookmark[] {
  const list = readBookmarks(storage).filter((b) => b.id !== id);
  writeBookmarks(list, storage);
  return list;
}

/** The usable links of a document's anchors: absolute http(s) addresses only, in order. */
export function linksFromAnchors(anchors: Iterable<AnchorData>): BookmarkLink[] {
  const links: BookmarkLink[] = [];
  for (const anchor of anchors) {
    if (anchor.href === null) continue;
    const url = anchor.href.trim();
    if (url === '') continue;
    const parsed = parseUrl(url);
    if (!parsed || (parsed.protocol !== 'http:' && parsed.protocol !== 'https:')) continue;
    links.push({ title: anchor.text.trim() || bookmarkLabel(url), url });
  }
  return links;
}

function* documentAnchors(html: string): Generator<AnchorData> {
  const doc = new DOMParser().parseFromString(html, 'text/html');
  for (const a of Array.from(doc.querySelectorAll('a[href]'))) {
    yield { href: a.getAttribute('href'), text: a.textContent ?? '' };
  }
}

/** Title and address of every usable link of an exported bookmarks file; folders and icons are ignored. */
export function parseBookmarksHtml(html: string, anchors: (html: string) => Iterable<AnchorData> = documentAnchors): BookmarkLink[] {
  const found: AnchorData[] = [];
  try {
    for (const a of anchors(html)) found.push(a);
  } catch {
    // A parser failure ends the scan with what was found so far.
  }
  return linksFromAnchors(found);
}

/** Adds the links not yet stored (nor repeated earlier in the file) in front of the stored list. */
export function importBookmarkLinks(
  links: readonly BookmarkLink[],
  storage: BookmarkStorage | null = pageStorage(),
  now: () => number = Date.now,
): ImportResult {
  const stored = readBookmarks(storage);
  const seen = new Set(stored.map((b) => bookmarkKey(b.url)));
  const fresh: Bookmark[] = [];
  let skipped = 0;
  for (const link of links) {
    const key = bookmarkKey(link.url);
    if (seen.has(key)) {
      skipped += 1;
      continue;
    }
    seen.add(key);
    const at = now();
    fresh.push({ id: newBookmarkId(at), title: link.title || bookmarkLabel(link.url), url: link.url, addedAt: at });
  }
  const list = fresh.length > 0 ? [...fresh, ...stored] : stored;
  if (fresh.length > 0) writeBookmarks(list, storage);
  return { added: fresh.length, skipped, total: links.length, list };
}

export function importBookmarksHtml(html: string, storage: BookmarkStorage | null = pageStorage()): ImportResult {
  return importBookmarkLinks(parseBookmarksHtml(html), storage);
}

/** The note beside "Import…" after an import. */
export function importNote(result: Pick<ImportResult, 'added' | 'skipped' | 'total'>): string {
  if (result.total === 0) return 'No bookmarks found in that file.';
  const skipped = result.skipped > 0 ? `, skipped ${result.skipped} duplicate${result.skipped === 1 ? '' : 's'}` : '';
  return `Imported ${result.added}${skipped}.`;
}
