// Starts a local backend, builds the interface against it and serves the build on 127.0.0.1 for
// the browser tests; everything is stopped again at the end.
import { execFile, spawn } from 'node:child_process';
import { chmodSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { promisify } from 'node:util';
import type { TestProject } from 'vitest/node';
import { serveStatic, type StaticServer } from './staticServer';

const run = promisify(execFile);
const uiDir = resolve(import.meta.dirname, '../..');
const backendBin = resolve(uiDir, '../backend/local/bin/local-backend');

declare module 'vitest' {
  export interface ProvidedContext {
    appUrl: string;
    backendUrl: string;
    backendKey: string;
    /** The local backend's data folder (its database socket is under run/), for operator-only setup. */
    backendDataDir: string;
  }
}

function freePort(): Promise<number> {
  return new Promise((ok, fail) => {
    import('node:net').then(({ createServer }) => {
      const s = createServer();
      s.once('error', fail);
      s.listen(0, '127.0.0.1', () => {
        const addr = s.address();
        s.close(() => (typeof addr === 'object' && addr ? ok(addr.port) : fail(new Error('no port'))));
      });
    });
  });
}

function startBackend(dataDir: string, port: number): Promise<{ url: string; key: string }> {
  return new Promise((ok, fail) => {
    const child = spawn(backendBin, ['start', '--data', dataDir, '--port', String(port)], {
      stdio: ['ignore', 'pipe', 'pipe'],
    });
    let out = '';
    let err = '';
    child.stdout.on('data', (d: Buffer) => (out += d.toString()));
    child.stderr.on('data', (d: Buffer) => (err += d.toString()));
    child.on('close', (code) => {
      const url = /VORLANE_BACKEND_URL=(\S+)/.exec(out)?.[1];
      const key = /VORLANE_BACKEND_KEY=(\S+)/.exec(out)?.[1];
      if (code === 0 && url && key) ok({ url, key });
      else fail(new Error(`local backend did not start (exit ${code}):\n${out}\n${err}`));
    });
  });
}

export default async function setup(project: TestProject) {
  const work = mkdtempSync(join(tmpdir(), 'vorlane-ui-e2e-'));
  chmodSync(work, 0o755); // the backend's database server runs as another user
  const dataDir = join(work, 'backend');
  const outDir = join(work, 'dist');
  let server: StaticServer | null = null;
  let backendStarted = false;

  const teardown = async () => {
    await server?.close();
    if (backendStarted) await run(backendBin, ['stop', '--data', dataDir]).catch(() => undefined);
    rmSync(work, { recursive: true, force: true });
  };

  try {
    const backend = await startBackend(dataDir, await freePort());
    backendStarted = true;
    await run('npx', ['vite', 'build', '--outDir', outDir, '--emptyOutDir', '--logLevel', 'warn'], {
      cwd: uiDir,
      env: {
        ...process.env,
        VITE_BACKEND_URL: backend.url,
        VITE_BACKEND_KEY: backend.key,
        VITE_DEFAULT_LANDING_PAGE: 'https://landing.example/',
      },
    });
    server = await serveStatic(outDir, backend.url);
    project.provide('appUrl', server.url);
    project.provide('backendUrl', backend.url);
    project.provide('backendKey', backend.key);
    project.provide('backendDataDir', dataDir);
  } catch (e) {
    await teardown();
    throw e;
  }
  return teardown;
}
