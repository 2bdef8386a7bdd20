// A cluster of workers serves as one server: a stored room message reaches the sockets on every
// worker, a client broadcast sent on one worker reaches the sockets of the others, a sign-in that
// ends a session is refused on every worker before it answers, and a worker that ends is replaced.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join as joinPath } from 'node:path';
import { after, before, test } from 'node:test';
import {
  eventually, first, freshRequest, joinChannel as join, newUser, openTestTopics, sameSession, startBackend, workerOf, type Backend, type Joined,
  type TestUser,
} from './harness.ts';

const WORKERS = 3;
let b: Backend;

before(async () => {
  b = await startBackend({ workers: WORKERS });
  await openTestTopics(b, 'workers:');
});
after(async () => {
  await b?.stop();
});

const serverState = (): { pid: number; workers: number[] } =>
  JSON.parse(readFileSync(joinPath(b.dataDir, 'server.json'), 'utf8')) as { pid: number; workers: number[] };

/** One joined socket of the session on each worker, by worker pid (new sockets reach the workers in turn). */
async function onEveryWorker(user: TestUser, topic: string): Promise<Map<number, Joined>> {
  const byWorker = new Map<number, Joined>();
  for (let i = 0; i < 4 * WORKERS && byWorker.size < WORKERS; i++) {
    const c = await sameSession(b, user);
    const j = await join(c, topic);
    assert.equal(j.status, 'SUBSCRIBED');
    const w = workerOf(c)!;
    if (byWorker.has(w)) {
      await c.removeAllChannels();
      c.realtime.disconnect();
    } else {
      byWorker.set(w, j);
    }
  }
  assert.equal(byWorker.size, WORKERS, 'a socket on every worker');
  return byWorker;
}

test('a message stored in a room reaches the sockets on every worker', async () => {
  const [author, reader] = [await newUser(b), await newUser(b)];
  const room = createHash('sha256').update('https://example.test/workers').digest('hex');
  const readers = await onEveryWorker(reader, `vorlane:room:${room}`);
  const { data, error } = await author.client.rpc('send_message', { p_room_hash: room, p_content: 'hello every worker', p_reply_to: null }).single<{ id: string }>();
  assert.equal(error, null);
  for (const r of readers.values()) assert.equal((await first(r, 'msg')).payload.id, data!.id);
});

test('a client broadcast sent on one worker, over its socket or the REST route, reaches the sockets on the others', async () => {
  const [sender, reader] = [await newUser(b), await newUser(b)];
  const readers = await onEveryWorker(reader, 'workers:relay');
  const out = await join(sender.client, 'workers:relay', { ack: true });
  assert.equal(await out.channel.send({ type: 'broadcast', event: 'socket', payload: { n: 1 } }), 'ok');
  await out.channel.httpSend('rest', { n: 2 });
  for (const r of readers.values()) {
    assert.deepEqual((await first(r, 'socket')).payload, { n: 1 });
    assert.deepEqual((await first(r, 'rest')).payload, { n: 2 });
  }
});

test('a sign-in ends the account\'s other session on every worker before it answers; the new session is known on every worker', async () => {
  const user = await newUser(b);
  const room = createHash('sha256').update('https://example.test/single-session').digest('hex');
  const old = await onEveryWorker(user, `vorlane:room:${room}`);
  const again = b.client();
  const { data, error } = await again.auth.signInWithPassword({ email: user.email, password: user.password });
  assert.equal(error, null);

  const call = (token: string) => freshRequest(b, '/rest/v1/rpc/my_settings', { method: 'POST', token, body: {} });
  const stale = [];
  const fresh = [];
  for (let i = 0; i < 2 * WORKERS; i++) {
    stale.push(await call(user.accessToken));
    fresh.push(await call(data.session!.access_token));
  }
  assert.equal(new Set(stale.map((r) => r.worker)).size, WORKERS, 'every worker was asked');
  assert.deepEqual(stale.map((r) => r.status), Array(2 * WORKERS).fill(401));
  assert.deepEqual(fresh.map((r) => r.status), Array(2 * WORKERS).fill(200));
  for (const j of old.values()) {
    await eventually(async () => (j.statuses.includes('CLOSED') ? true : undefined), 'the old session\'s channel closed');
    assert.deepEqual(j.system.map((m) => m.message), ['InvalidJWTToken: session has ended'], 'told why on every worker');
  }
});

test('a worker that ends is replaced, and the new one has its own feed of room messages', async () => {
  const before = serverState();
  const killed = before.workers[0]!;
  process.kill(killed, 'SIGKILL');
  const replaced = await eventually(async () => {
    const s = serverState();
    return s.workers.length === WORKERS && !s.workers.includes(killed) ? s : undefined;
  }, 'a replacement worker');
  assert.equal(replaced.pid, before.pid);
  const newcomer = replaced.workers.find((w) => !before.workers.includes(w))!;

  const [author, reader] = [await newUser(b), await newUser(b)];
  const room = createHash('sha256').update('https://example.test/replaced').digest('hex');
  const readers = await onEveryWorker(reader, `vorlane:room:${room}`);
  assert.ok(readers.has(newcomer), 'a socket on the replacement worker');
  const { error } = await author.client.rpc('send_message', { p_room_hash: room, p_content: 'after the restart', p_reply_to: null }).single();
  assert.equal(error, null);
  for (const r of readers.values()) assert.equal((await first(r, 'msg')).payload.content, 'after the restart');
});
