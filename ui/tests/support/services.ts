// Services the browser and program tests start for themselves: a local backend, a build of the
// interface pointed at it, free ports and scratch folders.
import { execFile, spawn } from 'node:child_process';
import { chmodSync, mkdtempSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';

export const run = promisify(execFile);
export const uiDir = resolve(import.meta.dirname, '../..');
export const repoDir = resolve(uiDir, '..');
const backendBin = join(repoDir, 'backend/local/bin/local-backend');

export function freePort(): Promise<number> {
  return new Promise((ok, fail) => {
    const s = createServer();
    s.once('error', fail);
    s.listen(0, '127.0.0.1', () => {
      const addr = s.address();
      s.close(() => (typeof addr === 'object' && addr ? ok(addr.port) : fail(new Error('no port'))));
    });
  });
}

/** A scratch folder others may enter (the backend's database server runs as another user). */
export function scratchDir(prefix: string): string {
  const dir = mkdtempSync(join(tmpdir(), prefix));
  chmodSync(dir, 0o755);
  return dir;
}

export interface Backend {
  url: string;
  key: string;
  dataDir: string;
  stop(): Promise<void>;
}

export function startBackend(dataDir: string, port: number): Promise<Backend> {
  return new Promise((ok, fail) => {
    // Two workers: the interface meets a cluster, as it does in use, without one process per core per suite.
    const child = spawn(backendBin, ['start', '--data', dataDir, '--port', String(port), '--workers', '2'], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let out = '';
    let err = '';
    child.stdout.on('data', (d: Buffer) => (out += d.toString()));
    child.stderr.on('data', (d: Buffer) => (err += d.toString()));
    child.on('close', (code) => {
      const url = /VORLANE_BACKEND_URL=(\S+)/.exec(out)?.[1];
      const key = /VORLANE_BACKEND_KEY=(\S+)/.exec(out)?.[1];
      if (code === 0 && url && key) {
        ok({ url, key, dataDir, stop: () => run(backendBin, ['stop', '--data', dataDir]).then(() => undefined, () => undefined) });
      } else {
        // A half-started backend (database up, server not) is stopped too.
        void run(backendBin, ['stop', '--data', dataDir]).catch(() => undefined);
        fail(new Error(`local backend did not start (exit ${code}):\n${out}\n${err}`));
      }
    });
  });
}

export const TEST_LANDING_PAGE = 'https://landing.example/';

/** Builds the interface against `backend` into `outDir`, with `landingPage` as its default landing page. */
export async function buildUi(
  backend: Pick<Backend, 'url' | 'key'>,
  outDir: string,
  landingPage: string = TEST_LANDING_PAGE,
): Promise<void> {
  await run('npx', ['vite', 'build', '--outDir', outDir, '--emptyOutDir', '--logLevel', 'warn'], {
    cwd: uiDir,
    env: {
      ...process.env,
      VITE_BACKEND_URL: backend.url,
      VITE_BACKEND_KEY: backend.key,
      VITE_DEFAULT_LANDING_PAGE: landingPage,
    },
  });
}
