// local-backend start|stop --data DIR [--port N]
import { spawn } from 'node:child_process';
import { closeSync, mkdirSync, openSync, readFileSync, rmSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import pg from 'pg';
import { clusterRunning, initCluster, startCluster, stopCluster } from './cluster.ts';
import { DATA, DEFAULT_PORT, HOST, PG_SUPERUSER } from './constants.ts';
import { connectionConfig } from './db.ts';
import { migrate, sqlFiles } from './migrate.ts';
import { processAlive } from './process.ts';
import { loadOrCreateSecrets } from './secrets.ts';

const here = dirname(fileURLToPath(import.meta.url));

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


async function healthy(port: number): Promise<boolean> {
  try {
    return (await fetch(`http://${HOST}:${port}/health`)).ok;
  } catch {
    return false;
  }
}

const pause = (ms: number): Promise<void> => new Promise((r) => setTimeout(r, ms));

/** Polls until `ready` holds, the child died, or the time is up. */
async function waitFor(ready: () => Promise<boolean>, failed: () => boolean, ms: number): Promise<boolean> {
  const end = Date.now() + ms;
  for (let delay = 20; Date.now() < end; delay = Math.min(delay * 2, 250)) {
    if (await ready()) return true;
    if (failed()) return false;
    await pause(delay);
  }
  return false;
}

async function applySql(dataDir: string): Promise<void> {
  const db = new pg.Client(connectionConfig(dataDir, PG_SUPERUSER));
  await db.connect();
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

async function start(dataDir: string, port: number): Promise<void> {
  mkdirSync(dataDir, { recursive: true });
  const secrets = loadOrCreateSecrets(dataDir);
  const running = readState(dataDir);
  if (!(running && processAlive(running.pid) && (await healthy(running.port)))) {
    if (initCluster(dataDir)) console.error(`created a PostgreSQL cluster in ${join(dataDir, DATA.cluster)}`);
    const startedHere = !clusterRunning(dataDir);
    startCluster(dataDir);
    // A failed start leaves nothing running that this call started.
    const giveUp = (e: Error): never => {
      if (startedHere) stopCluster(dataDir);
      throw e;
    };
    await applySql(dataDir).catch(giveUp);
    rmSync(join(dataDir, DATA.serverState), { force: true });
    const log = openSync(join(dataDir, DATA.serverLog), 'a');
    const child = spawn(process.execPath, ['--import', 'tsx', join(here, 'main.ts'), '--data', dataDir, '--port', String(port)], {
      cwd: resolve(here, '..'), detached: true, stdio: ['ignore', log, log],
    });
    closeSync(log);
    let exited = false;
    child.on('exit', () => (exited = true));
    child.unref();
    const ok = await waitFor(async () => {
      const s = readState(dataDir);
      return s !== null && (await healthy(s.port));
    }, () => exited, 30_000);
    if (!ok) {
      if (!exited) child.kill('SIGTERM');
      giveUp(new Error(`the server did not start; ${join(dataDir, DATA.serverLog)} says:\n${tail(join(dataDir, DATA.serverLog))}`));
    }
  }
  const state = readState(dataDir)!;
  process.stdout.write(`VORLANE_BACKEND_URL=http://${HOST}:${state.port}\nVORLANE_BACKEND_KEY=${secrets.publishableKey}\n`);
}

async function stop(dataDir: string): Promise<void> {
  const state = readState(dataDir);
  if (state && processAlive(state.pid)) {
    process.kill(state.pid, 'SIGTERM');
    if (!(await waitFor(async () => !processAlive(state.pid), () => false, 10_000))) process.kill(state.pid, 'SIGKILL');
  }
  rmSync(join(dataDir, DATA.serverState), { force: true });
  if (clusterRunning(dataDir)) stopCluster(dataDir);
}

async function main(): Promise<void> {
  const { values, positionals } = parseArgs({
    allowPositionals: true, options: { data: { type: 'string' }, port: { type: 'string' } },
  });
  const command = positionals[0];
  const usage = 'usage: local-backend start --data DIR [--port N] | stop --data DIR';
  if (!values.data || (command !== 'start' && command !== 'stop')) throw new Error(usage);
  const port = values.port === undefined ? DEFAULT_PORT : Number(values.port);
  if (!Number.isInteger(port) || port < 0 || port > 65535) throw new Error(`invalid port ${values.port}\n${usage}`);
  const dataDir = resolve(values.data);
  if (command === 'start') await start(dataDir, port);
  else await stop(dataDir);
}

main().catch((e: unknown) => {
  console.error(`local-backend: ${e instanceof Error ? e.message : String(e)}`);
  process.exit(1);
});
