// What the interface shows about its session: ended elsewhere, expired by a clock that disagrees.
import { readFileSync } from 'node:fs';
import { createHmac } from 'node:crypto';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { describe, expect, inject, it } from 'vitest';
import { browserPerFile, mainScreen, newUser, openApp, signIn, signUp } from './fixtures';
import { newRoom, openRoom } from './chatFixtures';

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
