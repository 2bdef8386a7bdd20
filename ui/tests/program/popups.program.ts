// Drop-down lists and tooltips are windows of their own that GTK draws through the display. On a
// bare X server with only its software GL and no compositor (Xvfb, Xvnc, Xorg's dummy driver) every
// GTK 3 program shows them as black rectangles; on a desktop with a compositor they draw. This runs
// the program on such a desktop (weston with Xwayland) and reads what the screen shows.
import { execFile } from 'node:child_process';
import { rmSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { afterEach, describe, expect, inject, it } from 'vitest';
import { scratchDir } from '../support/services';
import { startCompositedDesktop, type CompositedDesktop } from './compositedDesktop';
import { startDriver, type Driver } from './display';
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

/** The windows of a sensible size on the screen that were not there before. */
const newWindows = async (desktop: CompositedDesktop, windows: Map<string, Rect>): Promise<Rect[]> =>
  [...(await rootWindows(desktop.display))].filter(([id, r]) => !windows.has(id) && r.width >= 20 && r.height >= 16).map(([, r]) => r);

/**
 * Waits for a window that was not there before to show up, then for the screen to show it: a good
 * part of its place changed since `before` (a list drawn over a white page leaves much of it white)
 * and more than one flat colour in it. Answers the best reading.
 */
async function newWindowDraws(desktop: CompositedDesktop, windows: Map<string, Rect>, before: Shot, artifact: string): Promise<Drawn> {
  await expect.poll(async () => (await newWindows(desktop, windows)).length > 0, { timeout: 20_000 }).toBe(true);
  // Every new window is looked at on each reading: the toolkit may map a helper window of its own
  // before the pop-up itself.
  let drawn: Drawn = { colours: 0, changed: 0 };
  const deadline = Date.now() + 10_000;
  while (Date.now() < deadline && !looksDrawn(drawn)) {
    const places = await newWindows(desktop, windows);
    const shot = await screenShot(desktop.outer);
    for (const place of places) {
      const reading = { colours: coloursIn(shot, place).size, changed: changedShare(before, shot, place) };
      if (!looksDrawn(drawn) && (looksDrawn(reading) || reading.changed >= drawn.changed)) drawn = reading;
    }
    await savePng(shot, join(inject('artifactDir'), artifact));
  }
  return drawn;
}

// On demand (VORLANE_TEST_POPUPS=1): under xdotool on weston the drop-down or the tooltip
// sometimes never opens (about one run in six), and a test that fails by chance would block every
// change. It shows what the desktop needs, not a behaviour of the program.
describe.skipIf(process.env.VORLANE_TEST_POPUPS !== '1')('pop-ups on a desktop with a compositor', () => {
  it('the search-engine drop-down and a tooltip draw their contents', async () => {
    const home = scratchDir('vorlane-composited-');
    ends.push(() => rmSync(home, { recursive: true, force: true }));
    const desktop = await startCompositedDesktop(home);
    ends.push(desktop.stop);
    // The program is an X client of Xwayland, as X programs are on a Wayland desktop.
    const driver: Driver = await startDriver({ ...process.env, DISPLAY: desktop.display, GDK_BACKEND: 'x11', WAYLAND_DISPLAY: '' });
    ends.push(driver.stop);
    const { s, pids } = await signedInProgram((started) => sessions.push(started), driver.url);
    const origin = await programOrigin(desktop.display, pids);
    const at = async (css: string) => {
      const [cx, cy] = await centreOf(s, css);
      return [String(origin.x + cx), String(origin.y + cy)];
    };

    let windows = await rootWindows(desktop.display);
    let before = await screenShot(desktop.outer);
    await x(desktop.outer, 'xdotool', ['mousemove', ...(await at('.engine-select')), 'click', '1']);
    const list = await newWindowDraws(desktop, windows, before, 'popup-select.png');
    expect(looksDrawn(list), `the open drop-down is drawn: ${JSON.stringify(list)}`).toBe(true);
    await x(desktop.outer, 'xdotool', ['key', 'Escape']);
    await expect.poll(async () => (await rootWindows(desktop.display)).size, { timeout: 20_000 }).toBe(windows.size);

    windows = await rootWindows(desktop.display);
    before = await screenShot(desktop.outer);
    const [gx, gy] = await at('.gear-btn');
    // A tooltip opens after the pointer rests on a control that saw it arrive; a motion the window
    // missed opens none, so the pointer arrives again until a new window shows up.
    for (let attempt = 0; attempt < 4; attempt++) {
      await x(desktop.outer, 'xdotool', ['mousemove', String(Number(gx) - 12), String(Number(gy) - 12)]);
      await x(desktop.outer, 'xdotool', ['mousemove', String(Number(gx) - 3), String(Number(gy) - 3)]);
      await x(desktop.outer, 'xdotool', ['mousemove', gx ?? '0', gy ?? '0']);
      const appeared = await expect
        .poll(async () => (await newWindows(desktop, windows)).length > 0, { timeout: 5_000 })
        .toBe(true)
        .then(() => true, () => false);
      if (appeared) break;
    }
    const tip = await newWindowDraws(desktop, windows, before, 'popup-tooltip.png');
    expect(looksDrawn(tip), `the tooltip is drawn: ${JSON.stringify(tip)}`).toBe(true);
  });
});
