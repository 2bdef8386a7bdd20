import { placeByTime } from '../../components/timeOrder';
import { isRow, optionalText, textOf } from './rowFields';

/** One private-room message; never stored, it lives in the panel until it closes. */
export interface PrivateMessage {
  id: string;
  roomHash: string;
  userId: string;
  displayName: string;
  avatarUrl: string | null;
  content: string;
  createdAt: string;
  authorNameColor: string | null;
}

/** The sender's side of a message. */
export interface PrivateAuthor {
  id: string;
  displayName: string;
  avatarUrl: string | null;
}

export const PMSG_EVENT = 'pmsg';
export const PRIVATE_ROOM_CAP = 200;
export const PRIVATE_TEXT_MAX = 2000;
export const EMPTY_MESSAGE = 'Empty message.';
export const MESSAGE_TOO_LONG = 'Message too long (max 2000).';

export class PrivateRoomError extends Error {
  override readonly name = 'PrivateRoomError';
}

/** "priv_", the time in milliseconds, "_" and the digits of a random fraction in base 36. */
export function newPrivateId(nowMs: number, random: number): string {
  return `priv_${nowMs}_${random.toString(36).slice(2)}`;
}

/** The trimmed text, or the error that keeps it from being sent. */
export function checkPrivateText(text: string): string {
  const trimmed = text.trim();
  if (trimmed === '') throw new PrivateRoomError(EMPTY_MESSAGE);
  if (trimmed.length > PRIVATE_TEXT_MAX) throw new PrivateRoomError(MESSAGE_TOO_LONG);
  return trimmed;
}

/** What a receiver knows when a `pmsg` arrives. */
export interface PrivateReceipt {
  /** The friend of the pair channel that carried it. */
  channelFriendId: string;
  /** The room this panel shows. */
  roomHash: string;
  /** The friends current at arrival, with their stored profile names. */
  friendNames: ReadonlyMap<string, string>;
  receivedAt: string;
}

/** A name colour a stored profile can hold (#rrggbb); anything else is not the profile's. */
const PROFILE_COLOR = /^#[0-9A-Fa-f]{6}$/;

/**
 * A `pmsg` counts only when it names the channel's friend as its sender, that friend is still a
 * friend, and it was sent in the room this panel shows (the pair channel carries every room). What a
 * friend sends is data, not identity: the name shown is the friend's stored profile name.
 */
export function acceptPrivatePayload(payload: unknown, receipt: PrivateReceipt): PrivateMessage | null {
  if (!isRow(payload)) return null;
  const id = textOf(payload.id);
  const userId = textOf(payload.userId);
  if (id === '' || userId === '') return null;
  const storedName = receipt.friendNames.get(userId);
  if (userId !== receipt.channelFriendId || storedName === undefined) return null;
  if (payload.roomHash !== receipt.roomHash) return null;
  const color = optionalText(payload.authorNameColor);
  return {
    id,
    roomHash: receipt.roomHash,
    userId,
    displayName: storedName || 'Unknown',
    avatarUrl: null,
    content: textOf(payload.content),
    createdAt: textOf(payload.createdAt) || receipt.receivedAt,
    authorNameColor: color !== null && PROFILE_COLOR.test(color) ? color : null,
  };
}

const capped = (list: PrivateMessage[]): PrivateMessage[] =>
  list.length > PRIVATE_ROOM_CAP ? list.slice(list.length - PRIVATE_ROOM_CAP) : list;

/** The own copy: appended (it was just written), keeping the newest `PRIVATE_ROOM_CAP`. */
export function appendCapped(list: readonly PrivateMessage[], message: PrivateMessage): PrivateMessage[] {
  return capped([...list, message]);
}

/** A friend's message: at its place by time (it may arrive after later ones), keeping the newest `PRIVATE_ROOM_CAP`. */
export function placeCapped(list: readonly PrivateMessage[], message: PrivateMessage): PrivateMessage[] {
  return capped(placeByTime(list, message));
}

const TIME_FORMAT = new Intl.DateTimeFormat(undefined, { hour: 'numeric', minute: '2-digit' });

/** The local time of day, hour without a leading zero ("9:05", or "9:05 AM" where the locale says so). */
export function privateTimeLabel(iso: string): string {
  const date = new Date(iso);
  if (Number.isNaN(date.getTime())) return '';
  // Some locales pad a numeric hour when minutes follow it.
  return TIME_FORMAT.formatToParts(date)
    .map((part) => (part.type === 'hour' ? part.value.replace(/^0(?=\d)/, '') : part.value))
    .join('');
}
