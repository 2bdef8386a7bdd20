import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { READ_RETRY_LAST_MS, READ_RETRY_MS, readUntilAnswered } from './readUntilAnswered';

describe('readUntilAnswered', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('tries again after each pause until an answer, which it returns', async () => {
    const answers: Array<string[] | null> = [null, null, null, null, ['m1']];
    const read = vi.fn(async () => answers.shift() ?? null);
    const result = readUntilAnswered(read, () => true);
    for (const pause of [...READ_RETRY_MS, READ_RETRY_LAST_MS]) {
      await vi.advanceTimersByTimeAsync(pause - 1);
      const before = read.mock.calls.length;
      await vi.advanceTimersByTimeAsync(1);
      expect(read.mock.calls.length).toBe(before + 1);
    }
    await expect(result).resolves.toEqual(['m1']);
  });

  it('an empty answer is an answer; an unwanted read ends with null and tries no more', async () => {
    await expect(readUntilAnswered(async () => [], () => true)).resolves.toEqual([]);
    let wanted = true;
    const read = vi.fn(async () => null);
    const result = readUntilAnswered(read, () => wanted);
    await vi.advanceTimersByTimeAsync(READ_RETRY_MS[0]);
    wanted = false;
    await vi.advanceTimersByTimeAsync(60_000);
    await expect(result).resolves.toBeNull();
    expect(read).toHaveBeenCalledTimes(2);
  });
});
