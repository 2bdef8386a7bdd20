import { isChattable } from './pageStore';
import type { RoomInfo } from './ports';

export function roomDotTitle(room: RoomInfo | null): string {
  if (room?.roomHash) return `Chat room active (${room.roomHash.slice(0, 8)}…)`;
  if (room?.reason) return `Not chattable: ${room.reason}`;
  return 'No room';
}

export function RoomDot({ room }: { room: RoomInfo | null }) {
  return <span className={isChattable(room) ? 'room-dot on' : 'room-dot'} title={roomDotTitle(room)} />;
}
