// Calls pipelined on one connection stay apart: each is its own transaction with its own role and
// claims, a failure ends only its own call, and a call that waits at the database holds up no
// call that comes after it.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import type pg from 'pg';
import { ANON, type Caller } from '../src/caller.ts';
import { actAsStatement, connectionConfig } from '../src/db.ts';
import { Pipeline } from '../src/pipeline.ts';
import type { Statement } from '../src/series.ts';
import { eventually, startBackend, type Backend } from './harness.ts';

const LOCK = 515151;
let b: Backend;
before(async () => {
  b = await startBackend();
  await b.sql.query(`create table public.pipeline_probe (v text);
                     grant insert, select on public.pipeline_probe to anon, authenticated`);
});
after(async () => b?.stop());

const user = (id: string): Caller => {
  const claims = Object.freeze({ sub: id, role: 'authenticated', session_id: `s-${id}` });
  return { role: 'authenticated', claims, userId: id, sessionId: claims.session_id, token: null };
};
const asCaller = (p: Pipeline, caller: Caller, statement: Statement): Promise<pg.QueryResult[]> =>
  p.run([actAsStatement(caller), statement]);
const insert = (v: string, fail = false): Statement => ({
  text: `with w as (insert into public.pipeline_probe values ($1) returning v) select v, ${fail ? '1/0' : '1'} as x from w`, values: [v],
});
const WHO: Statement = {
  name: 'pipeline_who',
  text: `select current_user::text as role, current_setting('request.jwt.claims', true) as claims, pg_backend_pid() as pid`,
};

test('calls pipelined on one connection: a failed one ends alone, each sees only its own role and claims', async () => {
  // One connection at most, so every call goes out behind the ones before it.
  const p = new Pipeline(connectionConfig(b.dataDir, 'authenticator'), 1, 1);
  try {
    const [alice, bob] = [user('a0000000-0000-4000-8000-000000000001'), user('b0000000-0000-4000-8000-000000000002')];
    const sent = [
      asCaller(p, alice, insert('alice fails', true)),
      asCaller(p, bob, insert('bob commits')),
      asCaller(p, alice, WHO), asCaller(p, ANON, WHO), asCaller(p, bob, WHO),
      asCaller(p, alice, { text: 'select nothing_here()' }),
      asCaller(p, bob, WHO),
    ];
    const settled = await Promise.allSettled(sent);
    const failure = (i: number): string | undefined => {
      const s = settled[i]!;
      return s.status === 'rejected' ? (s.reason as { code?: string }).code : undefined;
    };
    assert.equal(failure(0), '22012', 'the failing call fails');
    assert.equal(failure(5), '42883');
    const who = [2, 3, 4, 6].map((i) => {
      const s = settled[i]!;
      assert.equal(s.status, 'fulfilled', `call ${i} answered`);
      return (s as PromiseFulfilledResult<pg.QueryResult[]>).value[1]!.rows[0] as { role: string; claims: string; pid: number };
    });
    assert.deepEqual(who.map((w) => [w.role, JSON.parse(w.claims)]), [
      ['authenticated', alice.claims], ['anon', ANON.claims], ['authenticated', bob.claims], ['authenticated', bob.claims],
    ]);
    assert.equal(new Set(who.map((w) => w.pid)).size, 1, 'all on one connection');
    const kept = await b.sql.query<{ v: string }>('select v from public.pipeline_probe order by v');
    assert.deepEqual(kept.rows.map((r) => r.v), ['bob commits'], "the failed call's insert is gone, the next one's stays");
  } finally {
    await p.end();
  }
});

test('a call that waits at the database holds up no call after it', async () => {
  const p = new Pipeline(connectionConfig(b.dataDir, 'authenticator'), 1, 2);
  const owner = await b.sql.connect();
  try {
    await asCaller(p, ANON, WHO);
    await owner.query('select pg_advisory_lock($1)', [LOCK]);
    const waiting = asCaller(p, ANON, { text: 'select pg_advisory_xact_lock_shared($1::bigint)', values: [LOCK] });
    await eventually(async () => ((await b.sql.query(
      `select 1 from pg_locks where locktype = 'advisory' and objid = ${LOCK} and not granted`)).rowCount ? true : undefined), 'the call waits');
    const quick = await asCaller(p, ANON, WHO);
    assert.equal((quick[1]!.rows[0] as { role: string }).role, 'anon');
    await owner.query('select pg_advisory_unlock($1)', [LOCK]);
    await waiting;
  } finally {
    owner.release();
    await p.end();
  }
});
