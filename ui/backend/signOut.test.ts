import { describe, expect, it } from 'vitest';
import type { BackendClient } from './client';
import { signOutEverywhere } from './signOut';

function fakeClient(global: 'ok' | 'error' | 'throws') {
  const calls: Array<string | undefined> = [];
  const client = {
    auth: {
      signOut: async (opts?: { scope?: string }) => {
        calls.push(opts?.scope);
        if (opts?.scope === 'local') return { error: null };
        if (global === 'throws') throw new Error('offline');
        return { error: global === 'error' ? { message: 'Failed to fetch' } : null };
      },
    },
  } as unknown as BackendClient;
  return { client, calls };
}

describe('signOutEverywhere', () => {
  it.each([
    ['the global sign-out works', 'ok', [undefined]],
    ['the global sign-out answers an error', 'error', [undefined, 'local']],
    ['the global sign-out throws', 'throws', [undefined, 'local']],
  ] as const)('when %s, this client is signed out', async (_name, global, calls) => {
    const f = fakeClient(global);
    await signOutEverywhere(f.client);
    expect(f.calls).toEqual(calls);
  });
});
