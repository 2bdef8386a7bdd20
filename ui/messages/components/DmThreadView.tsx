import { replaceEmojiShortcodes } from '../../chat';
import { VirtualChatList } from '../../components/VirtualChatList';
import { DM_TEXT_MAX, type DirectMessage } from '../model/directMessage';
import type { DmState } from '../store/dmStore';
import { enterToSend } from './enterToSend';

interface Props {
  state: DmState;
  myId: string;
  onCompose(text: string): void;
  onSend(): void;
}

const messageKey = (message: DirectMessage) => message.id;

export function DmThreadView({ state, myId, onCompose, onSend }: Props) {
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
      <VirtualChatList
        items={state.messages}
        keyOf={messageKey}
        renderRow={(m) => (
          <div key={m.id} className={m.senderId === myId ? 'dm-msg mine' : 'dm-msg'} data-id={m.id}>
            {replaceEmojiShortcodes(m.content)}
          </div>
        )}
        className="dm-messages"
        listClassName="dm-message-list"
      />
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
