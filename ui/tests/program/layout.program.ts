// The window as a person sees it at 1280 x 800 and at the smallest size, 640 x 480, with the chat
// panel closed and open: every control of the top band lies inside the window and clear of the tab
// page and the panel, a real click reaches it, the address field keeps its width, and a download
// notice shows outside the tab page (which is a native view drawn over the interface).
import { afterEach, describe, expect, inject, it } from 'vitest';
import { join } from 'node:path';
import { FILL_COLOUR, FILL_PATH, HELD_DOWNLOAD_PATH, releaseDownloads } from './fixturePages';
import { clickOn, enterAddress, fixtureOrigin, requested, signedInProgram } from './programUser';
import { boxOfColour, inside, intersects, savePng, windowShot, type Rect } from './screen';
import type { Session } from './webdriver';
import { windowOf } from './windowState';
import { clickAt, pressKeys, resizeWindow } from './x11Input';

const sessions: Session[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
});

const TOP_BAND = 108;
const TRAY_WIDTH = 360;

/** The controls of the title bar and the top bar, each element of each. */
const BAR_CONTROLS = [
  '.title-bar .winctl',
  '.tab-strip .tab',
  '.tab-strip .tab-close',
  '.tab-strip .tab-new',
  '.bar-row .nav-group .icon-btn',
  '.bar-row .engine-select',
  '.bar-row .address',
  '.bar-row .trends-btn',
  '.bar-row .gear-btn',
  '.bar-row .msg-btn',
  '.bar-row .notif-bell',
  '.bar-row .profile-pill',
  '.bar-row .magnet-btn',
  '.bar-row .bar-more',
  '.bar-row .tray-toggle',
];

interface Control {
  probe: string;
  css: string;
  rect: Rect;
}

/** Tags every shown element matching the selectors with a probe number and answers their boxes. */
function controls(s: Session, selectors: readonly string[]): Promise<Control[]> {
  return s.script<Control[]>(
    `let n = 0;
     return arguments[0].flatMap((css) => [...document.querySelectorAll(css)]
       .filter((el) => el.getClientRects().length > 0)
       .map((el) => {
         el.dataset.probe = String(n++);
         const r = el.getBoundingClientRect();
         return { probe: el.dataset.probe, css, rect: { x: r.x, y: r.y, width: r.width, height: r.height } };
       }));`,
    [selectors],
  );
}

/**
 * While the probe is in, every click in the interface's page is recorded (the nearest probed
 * element, or null) and stopped before the interface acts on it; a click that lands on a tab page
 * never reaches the interface at all.
 */
const PROBE_IN = `window.__hits = [];
  window.__probe = (e) => {
    if (e.type === 'click') window.__hits.push(e.target.closest ? e.target.closest('[data-probe]')?.dataset.probe ?? null : null);
    e.stopPropagation();
    e.preventDefault();
  };
  for (const t of ['pointerdown', 'mousedown', 'pointerup', 'mouseup', 'click']) window.addEventListener(t, window.__probe, true);`;
const PROBE_OUT = `for (const t of ['pointerdown', 'mousedown', 'pointerup', 'mouseup', 'click']) window.removeEventListener(t, window.__probe, true);`;

async function clickReaches(s: Session, window: string, control: Control): Promise<void> {
  const before = await s.script<number>('return window.__hits.length');
  const { x, y, width, height } = control.rect;
  await clickAt(inject('display'), window, Math.round(x + width / 2), Math.round(y + height / 2));
  const hit = await s.until<string | null>(`return window.__hits.length > ${before} ? [window.__hits.at(-1)] : null`, [], 5_000);
  expect(hit, `a click on ${control.css} reached the interface`).not.toBeNull();
  expect(hit?.[0], `a click on ${control.css} reached it`).toBe(control.probe);
}

const noticeBandHeight = (s: Session) =>
  s.script<number>("return Math.ceil(document.querySelector('.notice-band')?.getBoundingClientRect().height ?? 0)");

/**
 * Where the tab page is on the screen, once it is where the layout puts it: below the top band,
 * left of the open panel, above the notice band. Polls the screen, as the native side moves the
 * view after the interface asked.
 */
async function placedTabView(s: Session, window: string, size: { width: number; height: number }, trayOpen: boolean): Promise<Rect> {
  let seen: Rect | null = null;
  let want: Rect | null = null;
  const deadline = Date.now() + 20_000;
  while (Date.now() < deadline) {
    const band = await noticeBandHeight(s);
    want = { x: 0, y: TOP_BAND, width: size.width - (trayOpen ? TRAY_WIDTH : 0), height: size.height - TOP_BAND - band };
    seen = boxOfColour(await windowShot(inject('display'), window), FILL_COLOUR);
    if (seen && seen.x === want.x && seen.y === want.y && seen.width === want.width && seen.height === want.height) return seen;
  }
  expect(seen, 'the tab page where the layout puts it').toEqual(want);
  throw new Error('unreachable');
}

/** A parked tab page is 1 x 1 at the window's corner. */
const parked = (box: Rect | null) => box === null || (box.x === 0 && box.y === 0 && box.width <= 1 && box.height <= 1);

async function setTray(s: Session, window: string, open: boolean): Promise<void> {
  const isOpen = await s.script<boolean>("return document.querySelector('.tray') !== null");
  if (isOpen === open) return;
  await clickOn(s, window, '.tray-toggle');
  expect(await s.until(`return (document.querySelector('.tray') !== null) === ${open} || null`)).toBe(true);
  // The bar slides aside for the panel: measure once it has arrived.
  expect(await s.until("return document.querySelector('.bar').getAnimations().length === 0 || null")).toBe(true);
}

const SIZES = [
  { width: 1280, height: 800, minAddress: 240 },
  { width: 640, height: 480, minAddress: 200 },
] as const;

describe('the window at its full and its smallest size', () => {
  it.each(SIZES)('at $width x $height the bar, the panel and the notices hold', async (size) => {
    const display = inject('display');
    const { s, pids } = await signedInProgram((started) => sessions.push(started));
    const window = await windowOf(display, pids);
    await resizeWindow(display, window, size.width, size.height);
    expect(await s.until(`return innerWidth === ${size.width} && innerHeight === ${size.height} || null`)).toBe(true);
    const page = `${fixtureOrigin()}${FILL_PATH}`;
    await enterAddress(s, page);
    await expect.poll(async () => (await requested()).includes(FILL_PATH), { timeout: 20_000 }).toBe(true);
    const windowRect = { x: 0, y: 0, width: size.width, height: size.height };

    for (const trayOpen of [false, true]) {
      const name = `${size.width}x${size.height}-chat-${trayOpen ? 'open' : 'closed'}`;
      await setTray(s, window, trayOpen);
      const tabView = await placedTabView(s, window, size, trayOpen);
      const tray = trayOpen
        ? await s.script<Rect>("const r = document.querySelector('.tray').getBoundingClientRect(); return { x: r.x, y: r.y, width: r.width, height: r.height };")
        : null;

      const found = await controls(s, BAR_CONTROLS);
      for (const css of ['.tray-toggle', '.address', '.profile-pill', '.notif-bell', '.msg-btn', '.tab-new']) {
        expect(found.some((c) => c.css.endsWith(css)), `${css} is shown (${name})`).toBe(true);
      }
      for (const c of found) {
        expect(inside(c.rect, windowRect), `${c.css} inside the window (${name})`).toBe(true);
        expect(intersects(c.rect, tabView), `${c.css} clear of the tab page (${name})`).toBe(false);
        if (tray) expect(intersects(c.rect, tray), `${c.css} clear of the chat panel (${name})`).toBe(false);
      }
      const address = found.find((c) => c.css.endsWith('.address'));
      expect(address?.rect.width ?? 0, `address field width (${name})`).toBeGreaterThanOrEqual(size.minAddress);
      if (size.width === 1280) {
        expect(await s.script('const n = document.querySelector(".profile-pill-name"); return n.scrollWidth <= n.clientWidth'), `the whole name in the pill (${name})`).toBe(true);
      }

      await s.script(PROBE_IN);
      try {
        for (const c of found) await clickReaches(s, window, c);
      } finally {
        await s.script(PROBE_OUT);
      }
      await savePng(await windowShot(display, window), join(inject('artifactDir'), `layout-${name}.png`));

      // Folded controls: the More menu parks the tab pages while it drops down over them.
      if (found.some((c) => c.css.endsWith('.bar-more'))) {
        await clickOn(s, window, '.bar-more');
        expect(await s.until("return document.querySelector('.bar-more-menu') ? true : null")).toBe(true);
        await expect.poll(async () => parked(boxOfColour(await windowShot(display, window), FILL_COLOUR)), { timeout: 20_000 }).toBe(true);
        const entries = await controls(s, ['.bar-more-menu button', '.bar-more-menu select']);
        expect(entries.length, `entries in the More menu (${name})`).toBeGreaterThanOrEqual(4);
        await s.script(PROBE_IN);
        try {
          for (const c of entries) {
            expect(inside(c.rect, windowRect), `${c.css} inside the window (${name})`).toBe(true);
            await clickReaches(s, window, c);
          }
        } finally {
          await s.script(PROBE_OUT);
        }
        await savePng(await windowShot(display, window), join(inject('artifactDir'), `layout-${name}-more.png`));
        await pressKeys(display, 'Escape');
        expect(await s.until("return document.querySelector('.bar-more-menu') ? null : true")).toBe(true);
        await placedTabView(s, window, size, trayOpen);
      }

      // A download's notice: outside the tab page, and not over the chat's Send button. The earlier
      // notice is gone first (a finished download's goes after a few seconds: a count of notices
      // raced with that), and this download is held open so that its notice stays while measured.
      expect(await s.until("return document.querySelectorAll('.dl-toast').length === 0 || null")).toBe(true);
      await enterAddress(s, `${fixtureOrigin()}${HELD_DOWNLOAD_PATH}`);
      expect(await s.until("return document.querySelectorAll('.dl-toast').length === 1 || null")).toBe(true);
      const placed = await placedTabView(s, window, size, trayOpen);
      const [notice] = await controls(s, ['.dl-toast']);
      if (!notice) throw new Error('no download notice');
      expect(inside(notice.rect, windowRect), `the notice inside the window (${name})`).toBe(true);
      expect(intersects(notice.rect, placed), `the notice clear of the tab page (${name})`).toBe(false);
      if (trayOpen) {
        const [send] = await controls(s, ['.compose-send']);
        if (!send) throw new Error('no Send button');
        expect(send.rect.height, `Send button height (${name})`).toBeGreaterThanOrEqual(30);
        expect(intersects(notice.rect, send.rect), `the notice clear of Send (${name})`).toBe(false);
      }
      await savePng(await windowShot(display, window), join(inject('artifactDir'), `layout-${name}-notice.png`));
      await releaseDownloads(fixtureOrigin());
    }
  });
});
