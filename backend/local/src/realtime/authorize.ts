// Channel rights are the realtime.messages policies, evaluated as the joining or sending user:
// a probe row of the topic that the select policy must show (join / receive), and an insert the
// insert policy must accept (send). Both are rolled back.
import type { Caller } from '../caller.ts';
import { actAs, type Pools } from '../db.ts';
import { BROADCAST_CHECKS } from '../constants.ts';
import { isPgError } from '../errors.ts';

async function probe<T>(pools: Pools, fn: (c: import('../db.ts').Client) => Promise<T>): Promise<T> {
  const c = await pools.admin.connect();
  try {
    await c.query('begin');
    return await fn(c);
  } finally {
    try {
      await c.query('rollback');
      c.release();
    } catch {
      c.release(true);
    }
  }
}

export function mayRead(pools: Pools, caller: Caller, topic: string): Promise<boolean> {
  return probe(pools, async (c) => {
    const r = await c.query<{ id: string }>(
      `insert into realtime.messages (topic, extension, event, private) values ($1, 'broadcast', 'probe', true) returning id`, [topic]);
    await actAs(c, caller);
    await c.query(`select set_config('realtime.topic', $1, true)`, [topic]);
    const seen = await c.query<{ ok: boolean }>('select exists (select 1 from realtime.messages where id = $1) as ok', [r.rows[0]!.id]);
    return seen.rows[0]!.ok;
  });
}

/** The per-broadcast rule the migrations provide for a topic family, if any. */
function broadcastCheck(topic: string): string | undefined {
  return BROADCAST_CHECKS.find((c) => topic.startsWith(c.prefix))?.fn;
}

/** May the caller send this event and payload on the topic: the insert policy, then the per-broadcast rule. */
export function mayWrite(pools: Pools, caller: Caller, topic: string, event: string, payload: unknown): Promise<boolean> {
  const json = JSON.stringify(payload ?? {});
  return probe(pools, async (c) => {
    await actAs(c, caller);
    await c.query(`select set_config('realtime.topic', $1, true)`, [topic]);
    try {
      await c.query(`insert into realtime.messages (topic, extension, event, payload, private) values ($1, 'broadcast', $2, $3, true)`,
        [topic, event, json]);
    } catch (e) {
      if (isPgError(e) && e.code === '42501') return false;
      throw e;
    }
    const check = broadcastCheck(topic);
    if (!check) return true;
    const r = await c.query<{ ok: boolean | null }>(`select ${check}($1, $2, $3::jsonb) as ok`, [topic, event, json]);
    return r.rows[0]?.ok === true;
  });
}
