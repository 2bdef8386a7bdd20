import type { SupabaseClient } from '@supabase/supabase-js';
import { describe, expect, it } from 'vitest';
import type { ChannelRegistry } from '../../realtime/channelRegistry';
import { createRoomChatApi } from './roomChatApi';

type Answer = { data: unknown; error: { message: string } | null; status?: number };

/** Just enough of the backend client: records every call and answers from a table. */
function fakeClient(answers: Record<string, Answer> = {}) {
  const calls: string[] = [];
  const answer = (key: string): Answer => answers[key] ?? { data: null, error: null };
  const query = (key: string) => {
    const result = Promise.resolve(answer(key));
    const chain = { eq: () => chain, in: () => chain, then: result.then.bind(result) };
    return chain;
  };
  const client = {
    rpc(name: string, args?: unknown) {
      calls.push(`rpc ${name} ${JSON.stringify(args ?? {})}`);
      const result = Promise.resolve(answer(name));
      return Object.assign(result, { single: () => result });
    },
    from(table: string) {
      return {
        select: (columns: string) => (calls.push(`select ${table} ${columns}`), query(`select ${table}`)),
        insert: (row: unknown) => (calls.push(`insert ${table} ${JSON.stringify(row)}`), Promise.resolve(answer(`insert ${table}`))),
        delete: () => (calls.push(`delete ${table}`), query(`delete ${table}`)),
      };
    },
    auth: { getUser: async () => ({ data: { user: answers.user ? { id: String(answers.user.data) } : null } }) },
  };
  const api = createRoomChatApi(client as unknown as SupabaseClient, {} as ChannelRegistry, () => 0);
  return { api, calls };
}

describe('RoomChatApi', () => {
  it.each([
    ['   ', 'Empty message.'],
    ['x'.repeat(2001), 'Message too long (max 2000).'],
  ])('refuses %j before calling the backend', async (text, error) => {
    const { api, calls } = fakeClient();
    await expect(api.sendRoomMessage('a'.repeat(64), text, null)).rejects.toThrow(error);
    expect(calls).toEqual([]);
  });

  it('sends the trimmed text with the replied-to id and fails with the backend text', async () => {
    const { api, calls } = fakeClient({ send_message: { data: null, error: { message: 'You are banned from chat.' } } });
    await expect(api.sendRoomMessage('r', '  hi  ', { id: 'm1', displayName: 'A', content: 'q' })).rejects.toThrow(
      'You are banned from chat.',
    );
    expect(calls).toEqual(['rpc send_message {"p_room_hash":"r","p_content":"hi","p_reply_to":"m1"}']);
  });

  it('says the server could not be reached when the send got no answer, not the engine\'s fetch error', async () => {
    const { api } = fakeClient({ send_message: { data: null, error: { message: 'TypeError: Load failed' }, status: 0 } });
    await expect(api.sendRoomMessage('r', 'hi', null)).rejects.toThrow("Can't reach the server — your message was not sent.");
  });

  it('answers the stored id and the held flag', async () => {
    const row = { id: 'm2', created_at: '2026-12-15T10:00:00Z', hidden: true };
    const { api } = fakeClient({ send_message: { data: row, error: null } });
    expect(await api.sendRoomMessage('r', 'hi', null)).toEqual({ id: 'm2', createdAt: row.created_at, hidden: true });
  });

  it('loads history oldest first, and answers null (not an empty room) when it could not be read', async () => {
    const rows = [{ id: 'new' }, { id: 'old' }];
    expect((await fakeClient({ fetch_recent_messages: { data: rows, error: null } }).api.loadRoomHistory('r'))?.map((m) => m.id)).toEqual([
      'old',
      'new',
    ]);
    expect(await fakeClient({ fetch_recent_messages: { data: null, error: { message: 'down' } } }).api.loadRoomHistory('r')).toBeNull();
  });

  it('asks for no reactions of an empty list and no names without blocks', async () => {
    const { api, calls } = fakeClient({ user: { data: 'me', error: null }, 'select user_blocks': { data: [], error: null } });
    expect((await api.loadReactions([])).size).toBe(0);
    expect(await api.listBlockedUsers()).toEqual([]);
    expect(calls).toEqual(['select user_blocks blocked_id']);
  });

  it('reports as the signed-in user, and refuses without one', async () => {
    const { api, calls } = fakeClient({ user: { data: 'me', error: null } });
    await api.reportUser('u2', 'spam', 'm1');
    expect(calls).toEqual([
      'insert reports {"reporter_id":"me","target_type":"user","target_user_id":"u2","target_message_id":"m1","reason":"spam"}',
    ]);
    await expect(fakeClient().api.blockUser('u2')).rejects.toThrow('Not signed in.');
  });

  it.each([
    ['1,001 characters', 'r'.repeat(1001)],
    ['501 emoji (1,002 UTF-16 units)', '😀'.repeat(501)],
  ])('refuses a report reason of %s with a plain text, before calling the backend', async (_name, reason) => {
    const { api, calls } = fakeClient({ user: { data: 'me', error: null } });
    await expect(api.reportMessage('m1', reason)).rejects.toThrow('Reason is too long (max 1000).');
    await expect(api.reportUser('u2', reason, null)).rejects.toThrow('Reason is too long (max 1000).');
    expect(calls).toEqual([]);
    await api.reportMessage('m1', '😀'.repeat(500));
    expect(calls).toHaveLength(1);
  });

  it('reads the gate row from an array or an object', async () => {
    const row = { force_free: false, unverified_posting_enabled: true, unverified_remaining: 2 };
    const expected = { forceFree: false, unverifiedPostingEnabled: true, unverifiedRemaining: 2 };
    expect(await fakeClient({ chat_gate_state: { data: [row], error: null } }).api.loadChatGate()).toEqual(expected);
    expect(await fakeClient({ chat_gate_state: { data: row, error: null } }).api.loadChatGate()).toEqual(expected);
    expect(await fakeClient({ chat_gate_state: { data: null, error: { message: 'x' } } }).api.loadChatGate()).toBeNull();
  });
});
