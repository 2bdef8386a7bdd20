// What the workers and the primary say to each other over the cluster's IPC channel. Messages go in
// batches, one batch per turn of the event loop, under a key of their own.
import type { CapCheck, RateCheck, RelayedBroadcast, SessionChange, Verdict } from './coordinator.ts';

export type ToPrimary =
  | { k: 'take'; id: number; checks: RateCheck[] }
  /** Spare tokens of a granted take that this worker did not spend. */
  | { k: 'give-back'; check: RateCheck; n: number }
  | { k: 'acquire'; id: number; check: CapCheck }
  | { k: 'release'; check: CapCheck }
  /** A change made by this worker; answered with `sessions-done` once every other worker applied it. */
  | { k: 'sessions'; id: number; change: SessionChange }
  /** This worker applied the peer change the primary numbered `id`. */
  | { k: 'sessions-applied'; id: number }
  | { k: 'broadcast'; b: RelayedBroadcast };

export type ToWorker =
  | { k: 'verdict'; id: number; verdict: Verdict }
  | { k: 'sessions-done'; id: number }
  | { k: 'sessions'; id: number; change: SessionChange }
  | { k: 'broadcast'; b: RelayedBroadcast };

export interface Batch<T> {
  vorlane: T[];
}

export function isBatch<T>(m: unknown): m is Batch<T> {
  return typeof m === 'object' && m !== null && Array.isArray((m as { vorlane?: unknown }).vorlane);
}

/** Collects messages and sends them as one batch after the current turn of the event loop. */
export class Outbox<T> {
  private pending: T[] = [];
  private scheduled = false;

  constructor(private readonly sendBatch: (b: Batch<T>) => void) {}

  push(m: T): void {
    this.pending.push(m);
    if (this.scheduled) return;
    this.scheduled = true;
    setImmediate(() => {
      this.scheduled = false;
      const vorlane = this.pending;
      this.pending = [];
      this.sendBatch({ vorlane });
    });
  }
}
