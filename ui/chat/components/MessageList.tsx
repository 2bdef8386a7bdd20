import type { MouseEvent } from 'react';
import type { ChatMessage } from '../model/chatMessage';
import { reactionsOf } from '../model/reactions';
import { isStaff, isVisible, type ChatState } from '../store/chatState';
import type { ChatSession } from '../store/chatSession';
import { MessageRow } from './MessageRow';

interface Props {
  state: ChatState;
  session: ChatSession;
}

export function MessageList({ state, session }: Props) {
  const staff = isStaff(state);
  const myId = state.profile?.id ?? null;
  const openMenu = (event: MouseEvent, message: ChatMessage) => {
    event.preventDefault();
    session.openMessageMenu(event.clientX, event.clientY, message);
  };
  return (
    <div className="msg-list">
      {state.messages
        .filter((message) => isVisible(state, message))
        .map((message) => (
          <MessageRow
            key={message.id}
            message={message}
            mine={message.userId === myId}
            staff={staff}
            revealed={state.revealed.has(message.id)}
            reactions={reactionsOf(state.reactions, message.id)}
            filterWords={state.filterWords}
            emotes={state.usableEmotes}
            onMenu={openMenu}
            onReact={(id, emoji) => void session.reactToMessage(id, emoji)}
            onToggleReveal={(id) => session.toggleReveal(id)}
          />
        ))}
    </div>
  );
}
