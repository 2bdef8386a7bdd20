// A desktop with a compositor, as on a person's machine: weston (its X11 back end, drawing into a
// window on an Xvfb display) with Xwayland, on which the program runs as an X client. Pointer and
// keys go in through the outer display, the screen is read back from it.
import { spawn, type ChildProcess } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { startXvfb } from './display';

export interface CompositedDesktop {
  /** The Xvfb display weston draws on: where input is sent and the screen is read. */
  outer: string;
  /** Xwayland's display, on which the program's windows are. */
  display: string;
  stop(): void;
}

function xwaylandDisplay(weston: ChildProcess): Promise<string> {
  return new Promise((ok, fail) => {
    let log = '';
    const onData = (d: Buffer) => {
      log += d.toString();
      const display = /xserver listening on display (:\d+)/.exec(log)?.[1];
      if (display) {
        weston.stderr?.off('data', onData);
        ok(display);
      }
    };
    weston.stderr?.on('data', onData);
    weston.once('exit', (code) => fail(new Error(`weston ended (exit ${code}):\n${log}`)));
  });
}

export async function startCompositedDesktop(home: string): Promise<CompositedDesktop> {
  const stops: Array<() => void> = [];
  const stop = () => stops.reverse().forEach((s) => s());
  const stopProc = (p: ChildProcess) => () => void (p.exitCode === null && p.kill());
  try {
    const outer = await startXvfb();
    stops.push(stopProc(outer.proc));
    const runtime = join(home, 'weston-run');
    mkdirSync(runtime, { recursive: true, mode: 0o700 });
    const weston = spawn(
      'weston',
      [
        '--backend=x11-backend.so',
        '--use-pixman',
        '--width=1400',
        '--height=1000',
        `--socket=vorlane-${randomBytes(4).toString('hex')}`,
        '--xwayland',
        '--shell=desktop-shell.so',
        '--idle-time=0',
      ],
      { env: { ...process.env, DISPLAY: outer.display, XDG_RUNTIME_DIR: runtime, WAYLAND_DISPLAY: '' }, stdio: ['ignore', 'ignore', 'pipe'] },
    );
    stops.push(stopProc(weston));
    const display = await xwaylandDisplay(weston);
    return { outer: outer.display, display, stop };
  } catch (e) {
    stop();
    throw e;
  }
}
