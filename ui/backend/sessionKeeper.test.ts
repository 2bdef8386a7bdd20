import { beforeEach, describe, expect, it } from 'vitest';
import { sessionTick, tickAction, type SessionSource } from './sessionKeeper';
import { setSignOutReason, takeSignOutReason } from './signOutReason';

const NOW_MS = 1_800_000_000_500;
const nowS = Math.floor(NOW_MS / 1000);

describe('tickAction', () => {
  it.each([
    ['no session', undefined, 'none'],
    ['no expiry', null, 'none'],
    ['exactly 120 s left', nowS + 120, 'none'],
    ['119 s left', nowS + 119, 'refresh'],
    ['an hour left', nowS + 3600, 'none'],
    ['already expired', nowS - 5, 'refresh'],
  ] as const)('%s: %s', (_name, expiresAt, action) => {
    expect(tickAction(expiresAt, NOW_MS)).toBe(action);
  });
});

function source(refreshAnswer: number | null, opts: { expiresAt?: number; signOutFails?: boolean } = {}) {
  const log: string[] = [];
  const s: SessionSource = {
    currentExpiresAt: async () => opts.expiresAt ?? nowS + 60,
    refresh: async () => {
      log.push('refresh');
      return refreshAnswer;
    },
    signOut: async () => {
      log.push('signOut');
      if (opts.signOutFails) throw new Error('offline');
    },
  };
  return { s, log };
}

describe('sessionTick', () => {
  beforeEach(() => void takeSignOutReason());

  it.each([
    ['refused with 400', 400, ['refresh', 'signOut'], 'revoked'],
    ['refused with 401', 401, ['refresh', 'signOut'], 'revoked'],
    ['server error 500', 500, ['refresh'], null],
    ['network failure', 0, ['refresh'], null],
    ['success', null, ['refresh'], null],
  ] as const)('refresh %s', async (_name, answer, calls, reason) => {
    const { s, log } = source(answer);
    await sessionTick(s, () => NOW_MS);
    expect(log).toEqual(calls);
    expect(takeSignOutReason()).toBe(reason);
  });

  it('does not refresh a session with time left', async () => {
    const { s, log } = source(400, { expiresAt: nowS + 600 });
    await sessionTick(s, () => NOW_MS);
    expect(log).toEqual([]);
  });

  it('swallows a failing sign-out and a failing session read', async () => {
    const { s } = source(401, { signOutFails: true });
    await expect(sessionTick(s, () => NOW_MS)).resolves.toBeUndefined();
    expect(takeSignOutReason()).toBe('revoked');
    const broken: SessionSource = { ...s, currentExpiresAt: () => Promise.reject(new Error('storage')) };
    await expect(sessionTick(broken, () => NOW_MS)).resolves.toBeUndefined();
  });
});

describe('signOutReason', () => {
  it('is taken once', () => {
    setSignOutReason('revoked');
    setSignOutReason('user');
    expect(takeSignOutReason()).toBe('user');
    expect(takeSignOutReason()).toBeNull();
  });
});
