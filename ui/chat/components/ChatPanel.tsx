import { useEffect, type ReactNode } from 'react';
import { useChatSelection, useChatView } from '../hooks/useChatState';
import { useMessageMenu } from '../hooks/useMessageMenu';
import type { RoomInfo } from '../../rooms/roomInfo';
import type { ChatSession } from '../store/chatSession';
import { freePostsUsedUp, isStaff, mayPost, type ChatState } from '../store/chatState';
import { ComposeRow } from './ComposeRow';
import { MessageContextMenu } from './MessageContextMenu';
import { MessageList } from './MessageList';
import { ReasonPopover } from './ReasonPopover';
import { ReplyBar } from './ReplyBar';
import { TrayHead } from './TrayHead';
import { FreePostsBanner, VerifyBanner } from './VerifyBanners';
import '../chat.css';

export interface ChatPanelProps {
  session: ChatSession;
  /** The active tab's room, or null before the first answer. */
  room: RoomInfo | null;
  /** The tray-open flag as last reported by `tray-state`. */
  open: boolean;
  /** The private room, drawn over the tray once that feature exists. */
  privateRoom?: ReactNode;
  /** The menu's "Message": opens a direct conversation with the author (the menu is closed first). */
  onMessageAuthor?: (userId: string) => void;
}

function Placeholder({ room, chattable }: { room: RoomInfo | null; chattable: boolean }) {
  const text = chattable
    ? 'No messages yet. Say something — everyone viewing this page will see it.'
    : `This page can't host a chat${room?.reason ? ` (${room.reason})` : ''}. Navigate to a normal web page to start chatting.`;
  return (
    <div className="chat-placeholder">
      <p className="muted">{text}</p>
    </div>
  );
}

/** What the tray draws besides the message list, which reads its own fields. */
type PanelState = Omit<ChatState, 'messages' | 'reactions' | 'revealed'> & { hasMessages: boolean };

const panelFields = ({ messages, reactions: _reactions, revealed: _revealed, ...rest }: ChatState): PanelState => ({
  ...rest,
  hasMessages: messages.length > 0,
});

interface TrayBodyProps {
  state: PanelState;
  session: ChatSession;
  room: RoomInfo | null;
  chattable: boolean;
  onMessageAuthor: ((userId: string) => void) | undefined;
}

function TrayBody({ state, session, room, chattable, onMessageAuthor }: TrayBodyProps) {
  const view = useChatView(session.view);
  const menuRef = useMessageMenu(session.view, view.menu);
  const staff = isStaff(state);
  if (!chattable || !state.hasMessages) {
    return (
      <div className="tray-body">
        <Placeholder room={room} chattable={chattable} />
      </div>
    );
  }
  // The menu and the reason prompt are fixed in the window, so they sit beside the scrolling list.
  return (
    <>
      <MessageList session={session} />
      {view.menu !== null && (
        <MessageContextMenu
          menu={view.menu}
          menuRef={menuRef}
          own={view.menu.message.userId === state.profile?.id}
          staff={staff}
          canAddFriend={session.canSendFriendRequests}
          onReact={(message, emoji) => void session.reactToMessage(message.id, emoji)}
          onReply={(message) => session.startReply(message)}
          onAsk={(kind, message) => session.view.askReason(kind, message)}
          onUnhide={(message) => void session.unhideFromMenu(message)}
          {...(session.canFollow ? { onFollow: (kind, message) => session.followFromMenu(kind, message) } : {})}
          {...(onMessageAuthor
            ? {
                onMessage: (message) => {
                  session.view.closeMenu();
                  onMessageAuthor(message.userId);
                },
              }
            : {})}
        />
      )}
      {view.reasonPrompt !== null && (
        <ReasonPopover
          prompt={view.reasonPrompt}
          text={view.reasonText}
          skip={view.skipReasons}
          onText={(text) => session.view.setReasonText(text)}
          onSkip={(skip) => session.view.setSkipReasons(skip)}
          onCancel={() => session.view.cancelReason()}
          onConfirm={() => session.view.confirmReason()}
        />
      )}
    </>
  );
}

/**
 * The chat tray. Mount it for the whole sign-in: it joins the room's channel only while `open`
 * is true and the room has a hash, and draws nothing while closed.
 */
export function ChatPanel({ session, room, open, privateRoom, onMessageAuthor }: ChatPanelProps) {
  const state = useChatSelection(session, panelFields);
  const roomHash = room?.roomHash ?? null;
  useEffect(() => session.setView(open, roomHash), [session, open, roomHash]);
  if (!open) return null;

  const chattable = roomHash !== null;
  const posting = mayPost(state);
  const usedUp = freePostsUsedUp(state);
  const showPrivate = state.trayMode === 'private' && chattable && state.profile !== null && privateRoom !== undefined;
  return (
    <aside className="tray" aria-label="Room chat" data-channel={state.channelHeld ? 'joined' : 'none'}>
      {showPrivate && privateRoom}
      <TrayHead
        chattable={chattable}
        staff={isStaff(state)}
        roomHash={roomHash}
        {...(privateRoom !== undefined ? { onOpenPrivate: () => session.setTrayMode('private') } : {})}
      />
      <TrayBody state={state} session={session} room={room} chattable={chattable} onMessageAuthor={onMessageAuthor} />
      {!state.isVerified && !state.gate.bannerHidden && !(chattable && usedUp) && (
        <VerifyBanner gate={state.gate} session={session} />
      )}
      {state.error !== null && <div className="chat-error" role="alert">{state.error}</div>}
      {posting && state.replyTarget !== null && <ReplyBar target={state.replyTarget} onCancel={() => session.cancelReply()} />}
      {posting && <ComposeRow state={state} session={session} chattable={chattable} />}
      {chattable && usedUp && <FreePostsBanner gate={state.gate} session={session} />}
    </aside>
  );
}
