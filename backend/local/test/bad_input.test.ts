// Bad input at the protocol level: each gets a clear error, nothing is stored, and the server
// keeps serving.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import WebSocket from 'ws';
import { signJwt } from '../src/jwt.ts';
import { api, newUser, startBackend, TEST_CEILING, type Backend, type TestUser } from './harness.ts';

let b: Backend;
let alice: TestUser;
before(async () => {
  b = await startBackend();
  alice = await newUser(b, 'Alice');
});
after(async () => b?.stop());

const json = { 'content-type': 'application/json' };
const nowS = (): number => Math.floor(Date.now() / 1000);

async function expectError(res: Response, status: number, field: string, value: string | RegExp, name: string): Promise<void> {
  assert.equal(res.status, status, name);
  const body = (await res.json()) as Record<string, unknown>;
  if (value instanceof RegExp) assert.match(String(body[field]), value, name);
  else assert.equal(body[field], value, name);
}

describe('request bodies', () => {
  test('malformed JSON answers 400 in each area', async () => {
    const cases: [string, string, string, string | RegExp][] = [
      ['rest insert', '/rest/v1/user_blocks', 'code', 'PGRST102'],
      ['rpc', '/rest/v1/rpc/set_my_setting', 'code', 'PGRST102'],
      ['auth', '/auth/v1/signup', 'code', 'bad_json'],
      ['storage list', '/storage/v1/object/list/avatars', 'error', 'Invalid JSON'],
      ['broadcast', '/realtime/v1/api/broadcast', 'message', /^Could not parse request body as JSON: /],
    ];
    for (const [name, path, field, value] of cases) {
      await expectError(await api(b, path, { method: 'POST', token: alice.accessToken, headers: json, body: '{bad' }), 400, field, value, name);
    }
  });

  test('JSON that is not UTF-8 or is nested too deep answers 400 in each area, and nothing is stored', async () => {
    // "caf\xe9": Latin-1, not UTF-8; a decoder that replaced it would store U+FFFD.
    const latin1 = Buffer.concat([Buffer.from('{"p_key":"bio","p_value":"caf'), Buffer.from([0xe9]), Buffer.from('"}')]);
    const deep = (n: number): string => `{"p_key":"bio","p_value":"x","p_deep":${'['.repeat(n)}${']'.repeat(n)}}`;
    const bodies: [string, BodyInit, RegExp][] = [
      ['invalid UTF-8', latin1, /UTF-8/], ['400,000 deep', deep(400_000), /nested deeper than/], ['one level over the limit', deep(512), /nested deeper than/],
    ];
    const areas: [string, string, string, string | RegExp][] = [
      ['rpc', '/rest/v1/rpc/set_my_setting', 'code', 'PGRST102'],
      ['rest insert', '/rest/v1/user_blocks', 'code', 'PGRST102'],
      ['auth', '/auth/v1/signup', 'code', 'bad_json'],
      ['storage list', '/storage/v1/object/list/avatars', 'error', 'Invalid JSON'],
      ['broadcast', '/realtime/v1/api/broadcast', 'message', /^Could not parse request body as JSON: /],
    ];
    for (const [what, body, reason] of bodies) {
      for (const [name, path, field, value] of areas) {
        const res = await api(b, path, { method: 'POST', token: alice.accessToken, headers: json, body });
        const text = await res.text();
        assert.equal(res.status, 400, `${what} to ${name}: ${text.slice(0, 200)}`);
        const answer = JSON.parse(text) as Record<string, unknown>;
        if (value instanceof RegExp) assert.match(String(answer[field]), value, name);
        else assert.equal(answer[field], value, name);
        assert.match(text, reason, `${what} to ${name} says why`);
      }
    }
    const { rows } = await b.sql.query(`select count(*)::int as n from public.user_settings where user_id = $1`, [alice.id]);
    assert.deepEqual(rows, [{ n: 0 }]);
    // 512 levels are still served like any other JSON.
    const meta = { a: JSON.parse('['.repeat(510) + ']'.repeat(510)) as unknown };
    const ok = await api(b, '/rest/v1/rpc/log_engagement', {
      method: 'POST', token: alice.accessToken, headers: json,
      body: JSON.stringify({ p_kind: 'deep', p_target: null, p_room_hash: null, p_session: null, p_meta: meta }),
    });
    assert.ok(ok.ok, await ok.text());
    const stored = await b.sql.query(`select count(*)::int as n from public.engagement_events where user_id = $1 and kind = 'deep'`, [alice.id]);
    assert.deepEqual(stored.rows, [{ n: 1 }]);
  });

  test('oversized bodies answer 413', async () => {
    const big = JSON.stringify({ email: 'x'.repeat(2 * 1024 * 1024) });
    for (const path of ['/auth/v1/signup', '/rest/v1/rpc/set_my_setting', '/realtime/v1/api/broadcast']) {
      const r = await api(b, path, { method: 'POST', token: alice.accessToken, headers: json, body: big });
      assert.equal(r.status, 413, path);
    }
  });

  test('update and delete without a filter are refused', async () => {
    await expectError(await api(b, '/rest/v1/user_blocks', { method: 'DELETE', token: alice.accessToken }), 400, 'code', '21000', 'delete');
    await expectError(await api(b, '/rest/v1/profiles', { method: 'PATCH', token: alice.accessToken, headers: json, body: '{"bio":"x"}' }), 400, 'code', '21000', 'update');
    const { rows } = await b.sql.query(`select bio from private.profiles where id = $1`, [alice.id]);
    assert.deepEqual(rows, [{ bio: null }]);
  });
});

describe('names and values', () => {
  test('unknown table, column and function', async () => {
    const t = alice.accessToken;
    await expectError(await api(b, '/rest/v1/nope?select=*', { token: t }), 404, 'code', 'PGRST205', 'table');
    await expectError(await api(b, '/rest/v1/app_settings?select=key,secret', { token: t }), 400, 'code', '42703', 'select column');
    await expectError(await api(b, '/rest/v1/app_settings?secret=eq.1', { token: t }), 400, 'code', '42703', 'filter column');
    await expectError(await api(b, '/rest/v1/app_settings?order=secret.desc', { token: t }), 400, 'code', '42703', 'order column');
    await expectError(await api(b, '/rest/v1/user_blocks', { method: 'POST', token: t, headers: json, body: '{"blocker_id":"x","evil":1}' }), 400, 'code', 'PGRST204', 'insert column');
    await expectError(await api(b, '/rest/v1/rpc/pg_sleep', { method: 'POST', token: t, headers: json, body: '{"seconds":1}' }), 404, 'code', 'PGRST202', 'function outside public');
    await expectError(await api(b, '/rest/v1/app_settings?key=zz.1', { token: t }), 400, 'code', 'PGRST100', 'operator');
  });

  test('SQL in names and values is never run', async () => {
    const t = alice.accessToken;
    const values = [
      "key=eq.x' or '1'='1", 'key=in.(a);drop table public.app_settings;--', 'key=like.%25\'; delete from public.app_settings; --',
      'or=(key.eq.a),key.eq.b);drop table public.app_settings;--', 'key=is.null; drop table public.app_settings',
    ];
    for (const q of values) {
      const r = await api(b, `/rest/v1/app_settings?select=key&${q.replace(/ /g, '%20').replace(/#/g, '%23')}`, { token: t });
      assert.ok(r.status === 200 || r.status === 400, q);
      if (r.status === 200) assert.deepEqual(await r.json(), [], q);
    }
    for (const q of ['select=key;drop%20table%20x', 'select=key),(select%201', 'order=key;drop%20table%20x', 'limit=1;drop']) {
      assert.equal((await api(b, `/rest/v1/app_settings?${q}`, { token: t })).status, 400, q);
    }
    await expectError(await api(b, '/rest/v1/profiles?id=eq.1%27--', { token: t }), 400, 'code', '22P02', 'uuid cast');
    const { rows } = await b.sql.query('select count(*)::int as n from public.app_settings');
    assert.ok(rows[0].n >= 9, 'settings intact');
  });
});

describe('tokens and keys', () => {
  test('forged, expired, unsigned and revoked tokens are refused everywhere', async () => {
    const claims = { sub: alice.id, role: 'authenticated', aud: 'authenticated', session_id: JSON.parse(Buffer.from(alice.accessToken.split('.')[1]!, 'base64url').toString()).session_id };
    const forged = signJwt({ ...claims, exp: nowS() + 600 }, 'not-the-secret');
    const expired = signJwt({ ...claims, exp: nowS() - 1 }, b.secrets.jwtSecret);
    const unsigned = `${Buffer.from('{"alg":"none","typ":"JWT"}').toString('base64url')}.${Buffer.from(JSON.stringify({ ...claims, exp: nowS() + 600 })).toString('base64url')}.`;
    const ended = await newUser(b);
    await ended.client.auth.signOut();
    const cases: [string, string, string][] = [
      ['forged', forged, 'PGRST301'], ['expired', expired, 'PGRST303'], ['unsigned', unsigned, 'PGRST301'], ['revoked session', ended.accessToken, 'PGRST301'],
    ];
    for (const [name, token, code] of cases) {
      await expectError(await api(b, '/rest/v1/rpc/my_settings', { method: 'POST', token, headers: json, body: '{}' }), 401, 'code', code, `rest ${name}`);
      await expectError(await api(b, '/auth/v1/user', { token }), 403, 'code', name === 'revoked session' ? 'session_not_found' : 'bad_jwt', `auth ${name}`);
      await expectError(await api(b, '/storage/v1/object/list/avatars', { method: 'POST', token, headers: json, body: '{}' }), 400, 'error', 'Unauthorized', `storage ${name}`);
      const said = { expired: 'JWT expired', 'revoked session': 'Session from session_id claim in JWT does not exist' }[name] ?? 'Invalid JWT';
      await expectError(await api(b, '/realtime/v1/api/broadcast', { method: 'POST', token, headers: json, body: '{"messages":[]}' }), 401, 'message', said, `broadcast ${name}`);
    }
    await expectError(await api(b, '/rest/v1/app_settings', { headers: { apikey: 'sb_publishable_wrong' } }), 401, 'message', 'Invalid API key', 'api key');
    await expectError(await fetch(`${b.url}/rest/v1/app_settings`), 401, 'message', 'No API key found in request', 'no api key');
  });
});

/** A raw protocol 2.0.0 socket that hands out the frames it receives in order. */
async function rawSocket(): Promise<{ ws: WebSocket; next: () => Promise<unknown[]> }> {
  const ws = new WebSocket(`${b.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=${b.key}&vsn=2.0.0`);
  const inbox: unknown[][] = [];
  let wake: () => void = () => undefined;
  ws.on('message', (d) => { inbox.push(JSON.parse(String(d)) as unknown[]); wake(); });
  await new Promise((r) => ws.once('open', r));
  const next = async (): Promise<unknown[]> => {
    while (inbox.length === 0) await new Promise<void>((r) => (wake = r));
    return inbox.shift()!;
  };
  return { ws, next };
}

describe('realtime frames', () => {
  test('a frame that does not parse gets phx_error and the socket keeps working', async () => {
    const { ws, next } = await rawSocket();
    for (const frame of ['not json{', '{"topic":"phoenix"}', '[1,2,3]', Buffer.from([3, 200, 0, 0, 0, 0, 1])]) {
      ws.send(frame);
      const reply = await next();
      assert.equal(reply[3], 'phx_error', String(frame));
      assert.match(String((reply[4] as { reason: string }).reason), /^malformed frame: /);
    }
    ws.send(JSON.stringify([null, '9', 'phoenix', 'heartbeat', {}]));
    assert.deepEqual(await next(), [null, '9', 'phoenix', 'phx_reply', { status: 'ok', response: {} }]);
    ws.close();
    const bad = new WebSocket(`${b.url.replace('http', 'ws')}/realtime/v1/websocket?apikey=wrong&vsn=2.0.0`);
    const status = await new Promise((resolve) => bad.once('unexpected-response', (_req, res) => resolve(res.statusCode)));
    assert.equal(status, 401);
  });

  test('a broadcast nested 100,000 deep gets an error reply, and the socket keeps working', TEST_CEILING, async () => {
    const { ws, next } = await rawSocket();
    const topic = `realtime:vorlane:room:${'ab'.repeat(32)}`;
    ws.send(JSON.stringify(['1', '1', topic, 'phx_join', { config: { private: true }, access_token: alice.accessToken }]));
    assert.deepEqual((await next()).slice(1, 4), ['1', topic, 'phx_reply']);
    const deep = `${'['.repeat(100_000)}${']'.repeat(100_000)}`;
    ws.send(`["1","2","${topic}","broadcast",{"type":"broadcast","event":"x","payload":{"deep":${deep}}}]`);
    const reply = await next();
    assert.deepEqual(reply.slice(0, 4), ['1', '2', topic, 'phx_reply']);
    const answer = reply[4] as { status: string; response: { reason: string } };
    assert.equal(answer.status, 'error');
    assert.match(answer.response.reason, /nested deeper than 512 levels/);
    ws.send(JSON.stringify([null, '3', 'phoenix', 'heartbeat', {}]));
    assert.deepEqual(await next(), [null, '3', 'phoenix', 'phx_reply', { status: 'ok', response: {} }]);
    ws.close();
  });

  test('only loopback host names are served (no DNS rebinding)', async () => {
    const { request } = await import('node:http');
    const u = new URL(b.url);
    const status = (host: string) => new Promise<number>((resolve, reject) => {
      request({ host: u.hostname, port: u.port, path: '/outbox.json', headers: { host } }, (res) => {
        res.resume();
        resolve(res.statusCode!);
      }).on('error', reject).end();
    });
    assert.equal(await status('evil.example:' + u.port), 421);
    assert.equal(await status(`127.0.0.1:${u.port}`), 200);
    assert.equal(await status(`localhost:${u.port}`), 200);
  });

  test('the outbox answers at its own paths only, never with CORS; other spellings of them name no route', async () => {
    assert.equal((await b.client().auth.resetPasswordForEmail(alice.email)).error, null);
    const { request } = await import('node:http');
    const u = new URL(b.url);
    const ask = (method: string, path: string) => new Promise<{ status: number; cors?: string; body: string }>((resolve, reject) => {
      request({ host: u.hostname, port: u.port, method, path, headers: { origin: 'http://evil.example', 'access-control-request-method': 'GET' } }, (res) => {
        let body = '';
        res.on('data', (d) => (body += d));
        res.on('end', () => resolve({ status: res.statusCode!, cors: res.headers['access-control-allow-origin'] as string | undefined, body }));
      }).on('error', reject).end();
    });
    const outbox = ['/outbox', '/outbox.json', '/outbox?format=json', '/outbox.json?x=1'];
    const spellings = [
      '/./outbox.json', '/%2e/outbox.json', '/%2E/outbox', '/x/../outbox.json', '/x/%2e%2e/outbox.json', '/x/%2E%2e/outbox',
      '/x/.%2e/outbox.json', '//outbox.json', '//localhost/outbox.json', '/outbox.json/', '/outbox/.', '/outbox/%2e', '/%6futbox.json',
      '/outbox%2ejson', `http://127.0.0.1:${u.port}/outbox.json`, '/outbox.json#', '/.%2Foutbox.json', '/auth/v1/../../outbox.json',
    ];
    for (const path of [...outbox, ...spellings]) {
      const got = await ask('GET', path);
      const served = got.body.includes('Your password reset code is');
      assert.equal(served, outbox.includes(path), `${path}: ${got.status}`);
      assert.ok(served ? got.status === 200 : got.status >= 400, `${path}: ${got.status}`);
      if (served) assert.equal(got.cors, undefined, `${path} sends no CORS headers`);
      const preflight = await ask('OPTIONS', path);
      if (outbox.includes(path)) assert.equal(preflight.cors, undefined, `OPTIONS ${path}`);
    }
  });

  test('the server still serves', async () => {
    assert.equal((await fetch(`${b.url}/health`)).status, 200);
    assert.equal((await alice.client.rpc('is_verified')).error, null);
  });
});
