import { memo, useCallback, type MouseEvent } from 'react';
import type { ChatMessage } from '../model/chatMessage';
import { reactionsOf, type ReactionMap } from '../model/reactions';
import type { ChatSession } from '../store/chatSession';
import { isDrawn } from '../store/chatState';
import type { UsableEmotes } from '../text/tokenize';
import { MessageRow } from './MessageRow';

interface Props {
  session: ChatSession;
  messages: readonly ChatMessage[];
  reactions: ReactionMap;
  revealed: ReadonlySet<string>;
  blocked: ReadonlySet<string>;
  myId: string | null;
  staff: boolean;
  filterWords: readonly string[];
  emotes: UsableEmotes;
}

// Memoised on its own inputs, so typing in the compose row does not redraw the list.
export const MessageList = memo(function MessageList(props: Props) {
  const { session, messages, reactions, revealed, myId, staff, filterWords, emotes } = props;
  const onMenu = useCallback(
    (event: MouseEvent, message: ChatMessage) => {
      event.preventDefault();
      session.openMessageMenu(event.clientX, event.clientY, message);
    },
    [session],
  );
  const onReact = useCallback((id: string, emoji: string) => void session.reactToMessage(id, emoji), [session]);
  const onToggleReveal = useCallback((id: string) => session.toggleReveal(id), [session]);
  return (
    <div className="msg-list">
      {messages
        .filter((message) => isDrawn(message, props))
        .map((message) => (
          <MessageRow
            key={message.id}
            message={message}
            mine={message.userId === myId}
            staff={staff}
            revealed={revealed.has(message.id)}
            reactions={reactionsOf(reactions, message.id)}
            filterWords={filterWords}
            emotes={emotes}
            onMenu={onMenu}
            onReact={onReact}
            onToggleReveal={onToggleReveal}
          />
        ))}
    </div>
  );
});
