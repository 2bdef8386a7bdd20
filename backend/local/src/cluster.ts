// The data folder's own PostgreSQL 15 cluster, run as an unprivileged system user (PostgreSQL
// refuses root), reachable only through a unix socket inside the data folder. Nothing in the
// cluster names the folder's absolute path, so a data folder can be moved or copied and started
// where it is.
import { spawn, spawnSync } from 'node:child_process';
import { createHash, randomBytes } from 'node:crypto';
import {
  chmodSync, chownSync, closeSync, existsSync, mkdirSync, openSync, readdirSync, readFileSync, readlinkSync, readSync,
  realpathSync, renameSync, rmSync, statSync,
  writeFileSync,
} from 'node:fs';
import { dirname, isAbsolute, join } from 'node:path';
import { DATA, PG_BIN, PG_MAX_CONNECTIONS, PG_PORT, PG_SUPERUSER, PG_SYSTEM_USER } from './constants.ts';
import { processAlive } from './process.ts';

const isRoot = (): boolean => process.getuid?.() === 0;

function pgIds(): { uid: number; gid: number } {
  const r = spawnSync('id', ['-u', PG_SYSTEM_USER], { encoding: 'utf8' });
  const g = spawnSync('id', ['-g', PG_SYSTEM_USER], { encoding: 'utf8' });
  if (r.status !== 0 || g.status !== 0) {
    throw new Error(`running as root needs the unprivileged system user "${PG_SYSTEM_USER}" (apt-get install postgresql-15)`);
  }
  return { uid: Number(r.stdout.trim()), gid: Number(g.stdout.trim()) };
}

/** A PostgreSQL program and its arguments, run as the cluster's owner. */
function pgCommand(program: string, args: string[]): [string, string[]] {
  const bin = join(PG_BIN, program);
  return isRoot() ? ['runuser', ['-u', PG_SYSTEM_USER, '--', bin, ...args]] : [bin, args];
}

function pgRun(program: string, args: string[]): void {
  const r = spawnSync(...pgCommand(program, args), { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`${program} failed:\n${r.stdout ?? ''}${r.stderr ?? ''}${r.error ? String(r.error) : ''}`);
}

/** Runs without blocking the event loop (the server supervises its cluster while it serves). */
function pgRunAsync(program: string, args: string[]): Promise<{ status: number; out: string }> {
  return new Promise((resolve) => {
    const child = spawn(...pgCommand(program, args), { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    child.stdout.on('data', (d: Buffer) => (out += d.toString()));
    child.stderr.on('data', (d: Buffer) => (out += d.toString()));
    child.on('error', (e) => resolve({ status: 1, out: `${out}${e.message}` }));
    child.on('close', (code) => resolve({ status: code ?? 1, out }));
  });
}

/** A folder the cluster owner may use. */
function ownedDir(path: string): void {
  mkdirSync(path, { recursive: true });
  if (isRoot()) {
    const { uid, gid } = pgIds();
    chownSync(path, uid, gid);
  }
  chmodSync(path, 0o700);
}

/** Replaces a file whole (never half-written); a cluster file stays the cluster owner's when run as root. */
function writeWhole(path: string, text: string, clusterFile: boolean): void {
  const tmp = `${path}.${process.pid}.tmp`;
  writeFileSync(tmp, text, { mode: clusterFile ? 0o600 : 0o644 });
  if (clusterFile && isRoot()) {
    const { uid, gid } = pgIds();
    chownSync(tmp, uid, gid);
  }
  renameSync(tmp, path);
}

// Where the cluster of a data folder lives when its owner cannot enter the data folder (a folder
// under /root, say): a root-owned place, recorded in the data folder. The place records which data
// folder it belongs to, so a copy of that data folder gets a cluster of its own.
const FALLBACK_ROOT = '/var/lib/vorlane-local-backend';
const POINTER = 'cluster-location';
const OWNER = 'data-folder';

function readPointer(dataDir: string): string | null {
  const pointer = join(dataDir, POINTER);
  if (!existsSync(pointer)) return null;
  const base = readFileSync(pointer, 'utf8').trim();
  if (!isAbsolute(base) || dirname(base) !== FALLBACK_ROOT || !existsSync(base)) {
    throw new Error(`${pointer} is damaged: it must name the folder that holds this data folder's database ` +
      `(a folder under ${FALLBACK_ROOT} whose file "${OWNER}" names ${dataDir}). Write that folder's path into it, ` +
      `or delete ${dataDir} to start afresh.`);
  }
  return base;
}

function clusterBase(dataDir: string): string {
  return readPointer(dataDir) ?? dataDir;
}

export function clusterPaths(dataDir: string) {
  const base = clusterBase(dataDir);
  return {
    cluster: join(base, DATA.cluster),
    socketDir: join(base, DATA.socketDir),
    log: join(base, DATA.cluster, DATA.pgLog),
  };
}

const enterable = (dir: string): boolean => spawnSync('runuser', ['-u', PG_SYSTEM_USER, '--', 'test', '-x', dir]).status === 0;

/** A new root-owned place for the cluster of `dataDir`, recorded in the data folder. */
function newFallbackBase(dataDir: string): string {
  const me = realpathSync(dataDir);
  const base = join(FALLBACK_ROOT, `${createHash('sha256').update(me).digest('hex').slice(0, 16)}-${randomBytes(4).toString('hex')}`);
  mkdirSync(base, { recursive: true, mode: 0o711 });
  chmodSync(FALLBACK_ROOT, 0o711);
  chmodSync(base, 0o711);
  if (!enterable(base)) throw new Error(`the system user "${PG_SYSTEM_USER}" cannot enter ${base}`);
  writeFileSync(join(base, OWNER), `${me}\n`);
  writeWhole(join(dataDir, POINTER), `${base}\n`, false);
  return base;
}

/** As root, makes sure the cluster owner can reach the cluster's folder; moves it when it cannot. */
function chooseClusterBase(dataDir: string): void {
  if (!isRoot()) return;
  chmodSync(dataDir, statSync(dataDir).mode | 0o711);
  if (!enterable(dataDir)) newFallbackBase(dataDir);
}

function pointsAt(dataDir: string, base: string): boolean {
  try {
    return readFileSync(join(dataDir, POINTER), 'utf8').trim() === base;
  } catch {
    return false;
  }
}

/**
 * A data folder whose cluster lives in a fallback place may have been moved (the place is its own
 * now) or copied (the original still points there too): the copy gets a copy of the cluster.
 */
function claimFallbackBase(dataDir: string): void {
  const base = readPointer(dataDir);
  if (base === null) return;
  const me = realpathSync(dataDir);
  const ownerFile = join(base, OWNER);
  const owner = existsSync(ownerFile) ? readFileSync(ownerFile, 'utf8').trim() : null;
  if (owner === me) return;
  // The place is this folder's now, unless the folder it names still points there: then this is a copy.
  if (owner === null || !pointsAt(owner, base)) {
    writeFileSync(ownerFile, `${me}\n`);
    return;
  }
  if (runningPostmaster(join(base, DATA.cluster)) !== null) {
    throw new Error(`${dataDir} is a copy of ${owner}, whose database in ${base} is running. Stop that backend ` +
      `(local-backend stop --data ${owner}), then start this copy again: it gets a copy of the database.`);
  }
  const fresh = newFallbackBase(dataDir);
  const r = spawnSync('cp', ['-a', join(base, DATA.cluster), join(fresh, DATA.cluster)], { encoding: 'utf8' });
  if (r.status !== 0) throw new Error(`could not copy the database of ${owner} for this copy: ${r.stderr}`);
  ownedDir(join(fresh, DATA.socketDir));
}

// Settings of the cluster this server relies on. The socket folder is relative to the cluster
// folder (PostgreSQL resolves it there), so no absolute path is written into the configuration.
const LOCAL_SETTINGS: [string, string][] = [
  ['listen_addresses', "''"], // no TCP listener at all
  ['unix_socket_directories', `'../${DATA.socketDir}'`],
  ['port', String(PG_PORT)],
  ['unix_socket_permissions', '0700'],
  // Hosted databases run in UTC; the day partitions of realtime.messages are UTC days.
  ['timezone', "'UTC'"],
];
const SETTINGS_MARK = '# local backend';

/** The configuration with this server's settings as its last block (replacing any earlier values). */
function withLocalSettings(conf: string): string {
  const ours = (line: string): boolean => line.trim() === SETTINGS_MARK ||
    LOCAL_SETTINGS.some(([key]) => new RegExp(`^\\s*${key}\\s*=`).test(line));
  const kept = conf.split('\n').filter((line) => !ours(line));
  while (kept.length > 0 && kept.at(-1)!.trim() === '') kept.pop();
  return [...kept, '', SETTINGS_MARK, ...LOCAL_SETTINGS.map(([k, v]) => `${k} = ${v}`), ''].join('\n');
}

function applyLocalSettings(cluster: string): void {
  const file = join(cluster, 'postgresql.conf');
  const conf = readFileSync(file, 'utf8');
  const fixed = withLocalSettings(conf);
  if (fixed !== conf) writeWhole(file, fixed, true);
}

/** Makes the folder's cluster unless it has one; true when it was made now. */
export function initCluster(dataDir: string): boolean {
  claimFallbackBase(dataDir);
  const existing = clusterPaths(dataDir).cluster;
  if (existsSync(join(existing, 'PG_VERSION'))) return false;
  if (existsSync(existing) && readdirSync(existing).length > 0) {
    throw new Error(`${existing} is incomplete (it has no PG_VERSION): its creation was interrupted. ` +
      `If it holds nothing you need, delete that folder and start again; a new database is made then.`);
  }
  chooseClusterBase(dataDir);
  const p = clusterPaths(dataDir);
  ownedDir(p.cluster);
  ownedDir(p.socketDir);
  pgRun('initdb', ['-D', p.cluster, '-U', PG_SUPERUSER, '--auth-local=trust', '--auth-host=reject', '-E', 'UTF8', '--locale=C.UTF-8']);
  applyLocalSettings(p.cluster);
  return true;
}

/**
 * The postmaster of the cluster in `cluster`, or null. Its lock file only counts when the process
 * it names runs there: a lock file copied along with the folder names the original's postmaster,
 * and one left after a crash may name a process that reused the pid.
 */
function runningPostmaster(cluster: string): number | null {
  let pid: number;
  try {
    pid = Number(readFileSync(join(cluster, 'postmaster.pid'), 'utf8').split('\n')[0]);
  } catch {
    return null;
  }
  if (!Number.isInteger(pid) || pid <= 0 || !processAlive(pid)) return null;
  return worksIn(pid, cluster) !== false ? pid : null;
}

/** Whether the process's working folder is `dir` (a postmaster works in its cluster folder); undefined if unknown. */
function worksIn(pid: number, dir: string): boolean | undefined {
  try {
    return realpathSync(`/proc/${pid}/cwd`) === realpathSync(dir);
  } catch {
    return undefined;
  }
}

export function postmasterPid(dataDir: string): number | null {
  return runningPostmaster(clusterPaths(dataDir).cluster);
}

export function clusterRunning(dataDir: string): boolean {
  return postmasterPid(dataDir) !== null;
}

/** Whether any live process works in `dir` (the postmaster and every backend work in their cluster folder). */
function anyProcessIn(dir: string): boolean {
  const target = realpathSync(dir);
  return readdirSync('/proc').some((pid) => {
    if (!/^\d+$/.test(pid)) return false;
    try {
      return readlinkSync(`/proc/${pid}/cwd`) === target;
    } catch {
      return false;
    }
  });
}

/**
 * Before a start: the cluster files belong to the cluster owner (a copy made as root may not), the
 * settings are this server's, and lock files are gone when no process works in the cluster any more.
 * PostgreSQL refuses to start over a lock file whose pid it finds alive: one copied from another
 * folder, one whose pid was reused, or a killed postmaster that nothing has reaped yet.
 */
function prepareStart(dataDir: string): void {
  claimFallbackBase(dataDir);
  const p = clusterPaths(dataDir);
  if (isRoot()) {
    const { uid, gid } = pgIds();
    if (statSync(p.cluster).uid !== uid) spawnSync('chown', ['-R', `${uid}:${gid}`, p.cluster]);
  }
  chmodSync(p.cluster, 0o700);
  ownedDir(p.socketDir);
  applyLocalSettings(p.cluster);
  if (anyProcessIn(p.cluster)) return;
  rmSync(join(p.cluster, 'postmaster.pid'), { force: true });
  for (const f of readdirSync(p.socketDir)) if (f.startsWith('.s.PGSQL.') && f.endsWith('.lock')) rmSync(join(p.socketDir, f));
}

function sizeOf(file: string): number {
  try {
    return statSync(file).size;
  } catch {
    return 0;
  }
}

/** The last lines written to `file` after byte `from` (reading at most its last 64 KiB). */
function linesSince(file: string, from: number, max = 20): string {
  try {
    const start = Math.max(from, sizeOf(file) - 64 * 1024);
    const buf = Buffer.alloc(Math.max(0, sizeOf(file) - start));
    const fd = openSync(file, 'r');
    try {
      readSync(fd, buf, 0, buf.length, start);
    } finally {
      closeSync(fd);
    }
    return buf.toString('utf8').trim().split('\n').slice(-max).join('\n');
  } catch {
    return '';
  }
}

export function logTail(dataDir: string, lines = 10): string {
  return linesSince(clusterPaths(dataDir).log, 0, lines);
}

/** Starts the cluster unless it runs; a failure says what PostgreSQL logged about it. */
export async function startCluster(dataDir: string): Promise<void> {
  if (clusterRunning(dataDir)) return;
  prepareStart(dataDir);
  const p = clusterPaths(dataDir);
  const from = sizeOf(p.log);
  const r = await pgRunAsync('pg_ctl', ['-D', p.cluster, '-l', p.log, '-w', '-t', '60', '-o', `-c max_connections=${PG_MAX_CONNECTIONS}`, 'start']);
  // Another start (the server's supervisor, or `local-backend start`) may have won the race.
  if (r.status === 0 || clusterRunning(dataDir)) return;
  const logged = linesSince(p.log, from);
  throw new Error(`PostgreSQL did not start; ${logged ? `${p.log} says:\n${logged}` : `pg_ctl says:\n${r.out.trim()}`}`);
}

export function stopCluster(dataDir: string): void {
  if (!clusterRunning(dataDir)) return;
  pgRun('pg_ctl', ['-D', clusterPaths(dataDir).cluster, '-m', 'fast', '-w', '-t', '60', 'stop']);
}
