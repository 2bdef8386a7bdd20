// Pages that cannot be loaded, and one that never finishes, in the real program: the tab says why at
// the address that was asked for, the address bar and the room follow that address, the page's own
// Reload asks for it again, and a load under way stops with Escape in the address field.
import { createServer, type Server } from 'node:http';
import { afterEach, describe, expect, inject, it } from 'vitest';
import { freePort } from '../support/services';
import { enterAddress, roomTitle, roomTitleChanges, saveScreenshot, signedInProgram } from './programUser';
import type { Session } from './webdriver';
import { windowOf } from './windowState';
import { clickAt, pressKeys } from './x11Input';

const sessions: Session[] = [];
const servers: Server[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
  for (const server of servers.splice(0)) {
    server.closeAllConnections();
    server.close();
  }
});

/** A server on `port` of 127.0.0.1 that logs the paths asked of it and answers with `answer`. */
async function serve(port: number, answer: (res: import('node:http').ServerResponse) => void): Promise<string[]> {
  const asked: string[] = [];
  const server = createServer((req, res) => {
    asked.push(req.url ?? '/');
    answer(res);
  });
  servers.push(server);
  await new Promise<void>((ok) => server.listen(port, '127.0.0.1', ok));
  return asked;
}

const addressIs = (s: Session, url: string) =>
  s.until(`return document.querySelector('.address').value === ${JSON.stringify(url)} || null`);

describe('pages that fail or never end, in the program', () => {
  it('shows why an address nobody answers failed, at that address with its room, and the page reloads it', async () => {
    const { s, pids } = await signedInProgram((started) => sessions.push(started));
    const landingRoom = await roomTitle(s);
    // Nothing listens on the port yet: the connection is refused.
    const port = await freePort();
    const down = `http://127.0.0.1:${port}/down.html`;
    await enterAddress(s, down);
    // Reported like any page: the address bar keeps the address asked for, and the room follows it.
    const downRoom = await roomTitleChanges(s, landingRoom);
    expect(downRoom).toMatch(/^Chat room active \([0-9a-f]{8}…\)$/);
    expect(await addressIs(s, down)).toBe(true);
    expect(await s.until("return document.querySelector('.tab.active .tab-title')?.textContent === '127.0.0.1' || null")).toBe(true);
    expect(await s.until("return document.querySelector('.reload-btn')?.title === 'Reload' || null")).toBe(true);
    await saveScreenshot(pids, 'failed-load.png');

    // Once the site answers, the error page's own Reload button (reached from the keyboard) loads it.
    const asked = await serve(port, (res) => {
      res.writeHead(200, { 'content-type': 'text/html' });
      res.end('<!doctype html><p>up');
    });
    const window = await windowOf(inject('display'), pids);
    await clickAt(inject('display'), window, 640, 300);
    expect(await s.until('return !document.hasFocus() || null')).toBe(true);
    await pressKeys(inject('display'), 'Tab');
    await pressKeys(inject('display'), 'Return');
    await expect.poll(() => asked, { timeout: 20_000 }).toContain('/down.html');
    expect(await addressIs(s, down)).toBe(true);
    expect(await roomTitle(s)).toBe(downRoom);
  });

  it('shows a page that never answers as loading, and Escape in the address field stops it', async () => {
    const { s } = await signedInProgram((started) => sessions.push(started));
    const port = await freePort();
    const asked = await serve(port, () => {});
    const slow = `http://127.0.0.1:${port}/slow.html`;
    await enterAddress(s, slow);
    await expect.poll(() => asked, { timeout: 20_000 }).toContain('/slow.html');
    expect(await s.until("return document.querySelector('.reload-btn')?.title === 'Stop loading' || null")).toBe(true);
    expect(await s.until("return document.querySelector('.tab.active .tab-spinner') ? true : null")).toBe(true);

    const field = await s.find('.address');
    await field.click();
    await field.type('\uE00C');
    expect(await s.until("return document.querySelector('.reload-btn')?.title === 'Reload' || null")).toBe(true);
    expect(await s.until("return document.querySelector('.tab-spinner') ? null : true")).toBe(true);
    expect(await addressIs(s, inject('landingPage'))).toBe(true);
  });
});
