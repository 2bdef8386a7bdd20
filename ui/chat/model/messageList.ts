import { keepLastMessages, type ChatMessage } from './chatMessage';

export type MessageList = readonly ChatMessage[];

export interface StoredSend {
  id: string;
  createdAt: string;
  hidden: boolean;
}

function hasId(list: MessageList, id: string): boolean {
  return list.some((message) => message.id === id);
}

export function appendPending(list: MessageList, copy: ChatMessage): MessageList {
  return keepLastMessages([...list, copy]);
}

/**
 * A live message. Its id may already be shown (the history, or the sender's own copy already
 * replaced). The sender also receives its own stored message, possibly before `send_message`
 * answers: then it takes the place of the matching pending copy instead of showing twice.
 */
export function appendReceived(list: MessageList, message: ChatMessage, myUserId: string | null): MessageList {
  if (hasId(list, message.id)) return list;
  if (myUserId !== null && message.userId === myUserId) {
    const index = list.findIndex((m) => m.pending === true && m.userId === myUserId && m.content === message.content);
    const copy = list[index];
    if (copy !== undefined) {
      const next = [...list];
      next[index] = { ...message, replyTo: message.replyTo ?? copy.replyTo };
      return next;
    }
  }
  return keepLastMessages([...list, message]);
}

/** `send_message` answered: the pending copy takes the stored id, unless that id is already shown. */
export function confirmSent(list: MessageList, tempId: string, stored: StoredSend): MessageList {
  if (!hasId(list, tempId)) return list;
  if (hasId(list, stored.id)) return list.filter((m) => m.id !== tempId);
  return list.map((m) =>
    m.id === tempId
      ? { ...m, id: stored.id, createdAt: stored.createdAt, pending: false, isHidden: stored.hidden ? true : m.isHidden }
      : m,
  );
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
