import { beforeEach, describe, expect, it } from 'vitest';
import { REVOKED_NOTICE, userText } from './errors';
import { sessionFetch, type SessionHooks } from './sessionFetch';
import { noteRevokedSession, setSignOutReason, takeSignOutReason } from './signOutReason';

const BASE = 'http://127.0.0.1:54321';
const REFRESH = `${BASE}/auth/v1/token?grant_type=refresh_token`;
const ENDED = 'Session from session_id claim in JWT does not exist';
const json = (status: number, body: unknown) => new Response(JSON.stringify(body), { status });
const withToken = (token: string): RequestInit => ({ headers: new Headers({ authorization: `Bearer ${token}` }) });

function hooks(fresh: string | null = 'fresh-token') {
  const seen = { ended: [] as Array<string | null>, refreshes: 0 };
  const h: SessionHooks = {
    ended: (token) => void seen.ended.push(token),
    refresh: async () => {
      seen.refreshes++;
      return fresh;
    },
  };
  return { h, seen };
}

describe('sessionFetch: a session the backend ended', () => {
  it.each([
    ['a refused refresh (400)', REFRESH, null, () => json(400, { code: 'refresh_token_not_found', message: 'Invalid Refresh Token' }), [null]],
    ['a refused refresh (401) as a URL', new URL(REFRESH), null, () => new Response(null, { status: 401 }), [null]],
    ['a refused refresh as a Request', new Request(REFRESH, { method: 'POST' }), null, () => new Response(null, { status: 400 }), [null]],
    ['the user read (403 session_not_found)', `${BASE}/auth/v1/user`, 'old', () => json(403, { code: 'session_not_found', message: ENDED }), ['old']],
    ['an rpc (401 PGRST301)', `${BASE}/rest/v1/rpc/send_message`, 'old', () => json(401, { code: 'PGRST301', message: ENDED }), ['old']],
    ['a storage call (400)', `${BASE}/storage/v1/object/avatars/x`, 'old', () => json(400, { statusCode: '403', error: 'Unauthorized', message: ENDED }), ['old']],
    ['an edge function (401)', `${BASE}/functions/v1/send-verification`, 'old', () => json(401, { message: ENDED }), ['old']],
    ['a refresh the server failed (500)', REFRESH, null, () => new Response(null, { status: 500 }), []],
    ['a refused password sign-in', `${BASE}/auth/v1/token?grant_type=password`, null, () => json(400, { code: 'invalid_credentials', message: 'Invalid login credentials' }), []],
    ['a refused rpc for another reason', `${BASE}/rest/v1/rpc/send_message`, 'old', () => json(400, { code: 'P0001', message: 'You are banned.' }), []],
  ] as const)('%s', async (_name, input, token, answer, ended) => {
    const { h, seen } = hooks();
    const f = sessionFetch(async () => answer(), h);
    const response = await f(input, token ? withToken(token) : undefined);
    expect(seen.ended).toEqual(ended);
    expect(seen.refreshes).toBe(0);
    expect(response.ok).toBe(false);
  });

  it('passes a network failure on untouched', async () => {
    const { h, seen } = hooks();
    const f = sessionFetch(async () => Promise.reject(new TypeError('Load failed')), h);
    await expect(f(REFRESH)).rejects.toThrow('Load failed');
    expect(seen.ended).toEqual([]);
  });
});

describe('sessionFetch: an expired token', () => {
  it.each([
    ['an rpc (PGRST303)', `${BASE}/rest/v1/rpc/my_settings`, json(401, { code: 'PGRST303', message: 'JWT expired' })],
    ['the user read', `${BASE}/auth/v1/user`, json(403, { code: 'bad_jwt', message: 'invalid JWT: unable to parse or verify signature, token has invalid claims: token is expired' })],
    ['a storage call', `${BASE}/storage/v1/object/list/avatars`, json(400, { statusCode: '403', error: 'Unauthorized', message: 'jwt expired' })],
  ])('%s is refreshed once and sent again with the new token', async (_name, url, refusal) => {
    const { h, seen } = hooks();
    const sent: Array<string | null> = [];
    const f = sessionFetch(async (_input, init) => {
      sent.push(new Headers(init?.headers).get('authorization'));
      return sent.length === 1 ? refusal : json(200, { ok: true });
    }, h);
    const response = await f(url, { method: 'POST', body: '{}', ...withToken('stale') });
    expect(response.status).toBe(200);
    expect(sent).toEqual(['Bearer stale', 'Bearer fresh-token']);
    expect(seen.refreshes).toBe(1);
  });

  it('answers the refusal when no fresh token comes, and never retries the token route', async () => {
    for (const [url, fresh] of [[`${BASE}/rest/v1/rpc/x`, null], [`${BASE}/auth/v1/logout`, 'fresh-token']] as const) {
      const { h } = hooks(fresh);
      let calls = 0;
      const f = sessionFetch(async () => (calls++, json(401, { code: 'PGRST303', message: 'JWT expired' })), h);
      expect((await f(url, withToken('stale'))).status).toBe(401);
      expect(calls).toBe(1);
    }
  });
});

describe('sessionFetch: a new session', () => {
  it('expires by its lifetime on this machine\'s clock, not by the server\'s', async () => {
    const nowMs = 1_800_000_000_400;
    const serverAhead = Math.floor(nowMs / 1000) + 2 * 3600 + 3600;
    const { h } = hooks();
    const f = sessionFetch(async () => json(200, { access_token: 'a', refresh_token: 'r', expires_in: 3600, expires_at: serverAhead }), h, () => nowMs);
    for (const url of [REFRESH, `${BASE}/auth/v1/token?grant_type=password`, `${BASE}/auth/v1/signup`, `${BASE}/auth/v1/verify`]) {
      const session = (await (await f(url)).json()) as { expires_at: number; access_token: string };
      expect(session).toMatchObject({ access_token: 'a', expires_at: 1_800_000_000 + 3600 });
    }
  });
});

describe('noteRevokedSession', () => {
  beforeEach(() => void takeSignOutReason());

  it('marks the session revoked, but a Log out under way keeps its reason', () => {
    noteRevokedSession();
    expect(takeSignOutReason()).toBe('revoked');
    setSignOutReason('user');
    noteRevokedSession();
    expect(takeSignOutReason()).toBe('user');
  });
});

describe('userText', () => {
  it.each([
    ['an ended session', 'Session from session_id claim in JWT does not exist', REVOKED_NOTICE],
    ['an expired token after its retry', 'JWT expired', 'Your sign-in could not be renewed just now — try again in a moment.'],
    ['any other refusal', 'You can only do that with a friend.', 'You can only do that with a friend.'],
  ])('%s', (_name, message, shown) => {
    expect(userText(message)).toBe(shown);
  });
});
