// The interface after its web process ended, against a normal start: the real program (built against
// a local backend) under Xvfb, signed in with two tabs. Each round starts the program afresh on the
// signed-in profile (the floor: process start until the signed-in main screen shows both tabs), then
// kills the interface's web process and measures until the same screen is back. Rounds run idle and
// then beside busy loops that load every core; prints the medians and their ratios.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdirSync, openSync, rmSync } from 'node:fs';
import { cpus } from 'node:os';
import { join } from 'node:path';
import { performance } from 'node:perf_hooks';
import { startDesktop, startDriver, type Desktop, type Driver } from '../../ui/tests/program/display';
import { startFixturePages } from '../../ui/tests/program/fixturePages';
import { buildProgram } from '../../ui/tests/program/globalSetup';
import { Session } from '../../ui/tests/program/webdriver';
import { HOLD_MARK_SCRIPT, webProcessHolding } from '../../ui/tests/program/webProcesses';
import { freePort, scratchDir, startBackend } from '../../ui/tests/support/services';

const TABS = 2;
/** The signed-in main screen with the user's tabs, on a page that is not the one that held the mark. */
const READY = `return !window.__held && !document.querySelector('.gate')
  && document.querySelectorAll('.tab-strip .tab').length === ${TABS} ? true : null`;
const READY_TIMEOUT_MS = 120_000;

const median = (xs: number[]) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)] ?? NaN;
const pause = (ms: number) => new Promise((r) => setTimeout(r, ms));

interface Program {
  proc: ChildProcess;
  pid: string;
  inspector: string;
}

/** Starts the program on the profile in `home`, with an inspector that driver sessions attach to. */
async function startProgram(binary: string, desktop: Desktop, home: string): Promise<Program> {
  const inspector = `127.0.0.1:${await freePort()}`;
  const dirs = { HOME: home, XDG_RUNTIME_DIR: join(home, 'run'), XDG_CONFIG_HOME: join(home, 'config'), XDG_DATA_HOME: join(home, 'data') };
  const proc = spawn(binary, ['--automation'], {
    env: { ...desktop.env, ...dirs, WEBKIT_INSPECTOR_SERVER: inspector },
    // What the program says goes to a log in the profile, for a round that fails.
    stdio: ['ignore', 'ignore', openSync(join(home, 'program.log'), 'a')],
  });
  return { proc, pid: String(proc.pid), inspector };
}

function stopProgram(p: Program): Promise<void> {
  if (p.proc.exitCode !== null) return Promise.resolve();
  return new Promise((done) => {
    p.proc.once('exit', () => done());
    p.proc.kill('SIGTERM');
  });
}

/**
 * Attaches a session of `driver` to the program as soon as its inspector answers, and waits there
 * until the page is ready; answers when the page saw it ready (on this process's clock).
 */
async function attachWhenReady(driver: Driver, p: Program, end: number): Promise<{ session: Session; readyAt: number }> {
  for (;;) {
    if (performance.now() > end || p.proc.exitCode !== null) {
      throw new Error(`the interface did not come back (program exit ${p.proc.exitCode})`);
    }
    let s: Session | null = null;
    try {
      const target = { 'webkitgtk:browserOptions': { targetAddress: p.inspector } };
      s = await Session.start(driver.url, target);
      const seen = await s.until<number | null>(`return (function () { ${READY} })() && performance.timeOrigin + performance.now();`, [], 25_000);
      if (seen) return { session: s, readyAt: seen - performance.timeOrigin };
    } catch {
      // Not listening yet, or the page went while the session was made.
    }
    await s?.end();
    await pause(25);
  }
}

/** Where the time went: from `t0` until the new page started, and the whole wait. */
interface Timing {
  total: number;
  beforePage: number;
}

async function pageStartSince(s: Session, t0: number): Promise<number> {
  const origin = await s.script<number>('return performance.timeOrigin;');
  return origin - (performance.timeOrigin + t0);
}

async function timeStart(binary: string, desktop: Desktop, home: string): Promise<{ program: Program; session: Session; driver: Driver; timing: Timing }> {
  const driver = await startDriver(desktop.env);
  const t0 = performance.now();
  const program = await startProgram(binary, desktop, home);
  const { session, readyAt } = await attachWhenReady(driver, program, t0 + READY_TIMEOUT_MS);
  return { program, session, driver, timing: { total: readyAt - t0, beforePage: await pageStartSince(session, t0) } };
}

async function timeCrash(program: Program, held: Session, desktop: Desktop): Promise<{ session: Session; driver: Driver; timing: Timing }> {
  await held.script(HOLD_MARK_SCRIPT);
  let pid: string | null = null;
  for (let end = performance.now() + 20_000; !(pid = webProcessHolding(new Set([program.pid]))); await pause(25)) {
    if (performance.now() > end) throw new Error("no web process holds the interface's mark");
  }
  // The session on the crashed page ends with it; a second driver attaches to the new page.
  const driver = await startDriver(desktop.env);
  const t0 = performance.now();
  process.kill(Number(pid), 'SIGKILL');
  // A session made while the program still lists the page that went never answers: attach once the
  // old session has seen its page go.
  while (await held.script('return 1').then(() => true, () => false)) await pause(25);
  const { session, readyAt } = await attachWhenReady(driver, program, t0 + READY_TIMEOUT_MS);
  return { session, driver, timing: { total: readyAt - t0, beforePage: await pageStartSince(session, t0) } };
}

/** Signs a new user up in the program just started, and opens a second tab. */
async function signUp(s: Session): Promise<void> {
  const tag = Math.random().toString(16).slice(2, 10);
  const clickButton = async (label: string) => {
    const found = await s.until<boolean | null>(
      `const b = [...document.querySelectorAll('button')].find((e) => e.textContent.trim() === ${JSON.stringify(label)}); if (b) b.click(); return b ? true : null;`,
    );
    if (!found) throw new Error(`no "${label}" button`);
  };
  await clickButton('Create one');
  await s.until("return document.querySelectorAll('.gate input').length === 4 || null");
  const inputs = await s.findAll('.gate input');
  const values = [`b${tag}@example.test`, `pw-${tag}-ok`, `acct${tag}`, `Bench ${tag}`];
  for (const [i, input] of inputs.entries()) await input.type(values[i] ?? '');
  await clickButton('Create account');
  if (!(await s.until("return document.querySelector('.tab-strip .tab') ? true : null", [], READY_TIMEOUT_MS))) {
    throw new Error('the sign-up did not reach the main screen');
  }
  const before = await s.script<number>('return performance.now();');
  await (await s.find('.tab-new')).click();
  await s.until(`return document.querySelectorAll('.tab-strip .tab').length === ${TABS} || null`);
  // The strip saves its list and active tab a moment later; the next start restores them.
  const saved = await s.until<boolean | null>(
    `return performance.getEntriesByType('resource').filter((e) => e.name.endsWith('/rpc/set_my_setting') && e.startTime > ${before}).length >= 2 || null`,
  );
  if (!saved) throw new Error('the tab list was not saved');
}

/** Busy loops on every core, each ended by its own process id. */
function loadCores(count: number): () => void {
  const loops = Array.from({ length: count }, () => spawn('sh', ['-c', 'while :; do :; done'], { stdio: 'ignore' }));
  return () => loops.forEach((l) => l.pid !== undefined && l.exitCode === null && process.kill(l.pid));
}

async function rounds(binary: string, desktop: Desktop, home: string, count: number): Promise<{ start: Timing[]; crash: Timing[] }> {
  const start: Timing[] = [];
  const crash: Timing[] = [];
  for (let i = 0; i < count; i++) {
    const started = await timeStart(binary, desktop, home);
    start.push(started.timing);
    const crashed = await timeCrash(started.program, started.session, desktop);
    crash.push(crashed.timing);
    await started.session.end();
    await crashed.session.end();
    started.driver.stop();
    crashed.driver.stop();
    await stopProgram(started.program);
  }
  return { start, crash };
}

function report(label: string, r: { start: Timing[]; crash: Timing[] }): void {
  const f = median(r.start.map((t) => t.total));
  const c = median(r.crash.map((t) => t.total));
  const fPage = median(r.start.map((t) => t.beforePage));
  const cPage = median(r.crash.map((t) => t.beforePage));
  console.log(`${label}, median of ${r.start.length} rounds:`);
  console.log(`  normal start until signed in with ${TABS} tabs: ${f.toFixed(0).padStart(6)} ms (its page began after ${fPage.toFixed(0)} ms)`);
  console.log(`  after the interface's web process was killed: ${c.toFixed(0).padStart(6)} ms (its page began after ${cPage.toFixed(0)} ms)`);
  console.log(`  ratio after a kill / normal start: ${(c / f).toFixed(2)}`);
}

export async function main(argv: string[]): Promise<void> {
  const count = Math.max(1, Number(argv[0] ?? 5));
  const busy = Math.max(1, Number(argv[1] ?? cpus().length * 2));
  const work = scratchDir('vorlane-interface-restart-');
  const stops: Array<() => unknown> = [() => process.env.KEEP_BENCH_DIR || rmSync(work, { recursive: true, force: true })];
  console.error(`working in ${work}`);
  try {
    const backend = await startBackend(join(work, 'backend'), await freePort());
    stops.push(backend.stop);
    const pages = await startFixturePages();
    stops.push(pages.close);
    const binary = await buildProgram(backend, pages.landingPage);
    const desktop = await startDesktop(join(work, 'desktop'));
    stops.push(desktop.stop);
    const home = join(work, 'profile');
    for (const d of ['run', 'config', 'data']) mkdirSync(join(home, d), { recursive: true, mode: 0o700 });

    // The sign-up, and one unmeasured round that warms the caches and saves the tab list.
    const first = await startProgram(binary, desktop, home);
    const driver = await startDriver(desktop.env);
    const s = await (async () => {
      for (let end = performance.now() + READY_TIMEOUT_MS; ; await pause(25)) {
        try {
          return await Session.start(driver.url, { 'webkitgtk:browserOptions': { targetAddress: first.inspector } });
        } catch (e) {
          if (performance.now() > end) throw e;
        }
      }
    })();
    await signUp(s);
    await s.end();
    driver.stop();
    await stopProgram(first);
    await rounds(binary, desktop, home, 1);

    const idle = await rounds(binary, desktop, home, count);
    const unload = loadCores(busy);
    let loaded: { start: Timing[]; crash: Timing[] };
    try {
      loaded = await rounds(binary, desktop, home, count);
    } finally {
      unload();
    }
    report('idle', idle);
    report(`beside ${busy} busy loops`, loaded);
  } finally {
    for (const stop of stops.reverse()) await stop();
  }
}
