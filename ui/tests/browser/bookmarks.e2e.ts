import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { browserPerFile, expectBrowserVisible, nativeCalls, newUser, openApp, signUp } from './fixtures';

const browser = browserPerFile();

const EXPORTED = `<!DOCTYPE NETSCAPE-Bookmark-file-1>
<TITLE>Bookmarks</TITLE>
<DL><p>
  <DT><H3>Reading</H3>
  <DL><p>
    <DT><A HREF="https://news.example/today" ADD_DATE="1">Daily news</A>
    <DT><A HREF="https://www.docs.example/guide/"></A>
    <DT><A HREF="HTTPS://NEWS.EXAMPLE/today#top">News again</A>
    <DT><A HREF="mailto:me@example.com">Mail me</A>
    <DT><A HREF="/relative">Relative</A>
  </DL><p>
</DL>`;

const file = (text: string) => ({ name: 'bookmarks.html', mimeType: 'text/html', buffer: Buffer.from(text) });

async function openBookmarks(page: Page): Promise<void> {
  await page.getByRole('button', { name: 'Trending' }).click();
  await page.locator('.trends-modal').waitFor();
  await page.locator('.trends-surface-tab', { hasText: 'Bookmarks' }).click();
}

describe('bookmarks', () => {
  it('imports an exported file, opens a bookmark in a new tab, renames and deletes', async () => {
    const page = await openApp(browser());
    await signUp(page, newUser());
    await openBookmarks(page);
    await expectBrowserVisible(page, false);
    await page.getByText("No bookmarks yet. Use Import to bring in your browser's exported bookmarks HTML.").waitFor();

    await page.getByLabel('Bookmarks file').setInputFiles(file(EXPORTED));
    await page.getByText('Imported 2, skipped 1 duplicate.').waitFor();
    await page.getByText('2 saved').waitFor();
    const titles = page.locator('.bm-title');
    expect(await titles.allTextContents()).toEqual(['Daily news', 'docs.example/guide/']);

    // The same file again: everything is a duplicate.
    await page.getByLabel('Bookmarks file').setInputFiles(file(EXPORTED));
    await page.getByText('Imported 0, skipped 3 duplicates.').waitFor();

    const before = (await nativeCalls(page)).length;
    await titles.filter({ hasText: 'Daily news' }).click();
    await page.locator('.trends-modal').waitFor({ state: 'detached' });
    await expectBrowserVisible(page, true);
    const opened = (await nativeCalls(page)).slice(before).find(([c]) => c === 'tab_create');
    expect(opened?.[1]).toMatchObject({ url: 'https://news.example/today' });

    // Bookmarks stay on this computer across openings.
    await openBookmarks(page);
    const row = page.locator('.bm-row', { hasText: 'docs.example/guide/' });
    await row.getByRole('button', { name: 'Rename' }).click();
    const edit = page.getByLabel('Bookmark title');
    await edit.fill('   ');
    await edit.press('Enter');
    expect(await titles.allTextContents()).toEqual(['Daily news', 'docs.example/guide/']);
    await row.getByRole('button', { name: 'Rename' }).click();
    await edit.fill('  The guide ');
    await edit.press('Enter');
    await titles.filter({ hasText: 'The guide' }).waitFor();

    await page.locator('.bm-row', { hasText: 'Daily news' }).getByTitle('Delete').click();
    await page.getByText('1 saved').waitFor();
    const stored = await page.evaluate(() => JSON.parse(localStorage.getItem('vorlane.bookmarks.v1') ?? '[]') as Array<{ title: string; url: string }>);
    expect(stored.map(({ title, url }) => ({ title, url }))).toEqual([{ title: 'The guide', url: 'https://www.docs.example/guide/' }]);
  });

  it('opens bookmarks in the active tab when the setting says so', async () => {
    const page = await openApp(browser());
    await signUp(page, newUser());
    await page.getByRole('button', { name: 'Settings' }).click();
    const saved = page.waitForResponse((r) => r.url().endsWith('/rest/v1/rpc/set_my_setting') && r.ok());
    const box = page.getByLabel('Clicking a trending site opens a new tab');
    await expect.poll(() => box.isEnabled()).toBe(true);
    await box.uncheck();
    await saved;
    await page.locator('.set-close').click();

    await openBookmarks(page);
    await page.getByLabel('Bookmarks file').setInputFiles(file('<a href="https://same.example/page">Same tab</a>'));
    await page.getByText('Imported 1.').waitFor();
    const before = (await nativeCalls(page)).length;
    await page.locator('.bm-title', { hasText: 'Same tab' }).click();
    await page.locator('.trends-modal').waitFor({ state: 'detached' });
    await expect.poll(async () => (await nativeCalls(page)).slice(before)).toContainEqual(['browser_navigate', { url: 'https://same.example/page' }]);
    expect((await nativeCalls(page)).slice(before).some(([c]) => c === 'tab_create')).toBe(false);
    expect(await page.getByLabel('Address', { exact: true }).inputValue()).toBe('https://same.example/page');
  });
});
