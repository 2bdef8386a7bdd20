/** The room of the page the active tab shows, as the native side derives it from the address. */
export interface RoomInfo {
  url: string;
  roomHash: string | null;
  reason: 'unsupported-scheme' | 'not-a-web-page' | null;
}
