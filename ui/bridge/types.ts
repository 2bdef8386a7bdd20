// The room-changed payload; the features share its shape.
export type { RoomInfo } from '../rooms/roomInfo';

export interface TabNavigated {
  tab_id: string;
  url: string;
}

/** A tab started (true) or ended (false) loading its page (tab-loading). */
export interface TabLoading {
  tab_id: string;
  loading: boolean;
}

export interface DownloadStarted {
  readonly url: string;
  readonly filename: string | null;
}

export interface DownloadFinished {
  readonly url: string;
  readonly path: string | null;
  readonly success: boolean;
}

/** The native tabs that lived on while the interface's page was loaded afresh (take_surviving_tabs). */
export interface SurvivingTabs {
  tabs: TabNavigated[];
  active_tab_id: string | null;
}

/** An address rule as the interface holds it. */
export interface UrlRule {
  kind: string;
  matchType: string;
  pattern: string;
  scope: string;
  domain: string | null;
}
