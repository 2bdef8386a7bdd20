import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { createAccount } from './accountFixtures';
import { menuAction, messageRow, newRoom, openRoom, send } from './chatFixtures';
import { browserPerFile, emitNative, nativeCalls, newUser, openApp, signedUpUser, signUp, tokenLink } from './fixtures';

const browser = browserPerFile();

/** Whether what the page shows at the middle of the element is that element (or inside it). */
function onTop(page: Page, css: string): Promise<boolean> {
  return page.evaluate((selector) => {
    const el = document.querySelector(selector);
    if (!el) return false;
    const r = el.getBoundingClientRect();
    const hit = document.elementFromPoint(r.x + r.width / 2, r.y + r.height / 2);
    return hit !== null && el.contains(hit);
  }, css);
}

/**
 * Stops the page's fake clock. It runs on while the request travels, so the aim is a moment ahead of
 * the page's time, further ahead each time the clock had already passed it.
 */
async function pauseClock(page: Page): Promise<void> {
  for (let ahead = 10; ; ahead *= 2) {
    const at = (await page.evaluate(() => Date.now())) + ahead;
    try {
      await page.clock.pauseAt(at);
      return;
    } catch (e) {
      if (!/Cannot fast-forward to the past/.test(String(e))) throw e;
    }
  }
}

describe('the frame', () => {
  it('a prompt covers the dialog it is asked over and the toast covers both; Escape closes the prompt first', async () => {
    const other = newUser();
    await createAccount(other);
    const author = await signedUpUser(browser());
    // The clock is faked, so the toast can be held still while the dialog and the prompt open.
    const page = await openApp(browser(), { fakeClock: true });
    await signUp(page, newUser());
    const room = newRoom();
    await openRoom(author.page, room);
    await openRoom(page, room);
    await send(author.page, 'block me');
    await messageRow(page, 'block me').waitFor();
    // Held still before the toast shows: however slow the steps below, it cannot time out.
    await pauseClock(page);
    await menuAction(page, 'block me', 'Block user');
    await page.locator('.toast', { hasText: 'User blocked.' }).waitFor();

    await emitNative(page, 'tray-state', false);
    await page.getByRole('button', { name: 'Settings' }).click();
    const settings = page.getByRole('dialog', { name: 'Settings' });
    await settings.waitFor();
    await emitNative(page, 'deep-link', await tokenLink(other));
    const prompt = page.getByRole('dialog', { name: `Sign in as ${other.email}?` });
    await prompt.waitFor();

    expect(await onTop(page, '.reason-modal .reason-cancel'), '"Don\'t sign in" over the settings').toBe(true);
    // The toast is transparent to the pointer; made hittable here only to ask what is drawn on top.
    await page.evaluate(() => document.querySelector<HTMLElement>('.toast')?.style.setProperty('pointer-events', 'auto'));
    expect(await onTop(page, '.toast'), 'the toast over the prompt and the settings').toBe(true);

    await page.keyboard.press('Escape');
    await prompt.waitFor({ state: 'detached' });
    expect(await settings.count()).toBe(1);
    await page.keyboard.press('Escape');
    await settings.waitFor({ state: 'detached' });
    await page.clock.resume();
  });

  it('the toast and the download notices keep a band at the bottom that the tab pages leave free', async () => {
    const page = await openApp(browser());
    await signUp(page, newUser());
    const band = () => page.evaluate(() => Math.ceil(document.querySelector('.notice-band')?.getBoundingClientRect().height ?? -1));
    const lastBand = async () =>
      (await nativeCalls(page)).filter(([c]) => c === 'set_notice_band').map(([, a]) => (a as { height: number }).height).at(-1);
    expect(await band()).toBe(0);

    await emitNative(page, 'download-started', { url: 'https://files.example/report.pdf', filename: null });
    await page.locator('.dl-toast', { hasText: 'report.pdf' }).waitFor();
    await expect.poll(band).toBeGreaterThan(40);
    await expect.poll(lastBand).toBe(await band());
    // The screens end above the band, so the chat's compose row is not under a notice.
    await emitNative(page, 'tray-state', true);
    const trayBottom = await page.locator('aside.tray').evaluate((t) => t.getBoundingClientRect().bottom);
    const noticeTop = await page.locator('.dl-toast').evaluate((t) => t.getBoundingClientRect().top);
    expect(trayBottom).toBeLessThanOrEqual(noticeTop);
  });

  it('at 640 x 480 tabs shrink, then scroll with "+" in reach; a drag selects no text; "+" focuses the address', async () => {
    const page = await openApp(browser());
    await page.setViewportSize({ width: 640, height: 480 });
    await signUp(page, newUser());
    const strip = page.locator('.tab-strip-tabs');
    const widths = () => page.locator('.tab-strip .tab').evaluateAll((tabs) => tabs.map((t) => t.getBoundingClientRect().width));
    const overflows = () => strip.evaluate((s) => s.scrollWidth > s.clientWidth);

    for (let n = 2; n <= 6; n++) {
      await page.getByTitle('New tab').click();
      await expect.poll(async () => (await widths()).length).toBe(n);
    }
    expect(await page.evaluate(() => document.activeElement?.className)).toBe('address');
    const six = await widths();
    expect(six.every((w) => w < 180 && w >= 32)).toBe(true);
    expect(await overflows()).toBe(false);

    for (let n = 7; n <= 24; n++) {
      await page.getByTitle('New tab').click();
      await expect.poll(async () => (await widths()).length).toBe(n);
    }
    expect((await widths()).every((w) => w >= 32)).toBe(true);
    expect(await overflows()).toBe(true);
    const inView = (css: string) =>
      page.evaluate((selector) => {
        const el = document.querySelector(selector)?.getBoundingClientRect();
        const row = document.querySelector('.tab-strip-tabs')?.getBoundingClientRect();
        return el !== undefined && row !== undefined && el.left >= row.left - 0.5 && el.right <= row.right + 0.5;
      }, css);
    expect(await inView('.tab.active'), 'the new tab scrolled into view').toBe(true);
    const plus = await page.getByTitle('New tab').boundingBox();
    expect(plus !== null && plus.x + plus.width <= 640).toBe(true);

    const first = page.locator('.tab-strip .tab').first();
    const box = await strip.boundingBox();
    if (!box) throw new Error('no tab row');
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.wheel(0, -4000);
    await expect.poll(() => strip.evaluate((s) => s.scrollLeft)).toBe(0);
    expect(await inView('.tab-strip .tab:first-child')).toBe(true);

    const tab = await first.boundingBox();
    if (!tab) throw new Error('no first tab');
    await page.mouse.move(tab.x + 8, tab.y + tab.height / 2);
    await page.mouse.down();
    await page.mouse.move(tab.x + 90, tab.y + tab.height / 2, { steps: 8 });
    await page.mouse.up();
    // (The address field keeps its own selection from "+"; nothing in the strip is selected.)
    const selectedInStrip = await page.evaluate(() => {
      const selection = window.getSelection();
      const strip = document.querySelector('.tab-strip');
      return [selection?.anchorNode, selection?.focusNode].some((n) => n != null && strip?.contains(n) === true);
    });
    expect(selectedInStrip, 'text of the tab strip selected by the drag').toBe(false);
  });
});
