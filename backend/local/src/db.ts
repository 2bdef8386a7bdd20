// Connections to the data folder's PostgreSQL over its unix socket, and the per-request transaction
// that runs a statement as the caller's role with its verified claims set, so row security decides.
import pg from 'pg';
import { clusterPaths } from './cluster.ts';
import { PG_PORT, PG_REQUEST_ROLE, PG_SUPERUSER } from './constants.ts';
import type { Caller } from './caller.ts';

export type Client = pg.PoolClient;

export interface Pools {
  /** Superuser: auth tables, catalog reads, channel-right probes, public storage reads. */
  admin: pg.Pool;
  /** `authenticator`: every API request, switched to anon/authenticated/service_role. */
  user: pg.Pool;
}

export function connectionConfig(dataDir: string, user: string): pg.PoolConfig {
  return { host: clusterPaths(dataDir).socketDir, port: PG_PORT, user, database: 'postgres', max: 20 };
}

export function openPools(dataDir: string): Pools {
  const admin = new pg.Pool(connectionConfig(dataDir, PG_SUPERUSER));
  // Request connections pipeline: a statement is written at once, not after the previous answer, so
  // a request's begin, role switch, statement and commit share one round trip. Each keeps its own
  // sync, so results and errors still belong to their statement.
  const user = new pg.Pool({ ...connectionConfig(dataDir, PG_REQUEST_ROLE), pipeline: true });
  for (const pool of [admin, user]) pool.on('error', (e) => console.error('database connection error:', e.message));
  return { admin, user };
}

/** Hands the connection back only outside any transaction; otherwise it is closed, so no state reaches the next user. */
async function giveBack(c: Client): Promise<void> {
  if (c.getTransactionStatus() !== 'I') await c.query('rollback').catch(() => undefined);
  c.release(c.getTransactionStatus() === 'I' ? undefined : true);
}

export async function inTransaction<T>(pool: pg.Pool, fn: (c: Client) => Promise<T>): Promise<T> {
  const c = await pool.connect();
  try {
    await c.query('begin');
    const result = await fn(c);
    await c.query('commit');
    return result;
  } finally {
    await giveBack(c);
  }
}

const ACT_AS = {
  name: 'local_backend_act_as',
  text: `select set_config('role', $1, true), set_config('request.jwt.claims', $2, true),
                set_config('request.jwt.claim.sub', $3, true), set_config('request.jwt.claim.role', $1, true)`,
};

function actAsQuery(caller: Caller): pg.QueryConfig {
  return { ...ACT_AS, values: [caller.role, JSON.stringify(caller.claims), caller.userId ?? ''] };
}

/** Switches the open transaction to the caller's role and claims (local to it). */
export async function actAs(c: Client, caller: Caller): Promise<void> {
  await c.query(actAsQuery(caller));
}

/**
 * Runs `issue` with the connection's socket corked, so the statements it sends leave in one write
 * (one wake-up of the server process instead of one per statement).
 */
function oneWrite<T>(c: Client, issue: () => T): T {
  const stream = (c as unknown as { connection?: { stream?: { cork?(): void; uncork?(): void } } }).connection?.stream;
  stream?.cork?.();
  try {
    return issue();
  } finally {
    stream?.uncork?.();
  }
}

/** begin and the role switch; they are answered together with what follows them. */
function open(c: Client, caller: Caller): Promise<unknown> {
  const opened = Promise.all([c.query('begin'), c.query(actAsQuery(caller))]);
  opened.catch(() => undefined); // awaited by the caller, after the statements behind it
  return opened;
}

/** The failure to report: one of the opening's, before whatever it caused further on. */
async function firstFailure(opened: Promise<unknown>, later: unknown): Promise<unknown> {
  try {
    await opened;
    return later;
  } catch (e) {
    return e;
  }
}

/** One transaction run as the caller. */
export async function asCaller<T>(pools: Pools, caller: Caller, fn: (c: Client) => Promise<T>): Promise<T> {
  const c = await pools.user.connect();
  // The first statement of `fn` is sent before its first await, so it joins the opening's write.
  const [opened, pending] = oneWrite(c, () => {
    const o = open(c, caller);
    return [o, fn(c)] as const;
  });
  try {
    const result = await pending;
    await opened;
    await c.query('commit');
    return result;
  } catch (e) {
    throw await firstFailure(opened, e);
  } finally {
    await giveBack(c);
  }
}

/**
 * One statement run as the caller in its own transaction, and its answer. Unless `refusable`, begin,
 * role switch, statement and commit are written together: one round trip. A refusable answer is
 * decided before commit, so that when it throws the transaction rolls back.
 */
export async function statementAsCaller<R extends pg.QueryResultRow, T>(
  pools: Pools, caller: Caller, statement: pg.QueryConfig, answer: (r: pg.QueryResult<R>) => T, refusable: boolean,
): Promise<T> {
  const c = await pools.user.connect();
  const [opened, result, committed] = oneWrite(c, () => [
    open(c, caller), c.query<R>(statement), refusable ? null : c.query('commit'),
  ] as const);
  committed?.catch(() => undefined); // awaited below, after the statement's own answer
  try {
    const r = await result;
    await opened;
    if (committed) {
      await committed;
      return answer(r);
    }
    const a = answer(r);
    await c.query('commit');
    return a;
  } catch (e) {
    await committed?.catch(() => undefined);
    throw await firstFailure(opened, e);
  } finally {
    await giveBack(c);
  }
}
