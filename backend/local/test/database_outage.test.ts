// PostgreSQL dies under a running server: the server lives on, answers 503 with a clear message
// while the database is away, restarts PostgreSQL itself and serves again; no acknowledged write is
// lost. `start` and /health tell the truth about a database that cannot come back.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { clusterPaths } from '../src/cluster.ts';
import { processAlive } from '../src/process.ts';
import {
  api, BIN, EVENT_CEILING_MS, eventually, joinChannel, newUser, run, startBackend, TEST_CEILING, type Backend, type TestUser,
} from './harness.ts';

let b: Backend;
let users: TestUser[];
const room = createHash('sha256').update('https://example.test/outage').digest('hex');
const UNAVAILABLE = "The server's database is unavailable right now; try again in a few seconds.";

before(async () => {
  // On two workers, as the server runs by default: the primary supervises, and every worker's
  // connections must outlive the database.
  b = await startBackend({ workers: 2 });
  users = [];
  for (let i = 0; i < 6; i++) users.push(await newUser(b, `Writer${i}`));
});
after(async () => {
  await b?.stop();
});

const serverLog = (): string => readFileSync(join(b.dataDir, 'server.log'), 'utf8');
const KEYS = 40;

interface Outcome {
  acked: [string, string][];
  unavailable: number;
}

/**
 * One user writes settings k0..k39, each until it is acknowledged. A refusal must be the clear 503,
 * and no request may hang.
 */
async function writer(u: TestUser, outcome: Outcome, onAck: () => void): Promise<void> {
  for (let i = 0; i < KEYS; i++) {
    for (;;) {
      const res = await api(b, '/rest/v1/rpc/set_my_setting', {
        method: 'POST', token: u.accessToken, headers: { 'content-type': 'application/json' },
        body: JSON.stringify({ p_key: `k${i}`, p_value: `v${i}` }), signal: AbortSignal.timeout(EVENT_CEILING_MS),
      });
      const body = await res.text();
      if (res.ok) {
        outcome.acked.push([u.id, `k${i}`]);
        onAck();
        break;
      }
      assert.equal(res.status, 503, body);
      assert.equal((JSON.parse(body) as { message: string }).message, UNAVAILABLE);
      outcome.unavailable++;
      // The next try once the server finds its database again.
      await eventually(async () => ((await fetch(`${b.url}/health`, { signal: AbortSignal.timeout(EVENT_CEILING_MS) })).ok ? true : undefined),
        `the database back for ${u.email}'s k${i}`);
    }
  }
}

test('the postmaster killed under write load: the server lives, answers 503, restarts PostgreSQL and loses no acknowledged write', TEST_CEILING, async () => {
  const serverPid = b.serverPid();
  const postmaster = b.postmasterPid();
  const [alice, bob] = [users[0]!, users[1]!];
  const listening = [await joinChannel(alice.client, `vorlane:room:${room}`), await joinChannel(bob.client, `vorlane:room:${room}`)];
  assert.deepEqual(listening.map((j) => j.status), ['SUBSCRIBED', 'SUBSCRIBED']);

  const outcome: Outcome = { acked: [], unavailable: 0 };
  let killed = false;
  const kill = (): void => {
    if (killed || outcome.acked.length < 30) return;
    killed = true;
    process.kill(postmaster, 'SIGKILL');
  };
  await Promise.all(users.map((u) => writer(u, outcome, kill)));

  assert.ok(killed);
  assert.ok(outcome.unavailable > 0, 'requests during the outage were answered 503');
  assert.ok(processAlive(serverPid), 'the server outlived its database');
  assert.notEqual(b.postmasterPid(), postmaster, 'a new postmaster runs');
  assert.match(serverLog(), /PostgreSQL stopped/);
  const { rows } = await b.sql.query<{ user_id: string; key: string }>(`select user_id::text, key from public.user_settings`);
  const stored = new Set(rows.map((r) => `${r.user_id}/${r.key}`));
  for (const [id, key] of outcome.acked) assert.ok(stored.has(`${id}/${key}`), `acknowledged ${id}/${key} is stored`);
  assert.equal(stored.size, users.length * KEYS);

  // The channels joined before the outage carry what is stored after it, once.
  const sent = await alice.client.rpc('send_message', { p_room_hash: room, p_content: 'after the outage' }).single();
  assert.equal(sent.error, null);
  const id = (sent.data as { id: string }).id;
  for (const j of listening) {
    await eventually(async () => (j.inbox.some((m) => m.payload.id === id) ? true : undefined), 'the message after recovery');
    assert.equal(j.inbox.filter((m) => m.payload.id === id).length, 1);
  }
});

test('while PostgreSQL cannot start, /health and `start` say why; once it can, `start` brings it back', TEST_CEILING, async () => {
  const conf = join(clusterPaths(b.dataDir).cluster, 'postgresql.conf');
  const good = readFileSync(conf, 'utf8');
  writeFileSync(conf, `${good}\nbroken_setting_for_the_test = 1\n`);
  process.kill(b.postmasterPid(), 'SIGKILL');

  const health = await eventually(async () => {
    const r = await fetch(`${b.url}/health`, { signal: AbortSignal.timeout(EVENT_CEILING_MS) });
    return r.status === 503 ? ((await r.json()) as { ok: boolean; message: string }) : undefined;
  }, '/health reporting the database down');
  assert.equal(health.ok, false);
  assert.equal(health.message, UNAVAILABLE);
  await eventually(async () => (/PostgreSQL did not start[^\n]*\n?[^]*broken_setting_for_the_test[^]*next try in/.test(serverLog()) ? true : undefined),
    'the supervisor logging why it cannot restart PostgreSQL');

  await assert.rejects(run(BIN, ['start', '--data', b.dataDir, '--port', '0']), (e: { code: number; stdout: string; stderr: string }) => {
    assert.equal(e.code, 1);
    assert.equal(e.stdout, '');
    assert.match(e.stderr, /PostgreSQL did not start/);
    assert.match(e.stderr, /broken_setting_for_the_test/);
    assert.match(e.stderr, /postgresql\.conf/);
    return true;
  });

  writeFileSync(conf, good);
  const { stdout } = await run(BIN, ['start', '--data', b.dataDir, '--port', '0']);
  assert.equal(/^VORLANE_BACKEND_URL=(.+)$/m.exec(stdout)?.[1], b.url);
  assert.equal((await fetch(`${b.url}/health`)).status, 200);
  const r = await users[0]!.client.rpc('my_settings');
  assert.equal(r.error, null);
});
