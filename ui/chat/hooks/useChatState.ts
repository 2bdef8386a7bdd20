import { useLayoutEffect, useMemo, useReducer, useRef, useSyncExternalStore } from 'react';
import type { ChatSession } from '../store/chatSession';
import type { ChatState } from '../store/chatState';
import type { ChatView, ChatViewState } from '../store/chatView';

export function useChatState(session: ChatSession): ChatState {
  return useSyncExternalStore(session.subscribe, session.getSnapshot, session.getSnapshot);
}

function sameFields<S extends object>(a: S, b: S): boolean {
  const keys = Object.keys(a) as Array<keyof S>;
  return keys.length === Object.keys(b).length && keys.every((key) => Object.is(a[key], b[key]));
}

/**
 * A part of the chat's state: the component draws again only when one of the part's fields
 * changed, so a new message in the room does not redraw what does not show messages. It listens
 * to the session itself rather than through useSyncExternalStore, which marks a passive effect on
 * every changed part, and each commit with one posts a scheduler task: the message list changes
 * with every message in the room.
 */
export function useChatSelection<S extends object>(session: ChatSession, select: (state: ChatState) => S): S {
  // One reader per session and selection: it keeps the last part while its fields stay the same,
  // and reads a state once (the listener and the drawing that follows it read the same one).
  const read = useMemo(() => {
    let last: S | null = null;
    let readState: ChatState | null = null;
    return () => {
      const state = session.getSnapshot();
      if (state === readState && last !== null) return last;
      readState = state;
      const next = select(state);
      if (last === null || !sameFields(last, next)) last = next;
      return last;
    };
  }, [session, select]);
  const [, redraw] = useReducer((n: number) => n + 1, 0);
  const part = read();
  const drawn = useRef(part);
  drawn.current = part;
  useLayoutEffect(() => {
    const check = () => {
      if (read() !== drawn.current) redraw();
    };
    // A change between this drawing and the subscription.
    check();
    return session.subscribe(check);
  }, [session, read]);
  return part;
}

/** The tray's menu, picker and reason prompt. */
export function useChatView(view: ChatView): ChatViewState {
  return useSyncExternalStore(view.subscribe, view.getSnapshot, view.getSnapshot);
}

/** One field of the view state: the component draws again only when it changes. */
export function useChatViewField<K extends keyof ChatViewState>(view: ChatView, key: K): ChatViewState[K] {
  const read = () => view.getSnapshot()[key];
  return useSyncExternalStore(view.subscribe, read, read);
}
