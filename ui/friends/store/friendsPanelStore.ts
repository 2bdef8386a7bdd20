import type { Friend, PermKind, Presence } from '../model/friend';
import type { FriendsApi } from '../api/friendsApi';
import type { PairActions } from '../pair/pairActions';
import { errorText } from './text';

export const FRIENDS_PANEL_REFRESH_MS = 20_000;

export type OverrideChoice = 'inherit' | 'allow' | 'deny';

export const overrideChoiceOf = (value: boolean | null): OverrideChoice =>
  value === null ? 'inherit' : value ? 'allow' : 'deny';

const overrideValueOf = (choice: OverrideChoice): boolean | null =>
  choice === 'inherit' ? null : choice === 'allow';

export interface FriendsPanelState {
  friends: readonly Friend[];
  loading: boolean;
  status: Presence;
  showStatus: boolean;
  allowJoins: boolean;
  allowInvites: boolean;
  errorText: string | null;
  noticeText: string | null;
  busyFriendshipId: string | null;
}

export const INITIAL_PANEL_STATE: FriendsPanelState = {
  friends: [],
  loading: true,
  status: 'offline',
  showStatus: true,
  allowJoins: false,
  allowInvites: false,
  errorText: null,
  noticeText: null,
  busyFriendshipId: null,
};

export interface FriendsPanelDeps {
  api: Pick<
    FriendsApi,
    | 'listFriends'
    | 'loadMyPresence'
    | 'loadJoinPerms'
    | 'saveMyStatus'
    | 'saveShowStatus'
    | 'saveJoinPerms'
    | 'saveFriendOverride'
    | 'acceptFriendRequest'
    | 'deleteFriendship'
  >;
  actions: Pick<PairActions, 'inviteThroughSlot' | 'requestThroughSlot'>;
}

/** The Friends tab while it is shown: own presence and permissions, the three lists, the actions. */
export class FriendsPanelStore {
  private state: FriendsPanelState = INITIAL_PANEL_STATE;
  private readonly listeners = new Set<() => void>();
  private refreshTimer: ReturnType<typeof setInterval> | null = null;
  private disposed = false;
  private loadSeq = 0;

  constructor(private readonly deps: FriendsPanelDeps) {}

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  readonly getSnapshot = (): FriendsPanelState => this.state;

  private set(patch: Partial<FriendsPanelState> | ((s: FriendsPanelState) => Partial<FriendsPanelState>)): void {
    if (this.disposed) return;
    const change = typeof patch === 'function' ? patch(this.state) : patch;
    this.state = { ...this.state, ...change };
    for (const listener of [...this.listeners]) listener();
  }

  start(): void {
    if (this.refreshTimer !== null) return;
    this.disposed = false;
    this.state = INITIAL_PANEL_STATE;
    void this.fullLoad().catch(() => undefined);
    this.refreshTimer = setInterval(() => void this.refresh(), FRIENDS_PANEL_REFRESH_MS);
  }

  dispose(): void {
    if (this.refreshTimer !== null) clearInterval(this.refreshTimer);
    this.refreshTimer = null;
    this.disposed = true;
  }

  /** Reads everything; a failure shows its text and keeps what was shown. Rethrows it for actions. */
  async fullLoad(): Promise<void> {
    const seq = ++this.loadSeq;
    this.set({ loading: true, errorText: null });
    try {
      const [friends, presence, perms] = await Promise.all([
        this.deps.api.listFriends(),
        this.deps.api.loadMyPresence(),
        this.deps.api.loadJoinPerms(),
      ]);
      // A later load (after another action) supersedes this answer.
      if (seq !== this.loadSeq) return;
      this.set({
        friends,
        status: presence.status,
        showStatus: presence.showStatus,
        allowJoins: perms.allowJoins,
        allowInvites: perms.allowInvites,
      });
    } catch (error) {
      this.set({ errorText: errorText(error) });
      throw error;
    } finally {
      if (seq === this.loadSeq) this.set({ loading: false });
    }
  }

  private async refresh(): Promise<void> {
    const friends = await this.deps.api.listFriends().catch(() => null);
    if (friends !== null) this.set({ friends });
  }

  private save(write: Promise<void>): Promise<void> {
    return write.catch((error) => this.set({ errorText: errorText(error) }));
  }

  chooseStatus(status: Presence): Promise<void> {
    this.set({ status });
    return this.save(this.deps.api.saveMyStatus(status));
  }

  setShowStatus(showStatus: boolean): Promise<void> {
    this.set({ showStatus });
    return this.save(this.deps.api.saveShowStatus(showStatus));
  }

  setPermission(which: 'allowJoins' | 'allowInvites', value: boolean): Promise<void> {
    this.set({ [which]: value });
    const { allowJoins, allowInvites } = this.state;
    return this.save(this.deps.api.saveJoinPerms(allowJoins, allowInvites));
  }

  setOverride(friend: Friend, kind: PermKind, choice: OverrideChoice): Promise<void> {
    const value = overrideValueOf(choice);
    const field = kind === 'joins' ? 'myAllowJoins' : 'myAllowInvites';
    this.set((s) => ({
      friends: s.friends.map((f) => (f.friendshipId === friend.friendshipId ? { ...f, [field]: value } : f)),
    }));
    return this.save(this.deps.api.saveFriendOverride(friend.otherId, kind, value));
  }

  async inviteOrAsk(friend: Friend, kind: 'invite' | 'request'): Promise<void> {
    this.set({ noticeText: null, errorText: null });
    try {
      const refusal =
        kind === 'invite'
          ? await this.deps.actions.inviteThroughSlot(friend.otherId)
          : await this.deps.actions.requestThroughSlot(friend.otherId);
      const sent = kind === 'invite' ? 'Invite sent to ' : 'Join request sent to ';
      // A refusal is a failure: it never shows as a success.
      if (refusal !== null) this.set({ errorText: refusal });
      else this.set({ noticeText: `${sent}${friend.displayName}.` });
    } catch (error) {
      this.set({ errorText: errorText(error) });
    }
  }

  /** Confirm ("accept") or Deny, Cancel and Remove ("delete"), then a full load. */
  async friendshipAction(friendshipId: string, action: 'accept' | 'delete'): Promise<void> {
    this.set({ busyFriendshipId: friendshipId });
    try {
      if (action === 'accept') await this.deps.api.acceptFriendRequest(friendshipId);
      else await this.deps.api.deleteFriendship(friendshipId);
      await this.fullLoad();
    } catch (error) {
      this.set({ errorText: errorText(error) });
    } finally {
      this.set({ busyFriendshipId: null });
    }
  }
}
