// Back-pressure on a caller over a rate limit: its refused socket is read no further until the
// bucket has a token again, so a flood costs one refusal per token instead of one per request
// or frame. The refused sockets of one caller wake one token apart, not all at once.
import type { Duplex } from 'node:stream';
import { PUSHBACK_MAX_MS } from '../constants.ts';

const SWEEP_AT = 10_000;

export class PushBack {
  /** When the latest held socket of each caller wakes. */
  private readonly wakes = new Map<string, number>();

  constructor(private readonly clock: () => number = () => performance.now()) {}

  /** How long to hold a socket of `key` that was refused for `ms` (until a token is back). */
  delay(key: string, ms: number): number {
    const now = this.clock();
    const latest = this.wakes.get(key) ?? 0;
    const wake = Math.min(now + PUSHBACK_MAX_MS, Math.max(now, latest) + Math.max(1, ms));
    if (this.wakes.size > SWEEP_AT) for (const [k, t] of this.wakes) if (t <= now) this.wakes.delete(k);
    this.wakes.set(key, wake);
    return wake - now;
  }

  /**
   * Stops reading an HTTP request's socket once its refusal is sent. Node's server resumes the
   * socket to drain the refused body when the answer finishes, so the pause comes after that.
   */
  holdAfter(res: { once(event: 'finish', f: () => void): unknown }, socket: Duplex, key: string, ms: number): void {
    const d = this.delay(key, ms);
    res.once('finish', () => setImmediate(() => {
      if (socket.destroyed) return;
      socket.pause();
      setTimeout(() => socket.resume(), d).unref();
    }));
  }
}
