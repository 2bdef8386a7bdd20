// Limits per account and per address hold across the workers of a cluster: whatever socket or
// connection a call comes on, it counts against the same counters, and one account at its limit
// leaves another untouched. The limits are set small and with no refill to speak of, so every
// count is exact.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import WebSocket from 'ws';
import { LIMIT_CAP_RETRY_S } from '../src/constants.ts';
import { NEVER_S } from '../src/limits/buckets.ts';
import { TOO_MANY_REQUESTS } from '../src/errors.ts';
import {
  eventually, freshRequest, joinChannel as join, newUser, openTestTopics, sameSession, startBackend, workerOf, type Backend, type RawAnswer,
} from './harness.ts';

const NO_REFILL = 0.0001;
const WORKERS = 3;

/** A refusal by one of this file's buckets, which barely refill: the wait they give is the longest there is. */
function assertRefused(r: RawAnswer, message: string): void {
  assert.equal(r.status, 429, r.body);
  assert.equal(r.headers['retry-after'], String(NEVER_S));
  assert.equal((JSON.parse(r.body) as { message?: string; msg?: string }).message, message);
}

describe('per account, across workers', () => {
  let b: Backend;

  before(async () => {
    b = await startBackend({
      workers: WORKERS,
      limits: {
        rest: { account: { burst: 6, perSecond: NO_REFILL } },
        broadcasts: { account: { burst: 5, perSecond: NO_REFILL } },
        joins: { account: { burst: 10, perSecond: NO_REFILL } },
        connections: { account: { max: 3 } },
        refreshes: { session: { burst: 3, perSecond: NO_REFILL }, account: { burst: 5, perSecond: NO_REFILL } },
      },
    });
    await openTestTopics(b, 'limits:');
  });
  after(async () => {
    await b?.stop();
  });

  test('REST calls over connections to every worker stop at the account limit with 429 and Retry-After; another account is served', async () => {
    const [flooder, other] = [await newUser(b), await newUser(b)];
    const answers: RawAnswer[] = [];
    for (let i = 0; i < 3 * WORKERS; i++) {
      answers.push(await freshRequest(b, '/rest/v1/rpc/my_settings', { method: 'POST', token: flooder.accessToken, body: {} }));
    }
    assert.ok(new Set(answers.map((a) => a.worker)).size >= 2, 'the calls reached several workers');
    assert.deepEqual(answers.map((a) => a.status), [...Array(6).fill(200), ...Array(3 * WORKERS - 6).fill(429)]);
    for (const a of answers.slice(6)) assertRefused(a, TOO_MANY_REQUESTS);
    const refused = await flooder.client.rpc('my_settings');
    assert.equal(refused.status, 429);
    assert.equal(refused.error?.message, TOO_MANY_REQUESTS);
    const served = await other.client.rpc('my_settings');
    assert.equal(served.error, null);
  });

  test('broadcasts over sockets on several workers and the REST route share one account limit; another account sends and receives them', async () => {
    const [flooder, other] = [await newUser(b), await newUser(b)];
    const sockets = [flooder.client, await sameSession(b, flooder), await sameSession(b, flooder)];
    const joined = [];
    for (const c of sockets) joined.push(await join(c, 'limits:room', { ack: true }));
    assert.deepEqual(joined.map((j) => j.status), ['SUBSCRIBED', 'SUBSCRIBED', 'SUBSCRIBED']);
    assert.ok(new Set(sockets.map(workerOf)).size >= 2, 'the sockets are on several workers');
    const listener = await join(other.client, 'limits:room', { ack: true });

    const results: string[] = [];
    for (let i = 0; i < 12; i++) {
      results.push(await joined[i % 3]!.channel.send({ type: 'broadcast', event: 'n', payload: { i } }));
    }
    assert.deepEqual(results, [...Array(5).fill('ok'), ...Array(7).fill('error')]);
    await assert.rejects(joined[0]!.channel.httpSend('n', { rest: true }), { message: TOO_MANY_REQUESTS });
    const rest = await freshRequest(b, '/realtime/v1/api/broadcast', {
      method: 'POST', token: flooder.accessToken, body: { messages: [{ topic: 'limits:room', event: 'n', payload: {}, private: true }] },
    });
    assertRefused(rest, TOO_MANY_REQUESTS);

    // Every accepted broadcast reached the other account's socket, whichever worker it was sent on.
    await eventually(async () => (listener.inbox.length >= 5 ? true : undefined), 'the accepted broadcasts');
    assert.deepEqual(listener.inbox.map((m) => m.payload.i).sort(), [0, 1, 2, 3, 4]);
    assert.equal(await listener.channel.send({ type: 'broadcast', event: 'n', payload: { from: 'other' } }), 'ok');
    await listener.channel.httpSend('n', { from: 'other', rest: true });
  });

  test('joins over the account limit get an error reply', async () => {
    const joiner = await newUser(b);
    for (let i = 0; i < 10; i++) assert.equal((await join(joiner.client, `limits:j${i}`)).status, 'SUBSCRIBED');
    const over = await join(joiner.client, 'limits:j10');
    assert.equal(over.status, 'CHANNEL_ERROR');
    assert.match(String(over.error?.message), /Too many joins per second/);
  });

  test('refreshes stop at the session limit and at the account limit, which a new sign-in does not reset', async () => {
    const u = await newUser(b);
    const refresh = (token: string) => freshRequest(b, '/auth/v1/token?grant_type=refresh_token', { method: 'POST', body: { refresh_token: token } });
    const workers = new Set<number>();
    /** Rotates the session's token until refused: how many went through. */
    const chain = async (first: string): Promise<number> => {
      let token = first;
      for (let served = 0; ; served++) {
        const r = await refresh(token);
        workers.add(r.worker);
        if (r.status !== 200) {
          assertRefused(r, 'Request rate limit reached');
          assert.equal((JSON.parse(r.body) as { code: string }).code, 'over_request_rate_limit');
          return served;
        }
        token = (JSON.parse(r.body) as { refresh_token: string }).refresh_token;
      }
    };
    const served = [await chain(u.refreshToken)];
    for (let session = 0; session < 2; session++) {
      const signIn = await freshRequest(b, '/auth/v1/token?grant_type=password', { method: 'POST', body: { email: u.email, password: u.password } });
      served.push(await chain((JSON.parse(signIn.body) as { refresh_token: string }).refresh_token));
    }
    assert.deepEqual(served, [3, 2, 0]);
    assert.ok(workers.size >= 2, 'the refreshes reached several workers');
    const other = await newUser(b);
    assert.equal((await refresh(other.refreshToken)).status, 200, 'another account refreshes');
  });

  test('an account holds at most its cap of open sockets over all workers; closing one frees its place', async () => {
    const owner = await newUser(b);
    const first = owner.client;
    const more = [await sameSession(b, owner), await sameSession(b, owner)];
    for (const c of [first, ...more]) assert.equal((await join(c, 'limits:sockets')).status, 'SUBSCRIBED');
    const fourth = await sameSession(b, owner);
    const refused = await join(fourth, 'limits:sockets');
    assert.equal(refused.status, 'CHANNEL_ERROR');
    assert.match(String(refused.error?.message), /Too many connections for this account/);

    await first.removeAllChannels();
    first.realtime.disconnect();
    // The refused channel joins again by itself; it gets in once the closed socket's place is free.
    await eventually(async () => (refused.statuses.includes('SUBSCRIBED') ? true : undefined), 'the rejoin');
  });
});

describe('per address (anonymous callers)', () => {
  let b: Backend;
  let known: Awaited<ReturnType<typeof newUser>>;
  let second: Awaited<ReturnType<typeof newUser>>;

  before(async () => {
    b = await startBackend({
      workers: 2,
      limits: {
        sign_ups: { address: { burst: 3, perSecond: NO_REFILL } },
        sign_ins: { account: { burst: 2, perSecond: NO_REFILL }, address: { burst: 4, perSecond: NO_REFILL } },
        name_checks: { address: { burst: 3, perSecond: NO_REFILL } },
        connections: { address: { max: 2 } },
      },
    });
    known = await newUser(b);
    second = await newUser(b);
  });
  after(async () => {
    await b?.stop();
  });

  test('sign-ups from one address stop at its limit', async () => {
    const signUp = (n: number) => b.client().auth.signUp({
      email: `limits${n}@example.test`, password: 'password123', options: { data: { account_name: `limits${n}`, display_name: `Limits${n}` } },
    });
    assert.equal((await signUp(1)).error, null);
    const refused = await signUp(2);
    assert.equal(refused.error?.status, 429);
    assert.equal(refused.error?.message, 'Request rate limit reached');
    assertRefused(await freshRequest(b, '/auth/v1/signup', { method: 'POST', body: { email: 'limits3@example.test', password: 'password123' } }),
      'Request rate limit reached');
  });

  test('password sign-ins count per e-mail address and per calling address, on every worker', async () => {
    const attempt = (email: string, password: string) =>
      freshRequest(b, '/auth/v1/token?grant_type=password', { method: 'POST', body: { email, password } });
    const tries = [await attempt(known.email, 'wrong-password'), await attempt(known.email, 'wrong-password'), await attempt(known.email, known.password)];
    assert.deepEqual(tries.map((t) => t.status), [400, 400, 429]);
    assert.ok(new Set(tries.map((t) => t.worker)).size === 2, 'the attempts reached both workers');
    assertRefused(tries[2]!, 'Request rate limit reached');
    // A refusal takes nothing: two of the address's four are left, for another account and a stranger.
    assert.equal((await attempt(second.email, second.password)).status, 200);
    assert.equal((await attempt('stranger@example.test', 'password123')).status, 400);
    // The second account has an attempt left; the address has none.
    assertRefused(await attempt(second.email, second.password), 'Request rate limit reached');
  });

  test('anonymous name checks stop at the address limit; a signed-in account checks on its own counter', async () => {
    // Both procedures tell whether a name is taken, so both count.
    const check = (fn: string) => freshRequest(b, `/rest/v1/rpc/${fn}`, { method: 'POST', body: { p_kind: 'account_name', p_name: 'nobody' } });
    const answers = [await check('name_available'), await check('name_problem'), await check('name_available'), await check('name_problem')];
    assert.deepEqual(answers.map((a) => a.status), [200, 200, 200, 429]);
    assertRefused(answers[3]!, TOO_MANY_REQUESTS);
    const mine = await known.client.rpc('name_available', { p_kind: 'account_name', p_name: 'nobody' });
    assert.equal(mine.error, null);
    assert.equal(mine.data, true);
  });

  test('open sockets from one address stop at its cap with 429 and Retry-After; a closed one frees its place', async () => {
    const url = `${b.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${b.key}&vsn=2.0.0`;
    const open = (): Promise<WebSocket | { status: number; retryAfter: string | undefined }> => new Promise((resolve, reject) => {
      const ws = new WebSocket(url);
      ws.once('open', () => resolve(ws));
      ws.once('unexpected-response', (_req, res) => resolve({ status: res.statusCode!, retryAfter: res.headers['retry-after'] }));
      ws.once('error', reject);
    });
    const held = [await open(), await open()];
    assert.ok(held.every((s) => s instanceof WebSocket));
    const refused = await open();
    assert.deepEqual(refused, { status: 429, retryAfter: String(LIMIT_CAP_RETRY_S) });
    (held[0] as WebSocket).close();
    const again = await eventually(async () => {
      const s = await open();
      return s instanceof WebSocket ? s : undefined;
    }, 'a socket after one closed');
    for (const s of [held[1] as WebSocket, again]) s.close();
  });
});

describe('spare tokens of busy accounts, across workers', () => {
  let b: Backend;
  before(async () => {
    b = await startBackend({ workers: WORKERS, limits: { rest: { account: { burst: 60, perSecond: NO_REFILL } } } });
  });
  after(async () => b?.stop());

  test('an account never gets more than its limit over all workers, and what one worker held unspent reaches the others', async () => {
    const user = await newUser(b);
    const call = () => freshRequest(b, '/rest/v1/rpc/my_settings', { method: 'POST', token: user.accessToken, body: {} });
    let served = 0;
    const workers = new Set<number>();
    for (let i = 0; i < 90; i++) {
      const r = await call();
      workers.add(r.worker);
      if (r.status === 200) served++;
    }
    assert.equal(workers.size, WORKERS);
    assert.ok(served <= 60, `${served} served`);
    // Tokens a worker was handed and did not spend go back after a while; then all 60 are used.
    await eventually(async () => {
      if ((await call()).status === 200) served++;
      return served === 60 ? true : undefined;
    }, 'the rest of the limit');
    for (let i = 0; i < 2 * WORKERS; i++) assert.equal((await call()).status, 429);
  });
});
