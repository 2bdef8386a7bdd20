// Starting the real program and using it as a person would: signing up, typing an address.
import { spawn, type ChildProcess } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { readdirSync, readlinkSync } from 'node:fs';
import { join } from 'node:path';
import { expect, inject } from 'vitest';
import { freePort } from '../support/services';
import { startDriver, type Driver } from './display';
import { LANDING_PATH, requestedPaths } from './fixturePages';
import { savePng, windowShot } from './screen';
import { Session } from './webdriver';
import { windowOf } from './windowState';
import { clickAt } from './x11Input';

export const fixtureOrigin = () => inject('fixtureOrigin');
export const requested = () => requestedPaths(fixtureOrigin());
const landingLoads = async () => (await requested()).filter((p) => p === LANDING_PATH).length;

async function landingLoadsReach(count: number): Promise<void> {
  await expect.poll(landingLoads, { timeout: 20_000 }).toBeGreaterThanOrEqual(count);
}

/** Process ids of the program under test (read from /proc). */
export function programPids(): Set<string> {
  const pids = new Set<string>();
  for (const pid of readdirSync('/proc')) {
    try {
      if (/^\d+$/.test(pid) && readlinkSync(`/proc/${pid}/exe`) === inject('programBinary')) pids.add(pid);
    } catch {
      // Gone meanwhile, or not ours to read.
    }
  }
  return pids;
}

/** The program's processes that were not among `before`. */
const pidsSince = (before: ReadonlySet<string>) => new Set([...programPids()].filter((p) => !before.has(p)));

/**
 * Another WebKitWebDriver on the test display, whose programs get `env` too. A driver runs one
 * session at a time, so each program that runs beside another needs one.
 */
export function extraDriver(env: NodeJS.ProcessEnv = {}): Promise<Driver> {
  return startDriver({ ...process.env, ...env, DISPLAY: inject('display') });
}

/** Starts the program, with a clean profile of its own, through the driver at `driverUrl`. */
export function startProgram(driverUrl = inject('driverUrl')): Promise<Session> {
  return Session.start(driverUrl, {
    'webkitgtk:browserOptions': { binary: inject('programPath'), args: ['--automation'] },
  });
}

export interface Started {
  s: Session;
  /** The processes this start made. */
  pids: Set<string>;
}

/** Starts the program as `startProgram` does; `started` gets the session at once. */
export async function startedProgram(started: (s: Session) => void): Promise<Started> {
  const before = programPids();
  const s = await startProgram();
  started(s);
  return { s, pids: pidsSince(before) };
}

/**
 * The program started by the test itself (not by the driver), with a remote inspector on 127.0.0.1 so
 * that driver sessions can attach to it, one after another, while it runs.
 */
export interface AttachableProgram {
  /** The program's process (the launcher becomes it), once started. */
  pids: Set<string>;
  /**
   * Starts the program at the first call; then a new session of the driver at `driverUrl` on it, once
   * its inspector answers.
   */
  attach(driverUrl?: string): Promise<Session>;
  stop(): void;
}

export async function attachableProgram(): Promise<AttachableProgram> {
  const inspector = `127.0.0.1:${await freePort()}`;
  const pids = new Set<string>();
  let proc: ChildProcess | null = null;
  const attach = async (driverUrl = inject('driverUrl')): Promise<Session> => {
    proc ??= spawn(inject('programPath'), ['--automation'], {
      env: { ...process.env, DISPLAY: inject('display'), WEBKIT_INSPECTOR_SERVER: inspector },
      stdio: 'ignore',
    });
    pids.add(String(proc.pid));
    // The inspector listens a moment after the program starts; retry with a growing pause until then.
    for (let delay = 20, end = Date.now() + 30_000; ; delay = Math.min(delay * 2, 500)) {
      try {
        return await Session.start(driverUrl, { 'webkitgtk:browserOptions': { targetAddress: inspector } });
      } catch (e) {
        if (Date.now() > end || proc.exitCode !== null) throw e;
        await new Promise((r) => setTimeout(r, delay));
      }
    }
  };
  return { pids, attach, stop: () => void (proc?.exitCode === null && proc.kill()) };
}

export interface Account {
  email: string;
  password: string;
}

export interface SignedIn extends Started {
  /** The account signed up. */
  user: Account;
}

/**
 * Starts the program and signs up a new user. Returns once the sign-in has opened the landing page:
 * the first tab loads it when the program starts and the sign-in opens it again after reading the
 * user's settings; until then that late navigation and its address text would replace what a test
 * types. No other program may start or sign in meanwhile. `started` gets the session at once, so a
 * failed sign-up still ends it.
 */
export async function signedInProgram(
  started: (s: Session) => void,
  driverUrl?: string,
  open: () => Promise<Session> = () => startProgram(driverUrl),
): Promise<SignedIn> {
  const before = await landingLoads();
  const running = programPids();
  const s = await open();
  started(s);
  const pids = pidsSince(running);
  expect(await s.until("return document.querySelector('.gate') ? true : null")).toBe(true);
  await landingLoadsReach(before + 1);
  const tag = randomBytes(4).toString('hex');
  await clickText(s, 'button', 'Create one');
  const user = { email: `b${tag}@example.test`, password: `pw-${tag}-ok` };
  const values = [user.email, user.password, `acct${tag}`, `Browse ${tag}`];
  expect(await s.until("return document.querySelectorAll('.gate input').length === 4 || null")).toBe(true);
  const inputs = await s.findAll('.gate input');
  for (const [i, input] of inputs.entries()) await input.type(values[i] ?? '');
  await clickText(s, 'button', 'Create account');
  expect(await s.until("return document.querySelector('.tab-strip .tab') ? true : null")).toBe(true);
  await landingLoadsReach(before + 2);
  return { s, pids, user };
}

/** Signs `user` in from the sign-in screen of a program just started. */
export async function signIn(s: Session, user: Account): Promise<void> {
  expect(await s.until("return document.querySelectorAll('.gate-form input').length === 2 || null")).toBe(true);
  const [email, password] = await s.findAll('.gate-form input');
  await email?.type(user.email);
  await password?.type(user.password);
  await clickText(s, 'button', 'Sign in');
  expect(await s.until("return document.querySelector('.tab-strip .tab') && !document.querySelector('.gate') ? true : null")).toBe(true);
}

export async function clickText(s: Session, css: string, text: string): Promise<void> {
  expect(await s.until(`return [...document.querySelectorAll(${JSON.stringify(css)})].some((e) => e.textContent.trim() === ${JSON.stringify(text)}) || null`)).toBe(true);
  for (const el of await s.findAll(css)) {
    if ((await el.text()).trim() === text) return void (await el.click());
  }
}

/**
 * Types into the address field and presses Enter. A click that focuses the field selects its text,
 * but one on the field that already has the focus (after "+") puts the caret there, so Ctrl+A
 * selects the text that typing replaces.
 */
export async function enterAddress(s: Session, text: string): Promise<void> {
  const field = await s.find('.address');
  await field.click();
  await field.type('\uE009a\uE000');
  await field.type(text);
  expect(await s.until(`return document.querySelector('.address').value === ${JSON.stringify(text)} || null`)).toBe(true);
  await field.type('\uE007');
}

export const roomTitle = (s: Session) => s.script<string>("return document.querySelector('.room-dot').title");

export async function roomTitleChanges(s: Session, from: string): Promise<string> {
  const next = await s.until<string>(`const t = document.querySelector('.room-dot').title; return t !== ${JSON.stringify(from)} ? t : null`);
  expect(next).not.toBeNull();
  return next;
}

/**
 * Keeps what the screen shows of the program's window (its pixels on the X server, the tab pages
 * included, as a person sees them) in the test artifacts. The driver's screenshot never answers for
 * the interface's view, which is drawn without compositing.
 */
export async function saveScreenshot(pids: ReadonlySet<string>, name: string): Promise<void> {
  const display = inject('display');
  await savePng(await windowShot(display, await windowOf(display, pids)), join(inject('artifactDir'), name));
}

/**
 * A real click (through the X server) in the middle of the first shown element matching `css`,
 * once there is one; `button` 3 is the right button.
 */
export async function clickOn(s: Session, window: string, css: string, button = 1): Promise<void> {
  const centre = await s.until<[number, number]>(
    `const el = [...document.querySelectorAll(${JSON.stringify(css)})].find((e) => e.getClientRects().length > 0);
     if (!el) return null;
     const r = el.getBoundingClientRect();
     return [Math.round(r.x + r.width / 2), Math.round(r.y + r.height / 2)];`,
  );
  expect(centre, `${css} is shown`).not.toBeNull();
  await clickAt(inject('display'), window, centre[0], centre[1], button);
}
