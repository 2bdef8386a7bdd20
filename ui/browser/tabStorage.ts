// Loading and saving the strip in the signed-in user's settings.
import type { SettingsAccess } from './ports';
import { parseSavedTabs, serializeTabs, TABS_ACTIVE_KEY, TABS_LIST_KEY, type SavedTabs } from './savedTabs';
import type { TabEntry } from './tabEntry';

/** "failed" (the read itself failed) is kept apart from "none", because then nothing may be saved. */
export type LoadedTabs = { kind: 'failed' } | { kind: 'none' } | { kind: 'saved'; saved: SavedTabs };

export async function loadSavedTabs(settings: SettingsAccess): Promise<LoadedTabs> {
  let rows;
  try {
    rows = await settings.readRows();
  } catch {
    return { kind: 'failed' };
  }
  const saved = parseSavedTabs(rows);
  return saved ? { kind: 'saved', saved } : { kind: 'none' };
}

/** Writes the list and then the active id; the second write is skipped when the first fails. Never throws. */
export async function saveTabs(settings: SettingsAccess, tabs: readonly TabEntry[], activeId: string): Promise<void> {
  try {
    await settings.save(TABS_LIST_KEY, serializeTabs(tabs));
    await settings.save(TABS_ACTIVE_KEY, activeId);
  } catch {
    // Saving is best effort; the next change saves again.
  }
}
