// The real program against a local backend: builds the interface for that backend, builds the
// program with it embedded (in build-ui-program/), and starts a display with WebKitWebDriver. The
// first tab's page and the interface's default landing page are one build setting, pointed at a
// local fixture page, so no tab ever asks for an address off this machine.
import { chmodSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import type { TestProject } from 'vitest/node';
import { buildUi, freePort, repoDir, run, scratchDir, startBackend, type Backend } from '../support/services';
import { startDesktop, type Desktop } from './display';
import { startFixturePages, type FixturePages } from './fixturePages';

declare module 'vitest' {
  export interface ProvidedContext {
    driverUrl: string;
    /** What the driver starts: the program with a fresh home and XDG folders for each launch. */
    programPath: string;
    /** The program's executable itself. */
    programBinary: string;
    artifactDir: string;
    /** The X display the program runs on. */
    display: string;
    /** The fixture page server for the tabs (see fixturePages.ts). */
    fixtureOrigin: string;
    /** The first tab's page and the default landing page the program was built with. */
    landingPage: string;
    /** The local backend the program was built against. */
    backendUrl: string;
    backendKey: string;
  }
}

const buildDir = join(repoDir, 'build-ui-program');

/** Builds the program with `uiDist` embedded, against `backend`; answers the executable's path. */
export async function buildProgram(backend: Backend, uiDist: string, landingPage: string): Promise<string> {
  await run(
    'cmake',
    [
      '-S', repoDir, '-B', buildDir, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=RelWithDebInfo', '-DVORLANE_BENCH=OFF',
      `-DVORLANE_UI_DIST=${uiDist}`, `-DVORLANE_BACKEND_URL=${backend.url}`, `-DVORLANE_BACKEND_KEY=${backend.key}`,
      `-DVORLANE_INITIAL_TAB_URL=${landingPage}`,
    ],
    { maxBuffer: 16 << 20 },
  );
  await run('cmake', ['--build', buildDir, '--target', 'vorlane', '-j', '4'], { maxBuffer: 64 << 20 });
  return join(buildDir, 'src/lib/vorlane');
}

/** A launcher that gives every program start a clean profile (no stored session from an earlier test). */
function writeLauncher(dir: string, binary: string): string {
  const path = join(dir, 'vorlane-fresh');
  writeFileSync(
    path,
    `#!/bin/sh
set -e
home=$(mktemp -d "${dir}/home-XXXXXX")
mkdir -p "$home/run" "$home/config" "$home/data"
chmod 700 "$home/run"
HOME="$home" XDG_RUNTIME_DIR="$home/run" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" exec "${binary}" "$@"
`,
  );
  chmodSync(path, 0o755);
  return path;
}

export default async function setup(project: TestProject) {
  const work = scratchDir('vorlane-ui-program-');
  let backend: Backend | null = null;
  let desktop: Desktop | null = null;
  let pages: FixturePages | null = null;
  const teardown = async () => {
    desktop?.stop();
    await pages?.close();
    await backend?.stop();
    rmSync(work, { recursive: true, force: true });
  };
  try {
    backend = await startBackend(join(work, 'backend'), await freePort());
    pages = await startFixturePages();
    const uiDist = join(work, 'ui-dist');
    await buildUi(backend, uiDist, pages.landingPage);
    const programBinary = await buildProgram(backend, uiDist, pages.landingPage);
    const programPath = writeLauncher(work, programBinary);
    desktop = await startDesktop(join(work, 'home'));
    const artifactDir = join(repoDir, 'test-artifacts', 'ui-program');
    mkdirSync(artifactDir, { recursive: true });
    project.provide('driverUrl', desktop.driverUrl);
    project.provide('programPath', programPath);
    project.provide('programBinary', programBinary);
    project.provide('artifactDir', artifactDir);
    project.provide('display', desktop.env.DISPLAY ?? '');
    project.provide('fixtureOrigin', pages.origin);
    project.provide('landingPage', pages.landingPage);
    project.provide('backendUrl', backend.url);
    project.provide('backendKey', backend.key);
  } catch (e) {
    await teardown();
    throw e;
  }
  return teardown;
}
