import type { FriendsApi } from '../api/friendsApi';
import type { Friend } from '../model/friend';
import { CHANNEL_NOT_READY, PairSendError, type PairActions } from '../pair/pairActions';
import type { PairChannelHub, PairHubHooks } from '../pair/pairChannelHub';
import { beginPairHubChange, dispatchPairBroadcast, setPairHubSlot, settledPairHubSlot } from '../pair/pairHubSlot';
import type { SysMessage } from '../pair/sysMessage';
import { FollowGuard } from './followGuard';
import { errorText, isWebAddress } from './text';

export const FRIEND_POLL_MS = 25_000;
export const NOTICE_SWEEP_MS = 30_000;
export const NOTICE_LIFE_MS = 600_000;

export const SHARE_FAILED = "Couldn't read your current page to share.";

/** A received invitation or join request; `fromName` is the friend's stored name. */
export interface JoinInviteNotice {
  id: number;
  kind: 'invite' | 'request';
  fromId: string;
  fromName: string;
  receivedAt: number;
}

export interface FriendRequestNotice {
  friendshipId: string;
  displayName: string;
}

export interface MagnetFriend {
  id: string;
  displayName: string;
  avatarUrl: string | null;
}

export interface LiveDm {
  fromId: string;
  content: string;
  at: string;
  id: string;
}

export interface FriendsSessionState {
  notices: readonly JoinInviteNotice[];
  friendRequests: readonly FriendRequestNotice[];
  friendIdSet: ReadonlySet<string>;
  magnetFriends: readonly MagnetFriend[];
  liveDm: LiveDm | null;
  dmUnread: boolean;
  /** The current hub's channels have all completed their join. */
  pairReady: boolean;
  /** How often a pair channel was joined again after a drop (what it carried meanwhile is lost). */
  pairRejoins: number;
}

export const INITIAL_FRIENDS_STATE: FriendsSessionState = {
  notices: [],
  friendRequests: [],
  friendIdSet: new Set(),
  magnetFriends: [],
  liveDm: null,
  dmUnread: false,
  pairReady: false,
  pairRejoins: 0,
};

export interface SessionProfile {
  id: string;
  displayName: string;
}

/** A chat message's author, as the context menu hands it over. */
export interface ChatAuthor {
  userId: string;
  displayName: string;
}

export interface FriendsSessionDeps {
  api: Pick<FriendsApi, 'listFriends' | 'acceptFriendRequest' | 'deleteFriendship' | 'checkFriendPerm'>;
  actions: PairActions;
  openHub(myUid: string, friendIds: readonly string[], hooks: PairHubHooks): PairChannelHub;
  closeHub(hub: PairChannelHub | null): Promise<void>;
  /** The active tab's address. */
  currentUrl(): Promise<string>;
  /** Opens an address in the active tab. */
  navigate(url: string): Promise<void>;
  logEngagement(event: { kind: string; target?: string; meta?: Record<string, unknown> }): void;
  toast(text: string): void;
  /** The chat panel's error line. */
  showChatError(text: string): void;
  now?: () => number;
}

/**
 * What keeps the signed-in user connected to their friends for one sign-in: the friend poll that
 * owns the pair-channel hub, the `sys` messages that arrive on it, the join and invite notices
 * with their life, and the answers to them.
 */
export class FriendsSession {
  private state: FriendsSessionState = INITIAL_FRIENDS_STATE;
  private readonly listeners = new Set<() => void>();
  private readonly now: () => number;
  private readonly guard: FollowGuard;
  private profile: SessionProfile | null = null;
  private pollTimer: ReturnType<typeof setInterval> | null = null;
  private sweepTimer: ReturnType<typeof setInterval> | null = null;
  /** Bumped at each start and stop, so work begun before either drops its outcome. */
  private generation = 0;
  private running = false;
  private currentHub: PairChannelHub | null = null;
  private lastFriendKey = '';
  private hubChange: Promise<void> = Promise.resolve();
  private friendNames = new Map<string, string>();
  private nextNoticeId = 1;

  constructor(private readonly deps: FriendsSessionDeps) {
    this.now = deps.now ?? Date.now;
    this.guard = new FollowGuard(this.now);
  }

  // ----- store plumbing -----

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  readonly getSnapshot = (): FriendsSessionState => this.state;

  private set(patch: Partial<FriendsSessionState> | ((s: FriendsSessionState) => Partial<FriendsSessionState>)): void {
    const change = typeof patch === 'function' ? patch(this.state) : patch;
    this.state = { ...this.state, ...change };
    for (const listener of [...this.listeners]) listener();
  }

  // ----- lifetime -----

  /** Starts the notice sweep (from the main screen's start) and, once a profile is known, the poll. */
  start(): void {
    if (this.running) return;
    this.running = true;
    this.generation++;
    this.sweepTimer = setInterval(() => this.sweepNotices(), NOTICE_SWEEP_MS);
    this.startPoll();
  }

  setProfile(profile: SessionProfile | null): void {
    this.profile = profile;
    this.startPoll();
  }

  /** Sign-out: stops the timers and closes the hub. */
  async dispose(): Promise<void> {
    this.running = false;
    this.generation++;
    if (this.pollTimer !== null) clearInterval(this.pollTimer);
    if (this.sweepTimer !== null) clearInterval(this.sweepTimer);
    this.pollTimer = null;
    this.sweepTimer = null;
    const hub = this.currentHub;
    this.currentHub = null;
    this.lastFriendKey = '';
    setPairHubSlot(null, '');
    await this.deps.closeHub(hub).catch(() => undefined);
  }

  private startPoll(): void {
    if (!this.running || this.profile === null || this.pollTimer !== null) return;
    void this.pollFriends();
    this.pollTimer = setInterval(() => void this.pollFriends(), FRIEND_POLL_MS);
  }

  // ----- friend poll -----

  async pollFriends(): Promise<void> {
    const generation = this.generation;
    let friends: Friend[];
    try {
      friends = await this.deps.api.listFriends();
    } catch {
      return;
    }
    if (!this.running || generation !== this.generation) return;
    const accepted = friends.filter((f) => f.rel === 'friend');
    const ids = accepted.map((f) => f.otherId).sort((a, b) => (a < b ? -1 : a > b ? 1 : 0));
    this.friendNames = new Map(accepted.map((f) => [f.otherId, f.displayName]));
    this.set({
      friendRequests: friends
        .filter((f) => f.rel === 'incoming')
        .map((f) => ({ friendshipId: f.friendshipId, displayName: f.displayName })),
      friendIdSet: new Set(ids),
      magnetFriends: accepted.map((f) => ({ id: f.otherId, displayName: f.displayName, avatarUrl: null })),
    });

    const key = ids.join(',');
    if (key === this.lastFriendKey) return;
    this.lastFriendKey = key;
    // Replacements run one after another: the old hub is closed completely before the next opens.
    const change = this.hubChange.then(() => this.replaceHub(key, ids, generation));
    this.hubChange = change;
    await change;
  }

  private async replaceHub(key: string, ids: readonly string[], generation: number): Promise<void> {
    const current = () => this.running && generation === this.generation;
    // A later change of the friend set is queued behind this one and does the work instead.
    if (!current() || key !== this.lastFriendKey) return;
    const old = this.currentHub;
    this.currentHub = null;
    // Sends asked for meanwhile wait for the next hub instead of going out on the closing one.
    beginPairHubChange(this.profile?.displayName ?? '');
    if (this.state.pairReady) this.set({ pairReady: false });
    await this.deps.closeHub(old).catch(() => undefined);
    const profile = this.profile;
    if (!current() || profile === null || key !== this.lastFriendKey) {
      // A later change (queued behind this one) or the sign-out settles the slot; otherwise it is empty.
      if (current() && key === this.lastFriendKey) setPairHubSlot(null, profile?.displayName ?? '');
      return;
    }
    if (ids.length === 0) {
      setPairHubSlot(null, profile.displayName);
      return;
    }
    const hub = this.deps.openHub(profile.id, ids, {
      onMessage: (message) => void this.handleSysMessage(message),
      onBroadcast: dispatchPairBroadcast,
      onSent: (friendId, message) => this.guard.noteSent(friendId, message),
      onRejoin: () => this.set((s) => ({ pairRejoins: s.pairRejoins + 1 })),
    });
    if (!current()) {
      await this.deps.closeHub(hub).catch(() => undefined);
      return;
    }
    this.currentHub = hub;
    setPairHubSlot(hub, profile.displayName);
    void hub.ready.then(() => {
      if (this.currentHub === hub) this.set({ pairReady: true });
    });
  }

  /** The hub to send on: the current one, once a replacement under way has finished. */
  private async sendingHub(): Promise<PairChannelHub | null> {
    await settledPairHubSlot();
    return this.running ? this.currentHub : null;
  }

  private nameOf(friendId: string): string {
    return this.friendNames.get(friendId) ?? 'Unknown';
  }

  // ----- received messages -----

  async handleSysMessage(message: SysMessage): Promise<void> {
    if (!this.running) return;
    const from = message.fromId;
    switch (message.kind) {
      case 'invite':
      case 'request': {
        const kind = message.kind === 'invite' ? 'invite' : 'request';
        const receivedAt = this.now();
        const me = this.profile?.id;
        // Our own permission decides whether the friend may ask at all.
        if (me === undefined || !(await this.deps.api.checkFriendPerm(me, from, kind === 'invite' ? 'invites' : 'joins'))) return;
        if (!this.running) return;
        const notice: JoinInviteNotice = { id: this.nextNoticeId++, kind, fromId: from, fromName: this.nameOf(from), receivedAt };
        this.set((s) => ({ notices: [...s.notices, notice] }));
        return;
      }
      case 'invite_accept': {
        if (!this.guard.takeInviteAccept(from)) return;
        const url = await this.deps.currentUrl().catch(() => '');
        const hub = await this.sendingHub();
        if (url === '' || this.profile === null || hub === null) return;
        await this.deps.actions.sendGoto(hub, this.profile.displayName, from, url).catch(() => undefined);
        return;
      }
      case 'goto': {
        if (!this.guard.takeGoto(from)) return;
        if (message.url && isWebAddress(message.url)) void this.deps.navigate(message.url).catch(() => undefined);
        this.deps.logEngagement({ kind: 'copresence_start', target: from, meta: { via: 'goto' } });
        return;
      }
      case 'dm': {
        if (!message.dmId || !message.content) return;
        const liveDm: LiveDm = {
          fromId: from,
          content: message.content,
          at: message.at ?? new Date(this.now()).toISOString(),
          id: message.dmId,
        };
        this.set({ liveDm, dmUnread: true });
        return;
      }
      case 'declined':
        this.deps.showChatError(`${this.nameOf(from)} declined.`);
        return;
      default:
        return;
    }
  }

  // ----- notices -----

  /** Drops the notices older than their life. */
  sweepNotices(): void {
    const oldest = this.now() - NOTICE_LIFE_MS;
    if (this.state.notices.some((n) => n.receivedAt < oldest)) {
      this.set((s) => ({ notices: s.notices.filter((n) => n.receivedAt >= oldest) }));
    }
  }

  private removeNotice(id: number): void {
    this.set((s) => ({ notices: s.notices.filter((n) => n.id !== id) }));
  }

  async confirmNotice(notice: JoinInviteNotice): Promise<void> {
    this.removeNotice(notice.id);
    const hub = await this.sendingHub();
    const profile = this.profile;
    if (profile === null) return;
    try {
      // The friend is waiting for an answer: a confirmation that cannot go out says so.
      if (hub === null) throw new PairSendError(CHANNEL_NOT_READY);
      if (notice.kind === 'invite') {
        await this.deps.actions.sendInviteAccept(hub, profile.displayName, notice.fromId);
        return;
      }
      const url = await this.deps.currentUrl().catch(() => '');
      if (url === '') {
        this.deps.showChatError(SHARE_FAILED);
        return;
      }
      await this.deps.actions.sendGoto(hub, profile.displayName, notice.fromId, url);
    } catch (error) {
      this.deps.showChatError(errorText(error));
    }
  }

  async denyNotice(notice: JoinInviteNotice): Promise<void> {
    this.removeNotice(notice.id);
    const hub = await this.sendingHub();
    if (this.profile === null || hub === null) return;
    await this.deps.actions.sendDeclined(hub, this.profile.displayName, notice.fromId).catch(() => undefined);
  }

  private removeFriendRequest(friendshipId: string): void {
    this.set((s) => ({ friendRequests: s.friendRequests.filter((r) => r.friendshipId !== friendshipId) }));
  }

  async confirmFriendRequest(request: FriendRequestNotice): Promise<void> {
    this.removeFriendRequest(request.friendshipId);
    await this.deps.api.acceptFriendRequest(request.friendshipId).catch((e) => this.deps.showChatError(errorText(e)));
  }

  async denyFriendRequest(request: FriendRequestNotice): Promise<void> {
    this.removeFriendRequest(request.friendshipId);
    await this.deps.api.deleteFriendship(request.friendshipId).catch((e) => this.deps.showChatError(errorText(e)));
  }

  // ----- chat context-menu actions -----

  inviteToJoinMe(author: ChatAuthor): Promise<void> {
    return this.askFriend(author, 'invite');
  }

  requestToJoinThem(author: ChatAuthor): Promise<void> {
    return this.askFriend(author, 'request');
  }

  private async askFriend(author: ChatAuthor, kind: 'invite' | 'request'): Promise<void> {
    const hub = await this.sendingHub();
    const profile = this.profile;
    if (profile === null || hub === null) {
      this.deps.showChatError(CHANNEL_NOT_READY);
      return;
    }
    try {
      const refusal =
        kind === 'invite'
          ? await this.deps.actions.inviteFriend(hub, profile.displayName, author.userId)
          : await this.deps.actions.requestToJoin(hub, profile.displayName, author.userId);
      // A refusal is a failure: it goes to the chat's error line, like a declined request.
      if (refusal !== null) this.deps.showChatError(refusal);
      else this.deps.toast(`${kind === 'invite' ? 'Invite sent to ' : 'Join request sent to '}${author.displayName}.`);
    } catch (error) {
      this.deps.showChatError(errorText(error));
    }
  }

  // ----- direct-message notices -----

  /** The user opened the messages: the button stops lighting up. */
  markDmRead(): void {
    if (this.state.dmUnread) this.set({ dmUnread: false });
  }
}
