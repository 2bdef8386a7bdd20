export interface RoomInfo {
  url: string;
  roomHash: string | null;
  reason: 'unsupported-scheme' | 'not-a-web-page' | null;
}

export interface TabNavigated {
  tab_id: string;
  url: string;
}

/** An address rule as the interface holds it. */
export interface UrlRule {
  kind: string;
  matchType: string;
  pattern: string;
  scope: string;
  domain: string | null;
}
