import { afterServerAnswered } from '../../backend/errors';
import { readUntilAnswered } from '../../backend/readUntilAnswered';
import type { RoomChatApi } from '../api/roomChatApi';
import { keepLastMessages, makeReplyTarget, makeTempId, type ChatMessage } from '../model/chatMessage';
import { appendPending, appendReceived, confirmSent, mergeReloadedHistory, removeMessage, setHidden } from '../model/messageList';
import { withReloadedEntry } from '../model/reactions';
import type { ChannelLease } from '../../realtime/channelRegistry';
import { insertToken, type Selection } from './composeText';
import {
  INITIAL_CHAT_STATE,
  isStaff,
  type ChatProfile,
  type ChatState,
  type MessageActionKind,
} from './chatState';
import { ChatView } from './chatView';

export const CHAT_GATE_POLL_MS = 30_000;

export const HELD_NOTICE =
  "Your message is pending review (it may contain filtered content) and isn't visible to others yet.";

export interface ChatSessionDeps {
  api: RoomChatApi;
  /** Renews the session and answers whether the e-mail is now verified. */
  refreshSession(): Promise<boolean>;
  resendVerification(): Promise<void>;
  /** The main screen's toast. */
  toast(text: string): void;
  /** Present once friend requests exist; "Add to Friends" stays disabled without it. */
  sendFriendRequest?: (userId: string, sourceRoomHash: string | null) => Promise<void>;
  /** Present once co-browsing exists: "Invite to join me" and "Request to join them" (they report themselves). */
  follow?: FollowActions;
  now?: () => number;
  random?: () => number;
}

/** The author of a chat message, as the co-browsing actions need them. */
export interface FollowActions {
  inviteToJoinMe(author: { userId: string; displayName: string }): Promise<void>;
  requestToJoinThem(author: { userId: string; displayName: string }): Promise<void>;
}

interface Connection {
  readonly roomHash: string;
  cancelled: boolean;
  lease: ChannelLease | null;
  /** Counts the catch-ups begun: an older one still waiting to retry gives way to the newest. */
  catchUps: number;
}

function errorText(error: unknown): string {
  if (error instanceof Error) return error.message;
  return typeof error === 'string' ? error : String(error);
}

/**
 * The chat's state for one sign-in: the room connection, the message list, sending, reactions,
 * moderation and the verification gate. Components read snapshots and call its actions; the
 * menu, the picker and the reason prompt are its `view`.
 */
export class ChatSession {
  private state: ChatState = INITIAL_CHAT_STATE;
  private readonly listeners = new Set<() => void>();
  private connection: Connection | null = null;
  private gateTimer: ReturnType<typeof setInterval> | null = null;
  private loadedTextFor: string | null = null;
  /** Counts the reads of the chat text, so an answer overtaken by a later read is dropped. */
  private chatTextReads = 0;
  private connectedKey = '';
  private readonly api: RoomChatApi;
  private readonly now: () => number;
  private readonly random: () => number;
  readonly view: ChatView;

  constructor(private readonly deps: ChatSessionDeps) {
    this.view = new ChatView((kind, message, reason) => void this.performMessageAction(kind, message, reason));
    this.api = deps.api;
    this.now = deps.now ?? Date.now;
    this.random = deps.random ?? Math.random;
  }

  // ----- store plumbing -----

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  readonly getSnapshot = (): ChatState => this.state;

  private set(patch: Partial<ChatState> | ((state: ChatState) => Partial<ChatState>)): void {
    const change = typeof patch === 'function' ? patch(this.state) : patch;
    // Every change of the list passes here, so none holds more than the message window.
    const windowed = change.messages === undefined ? null : { messages: keepLastMessages(change.messages) };
    this.state = { ...this.state, ...change, ...windowed };
    for (const listener of [...this.listeners]) listener();
  }

  // ----- lifetime -----

  /** Loads what the chat reads once per sign-in and starts the gate poll. */
  start(): void {
    if (this.gateTimer !== null) return;
    void this.api.loadStaffRole().then((role) => {
      this.set({ staffRole: role });
      this.syncConnection();
    });
    void this.api.listBlockedUsers().then(
      (users) => this.set({ blocked: new Set(users.map((u) => u.userId)) }),
      () => undefined,
    );
    void this.pollGate();
    this.gateTimer = setInterval(() => void this.pollGate(), CHAT_GATE_POLL_MS);
    this.syncConnection();
  }

  /** Ends the sign-in's chat: stops the poll and leaves the room channel. */
  dispose(): void {
    if (this.gateTimer !== null) clearInterval(this.gateTimer);
    this.gateTimer = null;
    this.dropConnection();
    this.connectedKey = '';
  }

  setIdentity(profile: ChatProfile | null, isVerified: boolean): void {
    if (profile !== this.state.profile || isVerified !== this.state.isVerified) this.set({ profile, isVerified });
    if (profile !== null && this.loadedTextFor !== profile.id) {
      this.loadedTextFor = profile.id;
      this.reloadChatText();
    }
  }

  /** Reads the filter words and the usable emotes: at sign-in, and when the settings change them. */
  reloadChatText(): void {
    const read = ++this.chatTextReads;
    void this.api.loadFilterWords().then((words) => read === this.chatTextReads && this.set({ filterWords: words }));
    void this.api.loadUsableEmotes().then((emotes) => read === this.chatTextReads && this.set({ usableEmotes: emotes }));
  }

  /** The tray-open flag and the current room's hash (null on a page without a room). */
  setView(trayOpen: boolean, roomHash: string | null): void {
    if (trayOpen !== this.state.trayOpen || roomHash !== this.state.roomHash) this.set({ trayOpen, roomHash });
    this.syncConnection();
  }

  // ----- room connection -----

  private syncConnection(): void {
    if (this.gateTimer === null) return;
    const { trayOpen, roomHash } = this.state;
    const key = `${trayOpen}|${roomHash ?? ''}|${isStaff(this.state)}`;
    if (key === this.connectedKey) return;
    this.connectedKey = key;
    this.dropConnection();
    this.set({ messages: [], error: null });
    if (!trayOpen || roomHash === null) return;
    const connection: Connection = { roomHash, cancelled: false, lease: null, catchUps: 0 };
    this.connection = connection;
    void this.runConnection(connection);
  }

  private dropConnection(): void {
    const previous = this.connection;
    this.connection = null;
    if (previous === null) return;
    previous.cancelled = true;
    if (previous.lease !== null) void this.api.leaveChannel(previous.lease);
    previous.lease = null;
    if (this.state.channelHeld) this.set({ channelHeld: false });
  }

  private async runConnection(connection: Connection): Promise<void> {
    const history = await this.api.loadRoomHistory(connection.roomHash);
    if (connection.cancelled) return;
    if (history === null) {
      // Unread (the backend did not answer): the room opens live and the history follows when read.
      void this.catchUp(connection);
    } else {
      this.set({ messages: history });
      void this.api.loadReactions(this.state.messages.map((m) => m.id)).then((reactions) => {
        if (!connection.cancelled) this.set({ reactions });
      });
    }

    const lease = await this.api.joinRoomChannel(connection.roomHash, {
      onMessage: (message) => {
        if (connection.cancelled) return;
        this.set((s) => ({
          messages: appendReceived(s.messages, message, s.profile?.id ?? null),
          error: afterServerAnswered(s.error),
        }));
      },
      onHide: (id) => {
        if (connection.cancelled) return;
        this.set((s) => ({ messages: isStaff(s) ? setHidden(s.messages, id, true) : removeMessage(s.messages, id) }));
      },
      onReact: ({ messageId }) => void this.reloadReactions(messageId),
      onRejoin: () => void this.catchUp(connection),
    });
    if (connection.cancelled) {
      void this.api.leaveChannel(lease);
      return;
    }
    connection.lease = lease;
    this.set({ channelHeld: true });
  }

  /**
   * The channel was joined again after a drop (or the history could not be read when the room
   * opened): what was sent meanwhile is only in the history, which is read until it answers.
   */
  private async catchUp(connection: Connection): Promise<void> {
    const mine = ++connection.catchUps;
    const history = await readUntilAnswered(
      () => this.api.loadRoomHistory(connection.roomHash),
      () => !connection.cancelled && mine === connection.catchUps,
    );
    if (history === null) return;
    this.set((s) => ({
      messages: mergeReloadedHistory(s.messages, history, s.profile?.id ?? null),
      error: afterServerAnswered(s.error),
    }));
    const ids = this.state.messages.filter((m) => m.pending !== true).map((m) => m.id);
    void this.api.loadReactions(ids).then((reactions) => {
      if (!connection.cancelled) this.set({ reactions });
    });
  }

  private async reloadReactions(messageId: string): Promise<void> {
    const reloaded = await this.api.loadReactions([messageId]);
    this.set((s) => ({ reactions: withReloadedEntry(s.reactions, messageId, reloaded) }));
  }

  // ----- composing and sending -----

  setCompose(text: string): void {
    this.set({ compose: text });
  }

  async sendComposed(): Promise<void> {
    const { compose, roomHash, profile, replyTarget, isVerified, sending } = this.state;
    const text = compose.trim();
    const connection = this.connection;
    if (text === '' || roomHash === null || profile === null || connection?.lease == null || sending) return;

    const tempId = makeTempId(this.now(), this.random());
    const copy: ChatMessage = {
      id: tempId,
      roomHash,
      userId: profile.id,
      displayName: profile.displayName,
      avatarUrl: profile.avatarUrl,
      content: text,
      createdAt: new Date(this.now()).toISOString(),
      replyTo: replyTarget,
      isHidden: false,
      hiddenReason: null,
      banReason: null,
      authorRole: null,
      authorVerified: isVerified,
      authorNameColor: profile.nameColorPref ?? null,
      pending: true,
    };
    this.set((s) => ({
      error: null,
      messages: appendPending(s.messages, copy),
      compose: '',
      replyTarget: null,
      sending: true,
    }));

    try {
      const stored = await this.api.sendRoomMessage(roomHash, text, replyTarget);
      void this.pollGate();
      this.set((s) => ({
        messages: confirmSent(s.messages, tempId, stored),
        ...(stored.hidden ? { error: HELD_NOTICE } : {}),
      }));
    } catch (error) {
      this.set((s) => ({ messages: removeMessage(s.messages, tempId), compose: text, error: errorText(error) }));
    } finally {
      this.set({ sending: false });
    }
  }

  startReply(message: ChatMessage): void {
    this.view.closeMenu();
    this.set({ replyTarget: makeReplyTarget(message) });
  }

  cancelReply(): void {
    this.set({ replyTarget: null });
  }

  /** Inserts ":code:" and answers where the caret goes. The picker stays open. */
  insertEmoteCode(code: string, selection: Selection | null): number {
    const { text, caret } = insertToken(this.state.compose, `:${code}:`, selection);
    this.set({ compose: text });
    return caret;
  }

  // ----- reactions -----

  async reactToMessage(messageId: string, emoji: string): Promise<void> {
    this.view.closeMenu();
    if (this.state.profile === null || this.connection?.lease == null) return;
    try {
      await this.api.toggleReaction(messageId, emoji);
      await this.reloadReactions(messageId);
    } catch (error) {
      this.set({ error: errorText(error) });
    }
  }

  // ----- menu actions and moderation -----

  async performMessageAction(kind: MessageActionKind, message: ChatMessage, reason: string): Promise<void> {
    const trimmed = reason.trim();
    this.view.cancelReason();
    try {
      await this.runAction(kind, message, trimmed);
      this.set({ error: null });
    } catch (error) {
      this.set({ error: errorText(error) });
    }
  }

  private async runAction(kind: MessageActionKind, message: ChatMessage, reason: string): Promise<void> {
    const given = reason === '' ? null : reason;
    switch (kind) {
      case 'report-message':
        await this.api.reportMessage(message.id, given ?? 'No reason given');
        this.deps.toast('Message reported. Thank you.');
        return;
      case 'report-user':
        await this.api.reportUser(message.userId, given ?? 'No reason given', message.id);
        this.deps.toast('User reported. Thank you.');
        return;
      case 'hide':
        if (this.connection?.lease == null) return;
        await this.api.hideMessage(message.id, given);
        this.set((s) => ({ messages: setHidden(s.messages, message.id, true, given) }));
        return;
      case 'ban':
        await this.api.banUser(message.userId, given);
        this.deps.toast('User banned.');
        return;
      case 'block':
        await this.api.blockUser(message.userId);
        this.set((s) => ({ blocked: new Set([...s.blocked, message.userId]) }));
        this.deps.toast('User blocked.');
        return;
      case 'friend':
        if (!this.deps.sendFriendRequest) return;
        await this.deps.sendFriendRequest(message.userId, this.state.roomHash);
        this.deps.toast('Friend request sent.');
        return;
    }
  }

  async unhideFromMenu(message: ChatMessage): Promise<void> {
    this.view.closeMenu();
    try {
      await this.api.unhideMessage(message.id);
      this.set((s) => ({ messages: setHidden(s.messages, message.id, false) }));
    } catch (error) {
      this.set({ error: `Unhide failed: ${errorText(error)}` });
    }
  }

  toggleReveal(messageId: string): void {
    this.set((s) => {
      const revealed = new Set(s.revealed);
      if (!revealed.delete(messageId)) revealed.add(messageId);
      return { revealed };
    });
  }

  get canSendFriendRequests(): boolean {
    return this.deps.sendFriendRequest !== undefined;
  }

  get canFollow(): boolean {
    return this.deps.follow !== undefined;
  }

  /** Closes the menu, then invites the author here or asks to join them. */
  followFromMenu(kind: 'invite' | 'request', message: ChatMessage): void {
    this.view.closeMenu();
    const follow = this.deps.follow;
    if (!follow) return;
    const author = { userId: message.userId, displayName: message.displayName };
    void (kind === 'invite' ? follow.inviteToJoinMe(author) : follow.requestToJoinThem(author));
  }

  /** The error line, for features that report into the chat panel. */
  showError(text: string): void {
    this.set({ error: text });
  }

  // ----- verification gate -----

  async pollGate(): Promise<void> {
    const row = await this.api.loadChatGate().catch(() => null);
    if (row === null) return;
    this.set((s) => ({ gate: { ...s.gate, ...row } }));
  }

  async checkVerified(): Promise<void> {
    this.setGateStatus('Checking verification…');
    const verified = await this.deps.refreshSession().catch(() => false);
    this.setGateStatus(
      verified
        ? "You're verified — thanks!"
        : 'Not verified yet. Open the link in your verification email (on any device), then tap “I\'ve Verified” again.',
    );
  }

  async resendVerification(): Promise<void> {
    try {
      await this.deps.resendVerification();
      this.setGateStatus('Verification email sent — check your inbox.');
    } catch (error) {
      const text = error instanceof Error ? error.message : '';
      this.setGateStatus(text || "Couldn't send email.");
    }
  }

  hideVerifyBanner(): void {
    this.set((s) => ({ gate: { ...s.gate, bannerHidden: true } }));
  }

  setTrayMode(mode: 'public' | 'private'): void {
    this.set({ trayMode: mode });
  }

  private setGateStatus(status: string): void {
    this.set((s) => ({ gate: { ...s.gate, status } }));
  }
}
