// Room chat between real programs: two users on one page (its tracking parameters apart) talk in the
// chat panel; a third program, on another page, sees none of it.
import { afterEach, describe, expect, it } from 'vitest';
import type { Driver } from './display';
import { enterAddress, extraDriver, fixtureOrigin, requested, roomTitle, saveScreenshot, signedInProgram, type Started } from './programUser';
import type { Session } from './webdriver';

const sessions: Session[] = [];
const drivers: Driver[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
  for (const d of drivers.splice(0)) d.stop();
});

async function anotherDriver(): Promise<string> {
  const driver = await extraDriver();
  drivers.push(driver);
  return driver.url;
}

/** A signed-in program (its own home and XDG folders, so an instance of its own) on `page`, chat open. */
async function programOn(page: string, driverUrl?: string): Promise<Started> {
  const { s, pids } = await signedInProgram((started) => sessions.push(started), driverUrl);
  await enterAddress(s, page);
  const path = page.slice(fixtureOrigin().length);
  await expect.poll(async () => (await requested()).includes(path), { timeout: 20_000 }).toBe(true);
  expect(await s.until(`return document.querySelector('.address').value === ${JSON.stringify(page)} || null`)).toBe(true);
  await (await s.find('.tray-toggle[title="Show chat"]')).click();
  // A message sent before the room's channel is joined would not reach the others.
  expect(await s.until("return document.querySelector('aside.tray[data-channel=\"joined\"]') ? true : null")).toBe(true);
  return { s, pids };
}

const bubbles = (s: Session) =>
  s.script<string[]>("return [...document.querySelectorAll('.msg-list .msg-bubble')].map((b) => b.textContent)");

/** Waits until a stored (not pending) message with `text` is shown. */
async function shows(s: Session, text: string): Promise<void> {
  const found = await s.until(
    `return [...document.querySelectorAll('.msg-list .msg-bubble:not(.pending)')].some((b) => b.textContent.includes(${JSON.stringify(text)})) || null`,
  );
  expect(found, `message "${text}"`).toBe(true);
}

/** Sends from the compose row and waits until the stored copy replaced the pending one. */
async function send(s: Session, text: string): Promise<void> {
  const input = await s.find('.compose-input');
  await input.click();
  await input.type(`${text}\uE007`);
  await shows(s, text);
}

describe('room chat between programs', () => {
  it('two users on one page with different tracking parameters talk; a program on another page sees nothing', async () => {
    const origin = fixtureOrigin();
    // One after another: each sign-up waits for its own landing page load.
    const { s: a, pids: aPids } = await programOn(`${origin}/room.html?utm_source=a`);
    const { s: b, pids: bPids } = await programOn(`${origin}/room.html?utm_source=b`, await anotherDriver());
    const { s: elsewhere, pids: elsewherePids } = await programOn(`${origin}/elsewhere.html`, await anotherDriver());
    const room = await roomTitle(a);
    expect(room).toMatch(/^Chat room active \([0-9a-f]{8}…\)$/);
    expect(await roomTitle(b)).toBe(room);
    expect(await roomTitle(elsewhere)).not.toBe(room);

    await send(a, 'hello from a');
    await shows(b, 'hello from a');
    await send(b, 'hello back from b');
    await shows(a, 'hello back from b');

    // Sent after the others' messages were delivered: had any of them reached this room, it would
    // have arrived on this program's channel before its own message.
    await send(elsewhere, 'only here');
    expect(await bubbles(elsewhere)).toEqual(['only here']);
    // And the other way round, once a message sent after it has reached the room.
    await send(a, 'still just us');
    await shows(b, 'still just us');
    for (const s of [a, b]) {
      expect(await bubbles(s)).toEqual(['hello from a', 'hello back from b', 'still just us']);
    }

    await saveScreenshot(aPids, 'chat-room-a.png');
    await saveScreenshot(bPids, 'chat-room-b.png');
    await saveScreenshot(elsewherePids, 'chat-elsewhere.png');
  });
});
