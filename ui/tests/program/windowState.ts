// The program's top-level window as the window manager sees it on the test display: which X window
// belongs to a process (xprop), its ICCCM WM_STATE (Normal, or Iconic when minimised), and an
// activation request (wmctrl), which is what a task bar sends when its button is clicked.
import { execFile, spawn } from 'node:child_process';
import { promisify } from 'node:util';

const exec = promisify(execFile);

export type WmState = 'Normal' | 'Iconic' | 'Withdrawn';

async function xprop(display: string, args: string[]): Promise<string> {
  const { stdout } = await exec('xprop', ['-display', display, ...args]);
  return stdout;
}

/** The managed window (from the window manager's client list) whose _NET_WM_PID is one of `pids`. */
export async function windowOf(display: string, pids: ReadonlySet<string>): Promise<string> {
  const list = await xprop(display, ['-root', '_NET_CLIENT_LIST']);
  for (const id of list.match(/0x[0-9a-f]+/gi) ?? []) {
    const pid = /= (\d+)/.exec(await xprop(display, ['-id', id, '_NET_WM_PID']))?.[1];
    if (pid && pids.has(pid)) return id;
  }
  throw new Error(`no managed window of processes ${[...pids].join(', ')}`);
}

/**
 * Resolves when the window's WM_STATE is `state`. xprop -spy prints the property at once and again at
 * every change, so this follows the window manager's own notifications.
 */
export function wmStateBecomes(display: string, window: string, state: WmState, timeoutMs = 20_000): Promise<void> {
  return new Promise((ok, fail) => {
    const spy = spawn('xprop', ['-display', display, '-spy', '-id', window, 'WM_STATE'], { stdio: ['ignore', 'pipe', 'ignore'] });
    let seen = '';
    let done = false;
    const timer = setTimeout(() => finish(new Error(`window ${window} did not become ${state} (last: ${seen || 'none'})`)), timeoutMs);
    function finish(error?: Error) {
      if (done) return;
      done = true;
      clearTimeout(timer);
      spy.kill();
      if (error) fail(error);
      else ok();
    }
    let partial = '';
    spy.stdout.on('data', (d: Buffer) => {
      const lines = (partial + d.toString()).split('\n');
      partial = lines.pop() ?? '';
      for (const line of lines) seen = /window state: (\w+)/.exec(line)?.[1] ?? seen;
      if (seen === state) finish();
    });
    spy.once('exit', (code) => finish(new Error(`xprop -spy ended (exit ${code}) before ${state}; last: ${seen || 'none'}`)));
  });
}

/** Asks the window manager to activate the window (it restores a minimised one). */
export async function activate(display: string, window: string): Promise<void> {
  await exec('wmctrl', ['-i', '-a', window], { env: { ...process.env, DISPLAY: display } });
}
