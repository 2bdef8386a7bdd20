import { randomBytes } from 'node:crypto';
import type { Page, Route } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { operatorSql, sqlText } from './accountFixtures';
import { browserPerFile, expectBrowserVisible, nativeCalls, newUser, openApp, signUp, type TestUser } from './fixtures';

const browser = browserPerFile();

const POSTS = 40;

/** Stores posts three days old with a tag of their own in a curated site's room, as chat would. */
async function seedTrend(user: TestUser): Promise<{ tag: string; label: string; url: string }> {
  const id = randomBytes(4).toString('hex');
  const room = randomBytes(32).toString('hex');
  const site = { tag: `trend${id}`, label: `Site ${id}`, url: `https://site-${id}.example/` };
  await operatorSql(`
    insert into public.site_directory (room_hash, label, url) values (${sqlText(room)}, ${sqlText(site.label)}, ${sqlText(site.url)});
    insert into public.room_messages (room_hash, user_id, content, created_at)
    select ${sqlText(room)}, u.id, 'look #' || ${sqlText(site.tag)}, now() - interval '3 days'
    from auth.users u, generate_series(1, ${POSTS}) where u.email = ${sqlText(user.email)};`);
  return site;
}

/** Holds the answers of one procedure for one period until released; other periods pass. */
async function holdPeriod(page: Page, procedure: string, days: number): Promise<() => Promise<void>> {
  const held: Route[] = [];
  const pattern = `**/rest/v1/rpc/${procedure}`;
  await page.route(pattern, (route) => {
    if ((route.request().postDataJSON() as { p_days?: number }).p_days === days) held.push(route);
    else void route.continue();
  });
  return async () => {
    await Promise.all(held.map((r) => r.continue()));
    await page.unroute(pattern);
  };
}

describe('trending', () => {
  it('shows hashtags and sites by period and opens a site in a new tab', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    const site = await seedTrend(user);

    const requests: unknown[] = [];
    page.on('request', (r) => {
      if (/\/rpc\/trending_(hashtags|sites)$/.test(r.url())) requests.push(r.postDataJSON());
    });
    await page.getByRole('button', { name: 'Trending' }).click();
    await expectBrowserVisible(page, false);
    const tagRow = page.locator('.trends-list li', { hasText: `#${site.tag}` });
    await tagRow.locator('.trends-count', { hasText: String(POSTS) }).waitFor();

    await page.locator('.trends-tab', { hasText: '24h' }).click();
    await page.locator('.trends-tab.active', { hasText: '24h' }).waitFor();
    await expect.poll(() => page.locator('.trends-empty, .trends-list').first().textContent()).not.toBe('Loading…');
    expect(await tagRow.count()).toBe(0);
    await page.locator('.trends-tab', { hasText: 'All time' }).click();
    await tagRow.waitFor();
    // A development build mounts twice and asks twice; what counts is which periods were asked for.
    expect(requests.filter((r, i) => JSON.stringify(r) !== JSON.stringify(requests[i - 1]))).toEqual([
      { p_days: 7, p_limit: 25 },
      { p_days: 1, p_limit: 25 },
      { p_days: 0, p_limit: 25 },
    ]);

    await page.locator('.trends-surface-tab', { hasText: 'Sites' }).click();
    const siteRow = page.locator('.trends-site-row', { hasText: site.label });
    await siteRow.locator('.trends-count', { hasText: String(POSTS) }).waitFor();
    expect(await siteRow.getAttribute('title')).toBe(site.url);
    const before = (await nativeCalls(page)).length;
    await siteRow.click();
    await page.locator('.trends-modal').waitFor({ state: 'detached' });
    await expectBrowserVisible(page, true);
    const opened = (await nativeCalls(page)).slice(before).find(([c]) => c === 'tab_create');
    expect(opened?.[1]).toMatchObject({ url: site.url });
  });

  it('never shows the answer of a period left before it arrived', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    const site = await seedTrend(user);
    const release = await holdPeriod(page, 'trending_hashtags', 7);

    await page.getByRole('button', { name: 'Trending' }).click();
    await page.getByText('Loading…').waitFor();
    await page.locator('.trends-tab', { hasText: '24h' }).click();
    await page.locator('.trends-empty, .trends-list').filter({ hasNotText: 'Loading…' }).first().waitFor();
    const answered = page.waitForResponse((r) => r.url().endsWith('/rpc/trending_hashtags') && r.request().postDataJSON().p_days === 7);
    await release();
    await answered;
    // The week's answer (which has the tag) came after the switch to 24h (which has not): it is dropped.
    await page.locator('.trends-tab.active', { hasText: '24h' }).waitFor();
    expect(await page.locator('.trends-list li', { hasText: `#${site.tag}` }).count()).toBe(0);
    expect(await page.getByText('Loading…').count()).toBe(0);
  });
});
