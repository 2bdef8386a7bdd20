import type { SupabaseClient } from '@supabase/supabase-js';
import { describe, expect, it } from 'vitest';
import { friendFromRow } from '../model/friend';
import { createFriendsApi, FriendsApiError } from './friendsApi';

type Answer = { data?: unknown; error: { message: string } | null; status?: number } | Error;

/** A backend client whose procedures and profile read answer from a table; it records the calls. */
function fakeClient(answers: Record<string, Answer>, user: string | null = 'me') {
  const calls: Array<[string, unknown]> = [];
  const answer = async (name: string) => {
    const a = answers[name] ?? { data: null, error: null };
    if (a instanceof Error) throw a;
    return a;
  };
  const client = {
    rpc: (name: string, args?: unknown) => {
      calls.push([name, args]);
      return answer(name);
    },
    auth: { getUser: async () => ({ data: { user: user === null ? null : { id: user } }, error: null }) },
    from: (table: string) => {
      const query = {
        select: () => query,
        delete: () => query,
        eq: (column: string, value: unknown) => {
          calls.push([`${table}.${column}`, value]);
          return Object.assign(answer(table), { maybeSingle: () => answer(table) });
        },
      };
      return query;
    },
  };
  return { api: createFriendsApi(client as unknown as SupabaseClient), calls };
}

describe('friend rows', () => {
  it.each<[string, Record<string, unknown>, Partial<ReturnType<typeof friendFromRow>>]>([
    [
      'a full row',
      { friendship_id: 12, other_id: 'u2', display_name: 'Ann', rel: 'incoming', status: 'dnd', my_allow_joins: true, my_allow_invites: false },
      { friendshipId: '12', otherId: 'u2', displayName: 'Ann', rel: 'incoming', status: 'dnd', myAllowJoins: true, myAllowInvites: false },
    ],
    ['missing name, rel, status and overrides', { friendship_id: 'f', other_id: 'u' }, { displayName: 'Unknown', rel: 'friend', status: 'offline', myAllowJoins: null, myAllowInvites: null }],
    ['unknown rel and status', { rel: 'blocked', status: 'busy' }, { rel: 'friend', status: 'offline' }],
  ])('%s', (_name, row, expected) => {
    expect(friendFromRow(row)).toMatchObject(expected);
  });
});

describe('permissions and presence', () => {
  it.each<[string, Answer, boolean]>([
    ['true', { data: true, error: null }, true],
    ['false', { data: false, error: null }, false],
    ['a truthy non-boolean', { data: 'true', error: null }, false],
    ['null', { data: null, error: null }, false],
    ['a backend error', { error: { message: 'Not signed in.' } }, false],
    ['a thrown failure', new Error('offline'), false],
  ])('effective_perm answering %s', async (_name, answer, allowed) => {
    const { api } = fakeClient({ effective_perm: answer });
    expect(await api.checkFriendPerm('friend', 'me', 'invites')).toBe(allowed);
  });

  it.each<[string, Answer, { allowJoins: boolean; allowInvites: boolean }]>([
    ['a row', { data: [{ allow_joins: true, allow_invites: false }], error: null }, { allowJoins: true, allowInvites: false }],
    ['no row', { data: [], error: null }, { allowJoins: false, allowInvites: false }],
    ['non-boolean flags', { data: [{ allow_joins: 'yes', allow_invites: 1 }], error: null }, { allowJoins: false, allowInvites: false }],
    ['an error', { error: { message: 'x' } }, { allowJoins: false, allowInvites: false }],
  ])('my_join_perms with %s', async (_name, answer, perms) => {
    expect(await fakeClient({ my_join_perms: answer }).api.loadJoinPerms()).toEqual(perms);
  });

  it.each<[string, Answer, string | null, { status: string; showStatus: boolean }]>([
    ['a row', { data: { presence_status: 'away', show_status: false }, error: null }, 'me', { status: 'away', showStatus: false }],
    ['null columns', { data: { presence_status: null, show_status: null }, error: null }, 'me', { status: 'offline', showStatus: true }],
    ['no row', { data: null, error: null }, 'me', { status: 'offline', showStatus: true }],
    ['an error', { error: { message: 'x' } }, 'me', { status: 'offline', showStatus: true }],
    ['no user', { data: { presence_status: 'online', show_status: false }, error: null }, null, { status: 'offline', showStatus: true }],
  ])('own presence with %s', async (_name, answer, user, presence) => {
    expect(await fakeClient({ profiles: answer }, user).api.loadMyPresence()).toEqual(presence);
  });

  it('writes throw the backend message; listFriends tells a failure from an empty list', async () => {
    const { api } = fakeClient({
      set_friend_override: { error: { message: "You're not friends." } },
      list_friends: { error: { message: 'Not signed in.' } },
      friendships: { error: { message: 'denied' } },
    });
    await expect(api.saveFriendOverride('u', 'joins', null)).rejects.toThrow(new FriendsApiError("You're not friends."));
    await expect(api.listFriends()).rejects.toThrow('Not signed in.');
    await expect(api.deleteFriendship('f')).rejects.toThrow('denied');
    expect(await fakeClient({ list_friends: { data: [], error: null } }).api.listFriends()).toEqual([]);
  });

  it('a pair message resolves once the backend procedure answers, and its refusal is thrown', async () => {
    const message = { kind: 'invite', fromId: 'me', fromName: 'Me' };
    await expect(fakeClient({}).api.sendPairEvent('pal', 'sys', message)).resolves.toBeUndefined();
    const refused = fakeClient({ send_pair_event: { error: { message: 'You can only do that with a friend.' } } });
    await expect(refused.api.sendPairEvent('pal', 'sys', message)).rejects.toThrow('You can only do that with a friend.');
    // No answer at all (server down): a plain text, not the engine's fetch error.
    const unanswered = fakeClient({ send_pair_event: { data: null, error: { message: 'TypeError: Load failed' }, status: 0 } });
    await expect(unanswered.api.sendPairEvent('pal', 'sys', message)).rejects.toThrow("Couldn't reach the server — try again in a moment.");
  });
});
