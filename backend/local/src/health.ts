// /health: what the database can do right now, asked on a connection of its own (a pooled one can
// outlive a postmaster that no longer answers) with a write that needs new disk space, and
// answered within HEALTH_ANSWER_MS whatever the database does.
import type { ServerResponse } from 'node:http';
import pg from 'pg';
import { HEALTH_ANSWER_MS, PG_SUPERUSER } from './constants.ts';
import type { Ctx } from './context.ts';
import { connectionConfig } from './db.ts';
import { DATABASE_UNAVAILABLE, DISK_FULL, resourceFailure, type ResourceFailure } from './errors.ts';
import { sendJson } from './http.ts';

/** The probe gets most of the answer time; the rest is for the answer itself. */
const PROBE_MS = HEALTH_ANSWER_MS * 0.75;
const WRITE_PROBE = 'begin; truncate local_backend.write_probe; insert into local_backend.write_probe values (1); rollback';

async function databaseState(dataDir: string): Promise<ResourceFailure | null> {
  const c = new pg.Client({ ...connectionConfig(dataDir, PG_SUPERUSER), connectionTimeoutMillis: PROBE_MS });
  c.on('error', () => undefined);
  // One limit for connecting and asking together: past it the connection is cut, which fails both.
  const cut = setTimeout(() => c.connection.stream.destroy(), PROBE_MS);
  try {
    await c.connect();
    await c.query(WRITE_PROBE);
    clearTimeout(cut);
    await c.end();
    return null;
  } catch (e) {
    clearTimeout(cut);
    c.connection.stream.destroy();
    const failure = resourceFailure(e);
    if (!failure) throw e;
    return failure;
  }
}

export async function health(ctx: Ctx, res: ServerResponse): Promise<void> {
  const failure = await databaseState(ctx.dataDir);
  if (failure === 'disk_full') return sendJson(res, 507, { ok: false, message: DISK_FULL });
  if (failure === 'unavailable') return sendJson(res, 503, { ok: false, message: DATABASE_UNAVAILABLE }, { 'retry-after': '2' });
  sendJson(res, 200, { ok: true });
}
