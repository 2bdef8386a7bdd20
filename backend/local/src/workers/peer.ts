// A worker's side of the cluster: limit checks go to the primary, which keeps the counters (the
// worker keeps the spare tokens it was given and the refusals it was told of); session changes go
// through the primary to every other worker; what other workers publish arrives from it.
import { retryAfterS, type Short } from '../limits/buckets.ts';
import {
  keyOf, type CapCheck, type Coordinator, type PeerEvents, type RateCheck, type RelayedBroadcast, type SessionChange, type Verdict,
} from './coordinator.ts';
import { isBatch, Outbox, type Batch, type ToPrimary, type ToWorker } from './messages.ts';

const SHORT_MEMO_MAX = 10_000;
/** Spare tokens not spent this long after they came are given back. */
const SPARE_LIFE_MS = 1000;

export class PeerCoordinator implements Coordinator {
  private nextId = 1;
  private readonly verdicts = new Map<number, (v: Verdict) => void>();
  private readonly sessionWaits = new Map<number, () => void>();
  /** Buckets known to be short of a token, until when (performance.now() ms). */
  private readonly shortUntil = new Map<string, number>();
  /** Spare tokens of buckets, to spend until `until` (performance.now() ms). */
  private readonly spare = new Map<string, { check: RateCheck; n: number; until: number }>();
  private readonly outbox = new Outbox<ToPrimary>((b) => {
    if (process.connected) process.send!(b);
  });

  constructor(private readonly events: PeerEvents) {
    setInterval(() => this.giveBackIdle(), SPARE_LIFE_MS).unref();
    process.on('message', (m: unknown) => {
      if (isBatch<ToWorker>(m)) this.receive(m);
    });
  }

  private receive(batch: Batch<ToWorker>): void {
    for (const m of batch.vorlane) {
      switch (m.k) {
        case 'verdict':
          this.verdicts.get(m.id)?.(m.verdict);
          this.verdicts.delete(m.id);
          break;
        case 'sessions-done':
          this.sessionWaits.get(m.id)?.();
          this.sessionWaits.delete(m.id);
          break;
        case 'sessions':
          this.events.sessions(m.change);
          this.outbox.push({ k: 'sessions-applied', id: m.id });
          break;
        case 'broadcast':
          this.events.broadcast(m.b);
          break;
      }
    }
  }

  private ask(make: (id: number) => ToPrimary): Promise<Verdict> {
    const id = this.nextId++;
    return new Promise((resolve) => {
      this.verdicts.set(id, resolve);
      this.outbox.push(make(id));
    });
  }

  /**
   * Spare tokens the primary handed out with an earlier take are spent here first. A bucket that was
   * short of a token stays short until the time the primary gave (only the refill adds tokens):
   * until then its checks are refused here, so a flood costs the primary nothing.
   */
  async take(checks: RateCheck[]): Promise<Verdict> {
    const now = performance.now();
    const mine = checks.map((c) => this.spare.get(keyOf(c)));
    if (checks.length > 0 && checks.every((c, i) => (mine[i]?.n ?? 0) >= (c.n ?? 1))) {
      checks.forEach((c, i) => (mine[i]!.n -= c.n ?? 1));
      return { ok: true };
    }
    for (const c of checks) {
      const until = this.shortUntil.get(keyOf(c));
      if (until === undefined) continue;
      if (until > now) return { ok: false, retryAfterS: retryAfterS(until - now), short: [] };
      this.shortUntil.delete(keyOf(c));
    }
    const v = await this.ask((id) => ({ k: 'take', id, checks }));
    if (!v.ok) this.remember(checks, v.short);
    else v.spare?.forEach((n, i) => n > 0 && this.keep(checks[i]!, n));
    return v;
  }

  private keep(check: RateCheck, n: number): void {
    const until = performance.now() + SPARE_LIFE_MS;
    const mine = this.spare.get(keyOf(check));
    if (mine) {
      mine.n += n;
      mine.until = until;
    } else {
      this.spare.set(keyOf(check), { check: { limit: check.limit, scope: check.scope, id: check.id }, n, until });
    }
  }

  /** Spare tokens unspent for a while go back, so that the other workers may have them. */
  private giveBackIdle(): void {
    const now = performance.now();
    for (const [key, mine] of this.spare) {
      if (mine.until > now) continue;
      if (mine.n > 0) this.outbox.push({ k: 'give-back', check: mine.check, n: mine.n });
      this.spare.delete(key);
    }
  }

  private remember(checks: RateCheck[], short: Short[]): void {
    const now = performance.now();
    if (this.shortUntil.size > SHORT_MEMO_MAX) {
      for (const [k, until] of this.shortUntil) if (until <= now) this.shortUntil.delete(k);
    }
    // Only a one-token check tells when any check of its bucket can pass.
    for (const s of short) if ((checks[s.i]!.n ?? 1) === 1 && Number.isFinite(s.ms)) this.shortUntil.set(keyOf(checks[s.i]!), now + s.ms);
  }

  acquire(check: CapCheck): Promise<Verdict> {
    return this.ask((id) => ({ k: 'acquire', id, check }));
  }

  release(check: CapCheck): void {
    this.outbox.push({ k: 'release', check });
  }

  changeSessions(change: SessionChange): Promise<void> {
    this.events.sessions(change);
    const id = this.nextId++;
    return new Promise((resolve) => {
      this.sessionWaits.set(id, resolve);
      this.outbox.push({ k: 'sessions', id, change });
    });
  }

  relay(b: RelayedBroadcast): void {
    this.outbox.push({ k: 'broadcast', b });
  }
}
