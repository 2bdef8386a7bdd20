// The browser chrome in the real program: pages from the fixture server on 127.0.0.1 in real tabs.
import { createServer } from 'node:http';
import { afterEach, describe, expect, inject, it } from 'vitest';
import { DOWNLOAD_PATH, TYPED_DOWNLOAD_PATH } from './fixturePages';
import { clickText, enterAddress, fixtureOrigin, requested, roomTitle, roomTitleChanges, signIn, signedInProgram, startProgram } from './programUser';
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

/** A page server on the IPv6 loopback address, which logs the paths asked of it. */
async function ipv6Pages(): Promise<{ origin: string; paths: string[]; close(): Promise<void> }> {
  const paths: string[] = [];
  const server = createServer((req, res) => {
    paths.push(req.url ?? '/');
    res.writeHead(200, { 'content-type': 'text/html; charset=utf-8', 'cache-control': 'no-store' });
    res.end('<!doctype html><title>v6</title><p>v6</p>');
  });
  await new Promise<void>((ok) => server.listen(0, '::1', ok));
  const addr = server.address();
  return {
    origin: `[::1]:${typeof addr === 'object' && addr ? addr.port : 0}`,
    paths,
    close: () => new Promise<void>((done) => server.close(() => done())),
  };
}

/** The addresses of the tab list saved for the user signed in to the interface `s` drives. */
async function savedTabUrls(s: Session): Promise<string[]> {
  const stored = await s.script<string | null>(
    'return Object.entries(localStorage).find(([key]) => /^sb-.+-auth-token$/.test(key))?.[1] ?? null',
  );
  const token = (JSON.parse(stored ?? '{}') as { access_token?: string }).access_token ?? '';
  const answer = await fetch(`${inject('backendUrl')}/rest/v1/rpc/my_settings`, {
    method: 'POST',
    headers: { apikey: inject('backendKey'), authorization: `Bearer ${token}`, 'content-type': 'application/json' },
    body: '{}',
  });
  const rows = (await answer.json()) as { key: string; value: string }[];
  const list = rows.find((r) => r.key === 'tabs.list');
  return list ? (JSON.parse(list.value) as { url: string }[]).map((t) => t.url) : [];
}

const countOf = (paths: readonly string[], path: string) => paths.filter((p) => p === path).length;

describe('browser chrome in the program', () => {
  it('opens a typed address on this machine over http: localhost, 127.0.0.1 and [::1] with their ports', async () => {
    const port = new URL(fixtureOrigin()).port;
    const v6 = await ipv6Pages();
    try {
      const { s } = await signedInProgram((started) => sessions.push(started));
      const cases = [
        { typed: `127.0.0.1:${port}/loopback-ip.html`, loaded: async () => (await requested()).includes('/loopback-ip.html') },
        { typed: `localhost:${port}/loopback-name.html`, loaded: async () => (await requested()).includes('/loopback-name.html') },
        { typed: `${v6.origin}/loopback-v6.html`, loaded: async () => v6.paths.includes('/loopback-v6.html') },
      ];
      for (const { typed, loaded } of cases) {
        await enterAddress(s, typed);
        await expect.poll(loaded, { timeout: 20_000 }).toBe(true);
        expect(await s.until(`return document.querySelector('.address').value === ${JSON.stringify(`http://${typed}`)} || null`), typed).toBe(true);
      }
      await closeProgram(s);
    } finally {
      await v6.close();
    }
  });

  it('opens a typed address in the active tab, the room dot follows the active tab, downloads show their notices and leave the tab on its page', async () => {
    const origin = fixtureOrigin();
    const { s, user } = await signedInProgram((started) => sessions.push(started));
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

    // A download is not the tab's page: the strip (and so the saved tab list) and the address bar keep
    // the page's address.
    const stillOnA = `return document.querySelector('.tab.active')?.title === ${JSON.stringify(pageA)} || null`;
    for (const [path, name] of [
      [DOWNLOAD_PATH, 'report.bin'],
      [TYPED_DOWNLOAD_PATH, 'data.bin'],
    ]) {
      await enterAddress(s, `${origin}${path}`);
      const saved = `return [...document.querySelectorAll('.dl-toast')].some((t) => t.textContent.includes(${JSON.stringify(name)}) && /Saved to /.test(t.textContent)) || null`;
      expect(await s.until(saved), name).toBe(true);
      expect(await s.script(stillOnA), name).toBe(true);
      expect(await s.until(`return document.querySelector('.address').value === ${JSON.stringify(pageA)} || null`), name).toBe(true);
    }

    // The saved list holds the pages: after a restart the first tab shows the landing page, active, the
    // saved tabs are back on their pages beside it, and no file is fetched again.
    const pageB = `${origin}/b.html`;
    await expect.poll(() => savedTabUrls(s), { timeout: 20_000 }).toEqual([pageA, pageB]);
    const asked = await requested();
    await closeProgram(s);
    const again = await startProgram();
    sessions.push(again);
    await signIn(again, user);
    const titles = JSON.stringify([inject('landingPage'), pageA, pageB]);
    expect(await again.until(`return JSON.stringify([...document.querySelectorAll('.tab-strip .tab')].map((t) => t.title)) === ${JSON.stringify(titles)} || null`)).toBe(true);
    expect(await again.until(`return document.querySelector('.tab.active')?.dataset.tabId === 'initial' || null`)).toBe(true);
    expect(await again.until(`return document.querySelector('.address').value === ${JSON.stringify(inject('landingPage'))} || null`)).toBe(true);
    await expect
      .poll(async () => {
        const now = await requested();
        return ['/a.html', '/b.html'].every((p) => countOf(now, p) > countOf(asked, p));
      }, { timeout: 20_000 })
      .toBe(true);
    const now = await requested();
    for (const path of [DOWNLOAD_PATH, TYPED_DOWNLOAD_PATH]) expect(countOf(now, path), path).toBe(countOf(asked, path));

    await closeProgram(again);
  });
});
