// A worker's side of the cluster: limit checks and session changes are asked of the primary, and
// what other workers publish arrives from it.
import { isBatch, Outbox, type Batch, type ToPrimary, type ToWorker } from './messages.ts';
import type { CapCheck, Coordinator, PeerEvents, RateCheck, RelayedBroadcast, SessionChange, Verdict } from './coordinator.ts';

export class PeerCoordinator implements Coordinator {
  private nextId = 1;
  private readonly verdicts = new Map<number, (v: Verdict) => void>();
  private readonly sessionWaits = new Map<number, () => void>();
  private readonly outbox = new Outbox<ToPrimary>((b) => {
    if (process.connected) process.send!(b);
  });

  constructor(private readonly events: PeerEvents) {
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

  take(checks: RateCheck[]): Promise<Verdict> {
    return this.ask((id) => ({ k: 'take', id, checks }));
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
