import { describe, expect, it, vi } from 'vitest';
import { subscribe } from './subscription';
import { settle } from './testing/fakeNative';

describe('subscribe', () => {
  it.each([
    ['after it is in place', true],
    ['while it is being set up', false],
  ])('ends a subscription disposed %s, exactly once', async (_when, settledFirst) => {
    let resolve: (fn: () => void) => void = () => {};
    const unlisten = vi.fn();
    const dispose = subscribe(() => new Promise((r) => (resolve = r)));
    if (settledFirst) {
      resolve(unlisten);
      await settle();
    }
    dispose();
    dispose();
    if (!settledFirst) resolve(unlisten);
    await settle();
    expect(unlisten).toHaveBeenCalledTimes(1);
  });
});
