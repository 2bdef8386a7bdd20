// What the serving processes share: the limit counters, changes to the set of live sessions, and
// client broadcasts that sockets on other processes must receive. A single process keeps all of it
// itself (LocalCoordinator); the workers of a cluster reach the primary, which keeps the counters
// and relays the rest (see primary.ts and peer.ts).
import { LIMIT_CAP_RETRY_S } from '../constants.ts';
import { Counts, TokenBuckets, type Verdict } from '../limits/buckets.ts';
import type { CapLimit, LimitSettings, RateLimit, Scope } from '../limits/settings.ts';

export type { Verdict } from '../limits/buckets.ts';

/** `n` tokens (default 1) of a rate limit, for the account or address `id`. */
export interface RateCheck {
  limit: RateLimit;
  scope: Scope;
  id: string;
  n?: number;
}

/** One more of something held open (a socket), for the account or address `id`. */
export interface CapCheck {
  limit: CapLimit;
  scope: Scope;
  id: string;
}

export interface SessionChange {
  added: string[];
  ended: string[];
}

export interface RelayedBroadcast {
  topic: string;
  event: string;
  payload: unknown;
}

/** What a process does with what another process publishes. */
export interface PeerEvents {
  sessions(change: SessionChange): void;
  broadcast(b: RelayedBroadcast): void;
}

export interface Coordinator {
  /** Takes the tokens of every check, or none when one of them is short. */
  take(checks: RateCheck[]): Promise<Verdict>;
  acquire(check: CapCheck): Promise<Verdict>;
  release(check: CapCheck): void;
  /** Applies the change here and in every other serving process; resolves once all of them have. */
  changeSessions(change: SessionChange): Promise<void>;
  /** Hands a broadcast already delivered here to the sockets of every other serving process. */
  relay(b: RelayedBroadcast): void;
}

export const keyOf = (c: RateCheck | CapCheck): string => `${c.limit}|${c.scope}|${c.id}`;

/** The counters and their settings; a check whose limit has no value for its scope always passes. */
export class LimitState {
  private readonly buckets = new TokenBuckets();
  private readonly counts = new Counts();

  /** `clock` counts milliseconds and only goes forward: a step of the wall clock changes no bucket. */
  constructor(private readonly settings: LimitSettings, private readonly clock: () => number = () => performance.now()) {}

  /** `short` and `spare` index into `checks`; `spread` as TokenBuckets.take. */
  take(checks: readonly RateCheck[], spread = 0): Verdict {
    const limited = checks.flatMap((c, i) => {
      const rate = this.settings.rates[c.limit][c.scope];
      return rate ? [{ i, want: { key: keyOf(c), rate, n: c.n ?? 1 } }] : [];
    });
    const v = this.buckets.take(limited.map((l) => l.want), this.clock(), spread);
    if (!v.ok) return { ...v, short: v.short.map((s) => ({ i: limited[s.i]!.i, ms: s.ms })) };
    if (!v.spare) return v;
    const spare = checks.map(() => 0);
    limited.forEach((l, j) => (spare[l.i] = v.spare![j]!));
    return { ok: true, spare };
  }

  /** Puts back `n` spare tokens of the check's bucket that were not spent. */
  giveBack(check: RateCheck, n: number): void {
    const rate = this.settings.rates[check.limit][check.scope];
    if (rate) this.buckets.giveBack({ key: keyOf(check), rate, n }, this.clock());
  }

  acquire(check: CapCheck): Verdict {
    const cap = this.settings.caps[check.limit][check.scope];
    if (!cap || this.counts.acquire(keyOf(check), cap.max)) return { ok: true };
    return { ok: false, retryAfterS: LIMIT_CAP_RETRY_S, short: [] };
  }

  release(check: CapCheck): void {
    if (this.settings.caps[check.limit][check.scope]) this.counts.release(keyOf(check));
  }
}

/** Everything in one process. */
export class LocalCoordinator implements Coordinator {
  constructor(private readonly limits: LimitState, private readonly events: PeerEvents) {}

  take(checks: RateCheck[]): Promise<Verdict> {
    return Promise.resolve(this.limits.take(checks));
  }

  acquire(check: CapCheck): Promise<Verdict> {
    return Promise.resolve(this.limits.acquire(check));
  }

  release(check: CapCheck): void {
    this.limits.release(check);
  }

  changeSessions(change: SessionChange): Promise<void> {
    this.events.sessions(change);
    return Promise.resolve();
  }

  relay(): void {
    // No other process has sockets.
  }
}
