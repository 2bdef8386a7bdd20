// The interface's web process ends in the real program: the interface comes back signed in, with the
// tabs the user had, none doubled or lost.
import { afterEach, describe, expect, it } from 'vitest';
import type { Driver } from './display';
import { attachableProgram, enterAddress, extraDriver, fixtureOrigin, requested, saveScreenshot, signedInProgram, type AttachableProgram } from './programUser';
import type { Session } from './webdriver';
import { HOLD_MARK_SCRIPT, webProcessHolding } from './webProcesses';

const sessions: Session[] = [];
const programs: AttachableProgram[] = [];
const drivers: Driver[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
  for (const p of programs.splice(0)) p.stop();
  for (const d of drivers.splice(0)) d.stop();
});

interface NativeTabs {
  tab_ids: string[];
  active_tab_id: string | null;
}

const nativeTabs = (s: Session) =>
  s.cmd<NativeTabs>('POST', '/execute/async', {
    script: "window.__VORLANE__.invoke('list_tabs').then(arguments[arguments.length - 1]);",
    args: [],
  });

const stripIds = (s: Session) => s.script<string[]>("return [...document.querySelectorAll('.tab-strip .tab')].map((t) => t.dataset.tabId);");

describe('the interface after its web process ended', () => {
  it('comes back signed in with the same tabs, none doubled or lost', async () => {
    // The driver ends its session when the page it drives crashes (and still counts it), so the test
    // starts the program itself and attaches a session of a second driver after the crash.
    const program = await attachableProgram();
    programs.push(program);
    const { s } = await signedInProgram((started) => sessions.push(started), undefined, program.attach);
    const pageA = `${fixtureOrigin()}/restart-a.html`;
    await enterAddress(s, pageA);
    await expect.poll(async () => (await requested()).includes('/restart-a.html'), { timeout: 20_000 }).toBe(true);
    await (await s.find('.tab-new')).click();
    expect(await s.until("return document.querySelectorAll('.tab-strip .tab').length === 2 || null")).toBe(true);
    const before = await nativeTabs(s);
    expect(before.tab_ids).toHaveLength(2);
    expect(await stripIds(s)).toEqual(before.tab_ids);

    await s.script(HOLD_MARK_SCRIPT);
    let ui: string | null = null;
    await expect.poll(() => (ui = webProcessHolding(program.pids)), { timeout: 20_000 }).not.toBeNull();
    process.kill(Number(ui), 'SIGKILL');

    // A fresh page (the mark is gone) on the signed-in main screen, with the tabs the user had.
    await expect.poll(() => s.script('return 1').then(() => 'driven', () => 'ended'), { timeout: 20_000 }).toBe('ended');
    const driver = await extraDriver();
    drivers.push(driver);
    const again = await program.attach(driver.url);
    sessions.push(again);
    expect(await again.until("return !window.__held && document.querySelector('.tab-strip .tab') && !document.querySelector('.gate') ? true : null", [], 30_000)).toBe(true);
    expect(await again.until(`return document.querySelectorAll('.tab-strip .tab').length === 2 || null`)).toBe(true);
    expect(await nativeTabs(again)).toEqual(before);
    expect(await stripIds(again)).toEqual(before.tab_ids);
    expect(await again.until(`return document.querySelector('.tab[data-tab-id="initial"]')?.title === ${JSON.stringify(pageA)} || null`)).toBe(true);
    await saveScreenshot(program.pids, 'restart-after-interface-crash.png');
  });
});
