// The download notices: one per download, from the shell's download events, each removed by timer.
import { downloadNameFromUrl, fileNameOfPath, folderOfPath } from './downloadNames';
import type { DownloadFinished, DownloadStarted, ShellIpc } from './ports';
import { Listeners } from './listeners';
import { subscribe } from './subscription';

/** A running download's notice goes this long after it appeared. */
export const DOWNLOAD_RUNNING_LIFETIME = 60_000;
/** A finished download's notice goes this long after the end. */
export const DOWNLOAD_FINISHED_LIFETIME = 6_000;

export type DownloadPhase = 'downloading' | 'done' | 'failed';

export interface DownloadToast {
  readonly id: number;
  readonly phase: DownloadPhase;
  readonly filename: string;
  readonly path: string | null;
}

// Ids keep growing across mounts, so a remounted list never reuses one.
let nextToastId = 1;

export class DownloadStore {
  private toasts: readonly DownloadToast[] = [];
  private readonly timers = new Set<ReturnType<typeof setTimeout>>();
  private readonly listeners = new Listeners();
  private alive = true;
  private readonly ends: Array<() => void> = [];

  constructor(ipc: Pick<ShellIpc, 'listen'>) {
    this.ends.push(
      subscribe(() => ipc.listen<DownloadStarted>('download-started', (p) => this.started(p))),
      subscribe(() => ipc.listen<DownloadFinished>('download-finished', (p) => this.finished(p))),
    );
  }

  getToasts = (): readonly DownloadToast[] => this.toasts;

  subscribe = this.listeners.subscribe;

  dispose(): void {
    this.alive = false;
    for (const t of this.timers) clearTimeout(t);
    this.timers.clear();
    for (const end of this.ends) end();
    this.listeners.clear();
  }

  started(p: DownloadStarted): void {
    if (!this.alive) return;
    const filename = p.filename ? p.filename : downloadNameFromUrl(p.url);
    const toast: DownloadToast = { id: nextToastId++, phase: 'downloading', filename, path: null };
    this.set([...this.toasts, toast]);
    this.removeLater(toast.id, DOWNLOAD_RUNNING_LIFETIME);
  }

  finished(p: DownloadFinished): void {
    if (!this.alive) return;
    const filename = fileNameOfPath(p.path) ?? downloadNameFromUrl(p.url);
    const path = folderOfPath(p.path);
    const phase: DownloadPhase = p.success ? 'done' : 'failed';
    let at = -1;
    for (let i = this.toasts.length - 1; i >= 0; i--) {
      const t = this.toasts[i];
      if (t && t.phase === 'downloading' && t.filename === filename) {
        at = i;
        break;
      }
    }
    const reused = this.toasts[at];
    const id = reused ? reused.id : nextToastId++;
    const toast: DownloadToast = { id, phase, filename, path };
    this.set(reused ? this.toasts.map((t, i) => (i === at ? toast : t)) : [...this.toasts, toast]);
    // A reused notice keeps its earlier removal too: whichever comes first removes it.
    this.removeLater(id, DOWNLOAD_FINISHED_LIFETIME);
  }

  private removeLater(id: number, delay: number): void {
    const timer = setTimeout(() => {
      this.timers.delete(timer);
      if (this.alive) this.set(this.toasts.filter((t) => t.id !== id));
    }, delay);
    this.timers.add(timer);
  }

  private set(toasts: readonly DownloadToast[]): void {
    if (toasts.length === this.toasts.length && toasts.every((t, i) => t === this.toasts[i])) return;
    this.toasts = toasts;
    this.listeners.notify();
  }
}
