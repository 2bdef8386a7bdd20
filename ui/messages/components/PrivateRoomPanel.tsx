import { nameColor } from '../../chat/model/chatMessage';
import { VirtualChatList } from '../../components/VirtualChatList';
import { usePrivateRoom } from '../hooks/usePrivateRoom';
import { useStoreState } from '../hooks/useStoreState';
import { PRIVATE_TEXT_MAX, privateTimeLabel, type PrivateAuthor, type PrivateMessage } from '../model/privateMessage';
import { enterToSend } from './enterToSend';

export interface PrivateRoomPanelProps {
  roomHash: string;
  me: PrivateAuthor;
  /** The current friends: ids and stored profile names. */
  friendNames: ReadonlyMap<string, string>;
  /** The profile's name colour preference, or null. */
  nameColor: string | null;
  /** Back to the public room chat. */
  onClose(): void;
}

function PrivateRow({ message, mine }: { message: PrivateMessage; mine: boolean }) {
  const color = nameColor(message.authorNameColor);
  return (
    <div className={mine ? 'msg mine' : 'msg'}>
      <div className="msg-meta">
        <span className="msg-name" style={color === undefined ? undefined : { color }}>
          {message.displayName}
        </span>
        <span className="msg-time">{privateTimeLabel(message.createdAt)}</span>
      </div>
      <div className="msg-bubble">{message.content}</div>
    </div>
  );
}

const privateKey = (message: PrivateMessage) => message.id;

/** The friends-only room of the page, laid over the tray; nothing of it is stored. */
export function PrivateRoomPanel({ roomHash, me, friendNames, nameColor: color, onClose }: PrivateRoomPanelProps) {
  const store = usePrivateRoom(roomHash, me, friendNames, color);
  const state = useStoreState(store);
  const renderRow = (m: PrivateMessage) => <PrivateRow key={m.id} message={m} mine={m.userId === me.id} />;

  return (
    <section className="private-room" aria-label="Private room">
      <div className="tray-head">
        <div className="tray-title">Private room</div>
        <button type="button" className="link" title="Back to public room" onClick={onClose}>
          Room chat
        </button>
      </div>
      {state.messages.length === 0 ? (
        <div className="tray-body">
          <div className="chat-placeholder">
            <p className="muted">Private room. Chat with friends who are on this page. Messages here aren’t saved.</p>
          </div>
        </div>
      ) : (
        <VirtualChatList items={state.messages} keyOf={privateKey} renderRow={renderRow} className="tray-body" listClassName="msg-list" />
      )}
      {state.errorText !== null && (
        <div className="chat-error" role="alert">
          {state.errorText}
        </div>
      )}
      <div className="tray-compose">
        <input
          className="compose-input"
          placeholder="Message friends privately…"
          aria-label="Private message"
          maxLength={PRIVATE_TEXT_MAX}
          value={state.composeText}
          onChange={(e) => store.setCompose(e.target.value)}
          onKeyDown={enterToSend(() => void store.send())}
        />
        <button type="button" className="compose-send" disabled={state.composeText.trim() === ''} onClick={() => void store.send()}>
          Send
        </button>
      </div>
    </section>
  );
}
