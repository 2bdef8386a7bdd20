import { beforeEach, describe, expect, it } from 'vitest';
import { reportingRefusedRefresh } from './refusedRefresh';
import { noteRevokedSession, setSignOutReason, takeSignOutReason } from './signOutReason';

const BASE = 'http://127.0.0.1:54321';
const answering = (status: number) => async () => new Response(null, { status });

describe('reportingRefusedRefresh', () => {
  it.each([
    ['a refused refresh (400)', `${BASE}/auth/v1/token?grant_type=refresh_token`, 400, true],
    ['a refused refresh (401)', new URL(`${BASE}/auth/v1/token?grant_type=refresh_token`), 401, true],
    ['a refused refresh as a Request', new Request(`${BASE}/auth/v1/token?grant_type=refresh_token`, { method: 'POST' }), 400, true],
    ['a refresh that the server failed (500)', `${BASE}/auth/v1/token?grant_type=refresh_token`, 500, false],
    ['a refused password sign-in', `${BASE}/auth/v1/token?grant_type=password`, 400, false],
    ['a refused rpc', `${BASE}/rest/v1/rpc/send_message`, 400, false],
    ['a refresh that succeeded', `${BASE}/auth/v1/token?grant_type=refresh_token`, 200, false],
  ] as const)('%s: reported %s', async (_name, input, status, reported) => {
    let refused = 0;
    const f = reportingRefusedRefresh(answering(status), () => refused++);
    const response = await f(input);
    expect(response.status).toBe(status);
    expect(refused).toBe(reported ? 1 : 0);
  });

  it('passes a network failure on untouched', async () => {
    let refused = 0;
    const f = reportingRefusedRefresh(async () => Promise.reject(new TypeError('Load failed')), () => refused++);
    await expect(f(`${BASE}/auth/v1/token?grant_type=refresh_token`)).rejects.toThrow('Load failed');
    expect(refused).toBe(0);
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
