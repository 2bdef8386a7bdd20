// local-backend start|stop --data DIR [--port N] [--workers N]
import { spawn } from 'node:child_process';
import { closeSync, existsSync, mkdirSync, openSync, readFileSync, rmSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import pg from 'pg';
import { clusterRunning, initCluster, startCluster, stopCluster } from './cluster.ts';
import { DATA, DEFAULT_PORT, HOST, MAX_WORKERS, PG_SUPERUSER } from './constants.ts';
import { connectionConfig } from './db.ts';
import { isPgError } from './errors.ts';
import { migrate, sqlFiles } from './migrate.ts';
import { processAlive } from './process.ts';
import { loadOrCreateSecrets } from './secrets.ts';

const here = dirname(fileURLToPath(import.meta.url));
const HEALTH_TIMEOUT_MS = 5000;
// Every worker loads the TypeScript toolchain as it starts: on a loaded machine that takes a while.
const SERVER_START_MS = 60_000;

interface ServerState {
  pid: number;
  port: number;
}

function readState(dataDir: string): ServerState | null {
  try {
    return JSON.parse(readFileSync(join(dataDir, DATA.serverState), 'utf8')) as ServerState;
  } catch {
    return null;
  }
}

/** Whether the process is this folder's server: a state file copied from another folder names that folder's server. */
function servesFolder(pid: number, dataDir: string): boolean {
  try {
    const argv = readFileSync(`/proc/${pid}/cmdline`, 'utf8').split('\0');
    return argv.includes(join(here, 'main.ts')) && argv[argv.indexOf('--data') + 1] === dataDir;
  } catch {
    return false;
  }
}

/** The server of this data folder, when one runs. */
function runningServer(dataDir: string): ServerState | null {
  const s = readState(dataDir);
  return s && processAlive(s.pid) && servesFolder(s.pid, dataDir) ? s : null;
}

type Health = { answered: false } | { answered: true; ok: boolean; message: string };

async function health(port: number): Promise<Health> {
  try {
    const r = await fetch(`http://${HOST}:${port}/health`, { signal: AbortSignal.timeout(HEALTH_TIMEOUT_MS) });
    const body = (await r.json().catch(() => ({}))) as { message?: unknown };
    return { answered: true, ok: r.ok, message: typeof body.message === 'string' ? body.message : `HTTP ${r.status}` };
  } catch {
    return { answered: false };
  }
}

const pause = (ms: number): Promise<void> => new Promise((r) => setTimeout(r, ms));

/** Polls until `ready` holds, `failed` holds, or the time is up. */
async function waitFor(ready: () => Promise<boolean>, failed: () => boolean, ms: number): Promise<boolean> {
  const end = performance.now() + ms;
  for (let delay = 20; performance.now() < end; delay = Math.min(delay * 2, 250)) {
    if (await ready()) return true;
    if (failed()) return false;
    await pause(delay);
  }
  return false;
}

async function applySql(dataDir: string): Promise<void> {
  const db = new pg.Client(connectionConfig(dataDir, PG_SUPERUSER));
  db.on('error', () => undefined); // a lost connection fails the statement under way, which says so
  await db.connect().catch((e: unknown) => {
    // Folders made before the cluster had a hosted-like superuser cannot be brought forward.
    if (isPgError(e) && e.code === '28000') {
      throw new Error(`${dataDir} was set up by an older local backend (its PostgreSQL has no ${PG_SUPERUSER} role); ` +
        'move the folder away or delete it, then start again: a new one is set up by itself');
    }
    throw e;
  });
  try {
    for (const name of await migrate(db, sqlFiles())) console.error(`applied ${name}`);
  } finally {
    await db.end();
  }
}

function tail(file: string): string {
  try {
    return readFileSync(file, 'utf8').split('\n').slice(-20).join('\n');
  } catch {
    return '';
  }
}

/** A running server is reported only once it serves; a stopped PostgreSQL under it is started. */
async function checkRunning(dataDir: string, s: ServerState, port: number): Promise<void> {
  if (port !== 0 && port !== s.port) {
    throw new Error(`the server of ${dataDir} already runs on port ${s.port}, not ${port}; ` +
      `use port ${s.port}, or stop it first (local-backend stop --data ${dataDir})`);
  }
  const h = await health(s.port);
  if (!h.answered) {
    throw new Error(`the server of ${dataDir} (pid ${s.pid}) runs but does not answer on port ${s.port}; ` +
      `see ${join(dataDir, DATA.serverLog)}, or stop it (local-backend stop --data ${dataDir}) and start again`);
  }
  if (h.ok) return;
  await startCluster(dataDir);
  let last: Health = h;
  const ok = await waitFor(async () => (last = await health(s.port)).answered && last.ok, () => false, 30_000);
  if (!ok) throw new Error(`the server on port ${s.port} does not serve: ${last.answered ? last.message : 'it stopped answering'}`);
}

async function launch(dataDir: string, port: number, workers: number | undefined): Promise<void> {
  if (initCluster(dataDir)) console.error(`created a PostgreSQL cluster in ${join(dataDir, DATA.cluster)}`);
  const startedHere = !clusterRunning(dataDir);
  await startCluster(dataDir);
  // A failed start leaves nothing running that this call started.
  const giveUp = (e: Error): never => {
    if (startedHere) stopCluster(dataDir);
    throw e;
  };
  await applySql(dataDir).catch(giveUp);
  rmSync(join(dataDir, DATA.serverState), { force: true });
  const log = openSync(join(dataDir, DATA.serverLog), 'a');
  const args = ['--data', dataDir, '--port', String(port), ...(workers === undefined ? [] : ['--workers', String(workers)])];
  const child = spawn(process.execPath, ['--import', 'tsx', join(here, 'main.ts'), ...args], {
    cwd: resolve(here, '..'), detached: true, stdio: ['ignore', log, log],
  });
  closeSync(log);
  let exited = false;
  child.on('exit', () => (exited = true));
  child.unref();
  let last = { answered: false } as Health;
  const ok = await waitFor(async () => {
    const s = readState(dataDir);
    return s !== null && (last = await health(s.port)).answered && last.ok;
  }, () => exited, SERVER_START_MS);
  if (!ok) {
    if (!exited) child.kill('SIGTERM');
    const why = last.answered ? `it answers: ${last.message}` : `${join(dataDir, DATA.serverLog)} says:\n${tail(join(dataDir, DATA.serverLog))}`;
    giveUp(new Error(`the server did not start; ${why}`));
  }
}

async function start(dataDir: string, port: number, workers: number | undefined): Promise<void> {
  mkdirSync(dataDir, { recursive: true });
  const secrets = loadOrCreateSecrets(dataDir);
  const running = runningServer(dataDir);
  if (running) await checkRunning(dataDir, running, port);
  else await launch(dataDir, port, workers);
  const state = readState(dataDir)!;
  process.stdout.write(`VORLANE_BACKEND_URL=http://${HOST}:${state.port}\nVORLANE_BACKEND_KEY=${secrets.publishableKey}\n`);
}

async function stop(dataDir: string): Promise<void> {
  const state = runningServer(dataDir);
  const cluster = existsSync(dataDir) && clusterRunning(dataDir);
  if (!state && !cluster) throw new Error(`no backend runs for ${dataDir}; nothing was stopped`);
  if (state) {
    process.kill(state.pid, 'SIGTERM');
    if (!(await waitFor(async () => !processAlive(state.pid), () => false, 10_000))) process.kill(state.pid, 'SIGKILL');
  }
  rmSync(join(dataDir, DATA.serverState), { force: true });
  if (cluster) stopCluster(dataDir);
}

async function main(): Promise<void> {
  const { values, positionals } = parseArgs({
    allowPositionals: true, options: { data: { type: 'string' }, port: { type: 'string' }, workers: { type: 'string' } },
  });
  const command = positionals[0];
  const usage = 'usage: local-backend start --data DIR [--port N] [--workers N] | stop --data DIR';
  if (!values.data || (command !== 'start' && command !== 'stop')) throw new Error(usage);
  const port = values.port === undefined ? DEFAULT_PORT : Number(values.port);
  if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error(`invalid port ${values.port}\n${usage}`);
  const workers = values.workers === undefined ? undefined : Number(values.workers);
  if (workers !== undefined && !(Number.isInteger(workers) && workers >= 1 && workers <= MAX_WORKERS)) {
    throw new Error(`invalid worker count ${values.workers} (1 to ${MAX_WORKERS})\n${usage}`);
  }
  const dataDir = resolve(process.env.LOCAL_BACKEND_CALLER_DIR ?? process.cwd(), values.data);
  if (command === 'start') await start(dataDir, port, workers);
  else await stop(dataDir);
}

main().catch((e: unknown) => {
  console.error(`local-backend: ${e instanceof Error ? e.message : String(e)}`);
  process.exit(1);
});
