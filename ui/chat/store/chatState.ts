import type { ChatMessage, ReplyTarget } from '../model/chatMessage';
import { EMPTY_REACTIONS, type ReactionMap } from '../model/reactions';
import type { UsableEmotes } from '../text/tokenize';

/** The signed-in user as the chat needs them (a subset of the account's profile). */
export interface ChatProfile {
  id: string;
  displayName: string;
  avatarUrl: string | null;
  nameColorPref: string | null;
}

export type MessageActionKind = 'report-message' | 'report-user' | 'hide' | 'ban' | 'block' | 'friend';

export interface ChatGateState {
  forceFree: boolean;
  unverifiedPostingEnabled: boolean;
  unverifiedRemaining: number;
  bannerHidden: boolean;
  status: string | null;
}

export interface ChatState {
  profile: ChatProfile | null;
  isVerified: boolean;
  trayOpen: boolean;
  roomHash: string | null;
  messages: readonly ChatMessage[];
  reactions: ReactionMap;
  replyTarget: ReplyTarget | null;
  compose: string;
  sending: boolean;
  trayMode: 'public' | 'private';
  error: string | null;
  staffRole: string | null;
  revealed: ReadonlySet<string>;
  blocked: ReadonlySet<string>;
  filterWords: readonly string[];
  usableEmotes: UsableEmotes;
  gate: ChatGateState;
  channelHeld: boolean;
}

export const INITIAL_CHAT_STATE: ChatState = {
  profile: null,
  isVerified: false,
  trayOpen: false,
  roomHash: null,
  messages: [],
  reactions: EMPTY_REACTIONS,
  replyTarget: null,
  compose: '',
  sending: false,
  trayMode: 'public',
  error: null,
  staffRole: null,
  revealed: new Set(),
  blocked: new Set(),
  filterWords: [],
  usableEmotes: new Map(),
  gate: { forceFree: false, unverifiedPostingEnabled: true, unverifiedRemaining: 5, bannerHidden: false, status: null },
  channelHeld: false,
};

export function isStaff(state: Pick<ChatState, 'staffRole'>): boolean {
  return state.staffRole !== null;
}

export function isChattable(state: Pick<ChatState, 'roomHash'>): boolean {
  return state.roomHash !== null;
}

export function mayPost(state: Pick<ChatState, 'gate' | 'staffRole' | 'isVerified'>): boolean {
  const { gate } = state;
  return isStaff(state) || state.isVerified || (gate.unverifiedPostingEnabled && (gate.forceFree || gate.unverifiedRemaining > 0));
}

export function freePostsUsedUp(state: Pick<ChatState, 'gate' | 'staffRole' | 'isVerified'>): boolean {
  const { gate } = state;
  return !isStaff(state) && !state.isVerified && gate.unverifiedPostingEnabled && !gate.forceFree && gate.unverifiedRemaining <= 0;
}

export interface Viewer {
  blocked: ReadonlySet<string>;
  myId: string | null;
  staff: boolean;
}

/** Whether a message is drawn: blocked authors (except oneself) and, for non-staff, hidden ones are not. */
export function isDrawn(message: ChatMessage, { blocked, myId, staff }: Viewer): boolean {
  if (message.userId !== myId && blocked.has(message.userId)) return false;
  return !message.isHidden || staff;
}

export function isVisible(state: ChatState, message: ChatMessage): boolean {
  return isDrawn(message, { blocked: state.blocked, myId: state.profile?.id ?? null, staff: isStaff(state) });
}
