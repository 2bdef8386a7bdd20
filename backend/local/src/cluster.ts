// The data folder's own PostgreSQL 15 cluster, run as an unprivileged system user (PostgreSQL
// refuses root), reachable only through a unix socket inside the data folder.
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, chmodSync, chownSync, existsSync, mkdirSync, readFileSync, realpathSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { DATA, PG_BIN, PG_PORT, PG_SUPERUSER, PG_SYSTEM_USER } from './constants.ts';

const isRoot = (): boolean => process.getuid?.() === 0;

function pgIds(): { uid: number; gid: number } {
  const r = spawnSync('id', ['-u', PG_SYSTEM_USER], { encoding: 'utf8' });
  const g = spawnSync('id', ['-g', PG_SYSTEM_USER], { encoding: 'utf8' });
  if (r.status !== 0 || g.status !== 0) {
    throw new Error(`running as root needs the unprivileged system user "${PG_SYSTEM_USER}" (apt-get install postgresql-15)`);
  }
  return { uid: Number(r.stdout.trim()), gid: Number(g.stdout.trim()) };
}

/** Runs a PostgreSQL program as the cluster's owner. */
function pgRun(program: string, args: string[], allowFail = false): { status: number; out: string } {
  const bin = join(PG_BIN, program);
  const r = isRoot()
    ? spawnSync('runuser', ['-u', PG_SYSTEM_USER, '--', bin, ...args], { encoding: 'utf8' })
    : spawnSync(bin, args, { encoding: 'utf8' });
  const out = `${r.stdout ?? ''}${r.stderr ?? ''}`;
  if (r.status !== 0 && !allowFail) throw new Error(`${program} failed:\n${out}${r.error ? String(r.error) : ''}`);
  return { status: r.status ?? 1, out };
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

// Where the cluster of a data folder lives when its owner cannot enter the data folder (a folder
// under /root, say): a root-owned place named after the data folder, recorded in the data folder.
const FALLBACK_ROOT = '/var/lib/vorlane-local-backend';
const POINTER = 'cluster-location';

function clusterBase(dataDir: string): string {
  const pointer = join(dataDir, POINTER);
  return existsSync(pointer) ? readFileSync(pointer, 'utf8').trim() : dataDir;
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

/** As root, makes sure the cluster owner can reach the cluster's folder; moves it when it cannot. */
function chooseClusterBase(dataDir: string): void {
  if (!isRoot()) return;
  chmodSync(dataDir, statSync(dataDir).mode | 0o711);
  if (enterable(dataDir)) return;
  const base = join(FALLBACK_ROOT, createHash('sha256').update(realpathSync(dataDir)).digest('hex').slice(0, 16));
  mkdirSync(base, { recursive: true, mode: 0o711 });
  chmodSync(FALLBACK_ROOT, 0o711);
  chmodSync(base, 0o711);
  if (!enterable(base)) throw new Error(`the system user "${PG_SYSTEM_USER}" cannot enter ${base}`);
  writeFileSync(join(dataDir, POINTER), `${base}\n`);
}

export function initCluster(dataDir: string): boolean {
  if (existsSync(join(clusterPaths(dataDir).cluster, 'PG_VERSION'))) return false;
  chooseClusterBase(dataDir);
  const p = clusterPaths(dataDir);
  ownedDir(p.cluster);
  ownedDir(p.socketDir);
  pgRun('initdb', ['-D', p.cluster, '-U', PG_SUPERUSER, '--auth-local=trust', '--auth-host=reject', '-E', 'UTF8', '--locale=C.UTF-8']);
  // No TCP listener at all; the socket lives in a 0700 folder of the data folder.
  appendFileSync(join(p.cluster, 'postgresql.conf'), [
    '', '# local backend', "listen_addresses = ''", `unix_socket_directories = '${p.socketDir.replace(/'/g, "''")}'`,
    `port = ${PG_PORT}`, 'unix_socket_permissions = 0700', '',
  ].join('\n'));
  return true;
}

export function clusterRunning(dataDir: string): boolean {
  const p = clusterPaths(dataDir);
  if (!existsSync(join(p.cluster, 'PG_VERSION'))) return false;
  return pgRun('pg_ctl', ['-D', p.cluster, 'status'], true).status === 0;
}

export function startCluster(dataDir: string): void {
  if (clusterRunning(dataDir)) return;
  const p = clusterPaths(dataDir);
  ownedDir(p.socketDir);
  pgRun('pg_ctl', ['-D', p.cluster, '-l', p.log, '-w', '-t', '60', 'start']);
}

export function stopCluster(dataDir: string): void {
  if (!clusterRunning(dataDir)) return;
  pgRun('pg_ctl', ['-D', clusterPaths(dataDir).cluster, '-m', 'fast', '-w', '-t', '60', 'stop']);
}

