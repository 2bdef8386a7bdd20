// The main screen's notion of the current page: the address text, the current room of the active tab,
// the address poll that asks for the room again when the address changes, and the search engine.
import { urlOrSearch } from './addressInput';
import { Listeners } from './listeners';
import type { BrowserNative, RoomInfo } from './ports';
import { readSearchEngine, writeSearchEngine, type KeyValueStorage } from './searchEngines';
import { subscribe } from './subscription';

export const ADDRESS_POLL_INTERVAL = 1500;
export const ADDRESS_REFRESH_DELAY = 150;
/** Shown until the first room arrives (a reserved example domain). */
export const ADDRESS_PLACEHOLDER = 'https://example.com/';

export interface PageState {
  readonly addressText: string;
  readonly room: RoomInfo | null;
  readonly searchEngine: string;
}

export interface PageStoreDeps {
  native: Pick<
    BrowserNative,
    | 'browserNavigate'
    | 'browserBack'
    | 'browserForward'
    | 'browserReload'
    | 'browserStop'
    | 'browserCurrentUrl'
    | 'getCurrentRoom'
    | 'resyncRoom'
    | 'onRoomChanged'
    | 'onDownloadStarted'
  >;
  storage: KeyValueStorage | null;
  log?: (message: string, err: unknown) => void;
}

const ignore = () => {};

export function isChattable(room: RoomInfo | null): boolean {
  return room !== null && room.roomHash !== null;
}

export class PageStore {
  private state: PageState;
  private readonly listeners = new Listeners();
  private readonly deps: PageStoreDeps;
  private readonly log: (message: string, err: unknown) => void;
  private addressFocused = false;
  private userNavigations = 0;
  private lastPolled = '';
  private started = false;
  private disposed = false;
  private pollTimer: ReturnType<typeof setInterval> | null = null;
  private readonly refreshTimers = new Set<ReturnType<typeof setTimeout>>();
  private endRoomChanged: () => void = ignore;
  private endDownloads: () => void = ignore;

  constructor(deps: PageStoreDeps) {
    this.deps = deps;
    this.log = deps.log ?? ((message, err) => console.error(message, err));
    this.state = { addressText: ADDRESS_PLACEHOLDER, room: null, searchEngine: readSearchEngine(deps.storage) };
  }

  getState = (): PageState => this.state;

  subscribe = this.listeners.subscribe;

  /** When the main screen opens: ask for the room once, then follow room-changed and poll the address. */
  async start(): Promise<void> {
    if (this.started) return;
    this.started = true;
    const { native } = this.deps;
    this.pollTimer = setInterval(() => void this.poll(), ADDRESS_POLL_INTERVAL);
    // An address that turned into a download is not the tab's page: the field shows the page again.
    this.endDownloads = subscribe(() =>
      native.onDownloadStarted(() => {
        if (!this.disposed && !this.addressFocused) void this.refreshAddress();
      }),
    );
    try {
      const room = await native.getCurrentRoom();
      if (!this.disposed) this.update(this.addressFocused ? { room } : { room, addressText: room.url });
    } catch (err) {
      this.log('getCurrentRoom failed:', err);
    }
    if (this.disposed) return;
    this.endRoomChanged = subscribe(() =>
      native.onRoomChanged((room) => {
        if (this.disposed) return;
        // The text the user is typing is left alone; the room still follows the page.
        this.update(this.addressFocused ? { room } : { room, addressText: room.url });
      }),
    );
  }

  dispose(): void {
    if (this.disposed) return;
    this.disposed = true;
    if (this.pollTimer !== null) clearInterval(this.pollTimer);
    this.pollTimer = null;
    for (const t of this.refreshTimers) clearTimeout(t);
    this.refreshTimers.clear();
    this.endRoomChanged();
    this.endDownloads();
    this.listeners.clear();
  }

  /** How often the user has navigated from the address bar or the history buttons so far. */
  navigationCount = (): number => this.userNavigations;

  setAddressText = (addressText: string): void => {
    if (!this.disposed) this.update({ addressText });
  };

  setAddressFocused(focused: boolean): void {
    this.addressFocused = focused;
  }

  setSearchEngine(key: string): void {
    writeSearchEngine(this.deps.storage, key);
    this.update({ searchEngine: key });
  }

  /** Opens what the address field holds; the text stays as typed until the page reports back. */
  async navigateFromAddress(): Promise<void> {
    const text = this.state.addressText.trim();
    if (text === '') return;
    this.userNavigations += 1;
    try {
      await this.deps.native.browserNavigate(urlOrSearch(text, this.state.searchEngine));
    } catch (err) {
      this.log('navigate failed:', err);
    }
  }

  /** Navigates the active tab to an address and shows it (landing page changes, links of other features). */
  async navigateTo(url: string): Promise<void> {
    try {
      await this.deps.native.browserNavigate(url);
    } catch (err) {
      this.log('navigate failed:', err);
      return;
    }
    this.setAddressText(url);
  }

  async back(): Promise<void> {
    await this.historyStep(() => this.deps.native.browserBack());
  }

  async forward(): Promise<void> {
    await this.historyStep(() => this.deps.native.browserForward());
  }

  async reload(): Promise<void> {
    await this.deps.native.browserReload().catch(ignore);
  }

  async stop(): Promise<void> {
    await this.deps.native.browserStop().catch(ignore);
  }

  /** The address text := the active tab's address, whether or not the field has the focus. */
  async refreshAddress(): Promise<void> {
    try {
      const url = await this.deps.native.browserCurrentUrl();
      this.setAddressText(url);
    } catch {
      // The next room change or poll brings the address.
    }
  }

  private async historyStep(step: () => Promise<unknown>): Promise<void> {
    this.userNavigations += 1;
    try {
      await step();
    } catch {
      return;
    }
    if (this.disposed) return;
    const timer = setTimeout(() => {
      this.refreshTimers.delete(timer);
      void this.refreshAddress();
    }, ADDRESS_REFRESH_DELAY);
    this.refreshTimers.add(timer);
  }

  private async poll(): Promise<void> {
    const { native } = this.deps;
    try {
      const url = await native.browserCurrentUrl();
      if (this.disposed || url === '' || url === this.lastPolled) return;
      this.lastPolled = url;
      // The room arrives through the room-changed event that resync_room emits.
      await native.resyncRoom();
    } catch {
      // A failed tick is retried by the next one.
    }
  }

  private update(patch: Partial<PageState>): void {
    this.state = { ...this.state, ...patch };
    this.listeners.notify();
  }
}
