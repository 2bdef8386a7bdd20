// Transitions of one conversation's message list (oldest first).
import { placeByTime } from '../../components/timeOrder';
import { isTempDm, type DirectMessage, type LiveDmNotice } from './directMessage';

const has = (list: readonly DirectMessage[], id: string) => list.some((m) => m.id === id);

const timeOf = (m: DirectMessage): number => {
  const t = Date.parse(m.createdAt);
  return Number.isNaN(t) ? Number.NEGATIVE_INFINITY : t;
};

/**
 * A freshly loaded conversation, merged by id with what is shown. Messages still being sent are kept
 * at its end (the load may have been asked before they were stored, and their answer still has to
 * find them), and so are messages of this conversation newer than the load (they arrived live while
 * it was on its way); no id shows twice.
 */
export function withLoaded(
  current: readonly DirectMessage[],
  loaded: readonly DirectMessage[],
  partnerId: string,
): DirectMessage[] {
  const ids = new Set(loaded.map((m) => m.id));
  const newest = Math.max(Number.NEGATIVE_INFINITY, ...loaded.map(timeOf));
  const ofPartner = (m: DirectMessage) => m.senderId === partnerId || m.recipientId === partnerId;
  const later = current.filter((m) =>
    isTempDm(m) ? m.recipientId === partnerId : !ids.has(m.id) && ofPartner(m) && timeOf(m) > newest,
  );
  return [...loaded, ...later];
}

/**
 * The temporary message takes its stored id and time, and its place by that time; if the stored
 * copy already arrived, it goes.
 */
export function confirmPending(
  list: readonly DirectMessage[],
  tempId: string,
  stored: { id: string; createdAt: string },
): DirectMessage[] {
  const copy = list.find((m) => m.id === tempId);
  const rest = list.filter((m) => m.id !== tempId);
  if (copy === undefined || has(list, stored.id)) return rest;
  return placeByTime(rest, { ...copy, id: stored.id, createdAt: stored.createdAt }, isTempDm);
}

export function dropPending(list: readonly DirectMessage[], tempId: string): DirectMessage[] {
  return list.filter((m) => m.id !== tempId);
}

/** A live notice joins the list only for the open conversation, only once, at its place by time. */
export function withLive(
  list: readonly DirectMessage[],
  live: LiveDmNotice,
  selectedId: string | null,
  myId: string,
): readonly DirectMessage[] {
  if (selectedId === null || live.fromId !== selectedId || has(list, live.id)) return list;
  return placeByTime(list, { id: live.id, senderId: live.fromId, recipientId: myId, content: live.content, createdAt: live.at }, isTempDm);
}
