import { randomBytes } from 'node:crypto';
import { chromium, type Browser, type Page } from 'playwright-core';
import { afterAll, beforeAll, expect, inject } from 'vitest';
import { installFakeDesktop } from './fakeDesktop';

const CHROMIUM_FLAGS = [
  '--no-sandbox',
  '--disable-gpu',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--disable-quic',
  '--no-first-run',
];

export function launchBrowser(): Promise<Browser> {
  return chromium.launch({ executablePath: '/usr/bin/chromium', headless: true, args: CHROMIUM_FLAGS });
}

/** One Chromium for the calling test file: launched before its tests, closed after them. */
export function browserPerFile(): () => Browser {
  let browser: Browser | undefined;
  beforeAll(async () => {
    browser = await launchBrowser();
  });
  afterAll(async () => {
    await browser?.close();
  });
  return () => {
    if (!browser) throw new Error('the browser is launched before the tests');
    return browser;
  };
}

export interface TestUser {
  email: string;
  password: string;
  accountName: string;
  profileName: string;
}

export function newUser(): TestUser {
  const tag = randomBytes(5).toString('hex');
  return { email: `u${tag}@example.test`, password: `pw-${tag}-ok`, accountName: `acct${tag}`, profileName: `Prof ${tag}` };
}

/** A fresh window of the interface (its own local storage) with the fake desktop. */
export async function openApp(
  browser: Browser,
  opts: { pendingDeepLink?: string; fakeClock?: boolean; appVersion?: string; appUrl?: string } = {},
): Promise<Page> {
  const context = await browser.newContext();
  const page = await context.newPage();
  page.on('pageerror', (e) => console.error('page error:', e.message));
  // The clock is faked before the page's timers exist, so a test can move time for them.
  if (opts.fakeClock) await page.clock.install();
  await page.addInitScript(installFakeDesktop, { pendingDeepLink: opts.pendingDeepLink ?? null, appVersion: opts.appVersion ?? '0.6.2' });
  await page.goto(opts.appUrl ?? inject('appUrl'));
  return page;
}

export function nativeCalls(page: Page): Promise<Array<[string, unknown]>> {
  return page.evaluate(() => (window as unknown as { __fakeDesktop: { calls: Array<[string, unknown]> } }).__fakeDesktop.calls);
}

export function emitNative(page: Page, event: string, payload: unknown): Promise<void> {
  return page.evaluate(
    ([e, p]) => (window as unknown as { __fakeDesktop: { emit(e: string, p: unknown): void } }).__fakeDesktop.emit(e, p),
    [event, payload] as const,
  );
}

/** Waits until the last set_browser_visible call sent `visible`. */
export async function expectBrowserVisible(page: Page, visible: boolean): Promise<void> {
  await page.waitForFunction((want) => {
    const calls = (window as unknown as { __fakeDesktop: { calls: Array<[string, { visible?: boolean } | null]> } }).__fakeDesktop.calls;
    const last = calls.filter(([c]) => c === 'set_browser_visible').at(-1);
    return last !== undefined && last[1]?.visible === want;
  }, visible);
}

export interface Signed {
  page: Page;
  user: TestUser;
}

/** A new user, signed up in a fresh window of the interface. */
export async function signedUpUser(browser: Browser): Promise<Signed> {
  const user = newUser();
  const page = await openApp(browser);
  await signUp(page, user);
  return { page, user };
}

export async function signUp(page: Page, user: TestUser): Promise<void> {
  await page.getByRole('button', { name: 'Create one' }).click();
  await page.getByLabel('Email', { exact: true }).fill(user.email);
  await page.getByLabel('Password', { exact: true }).fill(user.password);
  await page.getByLabel('Account name').fill(user.accountName);
  await page.getByLabel('Profile name').fill(user.profileName);
  await page.getByRole('button', { name: 'Create account' }).click();
  await mainScreen(page, user);
}

export async function signIn(page: Page, email: string, password: string): Promise<void> {
  await page.getByLabel('Email', { exact: true }).fill(email);
  await page.getByLabel('Password', { exact: true }).fill(password);
  await page.getByRole('button', { name: 'Sign in' }).click();
}

/** The main screen, showing the signed-in user's profile name. */
export async function mainScreen(page: Page, user: TestUser): Promise<void> {
  await page.locator('.profile-pill', { hasText: user.profileName }).waitFor();
}

export async function signOut(page: Page): Promise<void> {
  await page.getByTitle('Your profile').click();
  await page.getByRole('button', { name: 'Log out' }).click();
  await page.getByRole('button', { name: 'Sign in' }).waitFor();
}

const backend = () => ({ url: inject('backendUrl'), key: inject('backendKey') });

/** Signs a user in over the backend's HTTP interface and builds the `vorlane:` link with the tokens. */
export async function tokenLink(user: TestUser, type = ''): Promise<string> {
  const { url, key } = backend();
  const res = await fetch(`${url}/auth/v1/token?grant_type=password`, {
    method: 'POST',
    headers: { apikey: key, authorization: `Bearer ${key}`, 'content-type': 'application/json' },
    body: JSON.stringify({ email: user.email, password: user.password }),
  });
  if (!res.ok) throw new Error(`password grant failed: ${res.status} ${await res.text()}`);
  const s = (await res.json()) as { access_token: string; refresh_token: string };
  const fragment = new URLSearchParams({ access_token: s.access_token, refresh_token: s.refresh_token, ...(type ? { type } : {}) });
  return `vorlane://auth-callback#${fragment.toString()}`;
}

/** The newest recovery code e-mailed to `email`, read from the local backend's outbox. */
export async function recoveryCode(email: string): Promise<string> {
  const res = await fetch(`${backend().url}/outbox.json`);
  const mails = (await res.json()) as Array<{ to: string; body: string }>;
  const code = mails.filter((m) => m.to === email).map((m) => /reset code is (\d+)/.exec(m.body)?.[1])[0];
  if (!code) throw new Error(`no recovery code for ${email}`);
  return code;
}

/** The `vorlane:` link that the recovery e-mail's link redirects to (the backend sends it there). */
export async function recoveryLink(email: string): Promise<string> {
  const { url, key } = backend();
  const sent = await fetch(`${url}/auth/v1/recover`, {
    method: 'POST',
    headers: { apikey: key, authorization: `Bearer ${key}`, 'content-type': 'application/json' },
    body: JSON.stringify({ email }),
  });
  if (!sent.ok) throw new Error(`recover failed: ${sent.status}`);
  const mails = (await (await fetch(`${url}/outbox.json`)).json()) as Array<{ to: string; body: string }>;
  const link = mails.filter((m) => m.to === email).map((m) => /(http\S+\/auth\/v1\/verify\?\S+)/.exec(m.body)?.[1])[0];
  if (!link) throw new Error(`no recovery link for ${email}`);
  const res = await fetch(link, { redirect: 'manual' });
  const location = res.headers.get('location');
  if (!location?.startsWith('vorlane:')) throw new Error(`recovery link answered ${res.status} ${location}`);
  return location;
}

/** Opens the settings dialog from the bar, or from its "More" menu, and waits until it has loaded. */
export async function openSettings(page: Page, from: 'bar' | 'more' = 'bar'): Promise<void> {
  if (from === 'more') {
    // With the chat panel open the 1280 px window's address row folds Settings into its "⋯" menu.
    await page.locator('.bar-row.fit-middle').waitFor();
    await page.getByRole('button', { name: 'More' }).click();
    await page.getByRole('menu', { name: 'More' }).getByRole('menuitem', { name: 'Settings' }).click();
  } else {
    await page.getByRole('button', { name: 'Settings' }).click();
  }
  await page.locator('.set-modal').waitFor();
  // Loading ends when the fields are enabled again.
  await expect.poll(() => page.getByLabel('Default landing page').isEnabled()).toBe(true);
}
