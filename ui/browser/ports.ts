// What the browser chrome needs from the native side and the backend, as small interfaces so that the
// stores run against fakes in unit tests and against the desktop bridge in the program.
import type { DownloadFinished, DownloadStarted, RoomInfo, SurvivingTabs, TabLoading, TabNavigated } from '../bridge/types';
import type { SettingRow, TabSettingKey } from './savedTabs';

export type { DownloadFinished, DownloadStarted, RoomInfo, SurvivingTabs, TabLoading, TabNavigated };

/** Ends a subscription. */
export type Unlisten = () => void | Promise<void>;

/** The native commands and events the tab strip and the address bar use. */
export interface BrowserNative {
  tabCreate(tabId: string, url: string): Promise<unknown>;
  tabSwitch(tabId: string): Promise<unknown>;
  tabClose(tabId: string): Promise<unknown>;
  /** Once after the interface's page was loaded afresh: the native tabs that lived on; else null. */
  takeSurvivingTabs(): Promise<SurvivingTabs | null>;
  browserNavigate(url: string): Promise<unknown>;
  browserBack(): Promise<unknown>;
  browserForward(): Promise<unknown>;
  browserReload(): Promise<unknown>;
  /** Stops the active tab's load; the tab keeps the page it shows. */
  browserStop(): Promise<unknown>;
  browserCurrentUrl(): Promise<string>;
  getCurrentRoom(): Promise<RoomInfo>;
  resyncRoom(): Promise<RoomInfo>;
  onRoomChanged(handler: (room: RoomInfo) => void): Promise<Unlisten>;
  onTabNavigated(handler: (event: TabNavigated) => void): Promise<Unlisten>;
  onTabLoading(handler: (event: TabLoading) => void): Promise<Unlisten>;
  onDownloadStarted(handler: (event: DownloadStarted) => void): Promise<Unlisten>;
}

/** The shell's raw command bridge (window.__VORLANE__), for the calls that bypass the wrappers. */
export interface ShellIpc {
  invoke<T = unknown>(cmd: string, args?: Record<string, unknown>): Promise<T>;
  listen<T = unknown>(event: string, handler: (payload: T) => void): Promise<Unlisten>;
}

/** The signed-in user's settings rows: `readRows` rejects when the read fails. */
export interface SettingsAccess {
  readRows(): Promise<readonly SettingRow[]>;
  save(key: TabSettingKey, value: string): Promise<void>;
}
