// The backend's server killed and started again under two signed-in clients. This file runs its own
// backend (the shared one serves the other test files meanwhile) and its own build of the interface.
import { execFile } from 'node:child_process';
import { readFileSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { buildUi, freePort, scratchDir, startBackend, type Backend } from '../support/services';
import { sqlText } from './accountFixtures';
import { messageRow, newRoom, openRoom, send } from './chatFixtures';
import { browserPerFile, newUser, openApp, signUp, type Signed } from './fixtures';
import { serveStatic, type StaticServer } from './staticServer';

const run = promisify(execFile);
const browser = browserPerFile();

let work = '';
let port = 0;
let backend: Backend | null = null;
let server: StaticServer | null = null;

// A backend of its own and a build of the interface for it: real work, given room on a busy machine.
beforeAll(async () => {
  work = scratchDir('vorlane-ui-reconnect-');
  port = await freePort();
  backend = await startBackend(join(work, 'backend'), port);
  await buildUi(backend, join(work, 'dist'));
  server = await serveStatic(join(work, 'dist'), backend.url);
}, 600_000);

afterAll(async () => {
  await server?.close();
  await backend?.stop();
  rmSync(work, { recursive: true, force: true });
});

const dataDir = () => join(work, 'backend');

/** SQL as the database owner, straight to PostgreSQL (which keeps running while the server is down). */
async function ownerSql(sql: string): Promise<void> {
  await run('psql', ['-h', join(dataDir(), 'run'), '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-qc', sql]);
}

/** Ends the backend's server at once, as a crash would; PostgreSQL stays up. */
async function killServer(): Promise<void> {
  const { pid } = JSON.parse(readFileSync(join(dataDir(), 'server.json'), 'utf8')) as { pid: number };
  process.kill(pid, 'SIGKILL');
  await expect
    .poll(() => fetch(`${backend?.url}/health`).then(() => 'up', () => 'down'))
    .toBe('down');
}

async function startServerAgain(): Promise<void> {
  const again = await startBackend(dataDir(), port);
  expect(again.url).toBe(backend?.url);
}

async function signedUp(): Promise<Signed> {
  const user = newUser();
  const page = await openApp(browser(), { appUrl: server?.url ?? '' });
  await signUp(page, user);
  return { page, user };
}

const shownOnce = (page: Page, text: string) => expect.poll(() => messageRow(page, text).count()).toBe(1);

// Two sign-ups, an outage and a restart of the server in each test (the suite's time limit serves).
describe('after the backend restarts', () => {
  it('a room catches up and stays live in both clients: nothing missing, nothing twice', async () => {
    const room = newRoom();
    const ann = await signedUp();
    const bob = await signedUp();
    for (const { page } of [ann, bob]) await openRoom(page, room);
    await send(ann.page, 'before the outage');
    await shownOnce(bob.page, 'before the outage');

    await killServer();
    // A message typed meanwhile is not lost: it stays in the input with a plain error.
    const input = ann.page.locator('.compose-input');
    await input.fill('typed while it was down');
    await input.press('Enter');
    await ann.page.locator('.chat-error', { hasText: "Can't reach the server — your message was not sent." }).waitFor();
    expect(await input.inputValue()).toBe('typed while it was down');
    expect(await messageRow(ann.page, 'typed while it was down').count()).toBe(0);
    // Stored while nobody's connection was there to hear it.
    await ownerSql(
      `insert into public.room_messages (room_hash, user_id, content)
       select ${sqlText(room)}, id, 'stored during the outage' from auth.users where email = ${sqlText(bob.user.email)}`,
    );

    await startServerAgain();
    for (const { page } of [ann, bob]) await shownOnce(page, 'stored during the outage');
    await send(bob.page, 'after recovery');
    await shownOnce(ann.page, 'after recovery');
    await input.press('Enter');
    await messageRow(ann.page, 'typed while it was down').locator('.msg-bubble:not(.pending)').waitFor();
    await shownOnce(bob.page, 'typed while it was down');
    for (const { page } of [ann, bob]) {
      for (const text of ['before the outage', 'stored during the outage', 'after recovery', 'typed while it was down']) {
        expect(await messageRow(page, text).count(), text).toBe(1);
      }
    }
  });

  it('an open conversation catches up with a direct message stored while the server was down', async () => {
    const ann = await signedUp();
    const bob = await signedUp();
    await ownerSql(
      `insert into public.friendships (requester_id, addressee_id, status, accepted_at)
       select ua.id, ub.id, 'accepted', now() from auth.users ua, auth.users ub
       where ua.email = ${sqlText(ann.user.email)} and ub.email = ${sqlText(bob.user.email)}`,
    );
    await ownerSql(
      `insert into public.direct_messages (sender_id, recipient_id, content)
       select ub.id, ua.id, 'hello ann' from auth.users ua, auth.users ub
       where ua.email = ${sqlText(ann.user.email)} and ub.email = ${sqlText(bob.user.email)}`,
    );
    await ann.page.reload();
    await ann.page.locator('.notif-bell[data-pair="ready"]').waitFor();
    await ann.page.getByRole('button', { name: 'Direct Messages' }).click();
    const dialog = ann.page.getByRole('dialog', { name: 'Messages' });
    await dialog.locator('.dm-thread', { hasText: bob.user.profileName }).click();
    const bubble = (text: string) => dialog.locator('.dm-messages .dm-msg', { hasText: text });
    await bubble('hello ann').waitFor();

    await killServer();
    await ownerSql(
      `insert into public.direct_messages (sender_id, recipient_id, content)
       select ub.id, ua.id, 'sent while you were away' from auth.users ua, auth.users ub
       where ua.email = ${sqlText(ann.user.email)} and ub.email = ${sqlText(bob.user.email)}`,
    );
    await startServerAgain();
    await bubble('sent while you were away').waitFor();
    expect(await bubble('sent while you were away').count()).toBe(1);
    expect(await bubble('hello ann').count()).toBe(1);
  });
});
