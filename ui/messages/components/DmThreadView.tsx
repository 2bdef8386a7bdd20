import { useLayoutEffect, useRef } from 'react';
import { replaceEmojiShortcodes } from '../../chat';
import { DM_TEXT_MAX } from '../model/directMessage';
import type { DmState } from '../store/dmStore';
import { enterToSend } from './enterToSend';

interface Props {
  state: DmState;
  myId: string;
  onCompose(text: string): void;
  onSend(): void;
}

export function DmThreadView({ state, myId, onCompose, onSend }: Props) {
  const listRef = useRef<HTMLDivElement | null>(null);
  useLayoutEffect(() => {
    const list = listRef.current;
    if (list !== null) list.scrollTop = list.scrollHeight;
  }, [state.messages]);

  if (state.selectedId === null) {
    return (
      <div className="dm-thread-view">
        <div className="dm-placeholder">Select a conversation.</div>
      </div>
    );
  }
  const blank = state.composeText.trim() === '';
  return (
    <div className="dm-thread-view">
      <div className="dm-thread-header">{state.headerName}</div>
      <div className="dm-messages" ref={listRef}>
        {state.messages.map((m) => (
          <div key={m.id} className={m.senderId === myId ? 'dm-msg mine' : 'dm-msg'} data-id={m.id}>
            {replaceEmojiShortcodes(m.content)}
          </div>
        ))}
      </div>
      {state.errorText !== null && (
        <div className="dm-error" role="alert">
          {state.errorText}
        </div>
      )}
      <div className="dm-compose">
        <input
          className="dm-input"
          placeholder="Message…"
          aria-label="Message"
          maxLength={DM_TEXT_MAX}
          disabled={state.sending}
          value={state.composeText}
          onChange={(e) => onCompose(e.target.value)}
          onKeyDown={enterToSend(onSend)}
        />
        <button type="button" className="dm-send" disabled={state.sending || blank} onClick={onSend}>
          Send
        </button>
      </div>
    </div>
  );
}
