// Loading and saving the strip in the signed-in user's settings.
import type { SettingsAccess } from './ports';
import { fitSavedTabs, parseSavedTabs, TABS_ACTIVE_KEY, TABS_LIST_KEY, type SavedTabs } from './savedTabs';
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

export type SaveOutcome = { readonly ok: true; readonly leftOut: number } | { readonly ok: false; readonly error: unknown };

/**
 * Writes the list, kept within the setting's size limit, and then the active id; the second write is
 * skipped when the first fails. Never throws: the outcome says whether it was stored and how many
 * tabs did not fit.
 */
export async function saveTabs(settings: SettingsAccess, tabs: readonly TabEntry[], activeId: string): Promise<SaveOutcome> {
  const fitted = fitSavedTabs(tabs, activeId);
  try {
    await settings.save(TABS_LIST_KEY, fitted.listText);
    await settings.save(TABS_ACTIVE_KEY, fitted.activeId);
  } catch (error) {
    return { ok: false, error };
  }
  return { ok: true, leftOut: fitted.leftOut };
}
