// The primary of a worker cluster: starts the serving processes on the shared port, keeps
// the limit counters for all of them, relays session changes (answering only once every worker
// applied one) and client broadcasts, and replaces a worker that ends.
import cluster, { type Worker } from 'node:cluster';
import { HOST } from '../constants.ts';
import { loadLimits } from '../limits/settings.ts';
import { writeServerState } from '../serve.ts';
import { LimitState, type CapCheck, type RelayedBroadcast, type SessionChange } from './coordinator.ts';
import { isBatch, Outbox, type Batch, type ToPrimary, type ToWorker } from './messages.ts';

export interface PrimaryOptions {
  dataDir: string;
  port: number;
  workers: number;
  /** The workers' command-line arguments. */
  workerArgs: string[];
}

const RESTART_DELAY_MS = { first: 100, max: 5000 };
/** A worker that served this long resets the restart delay. */
const STEADY_MS = 10_000;
const STOP_GRACE_MS = 10_000;
/**
 * A granted take hands the worker spare tokens of its buckets, up to 1/(SPARE_SPREAD x workers) of
 * what is left, so most calls of a busy account are counted in its worker without a message here,
 * while the other workers keep most of the bucket. A bucket with little left gives none.
 */
const SPARE_SPREAD = 2;

interface Member {
  worker: Worker;
  outbox: Outbox<ToWorker>;
  /** Caps this worker holds, given back when it ends. */
  held: CapCheck[];
  startedAt: number;
}

interface PendingChange {
  origin: Member;
  originId: number;
  waiting: Set<number>;
}

export class Primary {
  private readonly members = new Map<number, Member>();
  private readonly pending = new Map<number, PendingChange>();
  private readonly limits: LimitState;
  private nextChange = 1;
  private port: number;
  private ready = false;
  private stopping = false;
  private restartDelay = RESTART_DELAY_MS.first;

  constructor(private readonly opts: PrimaryOptions) {
    this.limits = new LimitState(loadLimits(opts.dataDir));
    this.port = opts.port;
    cluster.setupPrimary({ args: opts.workerArgs });
  }

  start(): Promise<void> {
    return new Promise((resolve, reject) => {
      const listening = new Set<number>();
      cluster.on('listening', (worker, address) => {
        this.port = address.port;
        if (this.ready) return this.saveState();
        listening.add(worker.id);
        if (listening.size < this.opts.workers) return;
        this.ready = true;
        this.saveState();
        console.log(`listening on http://${HOST}:${this.port} with ${this.opts.workers} workers`);
        resolve();
      });
      cluster.on('exit', (worker, code, signal) => {
        const member = this.members.get(worker.id);
        if (!member) return;
        this.forget(member);
        if (this.stopping) return;
        const why = signal ? `signal ${signal}` : `exit code ${code}`;
        if (!this.ready) {
          reject(new Error(`worker ${worker.process.pid} ended during start-up (${why})`));
          return;
        }
        if (performance.now() - member.startedAt > STEADY_MS) this.restartDelay = RESTART_DELAY_MS.first;
        console.error(`worker ${worker.process.pid} ended (${why}); starting another in ${this.restartDelay} ms`);
        setTimeout(() => this.fork(), this.restartDelay);
        this.restartDelay = Math.min(this.restartDelay * 2, RESTART_DELAY_MS.max);
      });
      for (let i = 0; i < this.opts.workers; i++) this.fork();
    });
  }

  private fork(): void {
    if (this.stopping) return;
    // Replacements ask for the port as first given: while any worker listens, a request for port 0
    // too is answered with the port the others share.
    const worker = cluster.fork();
    const outbox = new Outbox<ToWorker>((b) => {
      if (worker.isConnected()) worker.send(b);
    });
    const member: Member = { worker, outbox, held: [], startedAt: performance.now() };
    this.members.set(worker.id, member);
    worker.on('message', (m: unknown) => {
      if (isBatch<ToPrimary>(m)) this.receive(member, m);
    });
  }

  private saveState(): void {
    const workers = [...this.members.values()].map((m) => m.worker.process.pid!).filter(Boolean);
    writeServerState(this.opts.dataDir, { pid: process.pid, port: this.port, workers });
  }

  private receive(from: Member, batch: Batch<ToPrimary>): void {
    for (const m of batch.vorlane) {
      switch (m.k) {
        case 'take':
          from.outbox.push({ k: 'verdict', id: m.id, verdict: this.limits.take(m.checks, SPARE_SPREAD * this.opts.workers) });
          break;
        case 'give-back':
          this.limits.giveBack(m.check, m.n);
          break;
        case 'acquire': {
          const verdict = this.limits.acquire(m.check);
          if (verdict.ok) from.held.push(m.check);
          from.outbox.push({ k: 'verdict', id: m.id, verdict });
          break;
        }
        case 'release': {
          const i = from.held.findIndex((c) => c.limit === m.check.limit && c.scope === m.check.scope && c.id === m.check.id);
          if (i >= 0) {
            from.held.splice(i, 1);
            this.limits.release(m.check);
          }
          break;
        }
        case 'sessions':
          this.changeSessions(from, m.id, m.change);
          break;
        case 'sessions-applied':
          this.applied(m.id, from.worker.id);
          break;
        case 'broadcast':
          this.relay(from, m.b);
          break;
      }
    }
  }

  private others(from: Member): Member[] {
    return [...this.members.values()].filter((m) => m !== from);
  }

  private changeSessions(origin: Member, originId: number, change: SessionChange): void {
    const id = this.nextChange++;
    const others = this.others(origin);
    this.pending.set(id, { origin, originId, waiting: new Set(others.map((m) => m.worker.id)) });
    for (const m of others) m.outbox.push({ k: 'sessions', id, change });
    this.applied(id, null);
  }

  /** Notes that a worker applied change `id` (null: none yet); answers its origin once all did. */
  private applied(id: number, workerId: number | null): void {
    const p = this.pending.get(id);
    if (!p) return;
    if (workerId !== null) p.waiting.delete(workerId);
    if (p.waiting.size > 0) return;
    this.pending.delete(id);
    p.origin.outbox.push({ k: 'sessions-done', id: p.originId });
  }

  private relay(from: Member, b: RelayedBroadcast): void {
    for (const m of this.others(from)) m.outbox.push({ k: 'broadcast', b });
  }

  /** A worker that ended holds nothing and is waited for no longer. */
  private forget(member: Member): void {
    this.members.delete(member.worker.id);
    for (const c of member.held) this.limits.release(c);
    member.held = [];
    for (const [id, p] of [...this.pending]) {
      if (p.origin === member) this.pending.delete(id);
      else this.applied(id, member.worker.id);
    }
    if (this.ready && !this.stopping) this.saveState();
  }

  /** Stops every worker (each closes its own server and pools), forcing the ones that hang. */
  async stop(): Promise<void> {
    this.stopping = true;
    const alive = [...this.members.values()].map((m) => m.worker);
    await Promise.all(alive.map((w) => new Promise<void>((resolve) => {
      if (w.isDead()) return resolve();
      const force = setTimeout(() => w.process.kill('SIGKILL'), STOP_GRACE_MS);
      w.once('exit', () => {
        clearTimeout(force);
        resolve();
      });
      w.process.kill('SIGTERM');
    })));
  }
}
