// Starts a local backend, builds the interface against it and serves the build on 127.0.0.1 for
// the browser tests; everything is stopped again at the end.
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import type { TestProject } from 'vitest/node';
import { buildUi, freePort, scratchDir, startBackend, type Backend } from '../support/services';
import { serveStatic, type StaticServer } from './staticServer';

declare module 'vitest' {
  export interface ProvidedContext {
    appUrl: string;
    backendUrl: string;
    backendKey: string;
    /** The local backend's data folder (its database socket is under run/), for operator-only setup. */
    backendDataDir: string;
  }
}

export default async function setup(project: TestProject) {
  const work = scratchDir('vorlane-ui-e2e-');
  let backend: Backend | null = null;
  let server: StaticServer | null = null;

  const teardown = async () => {
    await server?.close();
    await backend?.stop();
    rmSync(work, { recursive: true, force: true });
  };

  try {
    backend = await startBackend(join(work, 'backend'), await freePort());
    const outDir = join(work, 'dist');
    await buildUi(backend, outDir);
    server = await serveStatic(outDir, backend.url);
    project.provide('appUrl', server.url);
    project.provide('backendUrl', backend.url);
    project.provide('backendKey', backend.key);
    project.provide('backendDataDir', backend.dataDir);
  } catch (e) {
    await teardown();
    throw e;
  }
  return teardown;
}
