/** The room decision for the active tab's address, as the native side reports it. */
export interface RoomInfo {
  url: string;
  roomHash: string | null;
  reason: string | null;
}
