// Drop-down lists and tooltips are windows of their own that GTK draws through the display. On a
// bare X server with only its software GL and no compositor (Xvfb, Xvnc, Xorg's dummy driver) every
// GTK 3 program shows them as black rectangles; on a desktop with a compositor they draw, and so they
// do on the bare server when GTK's GL is off (GDK_GL=disable). This runs the program on such a
// desktop (weston with Xwayland) and on the bare server with GL off, and reads what the screen shows.
import { execFile } from 'node:child_process';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { afterEach, describe, expect, inject, it } from 'vitest';
import { scratchDir } from '../support/services';
import { startCompositedDesktop } from './compositedDesktop';
import { startDesktop, startDriver, type Driver } from './display';
import { signedInProgram } from './programUser';
import { changedShare, coloursIn, savePng, screenShot, type Rect, type Shot } from './screen';
import type { Session } from './webdriver';

const exec = promisify(execFile);

const sessions: Session[] = [];
const ends: Array<() => void> = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
  for (const end of ends.splice(0).reverse()) end();
});

async function x(display: string, cmd: string, args: string[]): Promise<string> {
  const { stdout } = await exec(cmd, args, { env: { ...process.env, DISPLAY: display } });
  return stdout;
}

/** The windows directly under the root, with their places on the screen. */
async function rootWindows(display: string): Promise<Map<string, Rect>> {
  const out = await x(display, 'xwininfo', ['-root', '-children']);
  const windows = new Map<string, Rect>();
  for (const m of out.matchAll(/^\s+(0x[0-9a-f]+) .*?\s(\d+)x(\d+)[+-]-?\d+[+-]-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$/gm)) {
    windows.set(m[1] ?? '', { x: Number(m[4]), y: Number(m[5]), width: Number(m[2]), height: Number(m[3]) });
  }
  return windows;
}

/** Where the program's main window is on the screen: its largest window. */
async function programOrigin(display: string, pids: ReadonlySet<string>): Promise<{ x: number; y: number }> {
  let best = { x: 0, y: 0, area: 0 };
  for (const pid of pids) {
    const ids = (await x(display, 'xdotool', ['search', '--onlyvisible', '--pid', pid]).catch(() => '')).split('\n').filter(Boolean);
    for (const id of ids) {
      // xwininfo translates through the window manager's frame; its absolute corner is on the screen.
      const info = await x(display, 'xwininfo', ['-id', id]);
      const left = /Absolute upper-left X:\s+(-?\d+)/.exec(info)?.[1];
      const top = /Absolute upper-left Y:\s+(-?\d+)/.exec(info)?.[1];
      const area = Number(/Width:\s+(\d+)/.exec(info)?.[1]) * Number(/Height:\s+(\d+)/.exec(info)?.[1]);
      if (left !== undefined && top !== undefined && area > best.area) best = { x: Number(left), y: Number(top), area };
    }
  }
  expect(best.area, 'the program has a window').toBeGreaterThan(640 * 480 - 1);
  return best;
}

const centreOf = (s: Session, css: string) =>
  s.script<[number, number]>(`const r = document.querySelector(${JSON.stringify(css)}).getBoundingClientRect();
    return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];`);

interface Drawn {
  /** Distinct colours in the new window's place on the screen. */
  colours: number;
  /** How much of that place the screen shows differently from before the window opened. */
  changed: number;
}

const looksDrawn = (d: Drawn) => d.colours >= 3 && d.changed > 0.15;

/** Where input goes and the screen is read (`outer`), and where the program's windows are (`display`). */
interface Screen {
  outer: string;
  display: string;
}

/** A point of the 1920x1080 test screens that no window covers. */
const SCREEN_CORNER = { x: 1910, y: 1070 };

/** Whether the X server shows the window now: the toolkit keeps some of its windows unmapped. */
const viewable = async (display: string, id: string): Promise<boolean> =>
  /Map State:\s+IsViewable/.test(await x(display, 'xwininfo', ['-id', id]).catch(() => ''));

/** The windows of a sensible size on the screen that were not there before and are shown now. */
async function newWindows(screen: Screen, windows: Map<string, Rect>): Promise<Rect[]> {
  const fresh = [...(await rootWindows(screen.display))].filter(([id, r]) => !windows.has(id) && r.width >= 20 && r.height >= 16);
  const shown = await Promise.all(fresh.map(([id]) => viewable(screen.display, id)));
  return fresh.filter((_, i) => shown[i]).map(([, r]) => r);
}

/**
 * Does `open` until a window that was not there before shows up: a key or a pointer arrival that
 * the program missed opens nothing, so it is done again, each time waiting longer for the window.
 * What the window shows is read once it is there, never by opening it again.
 */
async function openNewWindow(screen: Screen, windows: Map<string, Rect>, open: () => Promise<void>): Promise<void> {
  for (let wait = 3_000; ; wait *= 2) {
    await open();
    const appeared = await expect
      .poll(async () => (await newWindows(screen, windows)).length > 0, { timeout: wait })
      .toBe(true)
      .then(() => true, () => false);
    if (appeared) return;
  }
}

/**
 * Waits for the screen to show the new window: a good part of its place changed since `before` (a
 * list drawn over a white page leaves much of it white) and more than one flat colour in it. Every
 * new window is looked at on each reading: the toolkit may map a helper window of its own before
 * the pop-up itself. Answers the last reading when the window stays undrawn.
 */
async function newWindowDraws(screen: Screen, windows: Map<string, Rect>, before: Shot, artifact: string): Promise<Drawn> {
  let drawn: Drawn = { colours: 0, changed: 0 };
  await expect
    .poll(async () => {
      const shot = await screenShot(screen.outer);
      await savePng(shot, join(inject('artifactDir'), artifact));
      for (const place of await newWindows(screen, windows)) {
        const reading = { colours: coloursIn(shot, place).size, changed: changedShare(before, shot, place) };
        if (looksDrawn(reading) || reading.changed >= drawn.changed) drawn = reading;
        if (looksDrawn(drawn)) return true;
      }
      return false;
    }, { timeout: 60_000 })
    .toBe(true)
    .catch(() => undefined);
  return drawn;
}

/**
 * Opens a tooltip and then the search-engine drop-down, and answers what the screen showed of each.
 * The tooltip comes first: after a key press GTK shows no tooltip until the pointer leaves and comes
 * back. The list opens from the keyboard: a click opens it only if the toolkit's pointer grab still
 * succeeds when the page's answer arrives, which on a loaded machine it may never do.
 */
async function popUpsDrawn(screen: Screen, s: Session, pids: ReadonlySet<string>, name: string): Promise<{ list: Drawn; tip: Drawn }> {
  const origin = await programOrigin(screen.display, pids);
  const [cx, cy] = await centreOf(s, '.gear-btn');
  const [gx, gy] = [origin.x + cx, origin.y + cy];
  const pointer = (x: number, y: number) => ['mousemove', String(x), String(y)];
  // weston's X11 back end follows the pointer by the moves it sees, and its idea drifts from where
  // the X server has it; a pointer that comes in from outside weston's window arrives where the
  // server says. On the bare server that corner is outside the program's window, as it is there.
  const fromOutside = pointer(SCREEN_CORNER.x, SCREEN_CORNER.y);

  let windows = await rootWindows(screen.display);
  let before = await screenShot(screen.outer);
  // A tooltip opens after the pointer rests on a control that saw it arrive.
  await openNewWindow(screen, windows, async () => {
    await x(screen.outer, 'xdotool', fromOutside);
    for (const step of [12, 3, 0]) await x(screen.outer, 'xdotool', pointer(gx - step, gy - step));
  });
  const tip = await newWindowDraws(screen, windows, before, `popup-${name}-tooltip.png`);

  windows = await rootWindows(screen.display);
  before = await screenShot(screen.outer);
  await openNewWindow(screen, windows, async () => {
    await s.script(`document.querySelector('.engine-select').focus();`);
    await x(screen.outer, 'xdotool', ['key', 'space']);
  });
  const list = await newWindowDraws(screen, windows, before, `popup-${name}-select.png`);
  await x(screen.outer, 'xdotool', ['key', 'Escape']);
  return { list, tip };
}

describe('pop-ups', () => {
  // A ceiling for the sign-up and both pop-ups on a loaded machine; every step waits for its event.
  const CEILING = { timeout: 600_000 };

  it('on a desktop with a compositor the search-engine drop-down and a tooltip draw their contents', CEILING, async () => {
    const home = scratchDir('vorlane-composited-');
    ends.push(() => rmSync(home, { recursive: true, force: true }));
    const desktop = await startCompositedDesktop(home);
    ends.push(desktop.stop);
    // The program is an X client of Xwayland, as X programs are on a Wayland desktop.
    const driver: Driver = await startDriver({ ...process.env, DISPLAY: desktop.display, GDK_BACKEND: 'x11', WAYLAND_DISPLAY: '' });
    ends.push(driver.stop);
    const { s, pids } = await signedInProgram((started) => sessions.push(started), driver.url);
    const { list, tip } = await popUpsDrawn(desktop, s, pids, 'composited');
    expect(looksDrawn(list), `the open drop-down is drawn: ${JSON.stringify(list)}`).toBe(true);
    expect(looksDrawn(tip), `the tooltip is drawn: ${JSON.stringify(tip)}`).toBe(true);
  });

  it('on a bare X server, started with GDK_GL=disable, the drop-down and a tooltip draw their contents', CEILING, async () => {
    // A server of its own, as a person's: on the one the other program tests share, after
    // layout.program.ts every pop-up here stayed black (not understood yet).
    const home = scratchDir('vorlane-bare-x-');
    ends.push(() => rmSync(home, { recursive: true, force: true }));
    const desktop = await startDesktop(home, { GDK_GL: 'disable' });
    ends.push(desktop.stop);
    const display = desktop.env.DISPLAY ?? '';
    const { s, pids } = await signedInProgram((started) => sessions.push(started), desktop.driverUrl);
    const { list, tip } = await popUpsDrawn({ outer: display, display }, s, pids, 'gdk-gl-disabled');
    expect(looksDrawn(list), `the open drop-down is drawn: ${JSON.stringify(list)}`).toBe(true);
    expect(looksDrawn(tip), `the tooltip is drawn: ${JSON.stringify(tip)}`).toBe(true);
  });
});
