import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { makeToastStore } from './toastStore';

describe('toast', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('a different text replaces the shown one and restarts its time', () => {
    const t = makeToastStore();
    t.show('Copied');
    vi.advanceTimersByTime(1000);
    t.show('Friend request sent');
    vi.advanceTimersByTime(2999);
    expect(t.get()).toBe('Friend request sent');
    vi.advanceTimersByTime(1);
    expect(t.get()).toBeNull();
  });

  it('the same text again changes nothing', () => {
    const t = makeToastStore();
    t.show('Copied');
    vi.advanceTimersByTime(1000);
    t.show('Copied');
    vi.advanceTimersByTime(2000);
    expect(t.get()).toBeNull();
  });
});
