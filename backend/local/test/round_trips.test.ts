// A REST call's statements reach PostgreSQL in one round trip: the role switch, the claims and the
// statement go as one series, a single object too (its refusal is decided inside the statement).
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import pg from 'pg';
import { ANON } from '../src/caller.ts';
import { connectionConfig, statementAsCaller, type Pools } from '../src/db.ts';
import { Pipeline } from '../src/pipeline.ts';
import { shaped, type Shape } from '../src/rest.ts';
import { startBackend, type Backend } from './harness.ts';

let b: Backend;
let pools: Pools;
/** Queries handed to the request connections: each is one round trip. */
let sent = 0;
before(async () => {
  b = await startBackend();
  const user = new pg.Pool({ ...connectionConfig(b.dataDir, 'authenticator'), max: 1 });
  const calls = new Pipeline(connectionConfig(b.dataDir, 'authenticator'), 1, 1);
  calls.on('connect', (c) => {
    const query = c.query.bind(c) as (...args: unknown[]) => unknown;
    (c as unknown as { query: (...args: unknown[]) => unknown }).query = (...args) => {
      sent++;
      return query(...args);
    };
  });
  pools = { admin: b.sql, user, calls };
});
after(async () => {
  await Promise.all([pools?.user.end(), pools?.calls.end()]);
  await b?.stop();
});

test('every shape of answer is one round trip, and a refused single object commits nothing', async () => {
  await b.sql.query('create table public.round_trip_probe (i int)');
  await b.sql.query('grant insert, select on public.round_trip_probe to anon');
  const cases: [shape: Shape, rows: number, answer: { n: number; body: unknown; first: unknown } | 'refused'][] = [
    ['rows', 2, { n: 2, body: [{ i: 1 }, { i: 2 }], first: null }],
    ['rows', 0, { n: 0, body: [], first: null }],
    ['single', 1, { n: 1, body: null, first: { i: 1 } }],
    ['first', 0, { n: 0, body: null, first: null }],
    ['single', 0, 'refused'],
    ['single', 2, 'refused'],
  ];
  for (const [shape, rows, want] of cases) {
    const text = `with _w as (insert into public.round_trip_probe select generate_series(1, ${rows}) returning i)
      ${shaped('select i from _w', shape)}`;
    const before = sent;
    const parsed = (v: string | null): unknown => (v === null ? null : JSON.parse(v));
    const got = await statementAsCaller<{ n: number; body: string | null; first: string | null }, object>(pools, ANON, { text },
      (r) => ({ n: r.rows[0]!.n, body: parsed(r.rows[0]!.body), first: parsed(r.rows[0]!.first) })).catch((e: { code?: string }) => e.code);
    const label = `${shape} of ${rows}`;
    if (want === 'refused') {
      assert.equal(got, 'LB116', label);
    } else {
      assert.deepEqual(got, want, label);
      assert.equal(sent - before, 1, `${label}: one round trip`);
    }
  }
  const kept = await b.sql.query<{ n: number }>('select count(*)::int as n from public.round_trip_probe');
  assert.equal(kept.rows[0]!.n, 3, 'only the answered inserts stay');
});
