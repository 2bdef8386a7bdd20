import { useCallback, useRef } from 'react';
import type { ChatSession } from '../store/chatSession';

/** Binds the compose input to the session: emote insertion at the selection, then focus after it. */
export function useComposeInput(session: ChatSession) {
  const inputRef = useRef<HTMLInputElement | null>(null);
  const insertEmote = useCallback(
    (code: string) => {
      const input = inputRef.current;
      const selection =
        input !== null && input.selectionStart !== null
          ? { start: input.selectionStart, end: input.selectionEnd ?? input.selectionStart }
          : null;
      const caret = session.insertEmoteCode(code, selection);
      if (input === null || selection === null) return;
      requestAnimationFrame(() => {
        input.focus();
        input.setSelectionRange(caret, caret);
      });
    },
    [session],
  );
  return { inputRef, insertEmote };
}
