// Keeps a benchmark's load generators off the server's processors: the benchmark's own process
// (its load threads included) runs on `load` cores, the server and PostgreSQL (the postmaster,
// whose future backends inherit it, and the backends it has) on the rest. On a shared machine the
// figure then reflects what the server does, not how the load competes with it.
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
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

/** The cores of each side, as taskset lists; `loadCores` of the last cores go to the load. */
export function pinApart(dataDir: string, loadCores: number): { load: string; server: string } {
  const n = availableParallelism();
  const split = Math.max(1, n - loadCores);
  const cores = { load: `${Math.min(split, n - 1)}-${n - 1}`, server: `0-${Math.max(0, split - 1)}` };
  const state = JSON.parse(readFileSync(join(dataDir, DATA.serverState), 'utf8')) as { pid: number; workers: number[] };
  const postmaster = Number(readFileSync(join(clusterPaths(dataDir).cluster, 'postmaster.pid'), 'utf8').split('\n')[0]);
  for (const pid of new Set([state.pid, ...state.workers, postmaster, ...childrenOf(postmaster)])) setAffinity(pid, cores.server);
  setAffinity(process.pid, cores.load);
  return cores;
}
