// Processor time spent by each side of a benchmark, read from the kernel's accounting: the
// benchmark's own process (its load threads included), the server (primary and workers) and
// PostgreSQL (the postmaster and its backends). Divided by the calls of a phase, it says where each
// call's time goes, however busy the machine is with other work.
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { clusterPaths } from '../src/cluster.ts';
import { DATA } from '../src/constants.ts';

const TICK_MS = 10; // USER_HZ is 100 on Linux

export interface Cpu {
  load: number;
  server: number;
  database: number;
}

/** utime + stime of a process in ms, and its parent; null once it is gone. */
function stat(pid: number): { ms: number; ppid: number } | null {
  try {
    const text = readFileSync(`/proc/${pid}/stat`, 'utf8');
    const f = text.slice(text.lastIndexOf(')') + 2).split(' ');
    return { ms: (Number(f[11]) + Number(f[12])) * TICK_MS, ppid: Number(f[1]) };
  } catch {
    return null;
  }
}

/**
 * Processor ms used so far by each side. PostgreSQL backends come and go with the pools'
 * connections: one that ended counts with the last time it was read.
 */
export class CpuMeter {
  private readonly backends = new Map<number, number>();

  constructor(private readonly dataDir: string) {}

  now(): Cpu {
    const state = JSON.parse(readFileSync(join(this.dataDir, DATA.serverState), 'utf8')) as { pid: number; workers: number[] };
    const server = [...new Set([state.pid, ...state.workers])].reduce((n, pid) => n + (stat(pid)?.ms ?? 0), 0);
    const postmaster = Number(readFileSync(join(clusterPaths(this.dataDir).cluster, 'postmaster.pid'), 'utf8').split('\n')[0]);
    this.backends.set(postmaster, stat(postmaster)?.ms ?? this.backends.get(postmaster) ?? 0);
    for (const entry of readdirSync('/proc')) {
      const pid = Number(entry);
      if (!Number.isInteger(pid)) continue;
      const s = stat(pid);
      if (s && s.ppid === postmaster) this.backends.set(pid, s.ms);
    }
    const own = process.cpuUsage();
    return { load: (own.user + own.system) / 1000, server, database: [...this.backends.values()].reduce((a, b) => a + b, 0) };
  }

  since(start: Cpu): Cpu {
    const now = this.now();
    return { load: now.load - start.load, server: now.server - start.server, database: now.database - start.database };
  }
}

/** "310 µs of processor time (load 95, server 150, PostgreSQL 65)" for `calls` calls. */
export function perCall(cpu: Cpu, calls: number): string {
  const us = (ms: number): number => Math.round((ms * 1000) / calls);
  return `${us(cpu.load + cpu.server + cpu.database)} µs of processor time (load ${us(cpu.load)}, server ${us(cpu.server)}, PostgreSQL ${us(cpu.database)})`;
}
