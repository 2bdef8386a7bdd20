// The counters behind every limit: token buckets for rates (a burst, then a steady refill) and
// plain counts for things held open. Pure state with an explicit clock, so one instance serves a
// single process or the primary of a worker cluster alike.

export interface Rate {
  /** Tokens a full bucket holds: how many calls may come at once. */
  burst: number;
  /** Tokens added back per second. */
  perSecond: number;
}

export interface Want {
  key: string;
  rate: Rate;
  n: number;
}

export type Verdict = { ok: true } | { ok: false; retryAfterS: number };

const OK: Verdict = { ok: true };
const SWEEP_AT = 10_000;
const SWEEP_EVERY_MS = 10_000;

export class TokenBuckets {
  /** Level at `at`; `fullAt` is when the bucket is full again, after which it may be forgotten. */
  private readonly buckets = new Map<string, { tokens: number; at: number; fullAt: number }>();
  private sweptAt = 0;

  /** Takes the tokens of every want, or none when any bucket is short; then says how long to wait. */
  take(wants: readonly Want[], nowMs: number): Verdict {
    let waitS = 0;
    const levels = wants.map((w) => {
      const tokens = this.level(w.key, w.rate, nowMs);
      if (tokens < w.n) {
        const missing = Math.min(w.n, w.rate.burst) - tokens;
        waitS = Math.max(waitS, w.rate.perSecond > 0 ? Math.ceil(missing / w.rate.perSecond) : 3600);
      }
      return tokens;
    });
    if (waitS > 0) return { ok: false, retryAfterS: Math.max(1, waitS) };
    wants.forEach((w, i) => {
      const tokens = levels[i]! - w.n;
      const refillMs = w.rate.perSecond > 0 ? ((w.rate.burst - tokens) / w.rate.perSecond) * 1000 : Infinity;
      this.buckets.set(w.key, { tokens, at: nowMs, fullAt: nowMs + refillMs });
    });
    if (this.buckets.size > SWEEP_AT && nowMs - this.sweptAt > SWEEP_EVERY_MS) this.sweep(nowMs);
    return OK;
  }

  private level(key: string, rate: Rate, nowMs: number): number {
    const b = this.buckets.get(key);
    if (!b) return rate.burst;
    return Math.min(rate.burst, b.tokens + ((nowMs - b.at) / 1000) * rate.perSecond);
  }

  /** Forgets the buckets that are full again: a missing bucket counts as full. */
  private sweep(nowMs: number): void {
    this.sweptAt = nowMs;
    for (const [key, b] of this.buckets) if (b.fullAt <= nowMs) this.buckets.delete(key);
  }
}

export class Counts {
  private readonly held = new Map<string, number>();

  /** One more under the key, unless `max` are already held. */
  acquire(key: string, max: number): boolean {
    const n = this.held.get(key) ?? 0;
    if (n >= max) return false;
    this.held.set(key, n + 1);
    return true;
  }

  release(key: string): void {
    const n = this.held.get(key) ?? 0;
    if (n <= 1) this.held.delete(key);
    else this.held.set(key, n - 1);
  }

  count(key: string): number {
    return this.held.get(key) ?? 0;
  }
}
