// Benchmark of the local backend, each figure beside a baseline measured in the same run:
//  1. Realtime fan-out: sockets joined to one room topic (spread over load threads) while the
//     database publishes at a steady rate (realtime.send, as the chat procedures do): deliveries
//     per second and latency p50/p99, on one worker per core and on a single worker.
//  2. An rpc round trip through supabase-js beside the same read as a raw parameterised query, with
//     the same SQL work as one transaction over pg and a no-op HTTP route as further baselines.
//  3. rpc throughput of concurrent clients (the request supabase-js sends, over keep-alive node:http
//     connections) beside the throughput of as many raw queries over pg, in alternating phases, with
//     each side's processor time per call; on one worker per core and on a single worker; then by
//     worker count, a backend of each count side by side with their phases in turn.
// The limits are raised for the load (their checks still run on every call).
// Usage: npm run bench [-- --workers 8 --clients 2000 --rate 200 --seconds 10 --calls 2000
//                          --concurrency 32 --phase-seconds 4 --rounds 3 --threads 4
//                          --parts fanout,latency,throughput --worker-counts 1,2,4,8 --sweep-rounds 8]
import { createHash } from 'node:crypto';
import { availableParallelism, loadavg } from 'node:os';
import { parseArgs } from 'node:util';
import pg from 'pg';
import type { Caller } from '../src/caller.ts';
import { actAsStatement, connectionConfig } from '../src/db.ts';
import type { Claims } from '../src/jwt.ts';
import { shaped } from '../src/rest.ts';
import { newUser, startBackend, type Backend, type TestUser } from '../test/harness.ts';
import { CpuMeter, perCall, type Cpu } from './cpu.ts';
import { LoadThread, type Report, type Task } from './load.ts';
import type { Statement } from '../src/series.ts';

const { values } = parseArgs({
  args: process.argv.slice(2).filter((a) => a !== '--'),
  options: {
    workers: { type: 'string', default: String(availableParallelism()) },
    clients: { type: 'string', default: '2000' }, rate: { type: 'string', default: '200' },
    seconds: { type: 'string', default: '10' }, calls: { type: 'string', default: '2000' },
    concurrency: { type: 'string', default: '32' }, 'phase-seconds': { type: 'string', default: '4' },
    rounds: { type: 'string', default: '3' }, threads: { type: 'string', default: '4' },
    parts: { type: 'string', default: 'fanout,latency,throughput' },
    'worker-counts': { type: 'string', default: '1,2,4,8' }, 'sweep-rounds': { type: 'string', default: '8' },
  },
});
const PARTS = new Set(values.parts.split(','));
const WORKERS = Number(values.workers);
const CLIENTS = Number(values.clients);
const RATE = Number(values.rate);
const SECONDS = Number(values.seconds);
const CALLS = Number(values.calls);
const CONCURRENCY = Number(values.concurrency);
const PHASE_MS = Number(values['phase-seconds']) * 1000;
const ROUNDS = Number(values.rounds);
const THREADS = Number(values.threads);
const WORKER_COUNTS = values['worker-counts'].split(',').map(Number);
const SWEEP_ROUNDS = Number(values['sweep-rounds']);
const GOAL = { deliveries: 400_000, p99Ms: 50, rpcPerRaw: 1 / 4, rpcPerFloor: 0.9 };
const USERS = 40;
const LOAD_LIMITS = {
  rest: { account: { burst: 1e9, perSecond: 1e9 } },
  joins: { account: { burst: 1e9, perSecond: 1e9 } },
  connections: { account: { max: 1e9 }, address: { max: 1e9 } },
};

const now = (): number => performance.timeOrigin + performance.now();
const quantile = (sorted: ArrayLike<number>, q: number): number => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? NaN;
const ms = (v: number): string => `${v.toFixed(2)} ms`;
const perS = (v: number): string => `${Math.round(v).toLocaleString('en-US')}/s`;
const x = (v: number): string => `${v.toFixed(2)} x`;
const median = (xs: number[]): number => quantile(xs.slice().sort((a, b) => a - b), 0.5);
const topic = `vorlane:room:${createHash('sha256').update('https://bench.example/').digest('hex')}`;

/** Splits `total` into `parts` near-equal shares. */
const shares = (total: number, parts: number): number[] =>
  Array.from({ length: parts }, (_, i) => Math.floor(total / parts) + (i < total % parts ? 1 : 0));

async function threads(tasks: Task[]): Promise<LoadThread[]> {
  const all = tasks.map((t) => new LoadThread(t));
  await Promise.all(all.map((t) => t.next()));
  return all;
}

interface Setup {
  b: Backend;
  users: TestUser[];
  workers: number;
}

async function setUp(workers: number): Promise<Setup> {
  const b = await startBackend({ workers, limits: LOAD_LIMITS });
  const users: TestUser[] = [];
  for (let i = 0; i < USERS; i += 10) users.push(...(await Promise.all(Array.from({ length: 10 }, (_, j) => newUser(b, `Bench${i + j}`)))));
  await users[0]!.client.rpc('set_my_setting', { p_key: 'landing_page', p_value: 'https://bench.example/' });
  return { b, users, workers };
}

async function tearDown(s: Setup): Promise<void> {
  for (const u of s.users) u.client.realtime.disconnect();
  await s.b.stop();
}

interface FanOut {
  cpu: Cpu;
  delivered: number;
  expected: number;
  perSecond: number;
  p50: number;
  p99: number;
  max: number;
}

/** 1. Deliveries of database broadcasts to every socket of one topic. */
async function fanOut(s: Setup): Promise<FanOut> {
  const wsUrl = `${s.b.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${s.b.key}&vsn=2.0.0`;
  const tokens = s.users.map((u) => u.accessToken);
  const listeners = await threads(shares(CLIENTS, THREADS).map((sockets) => ({ kind: 'listen', wsUrl, topic, tokens, sockets })));
  const publisher = new pg.Client(connectionConfig(s.b.dataDir, 'postgres'));
  await publisher.connect();
  const total = RATE * SECONDS;
  const meter = new CpuMeter(s.b.dataDir);
  const cpu = meter.now();
  const started = now();
  for (let i = 0; i < total; i++) {
    const wait = started + (i * 1000) / RATE - now();
    if (wait > 0) await new Promise((r) => setTimeout(r, wait));
    await publisher.query(`select realtime.send(jsonb_build_object('t', $1::float8, 'i', $2::int), 'msg', $3, true)`, [now(), i, topic]);
  }
  const expected = total * CLIENTS;
  const collected: Float64Array[] = [];
  let delivered = 0;
  let lastAt = now();
  let lastDelivery = started;
  // Collect until every delivery came or none came for two seconds.
  for (;;) {
    const reports = (await Promise.all(listeners.map((l) => l.send({ cmd: 'report' })))) as Extract<Report, { latencies: Float64Array }>[];
    lastDelivery = Math.max(lastDelivery, ...reports.map((r) => r.last));
    const got = reports.reduce((n, r) => n + r.latencies.length, 0);
    collected.push(...reports.map((r) => r.latencies));
    delivered += got;
    if (got > 0) lastAt = now();
    if (delivered >= expected || now() - lastAt > 2000) break;
    await new Promise((r) => setTimeout(r, 200));
  }
  const all = new Float64Array(delivered);
  let off = 0;
  for (const c of collected) {
    all.set(c, off);
    off += c.length;
  }
  all.sort();
  const used = meter.since(cpu);
  await publisher.end();
  await Promise.all(listeners.map((l) => l.stop()));
  // Deliveries over the time they took: from the first publish to the last delivery.
  return { cpu: used, delivered, expected, perSecond: delivered / ((lastDelivery - started) / 1000), p50: quantile(all, 0.5), p99: quantile(all, 0.99), max: all[all.length - 1] ?? NaN };
}

function printFanOut(label: string, f: FanOut): void {
  console.log(`  ${label}: ${perS(f.perSecond)} deliveries, p50 ${ms(f.p50)}, p99 ${ms(f.p99)}, max ${ms(f.max)}` +
    ` (${f.delivered} of ${f.expected}${f.delivered < f.expected ? `, ${f.expected - f.delivered} missing` : ''})`);
  console.log(`    per delivery: ${perCall(f.cpu, f.delivered)}`);
}

/** 2. Median round trips, every candidate once per round in turn so that all meet the same load. */
async function rpcLatency(s: Setup): Promise<void> {
  const u = s.users[0]!;
  const raw = new pg.Client(connectionConfig(s.b.dataDir, 'postgres'));
  // The same SQL work as a request, written the way the server writes it: one pipelined transaction.
  const tx = new pg.Client({ ...connectionConfig(s.b.dataDir, 'authenticator'), pipeline: true });
  await Promise.all([raw.connect(), tx.connect()]);
  const claims = JSON.stringify({ sub: u.id, role: 'authenticated' });
  const rpcHeaders = { apikey: s.b.key, authorization: `Bearer ${u.accessToken}`, 'content-type': 'application/json' };
  const candidates: Record<string, () => Promise<unknown>> = {
    rpc: async () => {
      const { error } = await u.client.rpc('my_settings');
      if (error) throw new Error(error.message);
    },
    raw: () => raw.query({ name: 'raw', text: 'select key, value from public.user_settings where user_id = $1 order by key', values: [u.id] }),
    tx: () => Promise.all([
      tx.query('begin'),
      tx.query({ name: 'act', text: `select set_config('role', 'authenticated', true), set_config('request.jwt.claims', $1, true)`, values: [claims] }),
      tx.query({ name: 'call', text: 'select key, value from public.my_settings()' }),
      tx.query('commit'),
    ]),
    fetchRpc: async () => (await fetch(`${s.b.url}/rest/v1/rpc/my_settings`, { method: 'POST', body: '{}', headers: rpcHeaders })).text(),
    // The rpc's own request (method, headers, body) to a route that does nothing (an unknown path
    // answers 404 at once; /health asks the database).
    fetchNoop: async () => (await fetch(`${s.b.url}/no-such-route`, { method: 'POST', body: '{}', headers: rpcHeaders })).text(),
  };
  const samples = Object.fromEntries(Object.keys(candidates).map((k) => [k, [] as number[]]));
  for (let round = -200; round < CALLS; round++) {
    for (const [name, call] of Object.entries(candidates)) {
      const t = now();
      await call();
      if (round >= 0) samples[name]!.push(now() - t);
    }
  }
  const [rpcM, rawM, txM, fetchRpcM, noopM] = ['rpc', 'raw', 'tx', 'fetchRpc', 'fetchNoop'].map((k) => median(samples[k]!)) as
    [number, number, number, number, number];
  console.log(`rpc my_settings round trip through supabase-js, medians over ${CALLS} interleaved rounds (${s.workers} workers):`);
  console.log(`  rpc through supabase-js                              ${ms(rpcM)}`);
  console.log(`  raw parameterised query over pg (the procedure's read) ${ms(rawM)}`);
  console.log(`  ratio rpc / raw = ${x(rpcM / rawM)}`);
  console.log('  baselines of the same run:');
  console.log(`    same SQL work over pg (one transaction as authenticated, claims set, my_settings()) ${ms(txM)}; rpc / it = ${x(rpcM / txM)}`);
  console.log(`    no-op HTTP route round trip (the same request to an unknown path over fetch) ${ms(noopM)} = ${x(noopM / rawM)} raw`);
  console.log(`    same rpc over plain fetch ${ms(fetchRpcM)}; rpc minus the no-op route (server and database time) ${ms(rpcM - noopM)}`);
  console.log(`  floor of any rpc = no-op route + same SQL work = ${ms(noopM + txM)} = ${x((noopM + txM) / rawM)} raw; rpc / floor = ${x(rpcM / (noopM + txM))}`);
  await Promise.all([raw.end(), tx.end()]);
}

interface Throughput {
  workers: number;
  rpc: number;
  raw: number;
  /** The rpc's transaction over pg, one series per call. */
  tx: number;
  /** The rpc's request to a route that does nothing. */
  noop: number;
  /** What an rpc costs at the least: the no-op route's time plus the transaction's, per call. */
  floor: number;
  refused: number;
  /** Median rpc/floor of the rounds, and its lowest and highest. */
  perFloor: { median: number; min: number; max: number };
  rpcCpu: string;
  rawCpu: string;
  txCpu: string;
  noopCpu: string;
}

/**
 * The statements the server sends for an rpc of my_settings as `u`, with begin and commit around
 * them as PostgREST sends them: the floor sends them as one series, in one round trip.
 */
function rpcTransaction(u: TestUser): Statement[] {
  const claims = JSON.parse(Buffer.from(u.accessToken.split('.')[1]!, 'base64url').toString('utf8')) as Claims;
  const caller: Caller = { role: 'authenticated', claims, userId: u.id, sessionId: null, token: u.accessToken };
  const call = shaped('select _f.* from lateral public."my_settings"() _f');
  return [{ text: 'begin' }, actAsStatement(caller), { name: 'bench_call', text: call }, { text: 'commit' }];
}

/** 3. Calls per second of CONCURRENCY closed loops, rpc and raw query phases in turn; medians. */
async function throughput(s: Setup): Promise<Throughput> {
  const tokens = s.users.map((u) => u.accessToken);
  const per = shares(CONCURRENCY, THREADS);
  const rpcs = await threads(per.map((clients) => ({ kind: 'rpc', url: s.b.url, key: s.b.key, tokens, clients, fn: 'my_settings' })));
  const raws = await threads(per.map((clients) => ({
    kind: 'query', connection: connectionConfig(s.b.dataDir, 'postgres'), clients,
    sql: 'select key, value from public.user_settings where user_id = $1 order by key', values: [s.users[0]!.id],
  })));
  const txs = await threads(per.map((clients) => ({
    kind: 'series', connection: connectionConfig(s.b.dataDir, 'authenticator'), clients, statements: rpcTransaction(s.users[0]!),
  })));
  const noops = await threads(per.map((clients) => ({
    kind: 'rpc', url: s.b.url, key: s.b.key, tokens, clients, fn: 'my_settings', path: '/no-such-route',
  })));
  const meter = new CpuMeter(s.b.dataDir);
  const phase = async (load: LoadThread[], ms: number): Promise<{ calls: number; refused: number; cpu: Cpu }> => {
    const cpu = meter.now();
    const done = (await Promise.all(load.map((l) => l.send({ cmd: 'run', ms })))) as Extract<Report, { done: true }>[];
    return { calls: done.reduce((n, d) => n + d.calls, 0), refused: done.reduce((n, d) => n + d.refused, 0), cpu: meter.since(cpu) };
  };
  const loads = { rpc: rpcs, raw: raws, tx: txs, noop: noops };
  type Kind = keyof typeof loads;
  const kinds = Object.keys(loads) as Kind[];
  for (const k of kinds) await phase(loads[k], 1000);
  const runs = Object.fromEntries(kinds.map((k) => [k, [] as Awaited<ReturnType<typeof phase>>[]])) as Record<Kind, Awaited<ReturnType<typeof phase>>[]>;
  for (let r = 0; r < ROUNDS; r++) for (const k of kinds) runs[k].push(await phase(loads[k], PHASE_MS));
  await Promise.all(kinds.flatMap((k) => loads[k]).map((l) => l.stop()));
  const rateOf = (p: { calls: number }): number => p.calls / (PHASE_MS / 1000);
  const rate = (k: Kind): number => median(runs[k].map(rateOf));
  const floorOf = (tx: number, noop: number): number => 1 / (1 / tx + 1 / noop);
  const perFloor = runs.rpc.map((p, i) => rateOf(p) / floorOf(rateOf(runs.tx[i]!), rateOf(runs.noop[i]!)));
  const cpuPerCall = (k: Kind): string => {
    const sum = (f: keyof Cpu): number => runs[k].reduce((n, p) => n + p.cpu[f], 0);
    return perCall({ load: sum('load'), server: sum('server'), database: sum('database') }, runs[k].reduce((n, p) => n + p.calls, 0));
  };
  return {
    workers: s.workers, rpc: rate('rpc'), raw: rate('raw'), tx: rate('tx'), noop: rate('noop'), floor: floorOf(rate('tx'), rate('noop')),
    refused: runs.rpc.reduce((n, p) => n + p.refused, 0),
    perFloor: { median: median(perFloor), min: Math.min(...perFloor), max: Math.max(...perFloor) },
    rpcCpu: cpuPerCall('rpc'), rawCpu: cpuPerCall('raw'), txCpu: cpuPerCall('tx'), noopCpu: cpuPerCall('noop'),
  };
}

function printThroughput(label: string, t: Throughput): void {
  console.log(`  ${label}: rpc ${perS(t.rpc)}, raw query ${perS(t.raw)}; rpc / raw = 1/${(t.raw / t.rpc).toFixed(1)}` +
    ` (goal: at least 1/${1 / GOAL.rpcPerRaw}: ${t.rpc / t.raw >= GOAL.rpcPerRaw ? 'met' : 'not met'})${t.refused ? `; ${t.refused} failed calls` : ''}`);
  console.log(`    floor: the same transaction over pg as one series ${perS(t.tx)}, a no-op HTTP route ${perS(t.noop)}; together ${perS(t.floor)};` +
    ` rpc / floor = ${x(t.perFloor.median)} (rounds ${x(t.perFloor.min)} to ${x(t.perFloor.max)};` +
    ` goal: at least ${GOAL.rpcPerFloor}: ${t.perFloor.median >= GOAL.rpcPerFloor ? 'met' : 'not met'})`);
  console.log(`    per rpc: ${t.rpcCpu}`);
  console.log(`    per raw query: ${t.rawCpu}`);
  console.log(`    per transaction over pg: ${t.txCpu}`);
  console.log(`    per no-op HTTP call: ${t.noopCpu}`);
}

/** Runs the chosen parts on one backend; the single-worker one runs only what is compared. */
async function measure(workers: number, parts: Set<string>): Promise<{ fan?: FanOut; tput?: Throughput }> {
  const s = await setUp(workers);
  try {
    const fan = parts.has('fanout') ? await fanOut(s) : undefined;
    if (parts.has('latency')) await rpcLatency(s);
    const tput = parts.has('throughput') ? await throughput(s) : undefined;
    return { fan, tput };
  } finally {
    await tearDown(s);
  }
}

interface Sweep {
  workers: number;
  /** Median rpc/s of the rounds. */
  rpc: number;
  /** Median, lowest and highest of the rounds' rpc/s against the first count's in the same round. */
  perFirst: { median: number; min: number; max: number };
}

/**
 * rpc throughput by worker count: a backend of each count at once, their rpc phases in turn round
 * by round, so that every count meets the same load (a busy machine's load swings within minutes).
 */
async function sweepWorkers(counts: number[]): Promise<Sweep[]> {
  const setups: Setup[] = [];
  try {
    for (const n of counts) setups.push(await setUp(n));
    const loads = await Promise.all(setups.map((s) => threads(shares(CONCURRENCY, THREADS).map((clients) => ({
      kind: 'rpc', url: s.b.url, key: s.b.key, tokens: s.users.map((u) => u.accessToken), clients, fn: 'my_settings',
    })))));
    const rate = async (load: LoadThread[], ms: number): Promise<number> => {
      const done = (await Promise.all(load.map((l) => l.send({ cmd: 'run', ms })))) as Extract<Report, { done: true }>[];
      return done.reduce((n, d) => n + d.calls, 0) / (ms / 1000);
    };
    for (const load of loads) await rate(load, 1000);
    const rates = loads.map(() => [] as number[]);
    for (let r = 0; r < SWEEP_ROUNDS; r++) for (const [i, load] of loads.entries()) rates[i]!.push(await rate(load, PHASE_MS));
    await Promise.all(loads.flat().map((l) => l.stop()));
    return counts.map((workers, i) => {
      const perFirst = rates[i]!.map((v, r) => v / rates[0]![r]!);
      return { workers, rpc: median(rates[i]!), perFirst: { median: median(perFirst), min: Math.min(...perFirst), max: Math.max(...perFirst) } };
    });
  } finally {
    for (const s of setups) await tearDown(s);
  }
}

const single = await measure(1, new Set([...PARTS].filter((p) => p !== 'latency')));
const cluster = await measure(WORKERS, PARTS);
const sweep = PARTS.has('throughput') ? await sweepWorkers(WORKER_COUNTS) : [];
if (cluster.fan && single.fan) {
  console.log(`realtime: ${CLIENTS} sockets on one room topic over ${THREADS} load threads, ${RATE} msg/s for ${SECONDS} s from realtime.send`);
  printFanOut(`${WORKERS} workers`, cluster.fan);
  printFanOut('1 worker ', single.fan);
  console.log(`  ${WORKERS} workers / 1 worker = ${x(cluster.fan.perSecond / single.fan.perSecond)} deliveries/s;` +
    ` goal ${perS(GOAL.deliveries)} with p99 under ${GOAL.p99Ms} ms: ${cluster.fan.perSecond >= GOAL.deliveries && cluster.fan.p99 < GOAL.p99Ms ? 'met' : 'not met'}` +
    ` (${x(cluster.fan.perSecond / GOAL.deliveries)} of the rate)`);
}
if (cluster.tput && single.tput) {
  console.log(`load average: ${loadavg().map((v) => v.toFixed(1)).join(' ')}`);
  console.log(`rpc throughput: ${CONCURRENCY} concurrent clients (my_settings over keep-alive HTTP) beside ${CONCURRENCY} raw queries over pg, ` +
    `medians of ${ROUNDS} alternating ${PHASE_MS / 1000} s phases:`);
  printThroughput(`${WORKERS} workers`, cluster.tput);
  printThroughput('1 worker ', single.tput);
  console.log(`  ${WORKERS} workers / 1 worker = ${x(cluster.tput.rpc / single.tput.rpc)} rpc/s`);
}
if (sweep.length > 0) {
  console.log(`rpc throughput by worker count (${availableParallelism()} cores), a backend of each side by side, medians of ${SWEEP_ROUNDS} rounds` +
    ` of ${PHASE_MS / 1000} s phases in turn (load average ${loadavg().map((v) => v.toFixed(1)).join(' ')}):`);
  for (const t of sweep) {
    const first = sweep[0]!.workers;
    console.log(`    ${String(t.workers).padStart(2)} workers: rpc ${perS(t.rpc)} = ${x(t.perFirst.median)} ${first} worker${first === 1 ? "'s" : "s'"}` +
      ` (rounds ${x(t.perFirst.min)} to ${x(t.perFirst.max)})`);
  }
}
console.log(`load average at the end: ${loadavg().map((v) => v.toFixed(1)).join(' ')}`);
