// Room chat helpers for the browser tests: rooms, the tray, messages, verification and staff.
import { execFile } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { join } from 'node:path';
import { promisify } from 'node:util';
import type { Locator, Page } from 'playwright-core';
import { expect, inject } from 'vitest';
import type { Browser } from 'playwright-core';
import { emitNative, signedUpUser, type Signed } from './fixtures';

const run = promisify(execFile);

/** A fresh room hash, so parallel tests never share a room. */
export function newRoom(): string {
  return randomBytes(32).toString('hex');
}

/**
 * Puts the page on a page of `room` and opens the chat tray, as the native side would; with a room,
 * waits until its channel is joined (a send before that is dropped).
 */
export async function openRoom(page: Page, room: string | null, reason: string | null = null): Promise<void> {
  await emitNative(page, 'room-changed', { url: `https://chat.example/${room ?? 'none'}`, roomHash: room, reason });
  await emitNative(page, 'tray-state', true);
  await page.locator(room === null ? 'aside.tray' : 'aside.tray[data-channel="joined"]').waitFor();
}

export function messageRow(page: Page, text: string): Locator {
  return page.locator('.msg', { has: page.locator('.msg-bubble', { hasText: text }) });
}

/** Sends from the compose row and waits until the stored copy (drawn as `shown`) replaced the pending one. */
export async function send(page: Page, text: string, shown = text): Promise<void> {
  await page.locator('.compose-input').fill(text);
  await page.locator('.compose-input').press('Enter');
  await messageRow(page, shown).locator('.msg-bubble:not(.pending)').waitFor();
}

/** Opens the message's context menu and clicks one of its entries. */
export async function menuAction(page: Page, text: string, entry: string): Promise<void> {
  await messageRow(page, text).locator('.msg-bubble').click({ button: 'right' });
  await page.locator('.ctx-menu').getByRole('button', { name: entry, exact: true }).click();
}

async function verificationLink(email: string): Promise<string | undefined> {
  const mails = (await (await fetch(`${inject('backendUrl')}/outbox.json`)).json()) as Array<{ to: string; body: string }>;
  return mails
    .filter((m) => m.to === email)
    .map((m) => /(https?:\/\/\S+\/functions\/v1\/verify-email\?token=[0-9a-f]+)/.exec(m.body)?.[1])
    .find((l) => l !== undefined);
}

/** Follows the verification link e-mailed to `email` (sent just after sign-up), as the user would. */
export async function confirmEmail(email: string): Promise<void> {
  let link: string | undefined;
  await expect.poll(async () => (link = await verificationLink(email)), { timeout: 15_000 }).toBeTruthy();
  const res = await fetch(link ?? '');
  if (!res.ok) throw new Error(`verification link answered ${res.status}`);
}

/** Makes the user a staff member: operators do this in SQL, there is no procedure for it. */
export async function makeStaff(email: string, role: string): Promise<void> {
  const socket = join(inject('backendDataDir'), 'run');
  const sql = `insert into public.staff_members (user_id, role) select id, '${role}' from auth.users where email = '${email}'`;
  await run('psql', ['-h', socket, '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-qc', sql]);
}

/** A new user who has followed the verification link, with the main screen showing it. */
export async function verifiedUser(browser: Browser): Promise<Signed> {
  const signed = await signedUpUser(browser);
  await confirmEmail(signed.user.email);
  await signed.page.reload();
  await signed.page.locator('.profile-pill', { hasText: '(Verified)' }).waitFor();
  return signed;
}
