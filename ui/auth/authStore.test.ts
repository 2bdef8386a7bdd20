import { beforeEach, describe, expect, it, vi } from 'vitest';
import type { SignOutReason } from '../backend/signOutReason';
import {
  AuthStore,
  DAMAGED_NOTICE,
  PASSWORD_UPDATED_NOTE_MS,
  RECOVERING_KEY,
  REVOKED_NOTICE,
  resetPendingLinkForTests,
  type AuthDeps,
} from './authStore';

const jwt = (sub: string, email = `${sub}@example.com`) =>
  ['h', Buffer.from(JSON.stringify({ sub, email })).toString('base64url'), 's'].join('.');
const link = (sub: string, type = '') =>
  `vorlane://auth-callback#access_token=${jwt(sub)}&refresh_token=r-${sub}${type ? `&type=${type}` : ''}`;

const flush = () => new Promise((r) => setTimeout(r, 0));

function fakeDeps(
  opts: {
    stored?: string | null;
    pending?: string | null;
    setSessionFails?: boolean;
    verified?: boolean;
    damaged?: boolean;
    /** Account calls that reject with "refused". */
    refuse?: ReadonlyArray<keyof AuthDeps['account']>;
  } = {},
) {
  let stored = opts.stored ?? null;
  let verified = opts.verified ?? false;
  let recheck: (() => void) | null = null;
  let authHandler: ((id: string | null) => void) | null = null;
  let deepLinkHandler: ((l: string) => void) | null = null;
  const storage = new Map<string, string>();
  const log: string[] = [];
  let reason: SignOutReason | null = null;
  let damaged = opts.damaged ?? false;
  const deps: AuthDeps = {
    storedUserId: async () => stored,
    onAuthChange: (h) => {
      authHandler = h;
      return () => (authHandler = null);
    },
    setSession: async (access) => {
      log.push(`setSession recovering=${storage.get(RECOVERING_KEY) ?? '-'}`);
      if (opts.setSessionFails) throw new Error('Invalid Refresh Token');
      stored = JSON.parse(Buffer.from(access.split('.')[1] ?? '', 'base64url').toString()).sub;
      return stored;
    },
    // The backend's answer for a link's refresh token "r-<id>": a fresh session of account <id>.
    exchangeLinkToken: async (refresh) => {
      const sub = refresh.replace(/^r-/, '');
      if (sub === 'refused') throw new Error('Invalid Refresh Token');
      return { accessToken: jwt(sub), refreshToken: `r2-${sub}`, email: `${sub}@example.com` };
    },
    refreshSession: async () => undefined,
    loadMyProfile: async () => null,
    isVerified: async () => verified,
    takeSignOutReason: () => {
      const r = reason;
      reason = null;
      return r;
    },
    takeDamagedSession: () => {
      const was = damaged;
      damaged = false;
      return was;
    },
    storage: { get: (k) => storage.get(k) ?? null, set: (k, v) => void storage.set(k, v), remove: (k) => void storage.delete(k) },
    takePendingDeepLink: async () => {
      log.push('take_pending_deep_link');
      return opts.pending ?? null;
    },
    listenDeepLinks: async (h) => {
      deepLinkHandler = h;
      return async () => void (deepLinkHandler = null);
    },
    watchVerification: (r) => {
      recheck = r;
      return () => (recheck = null);
    },
    account: {
      nameProblem: async () => null,
      registerAccount: async () => undefined,
      signInWithEmail: async () => undefined,
      sendPasswordResetCode: async () => undefined,
      verifyRecoveryCode: async () => undefined,
      setNewPassword: async () => undefined,
      signOutEverywhere: async () => undefined,
      logOut: async () => undefined,
    },
  };
  for (const call of opts.refuse ?? []) deps.account[call] = async () => Promise.reject(new Error('refused'));
  return {
    deps,
    storage,
    log,
    signOut(why: SignOutReason | null) {
      reason = why;
      stored = null;
      authHandler?.(null);
    },
    openLink: (l: string) => deepLinkHandler?.(l),
    /** The account was verified elsewhere; the next recheck may see it. */
    verifyElsewhere: () => void (verified = true),
    recheck: () => recheck?.(),
    /** The stored session is read as the client library does after a refused refresh of an expired token. */
    refuseStoredRefresh: () => {
      stored = null;
      reason = 'revoked';
    },
  };
}

describe('AuthStore', () => {
  beforeEach(() => {
    resetPendingLinkForTests();
    vi.spyOn(console, 'error').mockImplementation(() => undefined);
  });

  it('starts signed in and recovering when the stored flag says so; without a session the flag goes', async () => {
    const a = fakeDeps({ stored: 'u1' });
    a.storage.set(RECOVERING_KEY, '1');
    const s1 = new AuthStore(a.deps);
    s1.start();
    await flush();
    expect(s1.getState()).toMatchObject({ status: 'signedIn', userId: 'u1', isRecovering: true });

    const b = fakeDeps({ stored: null });
    b.storage.set(RECOVERING_KEY, '1');
    const s2 = new AuthStore(b.deps);
    s2.start();
    await flush();
    expect(s2.getState().status).toBe('signedOut');
    expect(b.storage.has(RECOVERING_KEY)).toBe(false);
  });

  it.each([
    ['revoked', REVOKED_NOTICE],
    ['user', null],
    [null, null],
  ] as const)('a sign-out for reason %s shows notice %s', async (why, notice) => {
    const f = fakeDeps({ stored: 'u1' });
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    f.signOut(why);
    expect(store.getState()).toMatchObject({ status: 'signedOut', signedOutNotice: notice, isRecovering: false });
  });

  it('takes the start link once per page, also when started twice (double mount)', async () => {
    const f = fakeDeps({ pending: link('u1') });
    const store = new AuthStore(f.deps);
    const stopFirst = store.start();
    stopFirst();
    store.start();
    await flush();
    expect(f.log.filter((l) => l === 'take_pending_deep_link')).toHaveLength(1);
    expect(store.getState().deepLinkPrompt).toEqual({ email: 'u1@example.com', recovery: false });
    store.confirmDeepLink();
    await flush();
    expect(f.log.filter((l) => l.startsWith('setSession'))).toHaveLength(1);
    expect(store.getState()).toMatchObject({ status: 'signedIn', userId: 'u1' });
  });

  it('begins recovery before the session of a recovery link is set, and ends it when that fails', async () => {
    const ok = fakeDeps();
    const store = new AuthStore(ok.deps);
    store.start();
    await flush();
    ok.openLink(link('u1', 'recovery'));
    await flush();
    expect(store.getState().deepLinkPrompt).toEqual({ email: 'u1@example.com', recovery: true });
    store.confirmDeepLink();
    await flush();
    expect(ok.log).toContain('setSession recovering=1');
    expect(store.getState()).toMatchObject({ status: 'signedIn', isRecovering: true });

    const bad = fakeDeps({ setSessionFails: true });
    const failing = new AuthStore(bad.deps);
    failing.start();
    await flush();
    bad.openLink(link('u1', 'recovery'));
    await flush();
    failing.confirmDeepLink();
    await flush();
    expect(failing.getState()).toMatchObject({ status: 'signedOut', isRecovering: false });
    expect(bad.storage.has(RECOVERING_KEY)).toBe(false);
  });

  it.each([
    ['is refused', ['verifyRecoveryCode'], 'refused', false],
    ['signs in', [], 'signed in', true],
  ] as const)('a recovery code that %s keeps the recovery only on success', async (_name, refuse, answer, recovering) => {
    const f = fakeDeps({ refuse });
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    const got = await store.verifyRecoveryCode('a@example.com', '123456').then(
      () => 'signed in',
      (e: Error) => e.message,
    );
    expect(got).toBe(answer);
    expect(store.getState().isRecovering).toBe(recovering);
    expect(f.storage.has(RECOVERING_KEY)).toBe(recovering);
  });

  it('shows "Password updated" after a new password, then ends the recovery', async () => {
    vi.useFakeTimers();
    try {
      const f = fakeDeps({ stored: 'u1' });
      f.storage.set(RECOVERING_KEY, '1');
      const store = new AuthStore(f.deps);
      store.start();
      await vi.runOnlyPendingTimersAsync();
      await store.setNewPassword('a new password');
      expect(store.getState()).toMatchObject({ isRecovering: true, passwordUpdated: true });
      vi.advanceTimersByTime(PASSWORD_UPDATED_NOTE_MS);
      expect(store.getState()).toMatchObject({ status: 'signedIn', isRecovering: false, passwordUpdated: false });
      expect(f.storage.has(RECOVERING_KEY)).toBe(false);
    } finally {
      vi.useRealTimers();
    }
  });

  it('ends the recovery here when signing out of it fails', async () => {
    const f = fakeDeps({ stored: 'u1', refuse: ['signOutEverywhere'] });
    f.storage.set(RECOVERING_KEY, '1');
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    await store.cancelRecovery();
    expect(store.getState()).toMatchObject({ status: 'signedIn', isRecovering: false });
  });

  it.each([
    ['one token only', 'vorlane://x#access_token=abc'],
    ['not a URL', 'nonsense'],
  ])('ignores a link with %s', async (_name, l) => {
    const f = fakeDeps();
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    f.openLink(l);
    await flush();
    expect(store.getState().deepLinkPrompt).toBeNull();
    expect(f.log.some((x) => x.startsWith('setSession'))).toBe(false);
    expect(store.getState().status).toBe('signedOut');
  });

  it.each([
    ['signed out', null],
    ['signed in as that account', 'u2'],
    ['signed in as another account', 'u1'],
  ] as const)('asks before any link signs in (%s); a refused link changes nothing', async (_name, stored) => {
    const f = fakeDeps({ stored });
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    const before = store.getState();

    f.openLink(link('u2'));
    await flush();
    expect(store.getState().deepLinkPrompt).toEqual({ email: 'u2@example.com', recovery: false });
    expect(f.log.some((x) => x.startsWith('setSession'))).toBe(false);
    store.dismissDeepLink();
    expect(store.getState()).toEqual(before);
    expect(f.log.some((x) => x.startsWith('setSession'))).toBe(false);

    f.openLink(link('u2'));
    await flush();
    store.confirmDeepLink();
    await flush();
    expect(store.getState()).toMatchObject({ userId: 'u2', deepLinkPrompt: null, status: 'signedIn' });
  });

  it('names and applies the account of the link\'s refresh token, whatever its access token claims', async () => {
    const f = fakeDeps();
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    // An unsigned access token naming the victim, with the attacker's refresh token.
    f.openLink(`vorlane://auth-callback#access_token=${jwt('victim')}&refresh_token=r-attacker`);
    await flush();
    expect(store.getState().deepLinkPrompt).toEqual({ email: 'attacker@example.com', recovery: false });
    store.confirmDeepLink();
    await flush();
    expect(store.getState()).toMatchObject({ status: 'signedIn', userId: 'attacker' });

    f.openLink(`vorlane://auth-callback#access_token=${jwt('victim')}&refresh_token=r-refused`);
    await flush();
    expect(store.getState()).toMatchObject({ userId: 'attacker', deepLinkPrompt: null });
  });

  it('keeps a link waiting for its answer when the session ends meanwhile', async () => {
    const f = fakeDeps({ stored: 'u1' });
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    f.openLink(link('u2'));
    await flush();
    f.signOut('user');
    expect(store.getState()).toMatchObject({ status: 'signedOut', deepLinkPrompt: { email: 'u2@example.com' } });
  });

  it('says why nobody is signed in when the stored session could not be read', async () => {
    const f = fakeDeps({ damaged: true });
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    expect(store.getState()).toMatchObject({ status: 'signedOut', signedOutNotice: DAMAGED_NOTICE });
  });

  it('shows the notice when the stored session was refused at start (an expired token after a long close)', async () => {
    const f = fakeDeps({ stored: 'u1' });
    f.refuseStoredRefresh();
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    expect(store.getState()).toMatchObject({ status: 'signedOut', signedOutNotice: REVOKED_NOTICE });
  });

  it('picks up a verification made elsewhere at the next recheck, and only while signed in', async () => {
    const f = fakeDeps({ stored: 'u1' });
    const store = new AuthStore(f.deps);
    store.start();
    await flush();
    expect(store.getState().isVerified).toBe(false);
    f.recheck();
    await flush();
    expect(store.getState().isVerified).toBe(false);
    f.verifyElsewhere();
    f.recheck();
    await flush();
    expect(store.getState().isVerified).toBe(true);

    const out = fakeDeps({ verified: true });
    const signedOut = new AuthStore(out.deps);
    signedOut.start();
    await flush();
    out.recheck();
    await flush();
    expect(signedOut.getState()).toMatchObject({ status: 'signedOut', isVerified: false });
  });
});
