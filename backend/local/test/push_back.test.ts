// One account never slows the others: a call over its rate is refused from its headers alone, the
// refused socket is read no further until its bucket has a token again, and one account's calls in
// flight stop at its share of the request pool, keeping a part of it for everyone else.
import assert from 'node:assert/strict';
import { Agent, request as httpRequest } from 'node:http';
import { after, before, describe, test } from 'node:test';
import pg from 'pg';
import WebSocket from 'ws';
import { connectionConfig, poolSizes } from '../src/db.ts';
import { InFlight } from '../src/limits/inflight.ts';
import { eventually, newUser, openTestTopics, startBackend, type Backend, type TestUser } from './harness.ts';

/** One token back after half a second: a refusal now, a call served once its socket is read again. */
const SLOW = { burst: 1, perSecond: 2 };
const HOLD_LOCK = 424242;

interface Answer {
  status: number;
  body: string;
}

/** An rpc POST on `agent`; with `bodyLater` the body is not sent until the answer came. */
function rpcCall(b: Backend, agent: Agent | false, token: string, fn: string, bodyLater = false): Promise<Answer> {
  const body = '{}';
  return new Promise((resolve, reject) => {
    const req = httpRequest(`${b.url}/rest/v1/rpc/${fn}`, {
      method: 'POST', agent,
      headers: { apikey: b.key, authorization: `Bearer ${token}`, 'content-type': 'application/json', 'content-length': String(body.length) },
    }, (res) => {
      let text = '';
      res.setEncoding('utf8');
      res.on('data', (d: string) => (text += d));
      res.on('end', () => {
        resolve({ status: res.statusCode!, body: text });
        if (bodyLater) req.destroy();
      });
    });
    req.on('error', (e) => (bodyLater ? undefined : reject(e)));
    if (bodyLater) req.flushHeaders();
    else req.end(body);
  });
}

describe('push-back on a caller over its limits', () => {
  let b: Backend;
  let owner: pg.Client;
  const users: TestUser[] = [];
  const user = async (): Promise<TestUser> => {
    const u = await newUser(b);
    users.push(u);
    return u;
  };

  before(async () => {
    b = await startBackend({
      workers: 1,
      limits: { rest: { account: { burst: 1e6, perSecond: 1e6 } }, broadcasts: { account: SLOW } },
    });
    await openTestTopics(b, 'pushback:');
    await b.sql.query(`create function public.test_hold() returns int language sql as $$ select pg_advisory_xact_lock_shared(${HOLD_LOCK}); select 1 $$;
                       create function public.test_quick() returns int language sql as $$ select 1 $$;
                       grant execute on function public.test_hold(), public.test_quick() to authenticated`);
    owner = new pg.Client(connectionConfig(b.dataDir, 'postgres'));
    await owner.connect();
    const u = await user();
    await eventually(async () => ((await u.client.rpc('test_quick')).data === 1 ? true : undefined), 'the new functions are served');
  });
  after(async () => {
    await owner?.end();
    await b?.stop();
  });

  test('a call over the rate is refused from its headers, before its body is sent', async () => {
    const slow = await startBackend({ workers: 1, limits: { rest: { account: { burst: 1, perSecond: 0.0001 } } } });
    try {
      const u = await newUser(slow);
      assert.equal((await rpcCall(slow, false, u.accessToken, 'schema_version')).status, 200);
      const refused = await rpcCall(slow, false, u.accessToken, 'schema_version', true);
      assert.equal(refused.status, 429, refused.body);
    } finally {
      await slow.stop();
    }
  });

  test('the next call on a refused HTTP connection is read only once a token is back, and is served', async () => {
    const strict = await startBackend({ workers: 1, limits: { rest: { account: SLOW } } });
    const agent = new Agent({ keepAlive: true, maxSockets: 1 });
    try {
      const u = await newUser(strict);
      const statuses: number[] = [];
      for (let i = 0; i < 3; i++) statuses.push((await rpcCall(strict, agent, u.accessToken, 'schema_version')).status);
      assert.deepEqual(statuses, [200, 429, 200]);
    } finally {
      agent.destroy();
      await strict.stop();
    }
  });

  test('a socket refused a broadcast is read again once a token is back: the frame behind it is sent', async () => {
    const u = await user();
    const ws = new WebSocket(`${b.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${b.key}&vsn=1.0.0`);
    const replies = new Map<string, string>();
    const reply = (ref: string): Promise<string> => eventually(async () => replies.get(ref), `reply ${ref}`);
    ws.on('message', (data) => {
      const f = JSON.parse(String(data)) as { ref: string | null; event: string; payload: { status?: string; response?: { reason?: string } } };
      if (f.event === 'phx_reply' && f.ref) replies.set(f.ref, f.payload.response?.reason ?? f.payload.status ?? '');
    });
    await new Promise((r) => ws.once('open', r));
    const topic = 'realtime:pushback:room';
    const frame = (ref: string, event: string, payload: unknown): string => JSON.stringify({ join_ref: 'j', ref, topic, event, payload });
    try {
      ws.send(frame('j', 'phx_join', { config: { private: true, broadcast: { ack: true } }, access_token: u.accessToken }));
      assert.equal(await reply('j'), 'ok');
      for (const ref of ['1', '2', '3']) ws.send(frame(ref, 'broadcast', { type: 'broadcast', event: 'e', payload: { ref } }));
      assert.deepEqual([await reply('1'), await reply('2'), await reply('3')], ['ok', 'Too many messages per second', 'ok']);
    } finally {
      ws.terminate();
    }
  });

  test('flooding accounts hold at most their share of the pool each, and leave a part of it to a quiet account', async () => {
    const pool = poolSizes(1).user;
    const { perCaller: share, reserve } = new InFlight(pool, 1);
    // Enough accounts to fill the pool at their share each: the reserve keeps it from them.
    const flooders = await Promise.all(Array.from({ length: Math.ceil((pool - reserve) / share) }, () => user()));
    const quiet = await user();
    const waitingOnLock = async (): Promise<number> => Number((await b.sql.query<{ n: string }>(
      `select count(*) as n from pg_locks where locktype = 'advisory' and objid = ${HOLD_LOCK} and not granted`)).rows[0]!.n);
    await owner.query('select pg_advisory_lock($1)', [HOLD_LOCK]);
    let calls: PromiseLike<unknown>[] = [];
    try {
      calls = flooders.flatMap((f) => Array.from({ length: share + 2 }, () => f.client.rpc('test_hold').then((x) => x)));
      // Accounts with calls in flight stop at `share` each and leave `reserve` connections; the last
      // of those goes to an account with none in flight (here: a flooder's first call, maybe).
      await eventually(async () => ((await waitingOnLock()) >= pool - reserve ? true : undefined), 'the flood held by the database');
      const r = await quiet.client.rpc('test_quick');
      assert.equal(r.error, null);
      assert.equal(r.data, 1);
      assert.ok((await waitingOnLock()) <= pool - reserve + 1, 'the flood stayed within its share');
    } finally {
      await owner.query('select pg_advisory_unlock($1)', [HOLD_LOCK]);
      await Promise.all(calls);
    }
  });
});
