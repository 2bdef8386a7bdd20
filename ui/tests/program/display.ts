// An X display of its own for the real program: Xvfb on a free display number, a window manager
// (so minimise and maximise act as on a desktop), and WebKitWebDriver.
import { spawn, type ChildProcess } from 'node:child_process';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { freePort } from '../support/services';

export function startXvfb(): Promise<{ proc: ChildProcess; display: string }> {
  return new Promise((ok, fail) => {
    const proc = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '1920x1080x24', '-nolisten', 'tcp'], {
      stdio: ['ignore', 'ignore', 'pipe', 'pipe'],
    });
    let number = '';
    proc.stdio[3]?.on('data', (d: Buffer) => {
      number += d.toString();
      if (number.includes('\n')) ok({ proc, display: `:${number.trim()}` });
    });
    proc.once('error', fail);
    proc.once('exit', (code) => fail(new Error(`Xvfb ended (exit ${code})`)));
  });
}

async function driverAnswers(url: string, proc: ChildProcess): Promise<void> {
  // WebKitWebDriver answers /status once it listens; poll with a growing pause until then.
  for (let delay = 20; proc.exitCode === null; delay = Math.min(delay * 2, 200)) {
    if (await fetch(`${url}/status`).then((r) => r.ok, () => false)) return;
    await new Promise((r) => setTimeout(r, delay));
  }
  throw new Error(`WebKitWebDriver ended (exit ${proc.exitCode})`);
}

export interface Driver {
  url: string;
  stop(): void;
}

/**
 * A WebKitWebDriver on the display of `env`. One driver runs one session at a time, so a test that
 * drives several programs at once starts a driver for each.
 */
export async function startDriver(env: NodeJS.ProcessEnv): Promise<Driver> {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], { env, stdio: 'ignore' });
  const stop = () => void (driver.exitCode === null && driver.kill());
  const url = `http://127.0.0.1:${port}`;
  try {
    await driverAnswers(url, driver);
  } catch (e) {
    stop();
    throw e;
  }
  return { url, stop };
}

export interface Desktop {
  driverUrl: string;
  env: NodeJS.ProcessEnv;
  stop(): void;
}

/**
 * Starts the display, window manager and driver with a home and XDG folders under `home`, and
 * `settings` (such as GDK_GL) in the environment of all three.
 */
export async function startDesktop(home: string, settings: NodeJS.ProcessEnv = {}): Promise<Desktop> {
  const dirs = { HOME: home, XDG_RUNTIME_DIR: join(home, 'run'), XDG_CONFIG_HOME: join(home, 'config'), XDG_DATA_HOME: join(home, 'data') };
  for (const d of Object.values(dirs)) mkdirSync(d, { recursive: true, mode: 0o700 });
  const stops: Array<() => void> = [];
  const stop = () => stops.reverse().forEach((s) => s());
  const stopProc = (p: ChildProcess) => () => void (p.exitCode === null && p.kill());
  try {
    const x = await startXvfb();
    stops.push(stopProc(x.proc));
    const env = { ...process.env, ...settings, ...dirs, DISPLAY: x.display };
    stops.push(stopProc(spawn('openbox', [], { env, stdio: 'ignore' })));
    const driver = await startDriver(env);
    stops.push(driver.stop);
    return { driverUrl: driver.url, env, stop };
  } catch (e) {
    stop();
    throw e;
  }
}
