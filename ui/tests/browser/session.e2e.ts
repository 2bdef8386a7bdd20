// What the interface shows about its session: ended elsewhere, expired by a clock that disagrees.
import { readFileSync } from 'node:fs';
import { createHmac } from 'node:crypto';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import { browserPerFile, mainScreen, newUser, openApp, signIn, signUp } from './fixtures';
import { messageRow, newRoom, openRoom, send, verifiedUser } from './chatFixtures';

const REVOKED = 'You were signed out because your account was signed in on another device.';
const browser = browserPerFile();

/** The page's stored session, as the client library keeps it. */
async function storedSession(page: Page): Promise<{ key: string; session: Record<string, unknown> }> {
  return page.evaluate(() => {
    const key = Object.keys(localStorage).find((k) => k.endsWith('-auth-token')) ?? '';
    return { key, session: JSON.parse(localStorage.getItem(key) ?? '{}') as Record<string, unknown> };
  });
}

/** Waits for the sign-in screen with the notice; no backend text was shown on the way. */
async function signedOutWithNotice(page: Page): Promise<void> {
  await page.locator('.gate-notice', { hasText: REVOKED }).waitFor();
  await page.getByRole('button', { name: 'Sign in', exact: true }).waitFor();
  expect(await page.locator('body').textContent()).not.toMatch(/JWT|session_id|claim/i);
}

describe('a session ended elsewhere', () => {
  it('the program in a room learns it at once from the server, without waiting for a refresh', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    await openRoom(page, newRoom());

    const other = await openApp(browser());
    await signIn(other, user.email, user.password);
    await mainScreen(other, user);
    await signedOutWithNotice(page);
  });

  it('a program started again on the ended session is told by its first request', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    const other = await openApp(browser());
    await signIn(other, user.email, user.password);
    await mainScreen(other, user);
    await page.reload();
    await signedOutWithNotice(page);
  });
});

/** An access token as the backend signs them, with the claims of `token` and the expiry `exp`. */
function resigned(token: string, exp: number): string {
  const secrets = JSON.parse(readFileSync(join(inject('backendDataDir'), 'secrets.json'), 'utf8')) as { jwtSecret: string };
  const [header, payload] = token.split('.') as [string, string];
  const claims = { ...(JSON.parse(Buffer.from(payload, 'base64url').toString('utf8')) as object), exp };
  const body = `${header}.${Buffer.from(JSON.stringify(claims)).toString('base64url')}`;
  return `${body}.${createHmac('sha256', secrets.jwtSecret).update(body).digest('base64url')}`;
}

describe('a desktop clock that disagrees with the server', () => {
  it('an access token the server finds expired while this clock says it is valid is refreshed, and the calls go through', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    // As with the server two hours ahead: its clock says the token expired, this one says an hour is left.
    const { key, session } = await storedSession(page);
    const nowS = Math.floor(Date.now() / 1000);
    const skewed = { ...session, access_token: resigned(String(session.access_token), nowS - 60), expires_at: nowS + 3000 };
    await page.evaluate(([k, v]) => localStorage.setItem(k, v), [key, JSON.stringify(skewed)] as const);
    await page.reload();
    await mainScreen(page, user);
    await openRoom(page, newRoom());
    expect((await storedSession(page)).session.access_token).not.toBe(skewed.access_token);
  });
});

describe('what went wrong is said in plain words, and cleared when it no longer holds', () => {
  it('sign-up without a backend says the server cannot be reached, not the engine\'s text', async () => {
    const page = await openApp(browser());
    await page.route(`${inject('backendUrl')}/**`, (route) => route.abort('connectionrefused'));
    const user = newUser();
    await page.getByRole('button', { name: 'Create one' }).click();
    await page.getByLabel('Email', { exact: true }).fill(user.email);
    await page.getByLabel('Password', { exact: true }).fill(user.password);
    await page.getByLabel('Account name').fill(user.accountName);
    await page.getByLabel('Profile name').fill(user.profileName);
    await page.getByRole('button', { name: 'Create account' }).click();
    await expect.poll(() => page.locator('.gate-error').textContent()).toBe("Can't reach the server — check your connection and try again.");
  });

  it('"your message was not sent" clears when the server is back and live messages arrive', async () => {
    const room = newRoom();
    const a = await verifiedUser(browser());
    const b = await verifiedUser(browser());
    await openRoom(a.page, room);
    await openRoom(b.page, room);
    const offline = "Can't reach the server — your message was not sent.";
    await a.page.route('**/rest/v1/rpc/send_message', (route) => route.abort('internetdisconnected'));
    await a.page.locator('.compose-input').fill('while offline');
    await a.page.locator('.compose-input').press('Enter');
    await a.page.getByText(offline).waitFor();
    await a.page.unroute('**/rest/v1/rpc/send_message');
    await send(b.page, 'back again');
    await messageRow(a.page, 'back again').waitFor();
    await expect.poll(() => a.page.getByText(offline).count()).toBe(0);
  });

  it('a sign-in the disk cannot keep says so until it is written; a damaged stored sign-in says why nobody is signed in', async () => {
    const user = newUser();
    const page = await openApp(browser(), { fakeClock: true });
    // Local storage full, as a full home disk leaves it: every write is refused.
    await page.evaluate(() => {
      const chunk = 'x'.repeat(256 * 1024);
      for (let i = 0, size = chunk.length; size > 0; ) {
        try {
          localStorage.setItem(`fill${i++}`, chunk.slice(0, size));
        } catch {
          size = Math.floor(size / 2);
        }
      }
    });
    await signUp(page, user);
    const notSaved = page.locator('.notice-band .band-notice', { hasText: "Vorlane couldn't save your sign-in (the disk may be full)." });
    await notSaved.waitFor();

    // Room again: the next write of the session (its refresh) is kept, and the notice goes.
    await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('fill')).forEach((k) => localStorage.removeItem(k)));
    await page.clock.fastForward(3600 * 1000);
    await notSaved.waitFor({ state: 'detached' });
    const { key } = await storedSession(page);
    expect(key).not.toBe('');

    // Damaged while the program was closed: the next start finds it so.
    await page.addInitScript((k) => {
      if (sessionStorage.getItem('damaged') === null) localStorage.setItem(k, '{"access_token": "eyJ');
      sessionStorage.setItem('damaged', '1');
    }, key);
    await page.reload();
    await page.locator('.gate-notice', { hasText: 'Your saved sign-in could not be read (its file is damaged), so you were signed out. Please sign in again.' }).waitFor();
  });
});
