// Whether a process still runs. A zombie counts as ended: where nothing reaps orphans promptly
// (some container inits), a stopped server stays a zombie that kill(pid, 0) still finds.
import { readFileSync } from 'node:fs';

export function processAlive(pid: number): boolean {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return stat.slice(stat.lastIndexOf(')') + 2, stat.lastIndexOf(')') + 3) !== 'Z';
  } catch {
    return false;
  }
}
