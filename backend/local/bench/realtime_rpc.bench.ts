// Benchmark of the local backend, against baselines measured in the same run:
//  1. 100 realtime clients joined to one room topic while the database publishes at a steady
//     rate (realtime.send, as the chat procedures do): delivery latency p50/p99 and deliveries/s.
//  2. An rpc round trip through supabase-js beside the same read as a raw parameterised query, with
//     the same SQL work as one transaction over pg and a no-op HTTP route as further baselines.
// Usage: npm run bench [-- --clients 100 --rate 50 --seconds 10 --calls 2000]
import { createHash } from 'node:crypto';
import { parseArgs } from 'node:util';
import pg from 'pg';
import WebSocket from 'ws';
import { connectionConfig } from '../src/db.ts';
import { newUser, startBackend } from '../test/harness.ts';

const { values } = parseArgs({
  args: process.argv.slice(2).filter((a) => a !== '--'),
  options: {
    clients: { type: 'string', default: '100' }, rate: { type: 'string', default: '50' },
    seconds: { type: 'string', default: '10' }, calls: { type: 'string', default: '2000' },
  },
});
const CLIENTS = Number(values.clients);
const RATE = Number(values.rate);
const SECONDS = Number(values.seconds);
const CALLS = Number(values.calls);

const now = (): number => performance.timeOrigin + performance.now();
const quantile = (sorted: number[], q: number): number => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))]!;
const ms = (v: number): string => `${v.toFixed(2)} ms`;

const b = await startBackend();
try {
  const room = createHash('sha256').update('https://bench.example/').digest('hex');
  const topic = `vorlane:room:${room}`;
  const users = await Promise.all(Array.from({ length: 10 }, (_, i) => newUser(b, `Bench${i}`)));

  // 1. Realtime fan-out.
  const latencies: number[] = [];
  const sockets = await Promise.all(Array.from({ length: CLIENTS }, (_, i) => new Promise<WebSocket>((resolve, reject) => {
    const ws = new WebSocket(`${b.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${b.key}&vsn=2.0.0`);
    ws.on('message', (data) => {
      const [, ref, , event, payload] = JSON.parse(String(data)) as [unknown, string, string, string, { payload?: { t?: number }; status?: string }];
      if (event === 'broadcast' && typeof payload.payload?.t === 'number') latencies.push(now() - payload.payload.t);
      else if (event === 'phx_reply' && ref === 'join') {
        if (payload.status === 'ok') resolve(ws);
        else reject(new Error('join refused'));
      }
    });
    ws.once('open', () => ws.send(JSON.stringify(['join', 'join', `realtime:${topic}`, 'phx_join',
      { config: { private: true, broadcast: { self: false } }, access_token: users[i % users.length]!.accessToken }])));
    ws.once('error', reject);
  })));

  const publisher = new pg.Client(connectionConfig(b.dataDir, 'postgres'));
  await publisher.connect();
  const total = RATE * SECONDS;
  const started = now();
  for (let i = 0; i < total; i++) {
    const due = started + (i * 1000) / RATE;
    const wait = due - now();
    if (wait > 0) await new Promise((r) => setTimeout(r, wait));
    await publisher.query(`select realtime.send(jsonb_build_object('t', $1::float8, 'i', $2::int), 'msg', $3, true)`, [now(), i, topic]);
  }
  const expected = total * CLIENTS;
  const deadline = now() + 10_000;
  while (latencies.length < expected && now() < deadline) await new Promise((r) => setTimeout(r, 20));
  const elapsed = (now() - started) / 1000;
  latencies.sort((x, y) => x - y);
  console.log(`realtime: ${CLIENTS} clients on one room topic, ${RATE} msg/s for ${SECONDS} s from realtime.send`);
  console.log(`  delivered ${latencies.length} of ${expected} (${expected - latencies.length} missing)`);
  console.log(`  latency p50 ${ms(quantile(latencies, 0.5))}, p99 ${ms(quantile(latencies, 0.99))}, max ${ms(latencies.at(-1) ?? 0)}`);
  console.log(`  ${(latencies.length / elapsed).toFixed(0)} deliveries/s (${RATE} msg/s published)`);
  for (const ws of sockets) ws.close();

  // 2. rpc round trip against raw queries over pg from this process. Every candidate runs once per
  //    round, in turn, so all of them meet the same machine load.
  const u = users[0]!;
  await u.client.rpc('set_my_setting', { p_key: 'landing_page', p_value: 'https://bench.example/' });
  const raw = new pg.Client(connectionConfig(b.dataDir, 'postgres'));
  // The same SQL work as a request, written the way the server writes it: one pipelined transaction.
  const tx = new pg.Client({ ...connectionConfig(b.dataDir, 'authenticator'), pipeline: true });
  await Promise.all([raw.connect(), tx.connect()]);
  const claims = JSON.stringify({ sub: u.id, role: 'authenticated' });
  const rpcHeaders = { apikey: b.key, authorization: `Bearer ${u.accessToken}`, 'content-type': 'application/json' };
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
    fetchRpc: async () => (await fetch(`${b.url}/rest/v1/rpc/my_settings`, { method: 'POST', body: '{}', headers: rpcHeaders })).text(),
    // The rpc's own request (method, headers, body) to a route that does nothing (an unknown path
    // answers 404 at once; /health asks the database).
    fetchNoop: async () => (await fetch(`${b.url}/no-such-route`, { method: 'POST', body: '{}', headers: rpcHeaders })).text(),
  };
  const samples = Object.fromEntries(Object.keys(candidates).map((k) => [k, [] as number[]]));
  for (let round = -200; round < CALLS; round++) {
    for (const [name, call] of Object.entries(candidates)) {
      const s = now();
      await call();
      if (round >= 0) samples[name]!.push(now() - s);
    }
  }
  const median = (name: string): number => quantile(samples[name]!.sort((x, y) => x - y), 0.5);
  const [rpcM, rawM, txM, fetchRpcM, noopM] = ['rpc', 'raw', 'tx', 'fetchRpc', 'fetchNoop'].map(median) as [number, number, number, number, number];
  const x = (v: number): string => `${v.toFixed(2)} x`;
  console.log(`rpc my_settings through supabase-js, medians over ${CALLS} interleaved rounds:`);
  console.log(`  rpc through supabase-js                              ${ms(rpcM)}`);
  console.log(`  raw parameterised query over pg (the procedure's read) ${ms(rawM)}`);
  console.log(`  ratio rpc / raw = ${x(rpcM / rawM)} (goal: 2)`);
  console.log('  baselines of the same run:');
  console.log(`    same SQL work over pg (one transaction as authenticated, claims set, my_settings()) ${ms(txM)}; rpc / it = ${x(rpcM / txM)}`);
  console.log(`    no-op HTTP route round trip (the same request to an unknown path over fetch) ${ms(noopM)} = ${x(noopM / rawM)} raw`);
  console.log(`    same rpc over plain fetch ${ms(fetchRpcM)}; rpc minus the no-op route (server and database time) ${ms(rpcM - noopM)}`);
  console.log(`  floor of any rpc = no-op route + same SQL work = ${ms(noopM + txM)} = ${x((noopM + txM) / rawM)} raw; rpc / floor = ${x(rpcM / (noopM + txM))}`);
  await Promise.all([publisher.end(), raw.end(), tx.end()]);
  for (const x of users) x.client.realtime.disconnect();
} finally {
  await b.stop();
}
