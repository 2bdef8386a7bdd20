// What the browser chrome needs from the native side and the backend, as small interfaces so that the
// stores run against fakes in unit tests and against the desktop bridge in the program.
import type { RoomInfo, SurvivingTabs, TabNavigated } from '../bridge/types';
import type { SettingRow, TabSettingKey } from './savedTabs';

export type { RoomInfo, SurvivingTabs, TabNavigated };

export interface DownloadStarted {
  readonly url: string;
  readonly filename: string | null;
}

export interface DownloadFinished {
  readonly url: string;
  readonly path: string | null;
  readonly success: boolean;
}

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
  browserCurrentUrl(): Promise<string>;
  getCurrentRoom(): Promise<RoomInfo>;
  resyncRoom(): Promise<RoomInfo>;
  onRoomChanged(handler: (room: RoomInfo) => void): Promise<Unlisten>;
  onTabNavigated(handler: (event: TabNavigated) => void): Promise<Unlisten>;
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
