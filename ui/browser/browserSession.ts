// Everything the browser chrome keeps for one sign-in: the tab strip, the current page, the shortcuts.
import { Listeners } from './listeners';
import { LoadingTabs } from './loadingTabs';
import { PageStore } from './pageStore';
import type { BrowserNative, SettingsAccess, ShellIpc } from './ports';
import type { KeyValueStorage } from './searchEngines';
import type { SurvivingTabsSource } from './survivingTabs';
import { tabHotkeyHandlers, type TabActions } from './tabHotkeyActions';
import { hotkeyOfKeyEvent, registerTabHotkeys, runHotkey } from './tabHotkeys';
import { TabStore } from './tabStore';

/** Where key presses in the interface's own page arrive. */
export interface KeyTarget {
  addEventListener(type: 'keydown', listener: (e: KeyboardEvent) => void, capture: boolean): void;
  removeEventListener(type: 'keydown', listener: (e: KeyboardEvent) => void, capture: boolean): void;
}

export interface BrowserSessionDeps {
  native: BrowserNative;
  ipc: ShellIpc;
  settings: SettingsAccess;
  defaultLandingPage: string;
  /** The user's landing page; the session navigates it before restoring the saved tabs. */
  landingPage: () => Promise<string>;
  storage: KeyValueStorage | null;
  keyTarget: KeyTarget | null;
  survivingTabs?: SurvivingTabsSource;
}

export class BrowserSession {
  readonly page: PageStore;
  readonly tabs: TabStore;
  readonly loading: LoadingTabs;
  private readonly deps: BrowserSessionDeps;
  private endHotkeys: () => void = () => {};
  private readonly addressFocus = new Listeners();
  /** The shortcuts' view of the tabs: Ctrl+T opens a blank tab like "+". */
  private readonly hotkeyActions: TabActions;
  private readonly onKeyDown = (e: KeyboardEvent) => {
    const hotkey = hotkeyOfKeyEvent(e);
    if (!hotkey) return;
    e.preventDefault();
    if (!e.repeat) runHotkey(hotkey, tabHotkeyHandlers(this.hotkeyActions));
  };

  /** Calls the listener each time the address field should take the focus. */
  readonly onAddressFocusRequest = this.addressFocus.subscribe;

  constructor(deps: BrowserSessionDeps) {
    this.deps = deps;
    this.page = new PageStore({ native: deps.native, storage: deps.storage });
    this.loading = new LoadingTabs(deps.native);
    this.tabs = new TabStore({
      native: deps.native,
      settings: deps.settings,
      defaultLandingPage: deps.defaultLandingPage,
      landingPage: deps.landingPage,
      setAddressText: this.page.setAddressText,
      userNavigations: this.page.navigationCount,
      survivingTabs: deps.survivingTabs,
    });
    const tabs = this.tabs;
    this.hotkeyActions = {
      getState: tabs.getState,
      newTab: () => this.newBlankTab(),
      switchTab: (id) => tabs.switchTab(id),
      closeTab: (id) => tabs.closeTab(id),
    };
  }

  /** "+" and Ctrl+T: a tab at the landing page, and the address field takes the focus to type into. */
  async newBlankTab(): Promise<void> {
    if (await this.tabs.newTab()) this.addressFocus.notify();
  }

  /** Whether the active tab is loading its page. */
  activeTabLoading(): boolean {
    return this.loading.isLoading(this.tabs.getState().activeId);
  }

  /** The reload button: Stop while the active tab loads, else Reload. */
  async reloadOrStop(): Promise<void> {
    if (this.activeTabLoading()) await this.page.stop();
    else await this.page.reload();
  }

  /** Escape in the address field: a load under way stops, and the field shows the tab's page again. */
  async giveUpAddress(): Promise<void> {
    if (this.activeTabLoading()) await this.page.stop();
    await this.page.refreshAddress();
  }

  start(): void {
    this.loading.start();
    void this.page.start();
    void this.tabs.start();
    this.endHotkeys = registerTabHotkeys(this.deps.ipc, tabHotkeyHandlers(this.hotkeyActions));
    // The shell delivers the shortcuts while a tab's page has the focus; while the interface's own
    // page has it, the keys arrive here.
    this.deps.keyTarget?.addEventListener('keydown', this.onKeyDown, true);
  }

  dispose(): void {
    this.deps.keyTarget?.removeEventListener('keydown', this.onKeyDown, true);
    this.addressFocus.clear();
    this.endHotkeys();
    this.tabs.dispose();
    this.page.dispose();
    this.loading.dispose();
  }
}
