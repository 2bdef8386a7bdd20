import { placeByTime } from '../../components/timeOrder';
import type { ChatMessage } from './chatMessage';

export type MessageList = readonly ChatMessage[];

export interface StoredSend {
  id: string;
  createdAt: string;
  hidden: boolean;
}

/** From the end: a message shown already is most likely a recent one. */
function hasId(list: MessageList, id: string): boolean {
  for (let i = list.length - 1; i >= 0; i--) if (list[i]?.id === id) return true;
  return false;
}

const isPending = (message: ChatMessage): boolean => message.pending === true;

export function appendPending(list: MessageList, copy: ChatMessage): MessageList {
  return [...list, copy];
}

/**
 * A live message, put at its place by time (it may arrive after later ones). Its id may already be
 * shown (the history, or the sender's own copy already replaced). The sender also receives its own
 * stored message, possibly before `send_message` answers: then it takes over the matching pending
 * copy instead of showing twice.
 */
export function appendReceived(list: MessageList, message: ChatMessage, myUserId: string | null): MessageList {
  if (hasId(list, message.id)) return list;
  if (myUserId !== null && message.userId === myUserId) {
    const copy = list.find((m) => isPending(m) && m.userId === myUserId && m.content === message.content);
    if (copy !== undefined) {
      const rest = list.filter((m) => m !== copy);
      return placeByTime(rest, { ...message, replyTo: message.replyTo ?? copy.replyTo }, isPending);
    }
  }
  return placeByTime(list, message, isPending);
}

/** `send_message` answered: the pending copy takes the stored id and time, unless that id is already shown. */
export function confirmSent(list: MessageList, tempId: string, stored: StoredSend): MessageList {
  const copy = list.find((m) => m.id === tempId);
  if (copy === undefined) return list;
  const rest = list.filter((m) => m !== copy);
  if (hasId(list, stored.id)) return rest;
  const confirmed = { ...copy, id: stored.id, createdAt: stored.createdAt, pending: false, isHidden: stored.hidden ? true : copy.isHidden };
  return placeByTime(rest, confirmed, isPending);
}

export function removeMessage(list: MessageList, id: string): MessageList {
  return hasId(list, id) ? list.filter((m) => m.id !== id) : list;
}

export function setHidden(list: MessageList, id: string, hidden: boolean, reason?: string | null): MessageList {
  return list.map((m) => {
    if (m.id !== id) return m;
    const next = { ...m, isHidden: hidden };
    return reason === undefined ? next : { ...next, hiddenReason: reason };
  });
}

const timeOf = (message: ChatMessage): number => {
  const t = Date.parse(message.createdAt);
  return Number.isNaN(t) ? Number.NEGATIVE_INFINITY : t;
};

/**
 * The room's history read again after the channel was joined anew, merged by id with the list:
 * the history is the truth for its time range (a message hidden or gone meanwhile leaves the list);
 * messages newer than it (received while it was read) and copies still being sent stay; a pending
 * copy whose stored message the history already holds goes. No id is shown twice.
 */
export function mergeReloadedHistory(list: MessageList, history: MessageList, myUserId: string | null): MessageList {
  const shown = new Map(list.map((m) => [m.id, m]));
  const inHistory = new Set(history.map((m) => m.id));
  const newest = Math.max(Number.NEGATIVE_INFINITY, ...history.map(timeOf));
  // A live copy carries its reply quote; a stored row never does.
  const merged = history.map((m) => {
    const replyTo = shown.get(m.id)?.replyTo;
    return replyTo && !m.replyTo ? { ...m, replyTo } : m;
  });
  const storedMine = history.filter((m) => myUserId !== null && m.userId === myUserId && !shown.has(m.id)).map((m) => m.content);
  const later = list.filter((m) => {
    if (inHistory.has(m.id)) return false;
    if (m.pending !== true) return timeOf(m) > newest;
    const stored = storedMine.indexOf(m.content);
    if (stored < 0) return true;
    storedMine.splice(stored, 1);
    return false;
  });
  return [...merged, ...later];
}
