import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browserPerFile, emitNative, nativeCalls, newUser, openApp, signUp } from './fixtures';

const browser = browserPerFile();

const navigations = async (page: Page) =>
  (await nativeCalls(page)).filter(([c]) => c === 'browser_navigate').map(([, a]) => (a as { url: string }).url);

const HASH = '0123456789abcdef'.repeat(4);

describe('address bar', () => {
  it('opens addresses, searches with the chosen engine and shows the room', async () => {
    const page = await openApp(browser());
    await signUp(page, newUser());
    const address = page.getByLabel('Address');

    await address.fill('  Example.org/path  ');
    await address.press('Enter');
    await expect.poll(async () => (await navigations(page)).at(-1)).toBe('https://Example.org/path');
    expect(await address.inputValue()).toBe('  Example.org/path  ');

    await page.getByLabel('Search engine').selectOption('duckduckgo');
    await address.fill('cats & dogs');
    await address.press('Enter');
    await expect.poll(async () => (await navigations(page)).at(-1)).toBe('https://duckduckgo.com/?q=cats%20%26%20dogs');
    expect(await page.evaluate(() => localStorage.getItem('vorlane:searchEngine'))).toBe('duckduckgo');

    const dot = page.locator('.address-wrap .room-dot');
    await emitNative(page, 'room-changed', { url: 'https://chat.test/', roomHash: HASH, reason: null });
    await expect.poll(() => dot.getAttribute('class')).toBe('room-dot on');
    expect(await dot.getAttribute('title')).toBe('Chat room active (01234567…)');
    expect(await address.inputValue()).toBe('https://chat.test/');

    await page.mouse.click(0, 0);
    await address.click();
    expect(await address.evaluate((el: HTMLInputElement) => [el.selectionStart, el.selectionEnd])).toEqual([0, 18]);

    // While the user types, a room change moves the dot but not the text.
    await address.fill('half-typed');
    await emitNative(page, 'room-changed', { url: 'about:blank', roomHash: null, reason: 'unsupported-scheme' });
    await expect.poll(() => dot.getAttribute('title')).toBe('Not chattable: unsupported-scheme');
    expect(await address.inputValue()).toBe('half-typed');
  });

  it('shows a download notice from start to end', async () => {
    const page = await openApp(browser());
    await signUp(page, newUser());
    await emitNative(page, 'download-started', { url: 'https://files.test/a%20b.zip', filename: null });
    const notice = page.locator('.dl-toast', { hasText: 'a b.zip' });
    await notice.getByText('Downloading…').waitFor();
    await emitNative(page, 'download-finished', { url: 'https://files.test/a%20b.zip', path: '/home/u/Downloads/a b.zip', success: true });
    await notice.getByText('Saved to /home/u/Downloads').waitFor();
    expect(await page.locator('.dl-toast').count()).toBe(1);
  });

  it('shows a tab that is loading, and stops it from the reload button or with Escape in the address field', async () => {
    const page = await openApp(browser());
    await signUp(page, newUser());
    const address = page.getByLabel('Address');
    const reload = page.locator('.nav-group .reload-btn');
    const stops = async () => (await nativeCalls(page)).filter(([c]) => c === 'browser_stop').length;
    expect(await reload.getAttribute('title')).toBe('Reload');

    await emitNative(page, 'tab-loading', { tab_id: 'initial', loading: true });
    await page.locator('.tab[data-tab-id="initial"] .tab-spinner').waitFor();
    await page.locator('.address-wrap.loading .address-loading').waitFor();
    expect(await reload.getAttribute('title')).toBe('Stop loading');
    await reload.click();
    await expect.poll(stops).toBe(1);

    // Escape gives up the typed address and stops its load: the field shows the tab's page again.
    await address.fill('slow.example/never');
    await address.press('Enter');
    await address.click();
    await address.press('Escape');
    await expect.poll(stops).toBe(2);
    await expect.poll(() => address.inputValue()).toBe('https://landing.example/');

    await emitNative(page, 'tab-loading', { tab_id: 'initial', loading: false });
    await expect.poll(() => reload.getAttribute('title')).toBe('Reload');
    expect(await page.locator('.tab-spinner').count()).toBe(0);
    const reloadsBefore = (await nativeCalls(page)).filter(([c]) => c === 'browser_reload').length;
    await reload.click();
    await expect.poll(async () => (await nativeCalls(page)).filter(([c]) => c === 'browser_reload').length).toBe(reloadsBefore + 1);
    expect(await stops()).toBe(2);
  });

  it("puts the page's address back when a typed address turned into a download", async () => {
    const page = await openApp(browser());
    await signUp(page, newUser());
    const address = page.getByLabel('Address');
    await address.fill('files.example/report.zip');
    await address.press('Enter');
    await expect.poll(async () => (await navigations(page)).at(-1)).toBe('https://files.example/report.zip');
    await emitNative(page, 'download-started', { url: 'https://files.example/report.zip', filename: 'report.zip' });
    await expect.poll(() => address.inputValue()).toBe('https://landing.example/');
  });
});
