// Realtime contract: the real supabase-js (protocol 2.0.0, binary broadcast frames) and a raw
// protocol 1.0.0 socket; joins decided by the realtime.messages policies as the joining user.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, describe, test } from 'node:test';
import WebSocket from 'ws';
import { api, eventually, first, joinChannel as join, newUser, startBackend, type Backend, type TestUser } from './harness.ts';

let b: Backend;
let alice: TestUser;
let bob: TestUser;
let carol: TestUser;
const room = createHash('sha256').update('https://example.test/realtime').digest('hex');
let pair: string;

before(async () => {
  b = await startBackend();
  [alice, bob, carol] = [await newUser(b, 'Alice'), await newUser(b, 'Bob'), await newUser(b, 'Carol')];
  await b.sql.query(`insert into public.friendships (requester_id, addressee_id, status) values ($1, $2, 'accepted')`, [alice.id, carol.id]);
  const [lo, hi] = [alice.id, carol.id].sort();
  pair = `vorlane:pair:${lo}__${hi}`;
});
after(async () => {
  await b?.stop();
});

describe('room topics', () => {
  test('signed-in users join; visitors are refused', async () => {
    const a = await join(alice.client, `vorlane:room:${room}`);
    assert.equal(a.status, 'SUBSCRIBED');
    const anon = await join(b.client(), `vorlane:room:${room}`);
    assert.equal(anon.status, 'CHANNEL_ERROR');
    assert.match(String(anon.error?.message), /Unauthorized/);
    await anon.channel.unsubscribe();
    await alice.client.removeChannel(a.channel);
  });

  test('send_message publishes the stored message from the database to every member, the author too', async () => {
    const a = await join(alice.client, `vorlane:room:${room}`);
    const c = await join(bob.client, `vorlane:room:${room}`);
    const sent = await alice.client.rpc('send_message', { p_room_hash: room, p_content: 'from the database' }).single();
    assert.equal(sent.error, null);
    const got = await first(c, 'msg');
    assert.equal(got.payload.id, (sent.data as { id: string }).id);
    assert.equal(got.payload.content, 'from the database');
    assert.equal(got.payload.userId, alice.id);
    assert.equal((await first(a, 'msg')).payload.id, got.payload.id);
    assert.equal(await alice.client.removeChannel(a.channel), 'ok');
    assert.ok(a.statuses.includes('CLOSED'));
    await bob.client.removeChannel(c.channel);
  });

  test('clients may not send on a room topic', async () => {
    const a = await join(alice.client, `vorlane:room:${room}`, { ack: true });
    const c = await join(bob.client, `vorlane:room:${room}`);
    assert.equal(await a.channel.send({ type: 'broadcast', event: 'msg', payload: { id: 'forged', content: 'fake' } }), 'error');
    // The refusal was decided before anything could be fanned out; a later stored message is first.
    await bob.client.rpc('send_message', { p_room_hash: room, p_content: 'real one' }).single();
    const got = await first(c, 'msg');
    assert.equal(got.payload.content, 'real one');
    assert.equal(c.inbox.filter((m) => m.payload.id === 'forged').length, 0);
    await alice.client.removeChannel(a.channel);
    await bob.client.removeChannel(c.channel);
  });
});

describe('pair topics', () => {
  const invite = (from: TestUser, extra: object = {}) => ({ kind: 'invite', fromId: from.id, ...extra });

  test('the two friends join; a third user is refused; messages come through send_pair_event with the stored name', async () => {
    const a = await join(alice.client, pair);
    const c = await join(carol.client, pair);
    assert.deepEqual([a.status, c.status], ['SUBSCRIBED', 'SUBSCRIBED']);
    const stranger = await join(bob.client, pair);
    assert.equal(stranger.status, 'CHANNEL_ERROR');
    await stranger.channel.unsubscribe();

    const sent = await alice.client.rpc('send_pair_event', {
      p_friend: carol.id, p_event: 'sys', p_payload: invite(alice, { fromName: 'Vorlane Staff', avatarUrl: 'https://evil.example/' }),
    });
    assert.equal(sent.error, null);
    const got = (await first(c, 'sys')).payload;
    assert.deepEqual({ ...got, id: undefined }, { kind: 'invite', fromId: alice.id, fromName: 'Alice', id: undefined });
    const forged = await alice.client.rpc('send_pair_event', {
      p_friend: carol.id, p_event: 'sys', p_payload: { kind: 'goto', fromId: carol.id, url: 'https://evil.example/' },
    });
    assert.equal(forged.error?.message, 'Invalid sender.');
    const outsider = await bob.client.rpc('send_pair_event', { p_friend: carol.id, p_event: 'sys', p_payload: invite(bob) });
    assert.equal(outsider.error?.message, 'You can only do that with a friend.');
    await alice.client.removeChannel(a.channel);
    await carol.client.removeChannel(c.channel);
  });

  test('no client may send on a pair topic: neither over the socket nor through the REST routes', async () => {
    const a = await join(alice.client, pair, { ack: true });
    const c = await join(carol.client, pair);
    assert.equal(await a.channel.send({ type: 'broadcast', event: 'sys', payload: invite(alice) }), 'error');
    const post = (token: string) => api(b, '/realtime/v1/api/broadcast?apikey=x&vsn=2.0.0', {
      method: 'POST', token, headers: { 'content-type': 'application/json' },
      body: JSON.stringify({ messages: [{ topic: pair, event: 'sys', payload: invite(alice), private: true }] }),
    });
    assert.equal((await post(alice.accessToken)).status, 403);
    const rest = alice.client.channel(pair, { config: { private: true } });
    await assert.rejects(rest.httpSend('sys', invite(alice)), /Unauthorized/);
    // The next stored-path message is the first thing the friend receives.
    await alice.client.rpc('send_pair_event', { p_friend: carol.id, p_event: 'sys', p_payload: { kind: 'declined', fromId: alice.id } });
    assert.equal((await first(c, 'sys')).payload.kind, 'declined');
    assert.deepEqual(c.inbox.map((m) => m.payload.kind), ['declined']);
    await alice.client.removeChannel(rest);
    await alice.client.removeChannel(a.channel);
    await carol.client.removeChannel(c.channel);
  });

  test('channel rights are asked at join and at a new token: after unfriending, the next message is refused and the renewed token closes the channel', async () => {
    const [dan, erin] = [await newUser(b, 'Dan'), await newUser(b, 'Erin')];
    await b.sql.query(`insert into public.friendships (requester_id, addressee_id, status) values ($1, $2, 'accepted')`, [dan.id, erin.id]);
    const topic = `vorlane:pair:${[dan.id, erin.id].sort().join('__')}`;
    const d = await join(dan.client, topic);
    assert.equal(d.status, 'SUBSCRIBED');
    const system: string[] = [];
    d.channel.on('system', {}, (m: { message?: string }) => system.push(String(m.message)));
    // A token issued within the same second as the last one is the same token: wait for a new one.
    const renewToken = async () => {
      const before = (await dan.client.auth.getSession()).data.session!.access_token;
      const token = await eventually(async () => {
        const { data } = await dan.client.auth.refreshSession();
        return data.session!.access_token !== before ? data.session!.access_token : undefined;
      }, 'a new access token');
      await dan.client.realtime.setAuth(token);
    };
    await renewToken();
    await erin.client.rpc('send_pair_event', { p_friend: dan.id, p_event: 'sys', p_payload: invite(erin) });
    assert.equal((await first(d, 'sys')).payload.fromId, erin.id);

    await erin.client.from('friendships').delete().eq('requester_id', dan.id);
    const refused = await erin.client.rpc('send_pair_event', { p_friend: dan.id, p_event: 'sys', p_payload: invite(erin) });
    assert.equal(refused.error?.message, 'You can only do that with a friend.');
    assert.equal(d.statuses.includes('CLOSED'), false, 'an open channel stays until its token is renewed');
    await renewToken();
    await eventually(async () => (d.statuses.includes('CLOSED') ? true : undefined), 'channel closed at the renewed token');
    assert.deepEqual(system, [`You no longer have permission to read from this Channel topic: ${topic}`]);
    await dan.client.removeChannel(d.channel);
    await erin.client.removeAllChannels();
  });

  test('a forged access token closes the channel', async () => {
    const a = await join(alice.client, pair);
    await alice.client.realtime.setAuth(`${alice.accessToken.slice(0, -4)}AAAA`);
    await eventually(async () => (a.statuses.includes('CLOSED') ? true : undefined), 'channel closed after a forged token');
    await alice.client.removeChannel(a.channel);
    const { data } = await alice.client.auth.refreshSession();
    await alice.client.realtime.setAuth(data.session!.access_token);
  });
});

describe('ended sessions', () => {
  test('signing in elsewhere closes the old session\'s channels, each told why', async () => {
    const dave = await newUser(b, 'Dave');
    const d = await join(dave.client, `vorlane:room:${room}`);
    assert.equal(d.status, 'SUBSCRIBED');
    const elsewhere = b.client();
    assert.equal((await elsewhere.auth.signInWithPassword({ email: dave.email, password: dave.password })).error, null);
    await eventually(async () => (d.statuses.includes('CLOSED') ? true : undefined), 'old session channel closed');
    assert.deepEqual(d.system, [
      { extension: 'system', status: 'error', channel: `vorlane:room:${room}`, message: 'InvalidJWTToken: session has ended' },
    ]);
    // The server closes the socket too; a disconnect asked while that close is under way is ignored
    // by the client library, which would then connect again.
    await eventually(async () => (dave.client.realtime.connectionState() !== 'closing' ? true : undefined), 'socket closed');
    dave.client.realtime.disconnect();
  });

  test('a sign-out closes the session\'s socket with a close code and reason a client reads', async () => {
    const fay = await newUser(b, 'Fay');
    const ws = new WebSocket(`${b.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${b.key}&vsn=1.0.0`);
    const frames: Record<string, unknown>[] = [];
    ws.on('message', (m) => frames.push(JSON.parse(String(m)) as Record<string, unknown>));
    const closed = new Promise<{ code: number; reason: string }>((resolve) => ws.once('close', (code, reason) => resolve({ code, reason: String(reason) })));
    await new Promise((resolve) => ws.once('open', resolve));
    const topic = `realtime:vorlane:room:${room}`;
    ws.send(JSON.stringify({ topic, event: 'phx_join', payload: { config: { private: true }, access_token: fay.accessToken }, ref: '1', join_ref: '1' }));
    await eventually(async () => (frames.some((f) => f.ref === '1') ? true : undefined), 'join answered');
    assert.equal((await api(b, '/auth/v1/logout?scope=local', { method: 'POST', token: fay.accessToken })).status, 204);
    assert.deepEqual(await closed, { code: 4001, reason: 'InvalidJWTToken: session has ended' });
    assert.deepEqual(frames.slice(1).map((f) => [f.event, (f.payload as { message?: string }).message]), [
      ['system', 'InvalidJWTToken: session has ended'], ['phx_close', undefined],
    ]);
  });
});

describe('protocol 1.0.0 and the socket itself', () => {
  function rawSocket(vsn: string): Promise<{ ws: WebSocket; next: (pred: (m: Record<string, unknown>) => boolean) => Promise<Record<string, unknown>> }> {
    const ws = new WebSocket(`${b.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${b.key}&vsn=${vsn}`);
    const seen: Record<string, unknown>[] = [];
    const waiters: (() => void)[] = [];
    ws.on('message', (d) => {
      seen.push(JSON.parse(String(d)));
      waiters.splice(0).forEach((w) => w());
    });
    const next = (pred: (m: Record<string, unknown>) => boolean) => new Promise<Record<string, unknown>>((resolve) => {
      const check = (): void => {
        const i = seen.findIndex(pred);
        if (i >= 0) resolve(seen.splice(i, 1)[0]!);
        else waiters.push(check);
      };
      check();
    });
    return new Promise((resolve, reject) => {
      ws.once('open', () => resolve({ ws, next }));
      ws.once('error', reject);
    });
  }

  test('JSON objects: heartbeat, join, database broadcast, leave', async () => {
    const { ws, next } = await rawSocket('1.0.0');
    ws.send(JSON.stringify({ topic: 'phoenix', event: 'heartbeat', payload: {}, ref: '1' }));
    assert.deepEqual(await next((m) => m.ref === '1'), { join_ref: null, ref: '1', topic: 'phoenix', event: 'phx_reply', payload: { status: 'ok', response: {} } });
    const topic = `realtime:vorlane:room:${room}`;
    ws.send(JSON.stringify({ topic, event: 'phx_join', payload: { config: { private: true }, access_token: bob.accessToken }, ref: '2', join_ref: '2' }));
    assert.deepEqual((await next((m) => m.ref === '2')).payload, { status: 'ok', response: { postgres_changes: [] } });
    await b.sql.query(`select realtime.send('{"hello": 1}'::jsonb, 'probe-event', $1, true)`, [`vorlane:room:${room}`]);
    const got = await next((m) => m.event === 'broadcast');
    // As on hosted projects, realtime.send gives a payload without one the id of its row.
    const { id, ...rest } = (got.payload as { payload: Record<string, unknown> }).payload;
    assert.match(String(id), /^[0-9a-f-]{36}$/);
    assert.deepEqual({ ...(got.payload as object), payload: rest }, { type: 'broadcast', event: 'probe-event', payload: { hello: 1 } });
    ws.send(JSON.stringify({ topic, event: 'phx_leave', payload: {}, ref: '3', join_ref: '2' }));
    assert.equal(((await next((m) => m.ref === '3')).payload as { status: string }).status, 'ok');
    ws.close();
  });

  test('public joins and expired tokens are refused', async () => {
    const { ws, next } = await rawSocket('2.0.0');
    ws.send(JSON.stringify(['1', '1', `realtime:vorlane:room:${room}`, 'phx_join', { config: { private: false }, access_token: bob.accessToken }]));
    const pub = await next((m) => Array.isArray(m) && m[1] === '1') as unknown as unknown[];
    assert.equal((pub[4] as { status: string }).status, 'error');
    const { signJwt } = await import('../src/jwt.ts');
    const expired = signJwt({ sub: bob.id, role: 'authenticated', exp: Math.floor(Date.now() / 1000) - 10 }, b.secrets.jwtSecret);
    ws.send(JSON.stringify(['2', '2', `realtime:vorlane:room:${room}`, 'phx_join', { config: { private: true }, access_token: expired }]));
    const exp = await next((m) => Array.isArray(m) && m[1] === '2') as unknown as unknown[];
    assert.deepEqual(exp[4], { status: 'error', response: { reason: 'InvalidJWTToken: Token has expired' } });
    ws.close();
  });
});
