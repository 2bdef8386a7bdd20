import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { operatorSql, sqlText } from './accountFixtures';
import {
  browserPerFile,
  emitNative,
  mainScreen,
  nativeCalls,
  newUser,
  openApp,
  openSettings,
  signIn,
  signOut,
  signUp,
} from './fixtures';

const browser = browserPerFile();

type Call = [string, Record<string, unknown> | null];

const calls = async (page: Page, from = 0) => ((await nativeCalls(page)) as Call[]).slice(from);
const tabTitles = (page: Page) => page.locator('.tab-strip .tab .tab-title').allTextContents();
const activeTitle = (page: Page) => page.locator('.tab-strip .tab.active .tab-title').textContent();

/** Opens a tab with "+" and gives it its own page, as the native side would report it. */
async function openTab(page: Page, url: string): Promise<string> {
  const before = (await calls(page)).length;
  await page.getByTitle('New tab').click();
  await expect.poll(async () => (await calls(page, before)).find(([c]) => c === 'tab_create')).toBeTruthy();
  const id = String((await calls(page, before)).find(([c]) => c === 'tab_create')?.[1]?.tabId);
  await emitNative(page, 'tab-navigated', { tab_id: id, url });
  await page.locator(`.tab[data-tab-id="${id}"] .tab-title`, { hasText: new URL(url).hostname }).waitFor();
  return id;
}

/** Waits for the save of the tab list whose active id is `activeId`. */
function savedActive(page: Page, activeId: string) {
  return page.waitForRequest((r) => r.url().endsWith('/rpc/set_my_setting') && r.postDataJSON()?.p_key === 'tabs.active' && r.postDataJSON()?.p_value === activeId);
}

/** Waits until the address poll has ticked `n` more times (each tick is 1.5 s apart). */
async function pollTicks(page: Page, n: number): Promise<void> {
  const count = async () => (await calls(page)).filter(([c]) => c === 'browser_current_url').length;
  const start = await count();
  await expect.poll(count, { timeout: 10_000 }).toBeGreaterThanOrEqual(start + n);
}

async function dragTab(page: Page, from: string, to: string): Promise<void> {
  const a = await page.locator(`.tab[data-tab-id="${from}"]`).boundingBox();
  const b = await page.locator(`.tab[data-tab-id="${to}"]`).boundingBox();
  if (!a || !b) throw new Error('tab not shown');
  const y = a.y + a.height / 2;
  await page.mouse.move(a.x + 10, y);
  await page.mouse.down();
  await page.mouse.move(a.x + 30, y, { steps: 3 });
  await page.mouse.move(b.x + b.width / 2, y, { steps: 5 });
  await page.mouse.up();
}

describe('tab strip', () => {
  it('opens, reorders and closes tabs, and restores them in order with the right active tab', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    await page.locator('.tab-strip .tab').first().waitFor();

    const a = await openTab(page, 'https://alpha.test/');
    const b = await openTab(page, 'https://beta.test/');
    const c = await openTab(page, 'https://gamma.test/');
    expect(await tabTitles(page)).toEqual(['landing.example', 'alpha.test', 'beta.test', 'gamma.test']);

    await dragTab(page, c, a);
    expect(await tabTitles(page)).toEqual(['landing.example', 'gamma.test', 'alpha.test', 'beta.test']);

    await page.locator(`.tab[data-tab-id="${a}"]`).click();
    await expect.poll(() => activeTitle(page)).toBe('alpha.test');

    // Closing the active tab in the middle activates its left neighbour, in the strip's new order.
    const saved = savedActive(page, c);
    const closeAt = (await calls(page)).length;
    await page.locator(`.tab[data-tab-id="${a}"] .tab-close`).click();
    await expect.poll(() => tabTitles(page)).toEqual(['landing.example', 'gamma.test', 'beta.test']);
    await expect.poll(async () => (await calls(page, closeAt)).filter(([cmd]) => cmd.startsWith('tab_'))).toEqual([
      ['tab_close', { tabId: a }],
      ['tab_switch', { tabId: c }],
    ]);
    await saved;
    expect(await activeTitle(page)).toBe('gamma.test');

    await signOut(page);
    const signInAt = (await calls(page)).length;
    await signIn(page, user.email, user.password);
    await mainScreen(page, user);
    await expect.poll(() => tabTitles(page)).toEqual(['landing.example', 'gamma.test', 'beta.test']);
    // The launch shows the landing page, in the first tab.
    expect(await activeTitle(page)).toBe('landing.example');
    const restoreCalls = async () => (await calls(page, signInAt)).filter(([cmd]) => cmd.startsWith('tab_'));
    await expect.poll(async () => (await restoreCalls()).at(-1)).toEqual(['tab_switch', { tabId: 'initial' }]);
    const restore = await restoreCalls();
    expect(restore[0]).toEqual(['tab_switch', { tabId: 'initial' }]);
    expect(restore.filter(([cmd]) => cmd === 'tab_create')).toEqual([
      ['tab_create', { tabId: c, url: 'https://gamma.test/' }],
      ['tab_create', { tabId: b, url: 'https://beta.test/' }],
    ]);
  });

  it('opens the landing page at sign-in in the active tab, and every saved tab comes back beside it', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    await openTab(page, 'https://alpha.test/');
    // The list as it is now: the first tab, alpha and beta.
    const listed = page.waitForRequest(
      (r) => r.url().endsWith('/rpc/set_my_setting') && r.postDataJSON()?.p_key === 'tabs.list' && String(r.postDataJSON()?.p_value).includes('beta.test'),
    );
    await openTab(page, 'https://beta.test/');
    await listed;
    await openSettings(page);
    const field = page.getByLabel('Default landing page');
    await field.fill('start.example/home');
    await field.press('Enter');
    await page.locator('.pp-banner.ok', { hasText: 'Landing page saved.' }).waitFor();
    await page.locator('.set-close').click();
    await signOut(page);

    const signInAt = (await calls(page)).length;
    await signIn(page, user.email, user.password);
    await mainScreen(page, user);
    await expect.poll(() => tabTitles(page)).toEqual(['start.example', 'landing.example', 'alpha.test', 'beta.test']);
    expect(await activeTitle(page)).toBe('start.example');
    expect(await page.getByLabel('Address').inputValue()).toBe('https://start.example/home');
    const since = async () => (await calls(page, signInAt)).filter(([cmd]) => cmd.startsWith('tab_') || cmd === 'browser_navigate');
    await expect.poll(async () => (await since()).at(-1)).toEqual(['tab_switch', { tabId: 'initial' }]);
    const made = await since();
    // The landing page goes to the first tab only; no saved tab is navigated away from its page.
    expect(made.filter(([cmd]) => cmd === 'browser_navigate')).toEqual([['browser_navigate', { url: 'https://start.example/home' }]]);
    expect(made.filter(([cmd]) => cmd === 'tab_create').map(([, a]) => a?.url)).toEqual([
      'https://landing.example/',
      'https://alpha.test/',
      'https://beta.test/',
    ]);
  });

  it('does not overwrite the saved list after a failed settings read', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    const saved = savedActive(page, 'initial');
    await openTab(page, 'https://kept.test/');
    await page.locator('.tab[data-tab-id="initial"]').click();
    await saved;
    await signOut(page);

    await page.route('**/rest/v1/rpc/my_settings', (route) => route.fulfill({ status: 500, body: '{"message":"down"}' }));
    const writes: string[] = [];
    page.on('request', (r) => {
      if (r.url().endsWith('/rpc/set_my_setting')) writes.push(String(r.postDataJSON()?.p_key));
    });
    await signIn(page, user.email, user.password);
    await mainScreen(page, user);
    await openTab(page, 'https://fresh.test/');
    // Two address-poll ticks are well past the save delay.
    await pollTicks(page, 2);
    expect(writes).toEqual([]);

    await page.unroute('**/rest/v1/rpc/my_settings');
    await signOut(page);
    await signIn(page, user.email, user.password);
    await mainScreen(page, user);
    await expect.poll(() => tabTitles(page)).toEqual(['landing.example', 'kept.test']);
  });

  it('keeps saving 300 tabs with long addresses: what fits is stored, the active tab kept, the user told once', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    await page.evaluate(() => {
      for (let i = 0; i < 299; i++) window.dispatchEvent(new KeyboardEvent('keydown', { code: 'KeyT', key: 't', ctrlKey: true }));
    });
    await expect.poll(() => page.locator('.tab-strip .tab').count()).toBe(300);
    const ids = await page.locator('.tab-strip .tab').evaluateAll((tabs) => tabs.map((t) => t.getAttribute('data-tab-id') ?? ''));
    const active = await page.locator('.tab.active').getAttribute('data-tab-id');
    const url = (i: number) => `https://site${i}.example/${'long-path/'.repeat(40)}`;
    const saved = savedActive(page, active ?? '');
    await page.evaluate(
      ([tabIds, urls]) => {
        const desktop = (window as unknown as { __fakeDesktop: { emit(e: string, p: unknown): void } }).__fakeDesktop;
        tabIds.forEach((id, i) => desktop.emit('tab-navigated', { tab_id: id, url: urls[i] }));
      },
      [ids, ids.map((_, i) => url(i))] as const,
    );
    await saved;
    await page.locator('.toast', { hasText: 'Too many open tabs to save them all' }).waitFor();

    const stored = async () =>
      JSON.parse(
        await operatorSql(
          `select s.value from public.user_settings s join auth.users u on u.id = s.user_id
           where u.email = ${sqlText(user.email)} and s.key = 'tabs.list'`,
        ),
      ) as Array<{ id: string; url: string }>;
    const list = await stored();
    expect(new TextEncoder().encode(JSON.stringify(list)).length).toBeLessThanOrEqual(65_536);
    expect(list.length).toBeGreaterThan(100);
    expect(list.length).toBeLessThan(300);
    expect(list.find((t) => t.id === active)?.url).toBe(url(299));

    // A later change is saved as well (300 tabs are too narrow to click).
    const first = savedActive(page, 'initial');
    await page.keyboard.press('Control+1');
    await first;
    expect((await stored())[0]).toMatchObject({ id: 'initial', url: url(0) });
  });

  it('acts once per shortcut press, from the shell and from the page itself', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    await expect
      .poll(async () => (await calls(page)).filter(([c]) => c === 'plugin:global-shortcut|register').length)
      .toBe(13);

    await emitNative(page, 'global-shortcut', { shortcut: 'CommandOrControl+T', id: 1, state: 'Pressed' });
    await emitNative(page, 'global-shortcut', { shortcut: 'CommandOrControl+T', id: 1, state: 'Released' });
    await expect.poll(async () => (await tabTitles(page)).length).toBe(2);

    const active = () => page.locator('.tab.active').getAttribute('data-tab-id');
    const opened = await page.locator('.tab').nth(1).getAttribute('data-tab-id');
    await page.keyboard.press('Control+1');
    await expect.poll(active).toBe('initial');
    await page.keyboard.press('Control+Tab');
    await expect.poll(active).toBe(opened);
    await page.keyboard.press('Control+W');
    await expect.poll(async () => (await tabTitles(page)).length).toBe(1);
    expect((await calls(page)).filter(([c]) => c === 'tab_create')).toHaveLength(1);
  });
});
