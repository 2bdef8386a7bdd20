// The saved form of the tab strip (two user settings) and how a saved list becomes the strip.
import { INITIAL_TAB_ID, newTabId } from './tabId';
import type { TabEntry } from './tabEntry';
import { tabTitle } from './tabTitle';

export const TABS_LIST_KEY = 'tabs.list' as const;
export const TABS_ACTIVE_KEY = 'tabs.active' as const;
export type TabSettingKey = typeof TABS_LIST_KEY | typeof TABS_ACTIVE_KEY;

export interface SettingRow {
  readonly key: string;
  readonly value: string;
}

export interface SavedTabs {
  readonly tabs: TabEntry[];
  readonly activeId: string;
}

/** The saved list in the user's setting rows, or null when there is none that can be read. */
export function parseSavedTabs(rows: readonly SettingRow[]): SavedTabs | null {
  const listText = rows.find((r) => r.key === TABS_LIST_KEY)?.value;
  const active = rows.find((r) => r.key === TABS_ACTIVE_KEY)?.value;
  if (typeof listText !== 'string' || listText === '') return null;
  let parsed: unknown;
  try {
    parsed = JSON.parse(listText);
  } catch {
    return null;
  }
  if (!Array.isArray(parsed)) return null;
  const tabs: TabEntry[] = [];
  for (const item of parsed) {
    if (typeof item !== 'object' || item === null) continue;
    const { id, url, title } = item as Record<string, unknown>;
    if (typeof id !== 'string' || typeof url !== 'string') continue;
    tabs.push({ id, url, title: typeof title === 'string' ? title : tabTitle(url) });
  }
  const first = tabs[0];
  if (!first) return null;
  const activeId = typeof active === 'string' && tabs.some((t) => t.id === active) ? active : first.id;
  return { tabs, activeId };
}

/** The JSON text of `tabs.list`: objects with the keys id, url, title in this order. */
export function serializeTabs(tabs: readonly TabEntry[]): string {
  return JSON.stringify(tabs.map(({ id, url, title }) => ({ id, url, title })));
}

/** The largest value the backend stores for one setting, in bytes of UTF-8. */
export const SETTING_MAX_BYTES = 65_536;

export interface FittedTabs {
  /** The text of `tabs.list`, at most `maxBytes` long. */
  readonly listText: string;
  /** The saved active id: the active tab's, unless that tab alone is too large to save. */
  readonly activeId: string;
  /** How many tabs of the strip the saved list leaves out. */
  readonly leftOut: number;
}

const encoder = new TextEncoder();
const byteLength = (text: string): number => encoder.encode(text).length;

/**
 * The strip as it can be saved within the backend's limit: the active tab first, then the others
 * in strip order as long as they fit (an address too long to fit is left out and the next tried);
 * the saved list keeps the strip's order.
 */
export function fitSavedTabs(tabs: readonly TabEntry[], activeId: string, maxBytes: number = SETTING_MAX_BYTES): FittedTabs {
  const whole = serializeTabs(tabs);
  if (byteLength(whole) <= maxBytes) return { listText: whole, activeId, leftOut: 0 };
  // "[" and "]", then each entry with the comma that separates it from the one before.
  let used = 2;
  const kept = new Set<TabEntry>();
  const tryKeep = (tab: TabEntry) => {
    const size = byteLength(serializeTabs([tab])) - 2 + (kept.size > 0 ? 1 : 0);
    if (used + size > maxBytes) return;
    used += size;
    kept.add(tab);
  };
  const active = tabs.find((t) => t.id === activeId);
  if (active) tryKeep(active);
  for (const tab of tabs) if (tab !== active) tryKeep(tab);
  const saved = tabs.filter((t) => kept.has(t));
  return {
    listText: serializeTabs(saved),
    activeId: active && kept.has(active) ? activeId : (saved[0]?.id ?? activeId),
    leftOut: tabs.length - saved.length,
  };
}

/** Whether two addresses name the same page (as written by the URL parser). */
function samePage(a: string, b: string): boolean {
  try {
    return new URL(a).href === new URL(b).href;
  } catch {
    return a === b;
  }
}

/**
 * The strip at sign-in, from the first tab "initial" (the landing page) and the saved list: every saved
 * tab comes back, in the saved order, under its own id (a fresh one for an entry saved as "initial" or
 * under an id already used), except the first one that shows the page "initial" shows, whose place
 * "initial" takes; without one, "initial" comes first. Nothing saved replaces the landing page.
 */
export function restoredStrip(saved: SavedTabs, first: TabEntry, makeId: () => string = newTabId): TabEntry[] {
  const same = saved.tabs.findIndex((t) => samePage(t.url, first.url));
  const seen = new Set<string>([INITIAL_TAB_ID]);
  const tabs = saved.tabs.map((entry, index) => {
    if (index === same) return first;
    // Two strip entries must never share one native tab.
    const id = seen.has(entry.id) ? makeId() : entry.id;
    seen.add(id);
    return { id, url: entry.url, title: entry.title === '' ? tabTitle(entry.url) : entry.title };
  });
  return same < 0 ? [first, ...tabs] : tabs;
}
