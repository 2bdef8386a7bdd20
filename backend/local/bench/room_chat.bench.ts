// Room chat send-to-receive latency through the local backend, as the interface makes it: signed-in
// supabase-js clients joined to the private room channel; a sender calls send_message, and the
// receiver gets the `msg` broadcast the database publishes (realtime.send -> pg_notify -> fan-out).
// Baselines measured in the same run, interleaved with the messages: a raw pg_notify -> LISTEN round
// trip over pg, a broadcast published by the database without the rpc (realtime.send), and a
// one-row write committed over pg (what every durable commit waits for: the WAL flush).
// The messages go in blocks, quiet and flooded in turn: during a flooded block one other account
// sends rpc calls and broadcasts as fast as the server takes them, from a thread of its own, under
// the default limits; the figure is the other users' p99 flooded against quiet.
// The benchmark and its load threads run on cores of their own (--load-cores, the last of them;
// with two or more, the flood's thread has the last one to itself).
// Usage: npm run bench:chat [-- --messages 500 --rate 20 --blocks 4 --workers 2 --load-cores 2]
import { createHash, randomBytes } from 'node:crypto';
import { availableParallelism, loadavg } from 'node:os';
import { parseArgs } from 'node:util';
import type { RealtimeChannel } from '@supabase/supabase-js';
import pg from 'pg';
import { connectionConfig } from '../src/db.ts';
import { defaultWorkers } from '../src/workers/count.ts';
import { newUser, startBackend, type TestUser } from '../test/harness.ts';
import { LoadThread, type Report } from './load.ts';
import { pinApart } from './pin.ts';

const { values } = parseArgs({
  args: process.argv.slice(2).filter((a) => a !== '--'),
  options: {
    messages: { type: 'string', default: '500' }, rate: { type: 'string', default: '20' },
    blocks: { type: 'string', default: '4' }, workers: { type: 'string', default: String(defaultWorkers()) },
    'load-cores': { type: 'string', default: String(Math.max(1, Math.floor(availableParallelism() / 4))) },
  },
});
const MESSAGES = Number(values.messages);
const RATE = Number(values.rate);
const BLOCKS = Number(values.blocks);
const WORKERS = Number(values.workers);
const GOAL_FLOOD_RATIO = 1.5;
const FLOOD = { rpcLoops: 64, sockets: 8 };
// send_message refuses a sixth message of one account within 10 seconds; stay well under it.
const SEND_LIMIT = { max: 5, windowS: 10 };
const GOAL_P99_MS = 50;

const now = (): number => performance.now();
const quantile = (sorted: number[], q: number): number => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? NaN;
const ms = (v: number): string => `${v.toFixed(2)} ms`;
const sleepUntil = (t: number): Promise<void> => new Promise((r) => setTimeout(r, Math.max(0, t - now())));

function summary(label: string, samples: number[], expected: number): string {
  const s = samples.slice().sort((x, y) => x - y);
  const missing = expected - s.length;
  return `  ${label}: p50 ${ms(quantile(s, 0.5))}, p99 ${ms(quantile(s, 0.99))}, max ${ms(s.at(-1) ?? NaN)}` +
    ` (${s.length} of ${expected}${missing ? `, ${missing} missing` : ''})`;
}

function join(u: TestUser, topic: string, on?: (event: string, payload: Record<string, unknown>) => void): Promise<RealtimeChannel> {
  const channel = u.client.channel(topic, { config: { private: true } });
  if (on) channel.on('broadcast', { event: '*' }, (m) => on(m.event, m.payload as Record<string, unknown>));
  return new Promise((resolve, reject) => channel.subscribe((status, err) => {
    if (status === 'SUBSCRIBED') resolve(channel);
    else if (status !== 'CLOSED') reject(new Error(`join ${status}: ${err?.message ?? ''}`));
  }));
}

/** Runs `fn` over the items with at most `width` at a time. */
async function inBatches<T, R>(items: T[], width: number, fn: (item: T) => Promise<R>): Promise<R[]> {
  const out: R[] = [];
  for (let i = 0; i < items.length; i += width) out.push(...(await Promise.all(items.slice(i, i + width).map(fn))));
  return out;
}

// Every limit at its default, but for the many sender accounts this run signs up from one address.
const b = await startBackend({ workers: WORKERS, limits: { sign_ups: { address: { burst: 1e6, perSecond: 1e6 } } } });
try {
  const cores = pinApart(b.dataDir, Number(values['load-cores']));
  const roomHash = createHash('sha256').update('https://bench.example/chat').digest('hex');
  const topic = `vorlane:room:${roomHash}`;
  const run = randomBytes(4).toString('hex');

  // Enough sender accounts for the free posts of an unverified account and the per-account rate.
  const receiver = await newUser(b, 'Receiver');
  const gate = await receiver.client.rpc('chat_gate_state').single<{ force_free: boolean; unverified_remaining: number }>();
  if (gate.error) throw new Error(gate.error.message);
  const freePosts = gate.data.force_free ? Infinity : gate.data.unverified_remaining;
  const perAccountRate = (SEND_LIMIT.max / SEND_LIMIT.windowS) * 0.8;
  const senderCount = Math.max(Math.ceil(MESSAGES / freePosts), Math.ceil(RATE / perAccountRate));
  const senders = await inBatches(Array.from({ length: senderCount }, (_, i) => i), 10, (i) => newUser(b, `Sender${i}`));

  const sentAt = new Map<number, number>();
  const chat = new Map<number, number>();
  const viaDatabase: number[] = [];
  const probeAt = new Map<number, number>();
  await join(receiver, topic, (event, payload) => {
    const t = now();
    if (event === 'msg' && typeof payload.content === 'string') {
      const m = /^bench (\w+) (\d+)$/.exec(payload.content);
      const start = m && m[1] === run ? sentAt.get(Number(m[2])) : undefined;
      if (start !== undefined) chat.set(Number(m![2]), t - start);
    } else if (event === 'probe' && payload.run === run && typeof payload.i === 'number') {
      const start = probeAt.get(payload.i);
      if (start !== undefined) viaDatabase.push(t - start);
    }
  });
  await inBatches(senders, 10, (s) => join(s, topic));

  const listener = new pg.Client(connectionConfig(b.dataDir, 'postgres'));
  const notifier = new pg.Client(connectionConfig(b.dataDir, 'postgres'));
  const publisher = new pg.Client(connectionConfig(b.dataDir, 'postgres'));
  const writer = new pg.Client(connectionConfig(b.dataDir, 'postgres'));
  await Promise.all([listener.connect(), notifier.connect(), publisher.connect(), writer.connect()]);
  const notifyAt = new Map<string, number>();
  const notify: number[] = [];
  listener.on('notification', (n) => {
    const start = notifyAt.get(n.payload ?? '');
    if (start !== undefined) notify.push(now() - start);
  });
  await listener.query('listen bench_chat_probe');
  await publisher.query('create table public.bench_commit_probe (i int not null)');
  const commits: number[] = [];

  const flooder = await newUser(b, 'Flooder');
  const flood = new LoadThread({
    kind: 'flood', url: b.url, key: b.key, wsUrl: `${b.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${b.key}&vsn=2.0.0`,
    token: flooder.accessToken, topic, ...FLOOD, ...(cores.flood ? { cores: cores.flood } : {}),
  });
  await flood.next();
  const floodRuns: Promise<Report>[] = [];

  const rpc = new Map<number, number>();
  const failures = new Map<string, number>();
  const pending: Promise<void>[] = [];
  const period = 1000 / RATE;
  const perBlock = Math.ceil(MESSAGES / BLOCKS);
  /** Odd blocks are flooded. */
  const flooded = (i: number): boolean => Math.floor(i / perBlock) % 2 === 1;
  const started = now();
  for (let i = 0; i < MESSAGES; i++) {
    await sleepUntil(started + i * period);
    if (i % perBlock === 0 && flooded(i)) floodRuns.push(flood.send({ cmd: 'run', ms: Math.min(perBlock, MESSAGES - i) * period }));
    const sender = senders[i % senders.length]!;
    sentAt.set(i, now());
    pending.push((async () => {
      const s = now();
      const { error } = await sender.client
        .rpc('send_message', { p_room_hash: roomHash, p_content: `bench ${run} ${i}`, p_reply_to: null }).single();
      rpc.set(i, now() - s);
      if (error) failures.set(error.message, (failures.get(error.message) ?? 0) + 1);
    })());
    // The baselines, half a period later.
    await sleepUntil(started + (i + 0.5) * period);
    notifyAt.set(`${run}:${i}`, now());
    pending.push(notifier.query('select pg_notify($1, $2)', ['bench_chat_probe', `${run}:${i}`]).then(() => undefined));
    probeAt.set(i, now());
    pending.push(publisher.query(`select realtime.send(jsonb_build_object('run', $1::text, 'i', $2::int), 'probe', $3, true)`, [run, i, topic])
      .then(() => undefined));
    const c = now();
    pending.push(writer.query('insert into public.bench_commit_probe (i) values ($1)', [i]).then(() => void commits.push(now() - c)));
  }
  await Promise.all(pending);
  const floods = (await Promise.all(floodRuns)) as Extract<Report, { done: true }>[];
  await flood.stop();
  const deadline = now() + 10_000;
  while ((chat.size + [...failures.values()].reduce((x, y) => x + y, 0) < MESSAGES || viaDatabase.length < MESSAGES || notify.length < MESSAGES) &&
    now() < deadline) {
    await new Promise((r) => setTimeout(r, 20));
  }
  const split = (samples: Map<number, number>, f: boolean): number[] => [...samples].filter(([i]) => flooded(i) === f).map(([, v]) => v);
  const count = (f: boolean): number => Array.from({ length: MESSAGES }, (_, i) => i).filter((i) => flooded(i) === f).length;

  console.log(`room chat: ${MESSAGES} messages at ${RATE} msg/s from ${senders.length} sender accounts to one receiver, all joined to ${topic.slice(0, 22)}…` +
    ` (${WORKERS} workers; server and PostgreSQL on cores ${cores.server}, the load on ${cores.load}${cores.flood ? ` (the flood on ${cores.flood})` : ''}; load average ${loadavg().map((x) => x.toFixed(1)).join(' ')})`);
  console.log(summary('send_message -> msg broadcast received', [...chat.values()], MESSAGES));
  console.log(summary('send_message rpc round trip (sender)  ', [...rpc.values()], MESSAGES));
  for (const [message, n] of failures) console.log(`  refused sends: ${n} x "${message}"`);
  console.log(`  in ${BLOCKS} blocks of ${perBlock}, quiet and flooded in turn; while flooded, one account sends ${FLOOD.rpcLoops} rpc loops` +
    ` (fetch_recent_messages) and broadcasts over ${FLOOD.sockets} sockets as fast as it can:`);
  const [quiet, noisy] = [split(chat, false), split(chat, true)];
  console.log(summary('  quiet:   send_message -> msg received  ', quiet, count(false)));
  console.log(summary('  flooded: send_message -> msg received  ', noisy, count(true)));
  console.log(summary('  quiet:   rpc round trip                ', split(rpc, false), count(false)));
  console.log(summary('  flooded: rpc round trip                ', split(rpc, true), count(true)));
  const floodS = floods.length * perBlock * period / 1000;
  const sum = (k: 'calls' | 'refused' | 'broadcasts'): number => floods.reduce((n, f) => n + (f[k] ?? 0), 0);
  console.log(`  the flood: ${Math.round(sum('calls') / floodS)} rpc calls/s (${Math.round((sum('calls') - sum('refused')) / floodS)}/s answered 2xx, ` +
    `the rest refused), ${Math.round(sum('broadcasts') / floodS)} broadcast frames/s`);
  const ratio = quantile(noisy.sort((x, y) => x - y), 0.99) / quantile(quiet.sort((x, y) => x - y), 0.99);
  console.log(`  flooded p99 / quiet p99 = ${ratio.toFixed(2)} x (goal: at most ${GOAL_FLOOD_RATIO}: ${ratio <= GOAL_FLOOD_RATIO ? 'met' : 'not met'})`);
  console.log('  baselines of the same run, interleaved:');
  console.log(summary('  pg_notify -> LISTEN over pg                  ', notify, MESSAGES));
  console.log(summary('  realtime.send by the database -> received    ', viaDatabase, MESSAGES));
  console.log(summary('  one-row write committed over pg (WAL flush)  ', commits, MESSAGES));
  const p99 = quantile([...chat.values()].sort((x, y) => x - y), 0.99);
  const base = quantile(notify.slice().sort((x, y) => x - y), 0.99);
  console.log(`  p99 ${ms(p99)} (goal: under ${GOAL_P99_MS} ms: ${p99 < GOAL_P99_MS ? 'met' : 'not met'}); p99 / pg_notify p99 = ${(p99 / base).toFixed(1)} x`);

  await Promise.all([listener.end(), notifier.end(), publisher.end(), writer.end()]);
  for (const u of [receiver, flooder, ...senders]) {
    await u.client.removeAllChannels();
    u.client.realtime.disconnect();
  }
} finally {
  await b.stop();
}
