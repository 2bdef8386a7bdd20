import { memo, type MouseEvent } from 'react';
import { formatChatTime, nameColor, type ChatMessage } from '../model/chatMessage';
import type { ReactionEntry } from '../model/reactions';
import type { UsableEmotes } from '../text/tokenize';
import { ChatContent, chatContentNodes } from './ChatContent';
import { ReactionChips } from './ReactionChips';

export interface MessageRowProps {
  message: ChatMessage;
  mine: boolean;
  staff: boolean;
  revealed: boolean;
  reactions: ReactionEntry;
  filterWords: readonly string[];
  emotes: UsableEmotes;
  onMenu(event: MouseEvent, message: ChatMessage): void;
  onReact(messageId: string, emoji: string): void;
  onToggleReveal(messageId: string): void;
}

// The parts every row has are drawn by plain functions inside the row's one component: a new
// message then mounts one component, not one per part.

function metaLine(message: ChatMessage) {
  const color = nameColor(message.authorNameColor);
  return (
    <div className="msg-meta">
      {message.authorRole !== null && (
        <span className={`role-dot role-${message.authorRole}`} title={message.authorRole} />
      )}
      <span className="msg-name" style={color === undefined ? undefined : { color }}>
        {message.displayName}
      </span>
      {message.authorVerified ? (
        <span className="verify-pip verified" title="Verified" />
      ) : (
        <span className="verify-pip unverified" title="Unverified" />
      )}
      <span className="msg-time">{formatChatTime(message.createdAt)}</span>
    </div>
  );
}

function bubble({ message, reactions, filterWords, emotes, onReact }: MessageRowProps) {
  return (
    <div className={message.pending ? 'msg-bubble pending' : 'msg-bubble'}>
      {message.replyTo !== null && (
        <div className="reply-quote">
          <span className="reply-quote-name">{message.replyTo.displayName}</span>
          <span className="reply-quote-text">{message.replyTo.content}</span>
        </div>
      )}
      {message.content !== '' && chatContentNodes({ content: message.content, filterWords, emotes })}
      {reactions.size > 0 && <ReactionChips reactions={reactions} onReact={(emoji) => onReact(message.id, emoji)} />}
    </div>
  );
}

function HiddenBubble({ message, revealed, filterWords, emotes, onToggleReveal }: MessageRowProps) {
  return (
    <div className="msg-bubble hidden-bubble" title="Click to reveal (staff only)" onClick={() => onToggleReveal(message.id)}>
      {revealed ? (
        <div className="revealed">
          <div className="revealed-content">
            <ChatContent content={message.content} filterWords={filterWords} emotes={emotes} />
          </div>
          {message.hiddenReason !== null && <div className="revealed-meta">{`Hidden: ${message.hiddenReason}`}</div>}
          {message.banReason !== null && <div className="revealed-meta">{`Author ban: ${message.banReason}`}</div>}
          <button
            type="button"
            className="reveal-toggle"
            onClick={(event) => {
              event.stopPropagation();
              onToggleReveal(message.id);
            }}
          >
            Collapse
          </button>
        </div>
      ) : (
        <span className="hidden-label">Hidden</span>
      )}
    </div>
  );
}

export const MessageRow = memo(function MessageRow(props: MessageRowProps) {
  const { message, mine, staff, onMenu } = props;
  return (
    <div className={mine ? 'msg mine' : 'msg'} data-message-id={message.id} onContextMenu={(e) => onMenu(e, message)}>
      {metaLine(message)}
      {message.isHidden && staff ? <HiddenBubble {...props} /> : bubble(props)}
    </div>
  );
});
