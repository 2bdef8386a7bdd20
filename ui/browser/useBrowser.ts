// React bindings of the browser session: one per mounted main screen.
import { createContext, useContext, useEffect, useState, useSyncExternalStore } from 'react';
import { BrowserSession, type BrowserSessionDeps } from './browserSession';
import { DownloadStore, type DownloadToast } from './downloadStore';
import type { PageState } from './pageStore';
import type { RoomInfo, ShellIpc } from './ports';
import type { TabState } from './tabStore';

/** Makes the session when the main screen mounts and ends it when it goes (at sign-out). */
export function useBrowserSession(makeDeps: () => BrowserSessionDeps): BrowserSession | null {
  const [session, setSession] = useState<BrowserSession | null>(null);
  useEffect(() => {
    const s = new BrowserSession(makeDeps());
    setSession(s);
    s.start();
    return () => {
      s.dispose();
      setSession(null);
    };
    // The deps are read once per main screen.
  }, []);
  return session;
}

export const BrowserContext = createContext<BrowserSession | null>(null);

export function useBrowser(): BrowserSession | null {
  return useContext(BrowserContext);
}

const noop = () => () => {};
const EMPTY_PAGE: PageState = { addressText: '', room: null, searchEngine: 'google' };
const EMPTY_TABS: TabState = { tabs: [], activeId: '' };

export function usePageState(): PageState {
  const page = useBrowser()?.page;
  return useSyncExternalStore(page?.subscribe ?? noop, page?.getState ?? (() => EMPTY_PAGE));
}

export function useTabState(): TabState {
  const tabs = useBrowser()?.tabs;
  return useSyncExternalStore(tabs?.subscribe ?? noop, tabs?.getState ?? (() => EMPTY_TABS));
}

const NOT_LOADING: ReadonlySet<string> = new Set();

/** The ids of the tabs that are loading their page. */
export function useLoadingTabs(): ReadonlySet<string> {
  const loading = useBrowser()?.loading;
  return useSyncExternalStore(loading?.subscribe ?? noop, loading?.getState ?? (() => NOT_LOADING));
}

/** Whether the active tab is loading its page. */
export function useActiveTabLoading(): boolean {
  const { activeId } = useTabState();
  return useLoadingTabs().has(activeId);
}

/** What the tab strip has to tell the user about saving its tabs, or null. */
export function useTabNotice(): string | null {
  const tabs = useBrowser()?.tabs;
  return useSyncExternalStore(tabs?.subscribe ?? noop, tabs?.getNotice ?? noNotice);
}

const noNotice = () => null;

/** The room of the active tab's page, or null before the first answer. */
export function useCurrentRoom(): RoomInfo | null {
  return usePageState().room;
}

/** The download notices; mounted once at the interface's root, signed in or not. */
export function useDownloadToasts(ipc: () => Pick<ShellIpc, 'listen'>): readonly DownloadToast[] {
  const [store, setStore] = useState<DownloadStore | null>(null);
  useEffect(() => {
    const s = new DownloadStore(ipc());
    setStore(s);
    return () => s.dispose();
  }, []);
  return useSyncExternalStore(store?.subscribe ?? noop, store?.getToasts ?? (() => NO_TOASTS));
}

const NO_TOASTS: readonly DownloadToast[] = [];
