import { memo, useCallback, useMemo, type MouseEvent } from 'react';
import { VirtualChatList } from '../../components/VirtualChatList';
import { useChatSelection } from '../hooks/useChatState';
import type { ChatMessage } from '../model/chatMessage';
import { reactionsOf } from '../model/reactions';
import type { ChatSession } from '../store/chatSession';
import { isDrawn, isStaff, type ChatState } from '../store/chatState';
import { MessageRow } from './MessageRow';

const listFields = (state: ChatState) => ({
  messages: state.messages,
  reactions: state.reactions,
  revealed: state.revealed,
  blocked: state.blocked,
  myId: state.profile?.id ?? null,
  staff: isStaff(state),
  filterWords: state.filterWords,
  emotes: state.usableEmotes,
});

const messageKey = (message: ChatMessage) => message.id;

// Reads the fields it draws itself, so typing in the compose row does not redraw the list, nor a
// new message the rest of the tray. It is the tray's scrolling body, and draws only the rows near
// what the reader sees.
export const MessageList = memo(function MessageList({ session }: { session: ChatSession }) {
  const { messages, reactions, revealed, blocked, myId, staff, filterWords, emotes } = useChatSelection(session, listFields);
  const onMenu = useCallback(
    (event: MouseEvent, message: ChatMessage) => {
      event.preventDefault();
      session.view.openMessageMenu(event.clientX, event.clientY, message);
    },
    [session],
  );
  const onReact = useCallback((id: string, emoji: string) => void session.reactToMessage(id, emoji), [session]);
  const onToggleReveal = useCallback((id: string) => session.toggleReveal(id), [session]);
  const shown = useMemo(() => {
    const viewer = { blocked, myId, staff };
    return messages.filter((message) => isDrawn(message, viewer));
  }, [messages, blocked, myId, staff]);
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
