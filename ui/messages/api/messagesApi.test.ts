import type { SupabaseClient } from '@supabase/supabase-js';
import { describe, expect, it } from 'vitest';
import { createMessagesApi, DM_THREAD_LIMIT, MessagesApiError } from './messagesApi';

type Answer = { data: unknown; error: { message: string } | null; status?: number } | Error;

/** A client whose rpc answers from a table and records its calls. */
function clientAnswering(answers: Record<string, Answer>) {
  const calls: Array<[string, unknown]> = [];
  const client = {
    rpc: async (name: string, args?: unknown) => {
      calls.push([name, args]);
      const answer = answers[name] ?? { data: null, error: null };
      if (answer instanceof Error) throw answer;
      return answer;
    },
  } as unknown as SupabaseClient;
  return { api: createMessagesApi(client), calls };
}

const refused = { data: null, error: { message: "You can't message this user." } };

describe('messages api', () => {
  it('a conversation is asked for the newest 200 and turned oldest first', async () => {
    const rows = [3, 2, 1].map((n) => ({ id: `m${n}`, sender_id: 'a', recipient_id: 'b', content: `c${n}`, created_at: `t${n}` }));
    const { api, calls } = clientAnswering({ fetch_dm_thread: { data: rows, error: null } });
    expect((await api.fetchDmThread('b'))?.map((m) => m.id)).toEqual(['m1', 'm2', 'm3']);
    expect(calls).toEqual([['fetch_dm_thread', { p_other: 'b', p_limit: DM_THREAD_LIMIT }]]);
  });

  it.each([
    ['an error answer', refused],
    ['a thrown failure', new Error('network down')],
  ])('on %s a conversation answers "not read" (null), the thread list an empty list', async (_, answer) => {
    const { api } = clientAnswering({ fetch_dm_thread: answer, list_dm_threads: answer });
    expect(await api.fetchDmThread('b')).toBeNull();
    expect(await api.listDmThreads()).toEqual([]);
  });

  it.each([
    ['one row: the stored id and time', { data: [{ id: 'd1', created_at: 't' }], error: null }, { id: 'd1', createdAt: 't' }],
    ['a refusal: its message', refused, "You can't message this user."],
    ['no row: a failure, not a success', { data: [], error: null }, 'Message could not be sent.'],
    ['no answer (server down): a plain text', { data: null, error: { message: 'TypeError: Load failed' }, status: 0 }, "Can't reach the server — your message was not sent."],
  ])('send answers %s', async (_, answer, want) => {
    const { api } = clientAnswering({ send_dm: answer });
    const got = await api.sendDm('b', 'hi').catch((e: unknown) => (e instanceof MessagesApiError ? e.message : e));
    expect(got).toEqual(want);
  });

  it.each([
    ['published: nothing to answer', { data: null, error: null }, 'sent'],
    ['a refusal: its message', { data: null, error: { message: 'You are banned from chat.' } }, 'You are banned from chat.'],
    ['no answer (server down): a plain text', { data: null, error: { message: 'TypeError: Load failed' }, status: 0 }, "Can't reach the server — your message was not sent."],
  ])('a private-room message answers %s', async (_, answer, want) => {
    const { api } = clientAnswering({ send_private_message: answer });
    const got = await api.sendPrivateMessage('r', 'priv_1_a', 'psst').then(
      () => 'sent',
      (e: unknown) => (e instanceof MessagesApiError ? e.message : e),
    );
    expect(got).toBe(want);
  });

  it('the group list throws the backend message; create answers the id as text', async () => {
    const { api } = clientAnswering({
      magnet_groups_list: { data: null, error: { message: 'Not signed in.' } },
      magnet_group_create: { data: 'uuid-1', error: null },
    });
    await expect(api.listMagnetGroups()).rejects.toThrow('Not signed in.');
    expect(await api.createMagnetGroup('Squad')).toBe('uuid-1');
    await api.addMagnetMember('g', 'f');
  });
});
