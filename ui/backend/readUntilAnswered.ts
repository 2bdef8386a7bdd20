/** Pauses before a read is tried again after it got no answer; then every `READ_RETRY_LAST_MS`. */
export const READ_RETRY_MS = [1_000, 2_000, 4_000] as const;
export const READ_RETRY_LAST_MS = 8_000;

/**
 * Calls `read` until it answers (anything but null), pausing between tries; gives up with null as
 * soon as `wanted()` turns false (the view was closed, or a newer read took over).
 */
export async function readUntilAnswered<T>(read: () => Promise<T | null>, wanted: () => boolean): Promise<T | null> {
  for (let attempt = 0; ; attempt++) {
    const value = await read();
    if (!wanted()) return null;
    if (value !== null) return value;
    await new Promise((resume) => setTimeout(resume, READ_RETRY_MS[attempt] ?? READ_RETRY_LAST_MS));
    if (!wanted()) return null;
  }
}
