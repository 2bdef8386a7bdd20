// The browser chrome in the real program: pages from the fixture server on 127.0.0.1 in real tabs.
import { randomBytes } from 'node:crypto';
import { afterEach, describe, expect, inject, it } from 'vitest';
import { DOWNLOAD_PATH, LANDING_PATH, requestedPaths } from './fixturePages';
import { Session } from './webdriver';

const origin = inject('fixtureOrigin');
const requested = () => requestedPaths(origin);
const landingLoads = async () => (await requested()).filter((p) => p === LANDING_PATH).length;

async function landingLoadsReach(count: number): Promise<void> {
  await expect.poll(landingLoads, { timeout: 20_000 }).toBeGreaterThanOrEqual(count);
}

const sessions: Session[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
});

/**
 * Starts the program (a clean profile) and signs up a new user. Returns once the sign-in has opened
 * the landing page: the first tab loads it when the program starts and the sign-in opens it again
 * after reading the user's settings, and until then that late navigation and its address text would
 * replace what a test types.
 */
async function signedInProgram(): Promise<Session> {
  const before = await landingLoads();
  const s = await Session.start(inject('driverUrl'), {
    'webkitgtk:browserOptions': { binary: inject('programPath'), args: ['--automation'] },
  });
  sessions.push(s);
  expect(await s.until("return document.querySelector('.gate') ? true : null")).toBe(true);
  await landingLoadsReach(before + 1);
  const tag = randomBytes(4).toString('hex');
  await clickText(s, 'button', 'Create one');
  const values = [`b${tag}@example.test`, `pw-${tag}-ok`, `acct${tag}`, `Browse ${tag}`];
  expect(await s.until("return document.querySelectorAll('.gate input').length === 4 || null")).toBe(true);
  const inputs = await s.findAll('.gate input');
  for (const [i, input] of inputs.entries()) await input.type(values[i] ?? '');
  await clickText(s, 'button', 'Create account');
  expect(await s.until("return document.querySelector('.tab-strip .tab') ? true : null")).toBe(true);
  await landingLoadsReach(before + 2);
  return s;
}

async function clickText(s: Session, css: string, text: string): Promise<void> {
  expect(await s.until(`return [...document.querySelectorAll(${JSON.stringify(css)})].some((e) => e.textContent.trim() === ${JSON.stringify(text)}) || null`)).toBe(true);
  for (const el of await s.findAll(css)) {
    if ((await el.text()).trim() === text) return void (await el.click());
  }
}

/** Types into the address field (a click selects its text, so typing replaces it) and presses Enter. */
async function enterAddress(s: Session, text: string): Promise<void> {
  const field = await s.find('.address');
  await field.click();
  await field.type(text);
  expect(await s.until(`return document.querySelector('.address').value === ${JSON.stringify(text)} || null`)).toBe(true);
  await field.type('\uE007');
}

const roomTitle = (s: Session) => s.script<string>("return document.querySelector('.room-dot').title");

async function roomTitleChanges(s: Session, from: string): Promise<string> {
  const next = await s.until<string>(`const t = document.querySelector('.room-dot').title; return t !== ${JSON.stringify(from)} ? t : null`);
  expect(next).not.toBeNull();
  return next;
}

/**
 * Signs out (the next start shows the sign-in screen again) and closes the window from its title bar,
 * so the next start is not handed to a running instance.
 */
async function closeProgram(s: Session): Promise<void> {
  await (await s.find('.profile-pill')).click();
  await clickText(s, 'button', 'Log out');
  expect(await s.until("return document.querySelector('.gate') ? true : null")).toBe(true);
  // The window may be gone before the click is answered.
  await (await s.find('.winctl-close')).click().catch(() => undefined);
  await expect
    .poll(() => s.script('return 1').then(() => 'running', () => 'ended'), { timeout: 20_000 })
    .toBe('ended');
}

describe('browser chrome in the program', () => {
  it('opens a typed address in the active tab, the room dot follows the active tab, a download shows its notice', async () => {
    const s = await signedInProgram();
    expect(await s.until(`return document.querySelector('.address').value === ${JSON.stringify(inject('landingPage'))} || null`)).toBe(true);
    const pageA = `${origin}/a.html`;
    await enterAddress(s, pageA);
    await expect.poll(async () => (await requested()).includes('/a.html'), { timeout: 20_000 }).toBe(true);
    expect(await s.until(`return document.querySelector('.address').value === ${JSON.stringify(pageA)} || null`)).toBe(true);
    expect(await s.until("return document.querySelector('.tab.active .tab-title').textContent === '127.0.0.1' || null")).toBe(true);
    expect(await roomTitle(s)).toMatch(/^Chat room active \([0-9a-f]{8}…\)$/);
    const roomA = await roomTitle(s);

    await (await s.find('.tab-new')).click();
    expect(await s.until("return document.querySelectorAll('.tab').length === 2 || null")).toBe(true);
    const roomNew = await roomTitleChanges(s, roomA);

    // A tab other than the first reaches the room through the address poll.
    await enterAddress(s, `${origin}/b.html`);
    await expect.poll(async () => (await requested()).includes('/b.html'), { timeout: 20_000 }).toBe(true);
    const roomB = await roomTitleChanges(s, roomNew);
    expect(roomB).not.toBe(roomA);

    await (await s.find('.tab[data-tab-id="initial"]')).click();
    expect(await s.until(`return document.querySelector('.room-dot').title === ${JSON.stringify(roomA)} || null`)).toBe(true);

    await enterAddress(s, `${origin}${DOWNLOAD_PATH}`);
    expect(await s.until("return [...document.querySelectorAll('.dl-toast')].some((t) => t.textContent.includes('report.bin')) || null")).toBe(true);
    expect(await s.until("return [...document.querySelectorAll('.dl-toast')].some((t) => /Saved to /.test(t.textContent)) || null")).toBe(true);

    await closeProgram(s);
  });
});
