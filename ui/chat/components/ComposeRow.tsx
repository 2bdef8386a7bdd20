import { memo, useEffect, type KeyboardEvent } from 'react';
import { MAX_MESSAGE_LENGTH } from '../model/chatMessage';
import { useChatViewField } from '../hooks/useChatState';
import { useComposeInput } from '../hooks/useComposeInput';
import type { ChatSession } from '../store/chatSession';
import type { ChatState } from '../store/chatState';
import { EmotePicker } from './EmotePicker';

interface Props {
  state: Pick<ChatState, 'compose' | 'sending' | 'replyTarget' | 'usableEmotes'>;
  session: ChatSession;
  chattable: boolean;
}

/** Enter sends, Shift+Enter does not, and neither does Enter that ends an IME composition. */
function isSendKey(event: KeyboardEvent<HTMLInputElement>): boolean {
  return event.key === 'Enter' && !event.shiftKey && !event.nativeEvent.isComposing && event.keyCode !== 229;
}

function sameCompose(a: Props, b: Props): boolean {
  return (
    a.session === b.session &&
    a.chattable === b.chattable &&
    a.state.compose === b.state.compose &&
    a.state.sending === b.state.sending &&
    a.state.replyTarget === b.state.replyTarget &&
    a.state.usableEmotes === b.state.usableEmotes
  );
}

// Compared on the fields it draws, so a new message in the room does not redraw the input.
export const ComposeRow = memo(function ComposeRow({ state, session, chattable }: Props) {
  const { inputRef, insertEmote } = useComposeInput(session);
  const pickerOpen = useChatViewField(session.view, 'pickerOpen');
  const blank = state.compose.trim() === '';
  // "Reply" leaves the focus in the compose input, so the answer can be typed at once.
  useEffect(() => {
    if (state.replyTarget !== null) inputRef.current?.focus();
  }, [state.replyTarget, inputRef]);
  return (
    <div className="tray-compose">
      {pickerOpen && (
        <EmotePicker emotes={state.usableEmotes} onPick={insertEmote} onClose={() => session.view.closePicker()} />
      )}
      <button type="button" className="emote-btn" title="Emotes" disabled={!chattable} onClick={() => session.view.togglePicker()}>
        <span className="emote-btn-icon">☺</span>
      </button>
      <input
        ref={inputRef}
        className="compose-input"
        aria-label="Message"
        placeholder={chattable ? 'Message…' : 'Chat unavailable here'}
        disabled={!chattable || state.sending}
        maxLength={MAX_MESSAGE_LENGTH}
        value={state.compose}
        onChange={(event) => session.setCompose(event.target.value)}
        onKeyDown={(event) => {
          if (!isSendKey(event)) return;
          event.preventDefault();
          void session.sendComposed();
        }}
      />
      <button
        type="button"
        className="compose-send"
        disabled={!chattable || state.sending || blank}
        onClick={() => void session.sendComposed()}
      >
        Send
      </button>
    </div>
  );
}, sameCompose);
