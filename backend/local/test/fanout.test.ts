// Fan-out on in-memory subscribers: who gets a broadcast, in which encoding and order, batched into
// one write per socket; the frames read back by ws's own receiver.
import assert from 'node:assert/strict';
import type { EventEmitter } from 'node:events';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import { ANON } from '../src/caller.ts';
import { REALTIME_BATCH_MS } from '../src/constants.ts';
import type { Vsn } from '../src/realtime/codec.ts';
import { textFrame } from '../src/realtime/fanout.ts';
import { Hub, type Subscription } from '../src/realtime/registry.ts';

// ws's frame parser (exported at run time, not in its type declarations).
const Receiver = createRequire(import.meta.url)('ws').Receiver as new (opts: { isServer: boolean }) => EventEmitter & { write(b: Buffer): void };

/** Reads the frames of a client's incoming byte stream with ws's own parser. */
function reader(): { feed(b: Buffer): void; texts: string[] } {
  const texts: string[] = [];
  const r = new Receiver({ isServer: false });
  r.on('message', (data: Buffer, isBinary: boolean) => {
    assert.equal(isBinary, false);
    texts.push(data.toString('utf8'));
  });
  return { feed: (b) => r.write(b), texts };
}

function socket(hub: Hub, vsn: Vsn) {
  const { feed, texts } = reader();
  return {
    vsn, texts, writes: 0, closed: 0,
    write(frames: Buffer) { this.writes++; feed(frames); },
    close(sub: Subscription) { this.closed++; hub.remove(sub); },
    sessionEnded(subs: Subscription[]) { subs.forEach((sub) => this.close(sub)); },
  };
}

function subscribe(hub: Hub, conn: ReturnType<typeof socket>, opts: { self?: boolean; session?: string } = {}): Subscription {
  const sub: Subscription = {
    conn, topic: 'room', joinRef: '1', self: opts.self ?? false, ack: false, mayWrite: null,
    caller: opts.session ? { ...ANON, role: 'authenticated', sessionId: opts.session } : ANON,
  };
  hub.add(sub);
  return sub;
}

const payloads = (texts: string[]): unknown[] =>
  texts.map((t) => { const m = JSON.parse(t) as unknown[] | { payload: unknown }; return (Array.isArray(m) ? m[4] : m.payload) as { payload: unknown }; })
    .map((p) => (p as { payload: unknown }).payload);

test('frames of every length class read back as the same text', () => {
  const { feed, texts } = reader();
  const sizes = [0, 1, 125, 126, 127, 65535, 65536, 200_000];
  const sent = sizes.map((n) => 'é'.repeat(Math.floor(n / 2)) + 'x'.repeat(n % 2));
  for (const t of sent) feed(textFrame(t));
  assert.deepEqual(texts, sent);
});

test('fan-out skips the sender unless it asked for its own, encodes per protocol; ended sessions are closed', async () => {
  const hub = new Hub();
  const sockets = [socket(hub, '2.0.0'), socket(hub, '1.0.0'), socket(hub, '2.0.0')];
  const subs = [subscribe(hub, sockets[0]!), subscribe(hub, sockets[1]!, { session: 's1' }), subscribe(hub, sockets[2]!, { self: true })];
  hub.fanout('room', 'msg', { a: 1 }, subs[0]);
  hub.fanout('room', 'msg', { a: 2 }, subs[2]);
  await hub.drained();
  assert.deepEqual(sockets.map((s) => payloads(s.texts)), [[{ a: 2 }], [{ a: 1 }, { a: 2 }], [{ a: 1 }, { a: 2 }]]);
  assert.deepEqual(JSON.parse(sockets[1]!.texts[0]!), {
    join_ref: null, ref: null, topic: 'realtime:room', event: 'broadcast', payload: { type: 'broadcast', event: 'msg', payload: { a: 1 } },
  });
  assert.deepEqual(JSON.parse(sockets[0]!.texts[0]!), [null, null, 'realtime:room', 'broadcast', { type: 'broadcast', event: 'msg', payload: { a: 2 } }]);
  hub.endSessions(['s1']);
  assert.deepEqual(sockets.map((s) => s.closed), [0, 1, 0]);
  assert.equal(hub.count('room'), 2);
  subs.forEach((s) => hub.remove(s));
  assert.equal(hub.count('room'), 0);
});

test('broadcasts queued in one turn reach each socket in order as one write; a later subscriber gets only what follows its join', async () => {
  const hub = new Hub();
  const early = socket(hub, '2.0.0');
  subscribe(hub, early);
  for (let i = 0; i < 50; i++) hub.fanout('room', 'msg', { i });
  const late = socket(hub, '2.0.0');
  subscribe(hub, late);
  hub.fanout('room', 'msg', { i: 50 });
  await hub.drained();
  assert.equal(early.writes, 1);
  assert.deepEqual(payloads(early.texts), Array.from({ length: 51 }, (_, i) => ({ i })));
  assert.equal(late.writes, 1);
  assert.deepEqual(payloads(late.texts), [{ i: 50 }]);
});

test('a subscriber that leaves before its batch is written gets nothing; the event loop runs between slices of many sockets', async () => {
  const hub = new Hub();
  const many = Array.from({ length: 2500 }, () => socket(hub, '2.0.0'));
  const subs = many.map((s) => subscribe(hub, s));
  let written = 0;
  let writtenWhenOtherWorkRan = -1;
  for (const s of many) {
    const write = s.write.bind(s);
    s.write = (frames: Buffer) => {
      if (written++ === 0) setImmediate(() => (writtenWhenOtherWorkRan = written));
      write(frames);
    };
  }
  hub.fanout('room', 'msg', { n: 1 });
  hub.remove(subs[0]!);
  await hub.drained();
  assert.equal(many[0]!.texts.length, 0);
  assert.ok(many.slice(1).every((s) => s.texts.length === 1));
  assert.ok(writtenWhenOtherWorkRan > 0 && writtenWhenOtherWorkRan < many.length - 1, `other work ran after ${writtenWhenOtherWorkRan} writes`);
});

test('broadcasts queued right after a write wait for the batch window and go out together', async () => {
  const hub = new Hub();
  const s = socket(hub, '2.0.0');
  const at: number[] = [];
  const write = s.write.bind(s);
  s.write = (frames: Buffer) => {
    at.push(performance.now());
    write(frames);
  };
  subscribe(hub, s);
  hub.fanout('room', 'msg', { n: 1 });
  await hub.drained();
  hub.fanout('room', 'msg', { n: 2 });
  hub.fanout('room', 'msg', { n: 3 });
  await hub.drained();
  assert.deepEqual(payloads(s.texts), [{ n: 1 }, { n: 2 }, { n: 3 }]);
  assert.equal(at.length, 2);
  assert.ok(at[1]! - at[0]! >= REALTIME_BATCH_MS, `a window apart (${at[1]! - at[0]!} ms)`);
});

test('publish delivers here and hands the broadcast to the other processes', async () => {
  const relayed: unknown[] = [];
  const hub = new Hub((b) => relayed.push(b));
  const s = socket(hub, '2.0.0');
  subscribe(hub, s);
  hub.publish('room', 'sys', { k: 1 });
  await hub.drained();
  assert.deepEqual(payloads(s.texts), [{ k: 1 }]);
  assert.deepEqual(relayed, [{ topic: 'room', event: 'sys', payload: { k: 1 } }]);
});
