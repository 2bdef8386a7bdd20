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

/** A want the buckets could not give: its index among the wants, and how long until they could. */
export interface Short {
  i: number;
  ms: number;
}

/**
 * A granted take may come with `spare`: further tokens per want, taken from the buckets as well,
 * for the asker to spend on its own later calls.
 */
export type Verdict = { ok: true; spare?: number[] } | { ok: false; retryAfterS: number; short: Short[] };

const OK: Verdict = { ok: true };
/** Spare tokens handed out with one take at the most. */
const SPARE_MAX = 64;
const SWEEP_AT = 10_000;
const SWEEP_EVERY_MS = 10_000;
/** Retry-After of a bucket that never refills, and the longest any refusal gives. */
export const NEVER_S = 3600;

/** The Retry-After, in whole seconds, of a wait of `ms`. */
export function retryAfterS(ms: number): number {
  return Math.min(NEVER_S, Math.max(1, Math.ceil(ms / 1000)));
}

export class TokenBuckets {
  /** Level at `at`; `fullAt` is when the bucket is full again, after which it may be forgotten. */
  private readonly buckets = new Map<string, { tokens: number; at: number; fullAt: number }>();
  private sweptAt = 0;

  /**
   * Takes the tokens of every want, or none when any bucket is short; then says how long to wait.
   * With `spread` > 0, each granted want also takes up to 1/spread of what its bucket has left as
   * spare tokens: askers that share a bucket `spread / 2` ways leave each other at least half of it.
   */
  take(wants: readonly Want[], nowMs: number, spread = 0): Verdict {
    const levels = wants.map((w) => this.level(w.key, w.rate, nowMs));
    const short = wants.flatMap((w, i) => (levels[i]! >= w.n ? [] : [{ i, ms: refillMs(w.rate, Math.min(w.n, w.rate.burst) - levels[i]!) }]));
    if (short.length > 0) {
      return { ok: false, retryAfterS: retryAfterS(Math.max(...short.map((x) => x.ms))), short };
    }
    const spare = wants.map((w, i) => (spread > 0 ? Math.min(SPARE_MAX, Math.floor((levels[i]! - w.n) / spread)) : 0));
    wants.forEach((w, i) => this.set(w, levels[i]! - w.n - spare[i]!, nowMs));
    if (this.buckets.size > SWEEP_AT && nowMs - this.sweptAt > SWEEP_EVERY_MS) this.sweep(nowMs);
    return spare.some((n) => n > 0) ? { ok: true, spare } : OK;
  }

  /** Puts back spare tokens that were not spent (never above the burst). */
  giveBack(w: Want, nowMs: number): void {
    this.set(w, Math.min(w.rate.burst, this.level(w.key, w.rate, nowMs) + w.n), nowMs);
  }

  private set(w: Want, tokens: number, nowMs: number): void {
    this.buckets.set(w.key, { tokens, at: nowMs, fullAt: nowMs + refillMs(w.rate, w.rate.burst - tokens) });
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

/** Milliseconds until the rate has added `tokens`. */
function refillMs(rate: Rate, tokens: number): number {
  if (tokens <= 0) return 0;
  return rate.perSecond > 0 ? (tokens / rate.perSecond) * 1000 : Infinity;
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
}
