import type { RefObject } from 'react';
import type { ChatMessage } from '../model/chatMessage';
import type { MessageActionKind } from '../store/chatState';
import type { MessageMenu } from '../store/chatView';

export const QUICK_REACTIONS = ['\u{1F44D}', '\u{1F602}', '\u2764\uFE0F', '\u{1F525}', '\u{1F62E}', '\u{1F440}'] as const;

export interface MessageMenuActions {
  onReact(message: ChatMessage, emoji: string): void;
  onReply(message: ChatMessage): void;
  onAsk(kind: MessageActionKind, message: ChatMessage): void;
  onUnhide(message: ChatMessage): void;
  /** "Invite to join me" and "Request to join them"; disabled without it. */
  onFollow?(kind: 'invite' | 'request', message: ChatMessage): void;
  /** "Message": a direct message to the author; disabled without it. */
  onMessage?(message: ChatMessage): void;
}

interface Props extends MessageMenuActions {
  menu: MessageMenu;
  menuRef: RefObject<HTMLDivElement | null>;
  own: boolean;
  staff: boolean;
  canAddFriend: boolean;
}

function Item({ label, onClick, danger, disabled }: { label: string; onClick?: () => void; danger?: boolean; disabled?: boolean }) {
  return (
    <button type="button" className={danger ? 'ctx-item ctx-danger' : 'ctx-item'} disabled={disabled ?? !onClick} onClick={onClick}>
      {label}
    </button>
  );
}

export function MessageContextMenu({ menu, menuRef, own, staff, canAddFriend, onReact, onReply, onAsk, onUnhide, onFollow, onMessage }: Props) {
  const { message } = menu;
  const otherUser = !own && message.authorRole === null;
  return (
    <div ref={menuRef} className="ctx-menu" role="menu" style={{ left: menu.x, top: menu.y }}>
      <div className="ctx-reactions">
        {QUICK_REACTIONS.map((emoji) => (
          <button key={emoji} type="button" className="ctx-react-btn" onClick={() => onReact(message, emoji)}>
            {emoji}
          </button>
        ))}
      </div>
      <Item label="Reply" onClick={() => onReply(message)} />
      <div className="ctx-sep" />
      {!own && <Item label="Report message" onClick={() => onAsk('report-message', message)} />}
      {staff && !message.isHidden && <Item label="Hide message" onClick={() => onAsk('hide', message)} />}
      {staff && message.isHidden && <Item label="Unhide message" onClick={() => onUnhide(message)} />}
      {otherUser && (
        <>
          <div className="ctx-sep" />
          <Item label="Add to Friends" disabled={!canAddFriend} onClick={() => onAsk('friend', message)} />
          <Item label="Message" onClick={onMessage && (() => onMessage(message))} />
          <Item label="Invite to join me" onClick={onFollow && (() => onFollow('invite', message))} />
          <Item label="Request to join them" onClick={onFollow && (() => onFollow('request', message))} />
          <Item label="Block user" onClick={() => onAsk('block', message)} />
          <Item label="Report user" onClick={() => onAsk('report-user', message)} />
          {staff && <Item label="Ban user" danger onClick={() => onAsk('ban', message)} />}
        </>
      )}
    </div>
  );
}
