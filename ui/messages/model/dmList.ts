// Transitions of one conversation's message list (oldest first).
import { isTempDm, type DirectMessage, type LiveDmNotice } from './directMessage';

const has = (list: readonly DirectMessage[], id: string) => list.some((m) => m.id === id);

/**
 * A freshly loaded conversation. Messages still being sent are kept at its end: the load may have
 * been asked before they were stored, and their answer still has to find them.
 */
export function withLoaded(
  current: readonly DirectMessage[],
  loaded: readonly DirectMessage[],
  partnerId: string,
): DirectMessage[] {
  return [...loaded, ...current.filter((m) => isTempDm(m) && m.recipientId === partnerId)];
}

/** The temporary message takes its stored id and time; if the stored copy already arrived, it goes. */
export function confirmPending(
  list: readonly DirectMessage[],
  tempId: string,
  stored: { id: string; createdAt: string },
): DirectMessage[] {
  if (has(list, stored.id)) return list.filter((m) => m.id !== tempId);
  return list.map((m) => (m.id === tempId ? { ...m, id: stored.id, createdAt: stored.createdAt } : m));
}

export function dropPending(list: readonly DirectMessage[], tempId: string): DirectMessage[] {
  return list.filter((m) => m.id !== tempId);
}

/** A live notice joins the list only for the open conversation and only once. */
export function withLive(
  list: readonly DirectMessage[],
  live: LiveDmNotice,
  selectedId: string | null,
  myId: string,
): readonly DirectMessage[] {
  if (selectedId === null || live.fromId !== selectedId || has(list, live.id)) return list;
  return [...list, { id: live.id, senderId: live.fromId, recipientId: myId, content: live.content, createdAt: live.at }];
}
