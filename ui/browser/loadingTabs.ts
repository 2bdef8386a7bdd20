// Which tabs are loading their page, as the native side reports them (tab-loading).
import { Listeners } from './listeners';
import type { BrowserNative } from './ports';
import { subscribe } from './subscription';

const NONE: ReadonlySet<string> = new Set();

export class LoadingTabs {
  private loading: ReadonlySet<string> = NONE;
  private readonly listeners = new Listeners();
  private end: () => void = () => {};
  private disposed = false;

  constructor(private readonly native: Pick<BrowserNative, 'onTabLoading'>) {}

  /** The ids of the tabs loading now; a new set at every change. */
  getState = (): ReadonlySet<string> => this.loading;

  subscribe = this.listeners.subscribe;

  isLoading = (tabId: string): boolean => this.loading.has(tabId);

  start(): void {
    this.end = subscribe(() =>
      this.native.onTabLoading(({ tab_id, loading }) => {
        if (this.disposed || this.loading.has(tab_id) === loading) return;
        const next = new Set(this.loading);
        if (loading) next.add(tab_id);
        else next.delete(tab_id);
        this.loading = next;
        this.listeners.notify();
      }),
    );
  }

  dispose(): void {
    this.disposed = true;
    this.end();
    this.listeners.clear();
  }
}
