// A recording fake of the native tab commands for the store tests.
import type { BrowserNative, DownloadStarted, RoomInfo, SurvivingTabs, TabLoading, TabNavigated } from '../ports';

export type Call = [string, ...unknown[]];

export class FakeNative implements BrowserNative {
  readonly calls: Call[] = [];
  /** Ids of the native tabs, like the shell keeps them. */
  readonly tabs = new Set<string>(['initial']);
  /** Commands named here wait until `release(name)`. */
  readonly held = new Map<string, Array<() => void>>();
  holdNames = new Set<string>();
  fail = new Set<string>();
  currentUrl = '';
  /** What take_surviving_tabs answers once. */
  surviving: SurvivingTabs | null = null;
  room: RoomInfo = { url: 'https://a.test/', roomHash: 'ab'.repeat(32), reason: null };
  private navigated: Array<(e: TabNavigated) => void> = [];
  private roomChanged: Array<(r: RoomInfo) => void> = [];
  private loading: Array<(e: TabLoading) => void> = [];
  private downloads: Array<(e: DownloadStarted) => void> = [];

  private async call(name: string, ...args: unknown[]): Promise<void> {
    this.calls.push([name, ...args]);
    if (this.holdNames.has(name)) {
      await new Promise<void>((resolve) => {
        const list = this.held.get(name) ?? [];
        list.push(resolve);
        this.held.set(name, list);
      });
    }
    if (this.fail.has(name)) throw new Error(`${name} refused`);
  }

  release(name: string): void {
    const next = this.held.get(name)?.shift();
    next?.();
  }

  async tabCreate(tabId: string, url: string) {
    await this.call('tab_create', tabId, url);
    if (this.tabs.has(tabId)) throw new Error(`tab id already exists: ${tabId}`);
    this.tabs.add(tabId);
  }
  async tabSwitch(tabId: string) {
    await this.call('tab_switch', tabId);
    if (!this.tabs.has(tabId)) throw new Error(`no such tab: ${tabId}`);
  }
  async tabClose(tabId: string) {
    await this.call('tab_close', tabId);
    if (!this.tabs.delete(tabId)) throw new Error(`no such tab: ${tabId}`);
  }
  async takeSurvivingTabs() {
    await this.call('take_surviving_tabs');
    const surviving = this.surviving;
    this.surviving = null;
    return surviving;
  }
  browserNavigate(url: string) {
    return this.call('browser_navigate', url);
  }
  browserBack() {
    return this.call('browser_back');
  }
  browserForward() {
    return this.call('browser_forward');
  }
  browserReload() {
    return this.call('browser_reload');
  }
  browserStop() {
    return this.call('browser_stop');
  }
  async browserCurrentUrl() {
    await this.call('browser_current_url');
    return this.currentUrl;
  }
  async getCurrentRoom() {
    await this.call('get_current_room');
    return this.room;
  }
  async resyncRoom() {
    await this.call('resync_room');
    return this.room;
  }
  async onRoomChanged(handler: (r: RoomInfo) => void) {
    this.roomChanged.push(handler);
    return () => {
      this.roomChanged = this.roomChanged.filter((h) => h !== handler);
    };
  }
  async onTabNavigated(handler: (e: TabNavigated) => void) {
    this.navigated.push(handler);
    return () => {
      this.navigated = this.navigated.filter((h) => h !== handler);
    };
  }
  async onTabLoading(handler: (e: TabLoading) => void) {
    this.loading.push(handler);
    return () => {
      this.loading = this.loading.filter((h) => h !== handler);
    };
  }
  async onDownloadStarted(handler: (e: DownloadStarted) => void) {
    this.downloads.push(handler);
    return () => {
      this.downloads = this.downloads.filter((h) => h !== handler);
    };
  }
  emitLoading(e: TabLoading) {
    for (const h of this.loading) h(e);
  }
  emitDownloadStarted(e: DownloadStarted) {
    for (const h of this.downloads) h(e);
  }
  emitNavigated(e: TabNavigated) {
    for (const h of this.navigated) h(e);
  }
  emitRoom(r: RoomInfo) {
    for (const h of this.roomChanged) h(r);
  }
  names(): string[] {
    return this.calls.map((c) => c[0]);
  }
  /** The tab commands only, as "name id". */
  tabCalls(): string[] {
    return this.calls.filter((c) => c[0].startsWith('tab_') || c[0] === 'browser_navigate').map((c) => `${c[0]} ${String(c[1])}`);
  }
}

/** Lets every pending promise callback run. */
export async function settle(): Promise<void> {
  for (let i = 0; i < 500; i++) await Promise.resolve();
}
