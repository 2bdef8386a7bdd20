// The tab strip of one sign-in: its tabs and active tab, kept in step with the native tab web views,
// restored from and saved to the user's settings.
import { Listeners } from './listeners';
import type { BrowserNative, SettingsAccess, SurvivingTabs } from './ports';
import type { SurvivingTabsSource } from './survivingTabs';
import { restoredStrip } from './savedTabs';
import { subscribe } from './subscription';
import type { TabEntry } from './tabEntry';
import { INITIAL_TAB_ID, newTabId } from './tabId';
import { loadSavedTabs, saveTabs } from './tabStorage';
import { tabTitle } from './tabTitle';

export const TAB_SAVE_DELAY = 800;

/** Told once per sign-in when the open tabs no longer fit in the saved list. */
export const tabsLeftOutNotice = (count: number): string =>
  `Too many open tabs to save them all: ${count === 1 ? '1 tab' : `${count} tabs`} will not come back at the next sign-in.`;

export interface TabState {
  readonly tabs: readonly TabEntry[];
  readonly activeId: string;
}

export interface TabStoreDeps {
  native: Pick<BrowserNative, 'tabCreate' | 'tabSwitch' | 'tabClose' | 'browserNavigate' | 'onTabNavigated'>;
  /** The native tabs that lived on while the interface's page was loaded afresh, if any. */
  survivingTabs?: SurvivingTabsSource;
  settings: SettingsAccess;
  /** The build-time default page: the first tab's start, new tabs and a closed last tab. */
  defaultLandingPage: string;
  /** The user's landing page for this sign-in; navigated before the restore. */
  landingPage?: () => Promise<string>;
  /** How often the user has navigated so far; a navigation while the landing page is read wins over it. */
  userNavigations?: () => number;
  /** The address bar's text follows the tab actions. */
  setAddressText: (text: string) => void;
  newId?: () => string;
  log?: (message: string, err: unknown) => void;
}

const ignore = () => {};

export class TabStore {
  private state: TabState;
  private readonly listeners = new Listeners();
  private readonly deps: TabStoreDeps;
  private readonly newId: () => string;
  private readonly log: (message: string, err: unknown) => void;
  private started = false;
  private disposed = false;
  private restored = false;
  /** False after a failed read of the saved list: saving then would overwrite the list with a fresh strip. */
  private savingAllowed = true;
  private activeChosen = false;
  /** Restored tabs not yet created natively (or being created). */
  private readonly pending = new Set<string>();
  private saveTimer: ReturnType<typeof setTimeout> | null = null;
  private endNavigated: () => void = ignore;
  /** What the user is told about saving (tabs left out of the saved list), once per sign-in. */
  private notice: string | null = null;

  constructor(deps: TabStoreDeps) {
    this.deps = deps;
    this.newId = deps.newId ?? (() => newTabId());
    this.log = deps.log ?? ((message, err) => console.error(message, err));
    const url = deps.defaultLandingPage;
    this.state = { tabs: [{ id: INITIAL_TAB_ID, url, title: tabTitle(url) }], activeId: INITIAL_TAB_ID };
  }

  getState = (): TabState => this.state;

  getNotice = (): string | null => this.notice;

  subscribe = this.listeners.subscribe;

  /**
   * At sign-in: bring the native side to the strip's state, open the landing page, then restore. When
   * this page replaces one whose web process ended, the native tabs lived on: the strip takes them over
   * as they are instead.
   */
  async start(): Promise<void> {
    if (this.started) return;
    this.started = true;
    const { native } = this.deps;
    this.endNavigated = subscribe(() =>
      native.onTabNavigated(({ tab_id, url }) => this.followNavigation(tab_id, url)),
    );
    const surviving = (await this.deps.survivingTabs?.peek()) ?? null;
    if (this.disposed) return;
    if (surviving && surviving.tabs.length > 0) {
      this.deps.survivingTabs?.taken();
      this.adopt(surviving);
      return;
    }
    // Native tabs may remain from an earlier sign-in in this run; the strip starts with "initial" only,
    // and that tab is made again if the user closed it then.
    await native.tabSwitch(INITIAL_TAB_ID).catch(() =>
      native.tabCreate(INITIAL_TAB_ID, this.deps.defaultLandingPage).catch(ignore),
    );
    if (this.disposed) return;
    await this.openLandingPage();
    if (this.disposed) return;
    await this.restore();
  }

  /** At sign-out: stop the restore and the pending save, and close the tabs this sign-in opened. */
  dispose(): void {
    if (this.disposed) return;
    this.disposed = true;
    this.clearSaveTimer();
    this.endNavigated();
    for (const tab of this.state.tabs) {
      if (tab.id !== INITIAL_TAB_ID && !this.pending.has(tab.id)) {
        this.deps.native.tabClose(tab.id).catch(ignore);
      }
    }
    this.listeners.clear();
  }

  /** Answers whether the tab was opened (and is now the active one). */
  async newTab(address?: string): Promise<boolean> {
    const id = this.newId();
    const url = address ? address : this.deps.defaultLandingPage;
    try {
      await this.deps.native.tabCreate(id, url);
    } catch (err) {
      this.log('tab create failed:', err);
      return false;
    }
    if (this.disposed) return false;
    this.activeChosen = true;
    // tab_create has made the new tab natively active already.
    this.setState({ tabs: [...this.state.tabs, { id, url, title: tabTitle(url) }], activeId: id });
    this.deps.setAddressText(url);
    return true;
  }

  async switchTab(id: string): Promise<void> {
    if (id === this.state.activeId) return;
    // A restored tab that is not created yet becomes natively active when the restore finishes.
    if (!this.pending.has(id)) {
      try {
        await this.deps.native.tabSwitch(id);
      } catch (err) {
        this.log('tab switch failed:', err);
        return;
      }
    }
    if (this.disposed) return;
    this.markActive(id);
  }

  async closeTab(id: string): Promise<void> {
    const { tabs } = this.state;
    if (tabs.length === 1) {
      await this.resetLastTab();
      return;
    }
    const index = tabs.findIndex((t) => t.id === id);
    if (index < 0) return;
    const next = this.neighbourAfterClose(index);
    if (this.pending.has(id)) {
      // Never created natively: the restore skips it (or closes it if its creation is under way).
      this.pending.delete(id);
    } else {
      try {
        await this.deps.native.tabClose(id);
      } catch (err) {
        this.log('tab close failed:', err);
        return;
      }
    }
    if (this.disposed) return;
    this.setState({ ...this.state, tabs: this.state.tabs.filter((t) => t.id !== id) });
    const target = this.state.tabs.some((t) => t.id === next) ? next : this.state.tabs[0]?.id;
    if (target && target !== this.state.activeId) {
      if (!this.pending.has(target)) await this.deps.native.tabSwitch(target).catch(ignore);
      if (this.disposed) return;
      this.markActive(target);
    }
  }

  /** Moves a tab to another position of the strip; the native side keeps no order. */
  moveTab(id: string, toIndex: number): void {
    const tabs = [...this.state.tabs];
    const from = tabs.findIndex((t) => t.id === id);
    if (from < 0 || toIndex < 0 || toIndex >= tabs.length || from === toIndex) return;
    const [moved] = tabs.splice(from, 1);
    if (!moved) return;
    tabs.splice(toIndex, 0, moved);
    this.setState({ ...this.state, tabs });
  }

  private followNavigation(tabId: string, url: string): void {
    if (this.disposed || !this.state.tabs.some((t) => t.id === tabId)) return;
    const tabs = this.state.tabs.map((t) => (t.id === tabId ? { id: t.id, url, title: tabTitle(url) } : t));
    this.setState({ ...this.state, tabs });
  }

  private neighbourAfterClose(index: number): string | undefined {
    const { tabs, activeId } = this.state;
    if (tabs[index]?.id !== activeId) return activeId;
    return (tabs[index - 1] ?? tabs[index + 1])?.id;
  }

  private async resetLastTab(): Promise<void> {
    const url = this.deps.defaultLandingPage;
    try {
      await this.deps.native.browserNavigate(url);
    } catch (err) {
      this.log('close-last-tab navigate failed:', err);
      return;
    }
    if (this.disposed) return;
    const only = this.state.tabs[0];
    if (!only) return;
    this.setState({ ...this.state, tabs: [{ id: only.id, url, title: tabTitle(url) }] });
    this.deps.setAddressText(url);
  }

  private markActive(id: string): void {
    this.activeChosen = true;
    this.setState({ ...this.state, activeId: id });
    const entry = this.state.tabs.find((t) => t.id === id);
    if (entry) this.deps.setAddressText(entry.url);
  }

  /** The first tab opens the user's landing page, unless the user went elsewhere while it was read. */
  private async openLandingPage(): Promise<void> {
    const { landingPage } = this.deps;
    if (!landingPage) return;
    const navigations = this.deps.userNavigations ?? (() => 0);
    const navigatedBefore = navigations();
    const chosenBefore = this.activeChosen;
    let url: string;
    try {
      url = await landingPage();
    } catch {
      url = this.deps.defaultLandingPage;
    }
    if (this.disposed) return;
    // What the user did while the settings were read (typed an address, opened or chose a tab) wins.
    if (navigations() !== navigatedBefore || this.activeChosen !== chosenBefore) return;
    const tabs = this.state.tabs.map((t) => (t.id === INITIAL_TAB_ID ? { id: t.id, url, title: tabTitle(url) } : t));
    this.setState({ ...this.state, tabs });
    this.deps.setAddressText(url);
    // A failed landing-page navigation is not reported.
    await this.deps.native.browserNavigate(url).catch(ignore);
  }

  private adopt({ tabs, active_tab_id }: SurvivingTabs): void {
    const fresh = this.state;
    const strip = tabs.map(({ tab_id, url }) => ({ id: tab_id, url, title: tabTitle(url) }));
    const active = strip.find((t) => t.id === active_tab_id) ?? strip[0];
    if (!active) return;
    this.setState({ tabs: strip, activeId: active.id });
    this.deps.setAddressText(active.url);
    this.finishRestore(fresh);
  }

  /** Every saved tab comes back beside the first tab, which keeps the landing page and stays active. */
  private async restore(): Promise<void> {
    const fresh = this.state;
    const loaded = await loadSavedTabs(this.deps.settings);
    if (this.disposed) return;
    const first = this.state.tabs.find((t) => t.id === INITIAL_TAB_ID);
    if (loaded.kind !== 'saved' || !first) {
      if (loaded.kind === 'failed') this.savingAllowed = false;
      this.finishRestore(fresh);
      return;
    }
    const restored = restoredStrip(loaded.saved, first, this.newId);
    // Tabs the user opened while the list was loading stay, after the restored ones, and a tab the user
    // chose meanwhile stays active.
    const restoredIds = new Set(restored.map((t) => t.id));
    const opened = this.state.tabs.filter((t) => !restoredIds.has(t.id));
    const later = restored.filter((t) => t.id !== INITIAL_TAB_ID);
    for (const tab of later) this.pending.add(tab.id);
    this.setState({ tabs: [...restored, ...opened], activeId: this.state.activeId });
    this.finishRestore(this.state);
    void this.createRestoredTabs(later, opened.length > 0);
  }

  private async createRestoredTabs(later: readonly TabEntry[], extraTabs: boolean): Promise<void> {
    const { native } = this.deps;
    for (const tab of later) {
      if (this.disposed) break;
      if (!this.pending.has(tab.id)) continue;
      // An id that still exists natively from an earlier sign-in fails here; that tab keeps its page.
      await native.tabCreate(tab.id, tab.url).catch(ignore);
      const kept = this.pending.delete(tab.id);
      // Closed by the user, or signed out, while it was being created.
      if (!kept || this.disposed) native.tabClose(tab.id).catch(ignore);
    }
    for (const tab of later) this.pending.delete(tab.id);
    if (this.disposed) return;
    const { tabs, activeId } = this.state;
    if (tabs.length > 1 || activeId !== INITIAL_TAB_ID || extraTabs) {
      // The latest active tab, whether restored or chosen by the user during the restore.
      await native.tabSwitch(activeId).catch(ignore);
    }
  }

  /** From now on changes are saved; a change made while the restore ran is saved too. */
  private finishRestore(reference: TabState): void {
    this.restored = true;
    if (this.state !== reference) this.scheduleSave();
  }

  private setState(next: TabState): void {
    const prev = this.state;
    if (next.tabs === prev.tabs && next.activeId === prev.activeId) return;
    this.state = next;
    this.scheduleSave();
    this.listeners.notify();
  }

  private scheduleSave(): void {
    if (!this.restored || !this.savingAllowed || this.disposed) return;
    this.clearSaveTimer();
    this.saveTimer = setTimeout(() => {
      this.saveTimer = null;
      if (!this.disposed) void this.save();
    }, TAB_SAVE_DELAY);
  }

  /** A failed save is logged; the next change saves the whole list again. */
  private async save(): Promise<void> {
    const outcome = await saveTabs(this.deps.settings, this.state.tabs, this.state.activeId);
    if (this.disposed) return;
    if (!outcome.ok) {
      this.log('tab save failed:', outcome.error);
      return;
    }
    if (outcome.leftOut > 0 && this.notice === null) {
      this.notice = tabsLeftOutNotice(outcome.leftOut);
      this.listeners.notify();
    }
  }

  private clearSaveTimer(): void {
    if (this.saveTimer !== null) clearTimeout(this.saveTimer);
    this.saveTimer = null;
  }
}
