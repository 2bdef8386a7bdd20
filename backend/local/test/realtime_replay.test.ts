// What the database publishes reaches joined clients across reconnects: rows stored while the
// server's LISTEN connection was down are published once it is back, each once; after the server
// itself is killed and started again, the clients' channels join again and carry what is stored next.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, test } from 'node:test';
import pg from 'pg';
import { PG_SUPERUSER } from '../src/constants.ts';
import { connectionConfig } from '../src/db.ts';
import { BIN, eventually, joinChannel, newUser, run, startBackend, TEST_CEILING, type Backend, type Joined, type TestUser } from './harness.ts';

let b: Backend;
/** The server listens as the superuser: only a superuser sees that connection and can keep it out. */
let admin: pg.Pool;
let alice: TestUser;
let bob: TestUser;
const room = createHash('sha256').update('https://example.test/replay').digest('hex');
const topic = `vorlane:room:${room}`;
const WORKERS = 2;

// The server runs far from UTC (it inherits this environment): the catch-up compares instants.
process.env.TZ = 'Pacific/Kiritimati';

before(async () => {
  // On two workers, as the server runs by default: each has a LISTEN connection of its own.
  b = await startBackend({ workers: WORKERS });
  admin = new pg.Pool({ ...connectionConfig(b.dataDir, PG_SUPERUSER), max: 2 });
  [alice, bob] = [await newUser(b, 'Alice'), await newUser(b, 'Bob')];
});
after(async () => {
  await admin?.end();
  await b?.stop();
});

interface Listener {
  pid: number;
  /** When it ran LISTEN. */
  listening: Date;
}

/** The server's LISTEN connections (one per serving process). */
async function listeners(): Promise<Listener[]> {
  const { rows } = await admin.query<Listener>(
    `select pid, query_start as listening from pg_stat_activity where query = 'listen realtime_broadcast'`);
  return rows;
}

let serial = 0;
/** Stores a room broadcast as the procedures do, and returns its id. */
async function store(db: { query: Backend['sql']['query'] }, label: string): Promise<string> {
  const id = `${label}-${++serial}`;
  await db.query(`select realtime.send(jsonb_build_object('id', $1::text, 'content', $2::text), 'msg', $3, true)`, [id, label, topic]);
  return id;
}

const ids = (j: Joined): string[] => j.inbox.filter((m) => m.event === 'msg').map((m) => String(m.payload.id));

async function received(j: Joined, id: string): Promise<void> {
  await eventually(async () => (ids(j).includes(id) ? true : undefined), `${id} on ${j.channel.topic}`);
}

test('rows stored while the LISTEN connection was down are published when it is back, each once and in order', TEST_CEILING, async () => {
  const clients = [await joinChannel(alice.client, topic), await joinChannel(bob.client, topic)];
  const before = await store(b.sql, 'before');
  for (const j of clients) await received(j, before);

  const old = await listeners();
  assert.ok(old.length > 0);
  const db = await admin.connect();
  let gap: string[];
  let gapEnd: Date;
  try {
    // The server cannot listen again until the role may log in again: the rows stored meanwhile
    // are announced to nobody.
    await db.query(`alter role ${PG_SUPERUSER} nologin`);
    await db.query('select pg_terminate_backend(pid, 5000) from unnest($1::int[]) pid', [old.map((l) => l.pid)]);
    gap = [await store(db, 'gap'), await store(db, 'gap'), await store(db, 'gap')];
    gapEnd = (await db.query<{ t: Date }>('select clock_timestamp() as t')).rows[0]!.t;
  } finally {
    await db.query(`alter role ${PG_SUPERUSER} login`);
    db.release();
  }
  const back = await eventually(async () => {
    const now = await listeners();
    return now.length === old.length && now.every((l) => !old.some((o) => o.pid === l.pid)) ? now : undefined;
  }, 'the server listening again');
  for (const l of back) assert.ok(l.listening > gapEnd, 'the gap rows were stored before the server listened again');

  const later = [await store(b.sql, 'after'), await store(b.sql, 'after')];
  for (const j of clients) {
    await received(j, later.at(-1)!);
    assert.deepEqual(ids(j), [before, ...gap, ...later], j.channel.topic);
  }
  for (const u of [alice, bob]) await u.client.removeAllChannels();
});

test('after the server is killed and started again, the channels join again and carry what is stored next, once', TEST_CEILING, async () => {
  const clients = [await joinChannel(alice.client, topic), await joinChannel(bob.client, topic)];
  const port = new URL(b.url).port;
  process.kill(b.serverPid(), 'SIGKILL');
  await run(BIN, ['start', '--data', b.dataDir, '--port', port, '--workers', String(WORKERS)]);
  for (const j of clients) {
    await eventually(async () => (j.statuses.filter((s) => s === 'SUBSCRIBED').length >= 2 ? true : undefined), 'the channel joined again');
  }
  const sent = await alice.client.rpc('send_message', { p_room_hash: room, p_content: 'after the restart' }).single();
  assert.equal(sent.error, null);
  const id = (sent.data as { id: string }).id;
  for (const j of clients) {
    await received(j, id);
    assert.equal(ids(j).filter((x) => x === id).length, 1);
  }
});
