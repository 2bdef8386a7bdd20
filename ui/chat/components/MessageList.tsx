import { memo, useCallback, useMemo, type MouseEvent } from 'react';
import { VirtualChatList } from '../../components/VirtualChatList';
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

const messageKey = (message: ChatMessage) => message.id;

// Memoised on its own inputs, so typing in the compose row does not redraw the list. It is the
// tray's scrolling body, and draws only the rows near what the reader sees.
export const MessageList = memo(function MessageList(props: Props) {
  const { session, messages, reactions, revealed, blocked, myId, staff, filterWords, emotes } = props;
  const onMenu = useCallback(
    (event: MouseEvent, message: ChatMessage) => {
      event.preventDefault();
      session.openMessageMenu(event.clientX, event.clientY, message);
    },
    [session],
  );
  const onReact = useCallback((id: string, emoji: string) => void session.reactToMessage(id, emoji), [session]);
  const onToggleReveal = useCallback((id: string) => session.toggleReveal(id), [session]);
  const shown = useMemo(
    () => messages.filter((message) => isDrawn(message, { blocked, myId, staff })),
    [messages, blocked, myId, staff],
  );
  const renderRow = (message: ChatMessage) => (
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
  );
  return <VirtualChatList items={shown} keyOf={messageKey} renderRow={renderRow} className="tray-body" listClassName="msg-list" />;
});
