import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browserPerFile, expectBrowserVisible, mainScreen, nativeCalls, openSettings, signedUpUser } from './fixtures';

const browser = browserPerFile();

const callsSince = async (page: Page, from: number) => (await nativeCalls(page)).slice(from);

describe('settings dialog', () => {
  it('saves the landing page and the launch choice, and applies both at the next sign-in', async () => {
    const { page, user } = await signedUpUser(browser());
    await openSettings(page);
    await expectBrowserVisible(page, false);

    const field = page.getByLabel('Default landing page');
    expect(await field.inputValue()).toBe('https://landing.example/');
    const before = (await nativeCalls(page)).length;
    await field.fill('  start.example/home ');
    await field.press('Enter');
    await page.locator('.pp-banner.ok', { hasText: 'Landing page saved.' }).waitFor();
    expect(await field.inputValue()).toBe('https://start.example/home');
    expect(await callsSince(page, before)).toContainEqual(['browser_navigate', { url: 'https://start.example/home' }]);

    for (const [label, on] of [
      ['Open the chat tray automatically', true],
      ['Clicking a trending site opens a new tab', false],
    ] as const) {
      const saved = page.waitForResponse((r) => r.url().endsWith('/rest/v1/rpc/set_my_setting') && r.ok());
      await page.getByLabel(label).setChecked(on);
      await saved;
    }
    await page.locator('.set-close').click();
    await expectBrowserVisible(page, true);

    await page.reload();
    await mainScreen(page, user);
    await expect.poll(async () => nativeCalls(page)).toContainEqual(['browser_navigate', { url: 'https://start.example/home' }]);
    await expect.poll(async () => nativeCalls(page)).toContainEqual(['set_tray_open', { open: true }]);
    await page.locator('aside.tray').waitFor();

    await openSettings(page, 'more');
    expect(await page.getByLabel('Default landing page').inputValue()).toBe('https://start.example/home');
    expect(await page.getByLabel('Open the chat tray automatically').isChecked()).toBe(true);
    expect(await page.getByLabel('Clicking a trending site opens a new tab').isChecked()).toBe(false);
  });

  it('refuses a landing page that is not a web address: nothing saved, no success shown', async () => {
    const { page } = await signedUpUser(browser());
    await openSettings(page);
    const writes: string[] = [];
    page.on('request', (r) => {
      if (r.url().endsWith('/rpc/set_my_setting')) writes.push(String(r.postDataJSON()?.p_value));
    });
    const field = page.getByLabel('Default landing page');
    await field.fill('not a url');
    await field.press('Enter');
    await page.locator('.pp-banner.err', { hasText: 'Enter a web address, such as https://example.com/.' }).waitFor();
    expect(await page.locator('.pp-banner.ok').count()).toBe(0);
    expect(await field.inputValue()).toBe('not a url');
    expect(writes).toEqual([]);
  });

  it('shows a refused save in the error banner and keeps what the user did', async () => {
    const { page } = await signedUpUser(browser());
    await openSettings(page);
    await page.route('**/rest/v1/rpc/set_my_setting', (route) =>
      route.fulfill({ status: 400, contentType: 'application/json', body: JSON.stringify({ code: 'P0001', message: 'Setting is too large.' }) }),
    );
    const field = page.getByLabel('Default landing page');
    await field.fill('typed.example');
    await page.getByRole('button', { name: 'Save', exact: true }).click();
    await page.locator('.pp-banner.err', { hasText: 'Setting is too large.' }).waitFor();
    expect(await field.inputValue()).toBe('typed.example');
    expect(await page.locator('.pp-banner.ok').count()).toBe(0);

    const box = page.getByLabel('Open the chat tray automatically');
    const refused = page.waitForResponse((r) => r.url().endsWith('/rest/v1/rpc/set_my_setting') && r.status() === 400);
    await box.check();
    await refused;
    await page.locator('.pp-banner.err', { hasText: 'Setting is too large.' }).waitFor();
    expect(await box.isChecked()).toBe(true);
  });

  it('keeps filter words lower-cased and sorted, and removes them', async () => {
    const { page } = await signedUpUser(browser());
    await openSettings(page);
    await page.getByText('No filtered words.').waitFor();
    const field = page.getByLabel('Filter word');
    for (const word of ['  Zebra ', 'apple', 'ZEBRA']) {
      await field.fill(word);
      await field.press('Enter');
      await expect.poll(() => field.inputValue()).toBe('');
    }
    const chips = page.locator('.word-chip');
    expect((await chips.allTextContents()).map((t) => t.replace('✕', ''))).toEqual(['apple', 'zebra']);
    await chips.filter({ hasText: 'apple' }).getByTitle('Remove').click();
    await expect.poll(() => chips.count()).toBe(1);

    await page.locator('.set-close').click();
    await openSettings(page);
    expect((await page.locator('.word-chip').allTextContents()).map((t) => t.replace('✕', ''))).toEqual(['zebra']);
  });

  it('chooses a download folder on this computer and goes back to the default', async () => {
    const { page } = await signedUpUser(browser());
    await openSettings(page);
    const line = page.locator('.set-download-dir');
    await line.getByText('Downloads (default)').waitFor();
    expect(await page.getByRole('button', { name: 'Use Downloads (default)' }).count()).toBe(0);

    // A cancelled picker changes nothing.
    const before = (await nativeCalls(page)).length;
    await page.getByRole('button', { name: 'Choose folder…' }).click();
    await expect.poll(async () => (await callsSince(page, before)).map(([c]) => c)).toContain('plugin:dialog|open');
    expect((await callsSince(page, before)).some(([c]) => c === 'set_download_dir')).toBe(false);

    await page.evaluate(() => {
      (window as unknown as { __fakeDesktop: { picker: { next: string } } }).__fakeDesktop.picker.next = '/home/me/Saved files';
    });
    await page.getByRole('button', { name: 'Choose folder…' }).click();
    await line.getByText('/home/me/Saved files').waitFor();
    expect(await callsSince(page, before)).toContainEqual([
      'plugin:dialog|open',
      { directory: true, multiple: false, title: 'Choose download folder' },
    ]);
    expect(await callsSince(page, before)).toContainEqual(['set_download_dir', { path: '/home/me/Saved files' }]);

    await page.getByRole('button', { name: 'Use Downloads (default)' }).click();
    await line.getByText('Downloads (default)').waitFor();
    expect(await callsSince(page, before)).toContainEqual(['set_download_dir', { path: null }]);
  });
});
