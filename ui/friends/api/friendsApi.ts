import type { SupabaseClient } from '@supabase/supabase-js';
import { SEND_NOT_ANSWERED, unanswered, userText } from '../../backend/errors';
import { friendFromRow, presenceOf, type Friend, type JoinPerms, type OwnPresence, type PermKind, type Presence } from '../model/friend';

/** A refused friends call, carrying the backend's message. */
export class FriendsApiError extends Error {
  override readonly name = 'FriendsApiError';
}

/** The friend graph, presence and permissions. Table and procedure names live only in this file. */
export interface FriendsApi {
  listFriends(): Promise<Friend[]>;
  sendFriendRequest(otherId: string, sourceRoomHash: string | null): Promise<void>;
  acceptFriendRequest(friendshipId: string): Promise<void>;
  deleteFriendship(friendshipId: string): Promise<void>;
  saveMyStatus(status: Presence): Promise<void>;
  saveShowStatus(show: boolean): Promise<void>;
  /** Never fails: "offline" and shown when nothing can be read. */
  loadMyPresence(): Promise<OwnPresence>;
  /** Never fails: both off when nothing can be read. */
  loadJoinPerms(): Promise<JoinPerms>;
  saveJoinPerms(allowJoins: boolean, allowInvites: boolean): Promise<void>;
  saveFriendOverride(otherId: string, kind: PermKind, value: boolean | null): Promise<void>;
  /** Whether `actor` allows `other` that kind of action; every failure reads as no. */
  checkFriendPerm(actor: string, other: string, kind: PermKind): Promise<boolean>;
  /** Publishes one pair-channel message to a friend through the backend; throws its refusal, or a plain text without an answer. */
  sendPairEvent(friendId: string, event: string, payload: unknown): Promise<void>;
}

type Outcome = { data?: unknown; error: { message?: string } | null };

function check(outcome: Outcome): unknown {
  if (outcome.error) throw new FriendsApiError(userText(outcome.error.message || 'Request failed.'));
  return outcome.data;
}

const rows = (data: unknown): Record<string, unknown>[] =>
  Array.isArray(data) ? data.filter((r): r is Record<string, unknown> => typeof r === 'object' && r !== null) : [];

export function createFriendsApi(client: SupabaseClient): FriendsApi {
  const rpc = async (name: string, args?: Record<string, unknown>): Promise<unknown> =>
    check(await client.rpc(name, args));

  return {
    async listFriends() {
      return rows(await rpc('list_friends')).map(friendFromRow);
    },
    async sendFriendRequest(otherId, sourceRoomHash) {
      await rpc('friend_request', { p_addressee: otherId, p_source_room_hash: sourceRoomHash });
    },
    async acceptFriendRequest(friendshipId) {
      await rpc('friend_accept', { p_friendship: friendshipId });
    },
    async deleteFriendship(friendshipId) {
      check(await client.from('friendships').delete().eq('id', friendshipId));
    },
    async saveMyStatus(status) {
      await rpc('set_my_status', { p_status: status });
    },
    async saveShowStatus(show) {
      await rpc('set_show_status', { p_show: show });
    },
    async loadMyPresence() {
      const fallback: OwnPresence = { status: 'offline', showStatus: true };
      try {
        const { data: user } = await client.auth.getUser();
        const id = user.user?.id;
        if (!id) return fallback;
        const { data, error } = await client
          .from('profiles')
          .select('presence_status, show_status')
          .eq('id', id)
          .maybeSingle();
        if (error || data === null || typeof data !== 'object') return fallback;
        const row = data as Record<string, unknown>;
        return { status: presenceOf(row.presence_status), showStatus: row.show_status !== false };
      } catch {
        return fallback;
      }
    },
    async loadJoinPerms() {
      try {
        const { data, error } = await client.rpc('my_join_perms');
        const row = error ? undefined : rows(data)[0];
        return { allowJoins: row?.allow_joins === true, allowInvites: row?.allow_invites === true };
      } catch {
        return { allowJoins: false, allowInvites: false };
      }
    },
    async saveJoinPerms(allowJoins, allowInvites) {
      await rpc('set_join_perms', { p_allow_joins: allowJoins, p_allow_invites: allowInvites });
    },
    async saveFriendOverride(otherId, kind, value) {
      await rpc('set_friend_override', { p_other: otherId, p_kind: kind, p_value: value });
    },
    async checkFriendPerm(actor, other, kind) {
      try {
        const { data, error } = await client.rpc('effective_perm', { p_actor: actor, p_other: other, p_kind: kind });
        return !error && data === true;
      } catch {
        return false;
      }
    },
    async sendPairEvent(friendId, event, payload) {
      const outcome = await client.rpc('send_pair_event', { p_friend: friendId, p_event: event, p_payload: payload });
      if (unanswered(outcome)) throw new FriendsApiError(SEND_NOT_ANSWERED);
      check(outcome);
    },
  };
}
