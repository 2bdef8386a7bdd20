// Database calls in flight per caller, in one serving process: one caller never holds more than a
// few calls at once, and the last connections stay for callers that hold none, so an account that
// floods waits for its own calls while everyone else's go ahead. The few are split over the serving
// processes (at least one each): a flood of costly calls keeps only that many of PostgreSQL's
// processors busy, whatever the pool size, and the other accounts' calls find the rest.
import { REST_CALLS_PER_ACCOUNT } from '../constants.ts';

interface Waiter {
  key: string;
  admit(): void;
}

/**
 * Why a call found no slot: its caller's calls kept finishing but never made room (`busy`, a flood),
 * or none of them finished while it waited (`stalled`: the database is not answering them).
 */
export type NoSlot = 'busy' | 'stalled';

export class InFlight {
  private readonly held = new Map<string, number>();
  /** Calls finished per caller, kept while it has calls in flight or waiting. */
  private readonly finished = new Map<string, number>();
  private total = 0;
  private readonly waiting: Waiter[] = [];
  /** Calls one caller may have in flight at once. */
  readonly perCaller: number;
  /** Connections only callers with no call in flight may take. */
  readonly reserve: number;

  constructor(private readonly capacity: number, processes = 1, perAccount = REST_CALLS_PER_ACCOUNT) {
    this.perCaller = Math.max(1, Math.min(Math.floor(capacity / 4), Math.floor(perAccount / processes)));
    this.reserve = Math.max(1, Math.floor(capacity / 4));
  }

  private fits(key: string): boolean {
    const n = this.held.get(key) ?? 0;
    return n === 0 || (n < this.perCaller && this.total < this.capacity - this.reserve);
  }

  private take(key: string): (progressed: boolean) => void {
    this.held.set(key, (this.held.get(key) ?? 0) + 1);
    this.total++;
    let done = false;
    return (progressed) => {
      if (done) return;
      done = true;
      this.release(key, progressed);
    };
  }

  /**
   * Resolves with the call's release once it may run, or null when it waited `ceilingMs` in vain
   * (the caller's own calls kept every slot of its share).
   */
  private enter(key: string, ceilingMs: number): Promise<((progressed: boolean) => void) | null> {
    // Behind its own earlier calls only: another caller's queue never delays this one.
    if (this.fits(key) && !this.waiting.some((w) => w.key === key)) return Promise.resolve(this.take(key));
    return new Promise((resolve) => {
      const w: Waiter = {
        key,
        admit: () => {
          clearTimeout(timer);
          resolve(this.take(key));
        },
      };
      const timer = setTimeout(() => {
        this.waiting.splice(this.waiting.indexOf(w), 1);
        resolve(null);
      }, ceilingMs);
      this.waiting.push(w);
    });
  }

  private release(key: string, progressed: boolean): void {
    const n = this.held.get(key)! - 1;
    if (n === 0) this.held.delete(key);
    else this.held.set(key, n);
    if (n === 0 && !this.waiting.some((w) => w.key === key)) this.finished.delete(key);
    else if (progressed) this.finished.set(key, (this.finished.get(key) ?? 0) + 1);
    this.total--;
    // Waiters in arrival order, each as soon as it fits: a caller at its share never blocks another.
    for (let i = 0; i < this.waiting.length;) {
      const w = this.waiting[i]!;
      if (!this.fits(w.key)) {
        i++;
        continue;
      }
      this.waiting.splice(i, 1);
      w.admit();
    }
  }

  /**
   * Runs `fn` as one of the caller's calls in flight, or says why no slot came within `ceilingMs`. A
   * call that fails as `stalled` says (the database did not answer it) is no progress.
   */
  async run<T>(
    key: string, ceilingMs: number, fn: () => Promise<T>, stalled: (err: unknown) => boolean = () => false,
  ): Promise<{ value: T } | { noSlot: NoSlot }> {
    const finishedBefore = this.finished.get(key) ?? 0;
    const release = await this.enter(key, ceilingMs);
    if (!release) return { noSlot: (this.finished.get(key) ?? 0) > finishedBefore ? 'busy' : 'stalled' };
    let progressed = true;
    try {
      return { value: await fn() };
    } catch (err) {
      progressed = !stalled(err);
      throw err;
    } finally {
      release(progressed);
    }
  }
}
