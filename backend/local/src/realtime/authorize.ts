// Channel rights are the realtime.messages policies, asked as the user the way hosted Realtime asks
// them: once per channel (at join, and again when the client hands over a new access token), with
// bare rows that name only the topic and the extension. Nothing about a message reaches a policy.
// Every probe is rolled back.
import type { Caller } from '../caller.ts';
import { actAs, withConnection, type Client, type Pools } from '../db.ts';
import { isPgError } from '../errors.ts';

/** Runs `fn` in a transaction that is always rolled back. */
function probe<T>(pools: Pools, fn: (c: Client) => Promise<T>): Promise<T> {
  return withConnection(pools.admin, async (c) => {
    await c.query('begin');
    return fn(c);
  });
}

async function asTopicUser(c: Client, caller: Caller, topic: string): Promise<void> {
  await actAs(c, caller);
  await c.query(`select set_config('realtime.topic', $1, true)`, [topic]);
}

/**
 * May the caller join the topic and receive its broadcasts: the server stores a bare broadcast row
 * and a bare presence row of the topic, and the select policy must show the user the broadcast one.
 * (The presence row is asked as hosted asks it; presence itself is not served.)
 */
export function mayRead(pools: Pools, caller: Caller, topic: string): Promise<boolean> {
  return probe(pools, async (c) => {
    const rows = await c.query<{ id: string; extension: string }>(
      `insert into realtime.messages (topic, extension) values ($1, 'broadcast'), ($1, 'presence') returning id, extension`,
      [topic]);
    const broadcast = rows.rows.find((r) => r.extension === 'broadcast')!.id;
    await asTopicUser(c, caller, topic);
    const seen = await c.query<{ ok: boolean }>(
      'select exists (select 1 from realtime.messages where topic = $1 and id = $2) as ok', [topic, broadcast]);
    return seen.rows[0]!.ok;
  });
}

/** May the caller send on the topic: the insert policy must accept a bare broadcast row of it. */
export function mayWrite(pools: Pools, caller: Caller, topic: string): Promise<boolean> {
  return probe(pools, async (c) => {
    await asTopicUser(c, caller, topic);
    try {
      await c.query(`insert into realtime.messages (topic, extension) values ($1, 'broadcast')`, [topic]);
      return true;
    } catch (e) {
      if (isPgError(e) && e.code === '42501') return false;
      throw e;
    }
  });
}
