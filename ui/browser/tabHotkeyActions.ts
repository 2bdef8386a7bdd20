// What each tab shortcut does, always on the strip's latest state.
import type { TabHotkeyHandlers } from './tabHotkeys';
import type { TabState } from './tabStore';

export interface TabActions {
  getState(): TabState;
  newTab(): Promise<unknown>;
  switchTab(id: string): Promise<void>;
  closeTab(id: string): Promise<void>;
}

/** The id `step` places from the active tab, wrapping around; null with fewer than two tabs. */
export function neighbourId(state: TabState, step: 1 | -1): string | null {
  const { tabs, activeId } = state;
  if (tabs.length < 2) return null;
  const at = tabs.findIndex((t) => t.id === activeId);
  const next = (at + step + tabs.length) % tabs.length;
  return tabs[next]?.id ?? null;
}

export function tabHotkeyHandlers(actions: TabActions): TabHotkeyHandlers {
  const swallow = (p: Promise<unknown>) => void p.catch(() => {});
  const switchTo = (id: string | null | undefined) => {
    if (id) swallow(actions.switchTab(id));
  };
  return {
    onNewTab: () => swallow(actions.newTab()),
    onCloseTab: () => swallow(actions.closeTab(actions.getState().activeId)),
    onNextTab: () => switchTo(neighbourId(actions.getState(), 1)),
    onPrevTab: () => switchTo(neighbourId(actions.getState(), -1)),
    onJumpToIndex: (index) => switchTo(actions.getState().tabs[index]?.id),
  };
}
