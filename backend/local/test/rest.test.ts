// REST and rpc contract through the real supabase-js: the reads, writes and procedure calls the
// interface makes, their error bodies and statuses, and each rule tried as the wrong user.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, describe, test } from 'node:test';
import { api, newUser, startBackend, type Backend, type TestUser } from './harness.ts';

let b: Backend;
let alice: TestUser;
let bob: TestUser;
before(async () => {
  b = await startBackend();
  alice = await newUser(b, 'Alice');
  bob = await newUser(b, 'Bob');
});
after(async () => b?.stop());

const room = createHash('sha256').update('https://example.test/page').digest('hex');

describe('tables', () => {
  test('single object: one row answers an object, none answers 406 PGRST116', async () => {
    const one = await alice.client.from('app_settings').select('value').eq('key', 'profile_name_change_cooldown_days').single();
    assert.deepEqual(one, { ...one, data: { value: '30' }, error: null, status: 200 });
    const none = await alice.client.from('app_settings').select('value').eq('key', 'no_such_key').single();
    assert.equal(none.status, 406);
    assert.equal(none.error?.code, 'PGRST116');
  });

  test('filters, order and limit', async () => {
    const from = () => alice.client.from('app_settings').select('key');
    const keys = async (q: PromiseLike<{ data: { key: string }[] | null; error: unknown }>) => {
      const { data, error } = await q;
      assert.equal(error, null);
      return data!.map((r) => r.key);
    };
    assert.deepEqual(await keys(from().in('key', ['url_terms', 'url_about', 'nope']).order('key')), ['url_about', 'url_terms']);
    assert.deepEqual(await keys(from().like('key', 'url_*').order('key', { ascending: false }).limit(2)), ['url_terms', 'url_privacy']);
    assert.deepEqual(await keys(from().ilike('key', 'URL_AB*')), ['url_about']);
    assert.deepEqual(await keys(from().or('key.eq.url_about,key.eq.url_contact').order('key')), ['url_about', 'url_contact']);
    assert.deepEqual(await keys(from().gte('key', 'url_p').lt('key', 'url_q')), ['url_privacy']);
    assert.deepEqual(await keys(from().eq('key', 'update_notes').neq('value', 'x').is('value', null)), []);
    assert.deepEqual(await keys(from().not('key', 'like', 'url_*').eq('key', 'latest_version')), ['latest_version']);
  });

  test('private settings stay hidden and visitors read nothing', async () => {
    const { data } = await alice.client.from('app_settings').select('key, value').eq('key', 'public_storage_origin');
    assert.deepEqual(data, []);
    const anon = await b.client().from('app_settings').select('key');
    assert.equal(anon.status, 401);
    assert.equal(anon.error?.code, '42501');
  });

  test('url_rules: enabled rows only', async () => {
    await b.sql.query(`insert into public.url_rules (kind, match_type, pattern, scope, domain, enabled) values
      ('blacklist', 'prefix', 'utm_', 'query', null, true), ('whitelist', 'exact', 'id', 'query', 'example.com', false)`);
    const { data, error } = await alice.client.from('url_rules').select('kind, match_type, pattern, scope, domain, enabled').eq('enabled', true);
    assert.equal(error, null);
    assert.deepEqual(data, [{ kind: 'blacklist', match_type: 'prefix', pattern: 'utm_', scope: 'query', domain: null, enabled: true }]);
  });

  test('profiles: others show public columns only; visitors see no rows', async () => {
    const { data } = await alice.client.from('profiles').select('id, display_name, account_name').in('id', [alice.id, bob.id]).order('display_name');
    assert.deepEqual(data, [
      { id: alice.id, display_name: 'Alice', account_name: 'Alice_a' },
      { id: bob.id, display_name: 'Bob', account_name: null },
    ]);
    const presence = await alice.client.from('profiles').select('presence_status, show_status').eq('id', alice.id).maybeSingle();
    assert.deepEqual(presence.data, { presence_status: null, show_status: null });
    assert.deepEqual((await b.client().from('profiles').select('id')).data, []);
  });

  test('profile updates: own row changes, another user\'s row is skipped, rule texts come back', async () => {
    const own = await alice.client.from('profiles').update({ bio: '  hello  ' }).eq('id', alice.id);
    assert.equal(own.status, 204);
    const other = await alice.client.from('profiles').update({ bio: 'defaced' }).eq('id', bob.id);
    assert.equal(other.status, 204);
    const bobBio = await bob.client.from('profiles').select('bio').eq('id', bob.id).single();
    assert.equal(bobBio.data?.bio, null);
    assert.equal((await alice.client.from('profiles').select('bio').eq('id', alice.id).single()).data?.bio, '  hello  ');

    const taken = await alice.client.from('profiles').update({ display_name: 'BOB' }).eq('id', alice.id);
    assert.equal(taken.status, 409);
    assert.equal(taken.error?.message, 'That profile name is taken.');
    const avatar = await alice.client.from('profiles').update({ avatar_url: 'https://tracker.example/pixel.png' }).eq('id', alice.id);
    assert.equal(avatar.error?.message, 'Invalid avatar address.');
    const renamed = await alice.client.from('profiles').update({ display_name: 'Alicia', profile_name_changed_at: '2000-01-01T00:00:00Z' }).eq('id', alice.id);
    assert.equal(renamed.error, null);
    const changedAt = (await alice.client.from('profiles').select('profile_name_changed_at').eq('id', alice.id).single()).data?.profile_name_changed_at;
    assert.ok(Date.parse(changedAt!) > Date.parse('2020-01-01'), 'the server sets the change time');
    const tooSoon = await alice.client.from('profiles').update({ display_name: 'Alice' }).eq('id', alice.id);
    assert.equal(tooSoon.error?.message, 'You can change your profile name in 30 day(s).');
    const mine = `${b.url}/storage/v1/object/public/avatars/${alice.id}/avatar.jpg?v=123`;
    assert.equal((await alice.client.from('profiles').update({ avatar_url: mine }).eq('id', alice.id)).error, null);
  });

  test('user_blocks: insert, read, delete as the owner; writing as someone else is refused', async () => {
    const forged = await bob.client.from('user_blocks').insert({ blocker_id: alice.id, blocked_id: bob.id });
    assert.equal(forged.status, 403);
    assert.equal(forged.error?.code, '42501');
    assert.match(forged.error!.message, /row-level security/);
    assert.equal((await alice.client.from('user_blocks').insert({ blocker_id: alice.id, blocked_id: bob.id })).status, 201);
    assert.equal((await alice.client.from('user_blocks').insert({ blocker_id: alice.id, blocked_id: bob.id })).status, 201);
    assert.deepEqual((await alice.client.from('user_blocks').select('blocked_id').eq('blocker_id', alice.id)).data, [{ blocked_id: bob.id }]);
    assert.deepEqual((await bob.client.from('user_blocks').select('blocked_id').eq('blocker_id', alice.id)).data, []);
    await bob.client.from('user_blocks').delete().eq('blocker_id', alice.id).eq('blocked_id', bob.id);
    assert.equal((await alice.client.from('user_blocks').select('blocked_id')).data?.length, 1);
    assert.equal((await alice.client.from('user_blocks').delete().eq('blocker_id', alice.id).eq('blocked_id', bob.id)).status, 204);
    assert.deepEqual((await alice.client.from('user_blocks').select('blocked_id')).data, []);
  });

  test('upsert on the primary key', async () => {
    const carol = await newUser(b, 'Carol3');
    const row = { blocker_id: carol.id, blocked_id: bob.id };
    for (const ignoreDuplicates of [false, true, false]) {
      const r = await carol.client.from('user_blocks').upsert(row, { ignoreDuplicates }).select('blocked_id');
      assert.equal(r.error, null);
    }
    assert.deepEqual((await carol.client.from('user_blocks').select('blocked_id')).data, [{ blocked_id: bob.id }]);
  });

  test('a refused single object rolls the write back', async () => {
    const carol = await newUser(b, 'Carol2');
    await alice.client.from('user_blocks').insert([{ blocker_id: alice.id, blocked_id: bob.id }, { blocker_id: alice.id, blocked_id: carol.id }]);
    const del = await alice.client.from('user_blocks').delete().eq('blocker_id', alice.id).select('blocked_id').single();
    assert.equal(del.status, 406);
    assert.equal(del.error?.code, 'PGRST116');
    assert.equal((await alice.client.from('user_blocks').select('blocked_id')).data?.length, 2);
    assert.equal((await alice.client.from('user_blocks').delete().eq('blocker_id', alice.id)).status, 204);
  });

  test('reports: insert without read-back; reporting as someone else is refused', async () => {
    const ok = await alice.client.from('reports').insert({ reporter_id: alice.id, target_type: 'user', target_user_id: bob.id, target_message_id: null, reason: 'No reason given' });
    assert.equal(ok.status, 201);
    assert.equal(ok.error, null);
    const forged = await alice.client.from('reports').insert({ reporter_id: bob.id, target_type: 'user', target_user_id: alice.id, reason: 'x' });
    assert.equal(forged.error?.code, '42501');
    const { rows } = await b.sql.query('select reporter_id from public.reports');
    assert.deepEqual(rows, [{ reporter_id: alice.id }]);
  });

  test('friendships: either party deletes by id, a stranger cannot', async () => {
    const carol = await newUser(b, 'Carol');
    const { rows } = await b.sql.query<{ id: string }>(
      `insert into public.friendships (requester_id, addressee_id, status) values ($1, $2, 'accepted') returning id`, [alice.id, carol.id]);
    const id = rows[0]!.id;
    assert.equal((await bob.client.from('friendships').delete().eq('id', id)).status, 204);
    assert.equal((await b.sql.query('select 1 from public.friendships where id = $1', [id])).rowCount, 1);
    assert.equal((await carol.client.from('friendships').delete().eq('id', id)).status, 204);
    assert.equal((await b.sql.query('select 1 from public.friendships where id = $1', [id])).rowCount, 0);
  });
});

describe('rpc', () => {
  test('scalar, void and row-set answers', async () => {
    assert.deepEqual(await alice.client.rpc('is_verified'), { ...(await alice.client.rpc('is_verified')), data: false, error: null });
    const set = await alice.client.rpc('set_my_setting', { p_key: 'landing_page', p_value: 'https://example.test/' });
    assert.equal(set.error, null);
    assert.equal(set.data, null);
    assert.deepEqual((await alice.client.rpc('my_settings')).data, [{ key: 'landing_page', value: 'https://example.test/' }]);
    assert.deepEqual((await bob.client.rpc('my_settings')).data, []);
    assert.equal((await b.client().rpc('name_available', { p_kind: 'display_name', p_name: ' bob ' })).data, false);
    assert.equal((await b.client().rpc('name_available', { p_kind: 'display_name', p_name: 'Nobody Yet' })).data, true);
  });

  test('one-row procedures with .single(), null arguments kept', async () => {
    const sent = await alice.client.rpc('send_message', { p_room_hash: room, p_content: 'hello room' }).single();
    assert.equal(sent.error, null);
    const row = sent.data as { id: string; created_at: string; hidden: boolean };
    assert.equal(row.hidden, false);
    assert.match(row.id, /^[0-9a-f-]{36}$/);
    const recent = await bob.client.rpc('fetch_recent_messages', { p_room_hash: room });
    assert.equal(recent.error, null);
    assert.deepEqual((recent.data as { content: string }[]).map((m) => m.content), ['hello room']);
    assert.equal((await alice.client.rpc('set_name_color_pref', { p_color: null })).error, null);
  });

  test('arrays, objects and nulls as arguments', async () => {
    const { data: sent } = await bob.client.rpc('send_message', { p_room_hash: room, p_content: 'react to me' }).single();
    const id = (sent as { id: string }).id;
    assert.equal((await alice.client.rpc('toggle_reaction', { p_message_id: id, p_emoji: '👍' })).data, true);
    const r = await alice.client.rpc('reactions_for_messages', { p_message_ids: [id, 'temp_123', 'not-a-uuid'] });
    assert.equal(r.error, null);
    assert.deepEqual(r.data, [{ message_id: id, emoji: '👍', cnt: 1, mine: true }]);
    const logged = await alice.client.rpc('log_engagement', {
      p_kind: 'copresence_start', p_target: bob.id, p_room_hash: null, p_session: null, p_meta: { via: 'goto' },
    });
    assert.equal(logged.error, null);
  });

  test('procedure errors: message text, code and status', async () => {
    const cases: [string, PromiseLike<{ error: { code: string; message: string } | null; status: number }>, number, string, string][] = [
      ['raised text', alice.client.rpc('set_name_color_pref', { p_color: 'red' }), 400, 'P0001', 'Invalid colour.'],
      ['raised text (room)', alice.client.rpc('send_message', { p_room_hash: 'nothex', p_content: 'x' }), 400, 'P0001', 'Invalid room.'],
      ['visitor', b.client().rpc('my_settings'), 401, '42501', 'permission denied for function my_settings'],
      ['unknown function', alice.client.rpc('no_such_function'), 404, 'PGRST202', 'Could not find the function public.no_such_function() in the schema cache'],
      ['unknown argument', alice.client.rpc('set_name_color_pref', { p_colour: null }), 404, 'PGRST202', 'Could not find the function public.set_name_color_pref(p_colour) in the schema cache'],
    ];
    for (const [name, call, status, code, message] of cases) {
      const { error, status: got } = await call;
      assert.equal(got, status, name);
      assert.equal(error?.code, code, name);
      assert.equal(error?.message, message, name);
    }
  });

  test('the caller is the token, never an argument', async () => {
    await bob.client.rpc('set_my_setting', { p_key: 'landing_page', p_value: 'https://bob.example/' });
    const raw = await api(b, '/rest/v1/rpc/my_settings', {
      method: 'POST', token: alice.accessToken, headers: { 'content-type': 'application/json' }, body: '{}',
    });
    assert.deepEqual(await raw.json(), [{ key: 'landing_page', value: 'https://example.test/' }]);
  });
});
