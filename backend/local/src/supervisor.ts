// The server owns its data folder's PostgreSQL: when the postmaster ends, for whatever reason, it is
// started again, with growing pauses while it keeps failing; the log says why each time.
import { logTail, postmasterPid, startCluster } from './cluster.ts';
import { SUPERVISE_BACKOFF_MS, SUPERVISE_POLL_MS } from './constants.ts';

export class ClusterSupervisor {
  private timer: NodeJS.Timeout | null = null;
  private attempt: Promise<void> | null = null;
  private stopped = false;
  private failures = 0;
  private lastPid: number | null;

  constructor(
    private readonly dataDir: string,
    private readonly log: (line: string) => void = (line) => console.error(line),
  ) {
    this.lastPid = postmasterPid(dataDir);
  }

  start(): void {
    this.schedule(SUPERVISE_POLL_MS);
  }

  private schedule(ms: number): void {
    if (this.stopped) return;
    this.timer = setTimeout(() => {
      this.attempt = this.check().finally(() => (this.attempt = null));
    }, ms);
  }

  private async check(): Promise<void> {
    const pid = postmasterPid(this.dataDir);
    if (pid !== null) {
      // Started by someone else meanwhile (`local-backend start`), after failed attempts of ours.
      if (this.failures > 0) this.log('PostgreSQL runs again.');
      this.failures = 0;
      this.lastPid = pid;
      return this.schedule(SUPERVISE_POLL_MS);
    }
    if (this.failures === 0) {
      const which = this.lastPid === null ? 'its postmaster is not running' : `its postmaster (pid ${this.lastPid}) ended`;
      const tail = logTail(this.dataDir, 5);
      this.log(`PostgreSQL stopped: ${which}; starting it again.${tail ? ` The last lines of its log:\n${tail}` : ''}`);
    }
    try {
      await startCluster(this.dataDir);
      this.log(`PostgreSQL runs again${this.failures > 0 ? ` after ${this.failures + 1} attempts` : ''}.`);
      this.failures = 0;
      this.schedule(SUPERVISE_POLL_MS);
    } catch (e) {
      this.failures++;
      const wait = SUPERVISE_BACKOFF_MS[Math.min(this.failures, SUPERVISE_BACKOFF_MS.length) - 1]!;
      this.log(`${e instanceof Error ? e.message : String(e)}\n(attempt ${this.failures}; next try in ${wait / 1000} s)`);
      this.schedule(wait);
    }
  }

  /** Ends supervision once a start under way has finished, so nothing is started after the server stopped. */
  async stop(): Promise<void> {
    this.stopped = true;
    if (this.timer) clearTimeout(this.timer);
    await this.attempt;
  }
}
