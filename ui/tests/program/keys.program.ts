// Keys and searches in the real program: the tab shortcuts while a tab's page has the focus, and text
// typed in the address bar sent to the chosen search engine (through a local proxy that refuses it,
// so nothing leaves this machine).
import { afterEach, describe, expect, inject, it } from 'vitest';
import type { Driver } from './display';
import { FOCUSED_PREFIX, LANDING_PATH } from './fixturePages';
import { enterAddress, extraDriver, fixtureOrigin, requested, saveScreenshot, signedInProgram } from './programUser';
import type { Session } from './webdriver';
import { windowOf } from './windowState';
import { clickAt, pressKeys } from './x11Input';

const sessions: Session[] = [];
const drivers: Driver[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
  for (const d of drivers.splice(0)) d.stop();
});

const count = async (path: string) => (await requested()).filter((p) => p === path).length;
const tabCount = (s: Session, n: number) => s.until(`return document.querySelectorAll('.tab-strip .tab').length === ${n} || null`);

/** Clicks into the middle of the window, on the active tab's page, and waits until that page has the focus. */
async function focusTabPage(s: Session, window: string, pagePath: string): Promise<void> {
  const focused = `${FOCUSED_PREFIX}${pagePath}`;
  const before = await count(focused);
  await clickAt(inject('display'), window, 640, 450);
  await expect.poll(() => count(focused), { timeout: 20_000 }).toBeGreaterThan(before);
  // The interface's own page has given the focus up.
  expect(await s.until('return !document.hasFocus() || null')).toBe(true);
}

describe('keys and searches in the program', () => {
  it('Ctrl+T and Ctrl+W open and close a tab while the tab page has the focus', async () => {
    const { s, pids } = await signedInProgram((started) => sessions.push(started));
    const page = `${fixtureOrigin()}/keys.html`;
    await enterAddress(s, page);
    await expect.poll(async () => (await requested()).includes('/keys.html'), { timeout: 20_000 }).toBe(true);
    const window = await windowOf(inject('display'), pids);
    await focusTabPage(s, window, '/keys.html');

    await pressKeys(inject('display'), 'ctrl+t');
    expect(await tabCount(s, 2)).toBe(true);
    expect(await s.until("return document.querySelector('.tab.active')?.dataset.tabId !== 'initial' || null")).toBe(true);
    // The new tab opens the landing page; its page takes the focus on a click like any other.
    await focusTabPage(s, window, LANDING_PATH);
    await pressKeys(inject('display'), 'ctrl+w');
    // One close per press: a second would have put the remaining tab on the landing page.
    expect(await tabCount(s, 1)).toBe(true);
    expect(await s.until(`return document.querySelector('.address').value === ${JSON.stringify(page)} || null`)).toBe(true);
    await saveScreenshot(pids, 'keys-after-ctrl-w.png');
  });

  it('sends text typed in the address bar to the chosen search engine', async () => {
    // Only this program's requests to other hosts go to the fixture server as its proxy, which refuses them.
    const driver = await extraDriver({
      http_proxy: fixtureOrigin(),
      https_proxy: fixtureOrigin(),
      no_proxy: '127.0.0.1,localhost',
    });
    drivers.push(driver);
    const { s } = await signedInProgram((started) => sessions.push(started), driver.url);
    const cases = [
      { engine: null, text: 'vorlane search words', host: 'www.google.com:443' },
      { engine: 'duckduckgo', text: 'rooms & pages', host: 'duckduckgo.com:443' },
    ];
    for (const { engine, text, host } of cases) {
      if (engine) {
        await (await s.find(`.engine-select option[value="${engine}"]`)).click();
        expect(await s.until(`return document.querySelector('.engine-select').value === ${JSON.stringify(engine)} || null`)).toBe(true);
      }
      await enterAddress(s, text);
      // The search's request, refused by the proxy. The refused page never commits, so the tab goes on
      // reporting the page it shows (the address built from the words is covered in addressInput.test.ts).
      await expect.poll(async () => (await requested()).includes(`CONNECT ${host}`), { timeout: 20_000 }).toBe(true);
    }
  });
});
