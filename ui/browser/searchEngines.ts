// The search engines offered for text typed in the address bar, in the order of the choice list.

export type SearchEngineKey = 'google' | 'bing' | 'yahoo' | 'duckduckgo';

export interface SearchEngine {
  readonly key: SearchEngineKey;
  readonly name: string;
  /** "https://", the engine's search host, path and query key; the encoded query follows directly. */
  readonly searchPrefix: string;
}

export const SEARCH_ENGINES: readonly SearchEngine[] = [
  { key: 'google', name: 'Google', searchPrefix: 'https://www.google.com/search?q=' },
  { key: 'bing', name: 'Bing', searchPrefix: 'https://www.bing.com/search?q=' },
  { key: 'yahoo', name: 'Yahoo', searchPrefix: 'https://search.yahoo.com/search?p=' },
  { key: 'duckduckgo', name: 'DuckDuckGo', searchPrefix: 'https://duckduckgo.com/?q=' },
];

export const DEFAULT_SEARCH_ENGINE: SearchEngineKey = 'google';
export const SEARCH_ENGINE_STORAGE_KEY = 'vorlane:searchEngine';

function engineFor(key: string): SearchEngine {
  const found = SEARCH_ENGINES.find((e) => e.key === key);
  // An unknown stored key stays the user's choice, but its searches go to the default engine.
  return found ?? (SEARCH_ENGINES.find((e) => e.key === DEFAULT_SEARCH_ENGINE) as SearchEngine);
}

// A lone surrogate (pasted from a broken source) would make encodeURIComponent throw.
const LONE_SURROGATE = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

/** The engine's search address for a query (encodeURIComponent leaves only the unreserved marks). */
export function searchAddress(query: string, engineKey: string): string {
  return engineFor(engineKey).searchPrefix + encodeURIComponent(query.replace(LONE_SURROGATE, '\uFFFD'));
}

/** Minimal view of the page's local storage, so that a storage failure can be injected in tests. */
export interface KeyValueStorage {
  getItem(key: string): string | null;
  setItem(key: string, value: string): void;
}

/** The stored choice (any text, even an unknown key), else the default; a storage failure gives the default. */
export function readSearchEngine(storage: KeyValueStorage | null): string {
  try {
    return storage?.getItem(SEARCH_ENGINE_STORAGE_KEY) ?? DEFAULT_SEARCH_ENGINE;
  } catch {
    return DEFAULT_SEARCH_ENGINE;
  }
}

export function writeSearchEngine(storage: KeyValueStorage | null, key: string): void {
  try {
    storage?.setItem(SEARCH_ENGINE_STORAGE_KEY, key);
  } catch {
    // Storage full or denied: the choice still holds for this page's life.
  }
}
