import { memo, useCallback, useMemo, useRef, type MouseEvent, type ReactElement } from 'react';
import { shiftedFilter } from '../../components/listShift';
import { VirtualChatList } from '../../components/VirtualChatList';
import { useChatSelection } from '../hooks/useChatState';
import type { ChatMessage } from '../model/chatMessage';
import { reactionsOf, type ReactionEntry } from '../model/reactions';
import type { ChatSession } from '../store/chatSession';
import { isDrawn, isStaff, type ChatState, type Viewer } from '../store/chatState';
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

/** A row's element and the inputs it was made from besides the message itself. */
interface DrawnRow {
  revealed: boolean;
  reactions: ReactionEntry;
  element: ReactElement;
}

interface Shown {
  messages: readonly ChatMessage[];
  viewer: Viewer;
  shown: readonly ChatMessage[];
}

/** The messages this viewer sees; a new message looks at that message alone, not at the whole list. */
function useShownMessages(messages: readonly ChatMessage[], viewer: Viewer): readonly ChatMessage[] {
  const last = useRef<Shown | null>(null);
  const before = last.current;
  const sameViewer = before !== null && before.viewer === viewer;
  const keep = (message: ChatMessage) => isDrawn(message, viewer);
  const shown = sameViewer ? shiftedFilter(before.messages, before.shown, messages, keep) : messages.filter(keep);
  last.current = { messages, viewer, shown };
  return shown;
}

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
  const viewer = useMemo(() => ({ blocked, myId, staff }), [blocked, myId, staff]);
  const shown = useShownMessages(messages, viewer);
  // A row whose inputs did not change is given as the element drawn before, which React passes
  // over without comparing its props: a new message then costs its own row, not every row drawn.
  const drawnRows = useMemo(
    () => new WeakMap<ChatMessage, DrawnRow>(),
    [myId, staff, filterWords, emotes, onMenu, onReact, onToggleReveal],
  );
  const renderRow = (message: ChatMessage) => {
    const isRevealed = revealed.has(message.id);
    const entry = reactionsOf(reactions, message.id);
    const before = drawnRows.get(message);
    if (before !== undefined && before.revealed === isRevealed && before.reactions === entry) return before.element;
    const element = (
      <MessageRow
        key={message.id}
        message={message}
        mine={message.userId === myId}
        staff={staff}
        revealed={isRevealed}
        reactions={entry}
        filterWords={filterWords}
        emotes={emotes}
        onMenu={onMenu}
        onReact={onReact}
        onToggleReveal={onToggleReveal}
      />
    );
    drawnRows.set(message, { revealed: isRevealed, reactions: entry, element });
    return element;
  };
  return <VirtualChatList items={shown} keyOf={messageKey} renderRow={renderRow} className="tray-body" listClassName="msg-list" />;
});
