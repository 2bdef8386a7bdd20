// Finding one of the program's web processes from outside: the page to be found first holds a mark
// of memory that no other page holds.
import { readFileSync, readdirSync } from 'node:fs';

/** What a page holds so that its web process stands out from the others. */
export const MARK_MIB = 256;

/** A script for the page to hold the mark (as window.__held), answering true. */
export const HOLD_MARK_SCRIPT = `window.__held = new Uint8Array(${MARK_MIB + 32} << 20).fill(1); return true;`;

/** The web process, a child of one of `parents`, whose resident memory is over `mib` MiB. */
export function webProcessHolding(parents: ReadonlySet<string>, mib: number = MARK_MIB): string | null {
  for (const pid of readdirSync('/proc')) {
    if (!/^\d+$/.test(pid)) continue;
    let status = '';
    try {
      status = readFileSync(`/proc/${pid}/status`, 'utf8');
    } catch {
      continue; // gone meanwhile
    }
    const field = (name: string) => new RegExp(`^${name}:\\s*(.*)$`, 'm').exec(status)?.[1] ?? '';
    const rssKib = Number.parseInt(field('VmRSS'), 10);
    if (field('Name').startsWith('WebKitWebProces') && parents.has(field('PPid')) && rssKib > mib * 1024) return pid;
  }
  return null;
}
