// Connections to the data folder's PostgreSQL over its unix socket, and the per-request transaction
// that runs a statement as the caller's role with its verified claims set, so row security decides.
import pg from 'pg';
import { clusterPaths } from './cluster.ts';
import {
  DB_CONNECT_TIMEOUT_MS, DB_QUERY_TIMEOUT_MS, DB_STATEMENT_TIMEOUT_MS, PG_POOL_BUDGET, PG_PORT, PG_REQUEST_ROLE, PG_SUPERUSER,
  PIPELINE_CONNECTIONS,
} from './constants.ts';
import { resourceFailure } from './errors.ts';
import type { Caller } from './caller.ts';
import { Pipeline } from './pipeline.ts';
import { runSeries, type Statement } from './series.ts';

export type Client = pg.PoolClient;

export interface Pools {
  /** Superuser: auth tables, catalog reads, channel-right probes, public storage reads. */
  admin: pg.Pool;
  /** `authenticator`: requests of several statements, switched to anon/authenticated/service_role. */
  user: pg.Pool;
  /** `authenticator` too: requests of one statement (REST, rpc), pipelined. */
  calls: Pipeline;
}

export function connectionConfig(dataDir: string, user: string): pg.PoolConfig {
  return {
    host: clusterPaths(dataDir).socketDir, port: PG_PORT, user, database: 'postgres', max: 20,
    // A request waits this long at most for a connection, so none hangs while PostgreSQL is away.
    connectionTimeoutMillis: DB_CONNECT_TIMEOUT_MS,
  };
}

/**
 * The time limits of the connections that serve: PostgreSQL ends a long statement itself, and the
 * client stops waiting for a database that does not answer at all (stopped or hung), a little after.
 */
export const SERVING_TIMEOUTS = { statement_timeout: DB_STATEMENT_TIMEOUT_MS, query_timeout: DB_QUERY_TIMEOUT_MS } as const;

/**
 * PostgreSQL can stop or restart under the server. A connection that breaks while a request holds it
 * fails that request's query (which answers 503) and is dropped when it is given back; one that
 * breaks while idle is dropped by the pool. Both also emit 'error', which would end the process
 * without a listener; the supervisor logs why the database went away.
 */
export function survivable(pool: pg.Pool): pg.Pool {
  pool.on('connect', (client) => client.on('error', () => undefined));
  pool.on('error', () => undefined);
  return pool;
}

/**
 * Pool sizes of one serving process when `processes` share the database: together they stay well
 * inside PostgreSQL's max_connections (constants.ts). Up to four processes keep 32 request
 * connections each: fewer left rpc calls waiting for a connection while PostgreSQL had processors
 * free (with 20, 32 concurrent callers got about 0.6x the calls per second of 40).
 */
export function poolSizes(processes: number): { admin: number; user: number; calls: { preferred: number; most: number } } {
  const share = (total: number, most: number): number => Math.min(most, Math.max(2, Math.floor(total / processes)));
  const calls = share(PG_POOL_BUDGET.calls, 32);
  return { admin: share(PG_POOL_BUDGET.admin, 20), user: share(PG_POOL_BUDGET.user, 32), calls: { preferred: Math.min(PIPELINE_CONNECTIONS, calls), most: calls } };
}

export function openPools(dataDir: string, processes = 1): Pools {
  const size = poolSizes(processes);
  return {
    admin: survivable(new pg.Pool({ ...connectionConfig(dataDir, PG_SUPERUSER), ...SERVING_TIMEOUTS, max: size.admin })),
    user: survivable(new pg.Pool({ ...connectionConfig(dataDir, PG_REQUEST_ROLE), ...SERVING_TIMEOUTS, max: size.user })),
    calls: new Pipeline({ ...connectionConfig(dataDir, PG_REQUEST_ROLE), ...SERVING_TIMEOUTS }, size.calls.preferred, size.calls.most),
  };
}

/**
 * Hands the connection back only outside any transaction; otherwise it is closed, so no state
 * reaches the next user. After a failed series its state is known only once its Sync is answered,
 * which the rollback waits for (outside a transaction it is a no-op). A connection that broke or
 * gave no answer in time is closed at once: a rollback would only wait behind its lost statement.
 */
async function giveBack(c: Client, failed: boolean, failure: unknown): Promise<void> {
  if (failed && resourceFailure(failure) === 'unavailable') return c.release(true);
  const usable = failed || c.getTransactionStatus() !== 'I'
    ? await c.query('rollback').then(() => true, () => false)
    : true;
  c.release(usable && c.getTransactionStatus() === 'I' ? undefined : true);
}

/** Runs `fn` on a connection of the pool, which goes back (or is closed) as giveBack says. */
export async function withConnection<T>(pool: pg.Pool, fn: (c: Client) => Promise<T>): Promise<T> {
  const c = await pool.connect();
  let failed = false;
  let failure: unknown;
  try {
    return await fn(c);
  } catch (e) {
    failed = true;
    failure = e;
    throw e;
  } finally {
    await giveBack(c, failed, failure);
  }
}

export function inTransaction<T>(pool: pg.Pool, fn: (c: Client) => Promise<T>): Promise<T> {
  return withConnection(pool, async (c) => {
    await c.query('begin');
    const result = await fn(c);
    await c.query('commit');
    return result;
  });
}

// The role's own settings (`alter role ... set`, such as hosted's statement_timeout) are applied
// with it, as PostgREST does when it switches roles: `set role` alone would not apply them.
const ACT_AS = {
  name: 'local_backend_act_as',
  text: `select set_config('role', $1, true), set_config('request.jwt.claims', $2, true),
                set_config('request.jwt.claim.sub', $3, true), set_config('request.jwt.claim.role', $1, true),
                (select count(set_config(split_part(c, '=', 1), substr(c, strpos(c, '=') + 1), true))
                 from pg_db_role_setting s cross join unnest(s.setconfig) c
                 where s.setrole = $1::regrole
                   and s.setdatabase in (0, (select oid from pg_database where datname = current_database())))`,
};

/** The role switch of each verified token's claims (claims are frozen), made once. */
const actAsOf = new WeakMap<Caller['claims'], Statement>();

export function actAsStatement(caller: Caller): Statement {
  let st = actAsOf.get(caller.claims);
  if (st === undefined || st.values![0] !== caller.role || st.values![2] !== (caller.userId ?? '')) {
    st = { ...ACT_AS, values: [caller.role, JSON.stringify(caller.claims), caller.userId ?? ''], discard: true };
    actAsOf.set(caller.claims, st);
  }
  return st;
}

/** Switches the open transaction to the caller's role and claims (local to it). */
export async function actAs(c: Client, caller: Caller): Promise<void> {
  await c.query(actAsStatement(caller));
}

const BEGIN: Statement = { text: 'begin' };

/** One transaction run as the caller: begin and the role switch share one round trip. */
export function asCaller<T>(pools: Pools, caller: Caller, fn: (c: Client) => Promise<T>): Promise<T> {
  return withConnection(pools.user, async (c) => {
    await runSeries(c, [BEGIN, actAsStatement(caller)]);
    const result = await fn(c);
    await c.query('commit');
    return result;
  });
}

/**
 * One statement run as the caller in its own transaction, and its answer. Role switch and
 * statement are one series, so one transaction ended by its Sync: one round trip, and a failed
 * role switch stops the statement from running at all. Whatever must refuse the call (a single
 * object that is not one row) refuses inside the statement, which rolls the whole series back.
 * The series may share its connection with other callers' (pipeline.ts), never their transaction.
 */
export async function statementAsCaller<R extends pg.QueryResultRow, T>(
  pools: Pools, caller: Caller, statement: Statement, answer: (r: pg.QueryResult<R>) => T,
): Promise<T> {
  const [, r] = await pools.calls.run([actAsStatement(caller), statement]);
  return answer(r as pg.QueryResult<R>);
}
