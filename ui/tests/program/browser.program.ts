// The browser chrome in the real program: pages from the fixture server on 127.0.0.1 in real tabs.
import { afterEach, describe, expect, inject, it } from 'vitest';
import { DOWNLOAD_PATH } from './fixturePages';
import { clickText, enterAddress, fixtureOrigin, requested, roomTitle, roomTitleChanges, signedInProgram } from './programUser';
import type { Session } from './webdriver';

const sessions: Session[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
});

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
    const origin = fixtureOrigin();
    const { s } = await signedInProgram((started) => sessions.push(started));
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
