// The real program against a local backend: builds the interface for that backend and the program
// with it embedded, from the objects of build/ (target vorlane_test_program: only the settings, the
// embedded interface and the link are made again), and starts a display with WebKitWebDriver. The
// first tab's page and the interface's default landing page are one build setting, pointed at a
// local fixture page, so no tab ever asks for an address off this machine.
import { appendFileSync, chmodSync, existsSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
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

const buildDir = join(repoDir, 'build');
/** Where vorlane_test_program takes its settings and interface from (manifest/CMakeLists.txt). */
const settingsDir = join(buildDir, 'test-program');

/** Builds the program against `backend` with `landingPage` as its first page; answers the executable's path. */
export async function buildProgram(backend: Backend, landingPage: string): Promise<string> {
  if (!existsSync(join(buildDir, 'build.ninja'))) {
    await run('bash', [join(repoDir, 'scripts/build.sh'), 'program'], { maxBuffer: 64 << 20 });
  }
  mkdirSync(settingsDir, { recursive: true });
  await buildUi(backend, join(settingsDir, 'ui-dist'), landingPage);
  writeFileSync(join(settingsDir, 'settings.json'), JSON.stringify({ backendUrl: backend.url, initialTabUrl: landingPage }));
  await run('cmake', ['--build', buildDir, '--target', 'vorlane_test_program'], { maxBuffer: 64 << 20 });
  tellProgramBuilt();
  return join(buildDir, 'src/lib/vorlane_test_program');
}

/**
 * The test command builds the rest of build/ while these tests run, once their program is made:
 * two builds at once in one tree would corrupt ninja's records. It waits on the pipe named by
 * VORLANE_PROGRAM_BUILT_PIPE, which it holds open, so this write never blocks.
 */
function tellProgramBuilt(): void {
  const pipe = process.env.VORLANE_PROGRAM_BUILT_PIPE;
  if (pipe) appendFileSync(pipe, 'built\n');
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
    const programBinary = await buildProgram(backend, pages.landingPage);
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
