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
  const user = new pg.Pool(connectionConfig(dataDir, PG_REQUEST_ROLE));
  for (const pool of [admin, user]) pool.on('error', (e) => console.error('database connection error:', e.message));
  return { admin, user };
}

export async function inTransaction<T>(pool: pg.Pool, fn: (c: Client) => Promise<T>): Promise<T> {
  const c = await pool.connect();
  try {
    await c.query('begin');
    const result = await fn(c);
    await c.query('commit');
    c.release();
    return result;
  } catch (e) {
    try {
      await c.query('rollback');
      c.release();
    } catch {
      c.release(true);
    }
    throw e;
  }
}

/** Switches the open transaction to the caller's role and claims. */
export async function actAs(c: Client, caller: Caller): Promise<void> {
  await c.query(
    `select set_config('role', $1, true), set_config('request.jwt.claims', $2, true),
            set_config('request.jwt.claim.sub', $3, true), set_config('request.jwt.claim.role', $1, true)`,
    [caller.role, JSON.stringify(caller.claims), caller.userId ?? ''],
  );
}

/** One transaction run as the caller. */
export function asCaller<T>(pools: Pools, caller: Caller, fn: (c: Client) => Promise<T>): Promise<T> {
  return inTransaction(pools.user, async (c) => {
    await actAs(c, caller);
    return fn(c);
  });
}
