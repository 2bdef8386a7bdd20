// Keeps a benchmark's load generators off the server's processors: the benchmark's own process
// (its load threads included) runs on `load` cores, the server and PostgreSQL (the postmaster,
// whose future backends inherit it, and the backends it has) on the rest. On a shared machine the
// figure then reflects what the server does, not how the load competes with it.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync, readlinkSync } from 'node:fs';
import { availableParallelism } from 'node:os';
import { join } from 'node:path';
import { clusterPaths } from '../src/cluster.ts';
import { DATA } from '../src/constants.ts';

const setAffinity = (pid: number, cores: string): void => {
  execFileSync('taskset', ['-a', '-p', '-c', cores, String(pid)], { stdio: 'ignore' });
};

function childrenOf(ppid: number): number[] {
  return readdirSync('/proc').map(Number).filter((pid) => {
    if (!Number.isInteger(pid)) return false;
    try {
      const text = readFileSync(`/proc/${pid}/stat`, 'utf8');
      return Number(text.slice(text.lastIndexOf(')') + 2).split(' ')[1]) === ppid;
    } catch {
      return false;
    }
  });
}

/**
 * The cores of each side, as taskset lists; `loadCores` of the last cores go to the load. With two
 * or more, the last of them is the flood's alone (`flood`, for pinFlood) and the benchmark's main
 * thread, which times the messages, keeps the others: a flood that takes the processor from the
 * clients that measure would say nothing about the server.
 */
export function pinApart(dataDir: string, loadCores: number): { load: string; server: string; flood: string | null } {
  const n = availableParallelism();
  const split = Math.max(1, n - loadCores);
  const first = Math.min(split, n - 1);
  const flood = n - 1 > first ? String(n - 1) : null;
  const cores = { load: `${first}-${n - 1}`, server: `0-${Math.max(0, split - 1)}`, flood };
  const state = JSON.parse(readFileSync(join(dataDir, DATA.serverState), 'utf8')) as { pid: number; workers: number[] };
  const postmaster = Number(readFileSync(join(clusterPaths(dataDir).cluster, 'postmaster.pid'), 'utf8').split('\n')[0]);
  for (const pid of new Set([state.pid, ...state.workers, postmaster, ...childrenOf(postmaster)])) setAffinity(pid, cores.server);
  setAffinity(process.pid, cores.load);
  // The main thread's id is the process's; the threads it starts from now on inherit its cores.
  if (flood) execFileSync('taskset', ['-p', '-c', `${first}-${n - 2}`, String(process.pid)], { stdio: 'ignore' });
  return cores;
}

/** Pins the calling thread (a load thread) to `cores`. */
export function pinThread(cores: string): void {
  const tid = readlinkSync('/proc/thread-self').split('/').at(-1)!;
  execFileSync('taskset', ['-p', '-c', cores, tid], { stdio: 'ignore' });
}
