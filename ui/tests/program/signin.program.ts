import { randomBytes } from 'node:crypto';
import { afterEach, describe, expect, inject, it } from 'vitest';
import { programPids, saveScreenshot, startedProgram } from './programUser';
import type { Session } from './webdriver';
import { activate, windowOf, wmStateBecomes } from './windowState';

const sessions: Session[] = [];

const openProgram = () => startedProgram((s) => sessions.push(s));

afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
});

const visible = (css: string, text = '') =>
  `const el = [...document.querySelectorAll(${JSON.stringify(css)})].find((e) => e.textContent.includes(${JSON.stringify(text)}));
   return el && el.getClientRects().length > 0 ? true : null;`;

async function waitFor(s: Session, css: string, text = ''): Promise<void> {
  expect(await s.until(visible(css, text)), `${css} ${text}`).toBe(true);
}

async function fill(s: Session, label: string, value: string): Promise<void> {
  const inputs = await s.findAll('.gate-field');
  for (const field of inputs) {
    if ((await field.text()).startsWith(label)) {
      const input = await s.find(`.gate-field:nth-of-type(${inputs.indexOf(field) + 1}) input`);
      await input.type(value);
      return;
    }
  }
  throw new Error(`no field ${label}`);
}

async function clickButton(s: Session, text: string): Promise<void> {
  for (const b of await s.findAll('button')) {
    if ((await b.text()).trim() === text) {
      await b.click();
      return;
    }
  }
  throw new Error(`no button ${text}`);
}

// Closing the window ends the program, so that test comes last.
describe('the program', () => {
  it('minimises from its title bar, and comes back', async () => {
    const { s, pids } = await openProgram();
    await waitFor(s, '.title-bar .winctl-min');
    const display = inject('display');
    let window = '';
    await expect.poll(async () => (window = await windowOf(display, pids).catch(() => ''))).not.toBe('');
    await wmStateBecomes(display, window, 'Normal');
    // A driver click waits for the page to draw again, which a minimised window never does; the
    // button is pressed from the page instead.
    await s.script("document.querySelector('.winctl-min').click()");
    await wmStateBecomes(display, window, 'Iconic');
    expect(await s.until("return document.visibilityState === 'hidden' || null")).toBe(true);

    // The driver's own restore (Set Window Rect, Maximize) leaves the window minimised, so it is
    // brought back as from a task bar; only then may commands wait for a redraw again.
    await activate(display, window);
    await wmStateBecomes(display, window, 'Normal');
    expect(await s.until("return document.visibilityState === 'visible' || null")).toBe(true);
    await (await s.find('.gate input')).click();
    await saveScreenshot(pids, 'restored.png');
  });

  it('signs up, out and in in the frameless window; its title bar maximises, restores and closes it', async () => {
    const { s, pids } = await openProgram();
    expect(pids.size).toBeGreaterThan(0);
    await waitFor(s, '.gate-tagline', 'Chat with everyone on the same page.');
    await waitFor(s, '.title-bar .winctl-close');
    await saveScreenshot(pids, 'sign-in.png');

    const tag = randomBytes(4).toString('hex');
    const user = { email: `p${tag}@example.test`, password: `pw-${tag}-ok`, name: `Prog ${tag}` };
    await clickButton(s, 'Create one');
    await fill(s, 'Email', user.email);
    await fill(s, 'Password', user.password);
    await fill(s, 'Account name', `acct${tag}`);
    await fill(s, 'Profile name', user.name);
    await clickButton(s, 'Create account');
    await waitFor(s, '.profile-pill', user.name);
    await saveScreenshot(pids, 'signed-in.png');

    await (await s.find('.profile-pill[title="Your profile"]')).click();
    await clickButton(s, 'Log out');
    await waitFor(s, '.gate-form');
    await fill(s, 'Email', user.email);
    await fill(s, 'Password', user.password);
    await clickButton(s, 'Sign in');
    await waitFor(s, '.profile-pill', user.name);

    const size = () => s.script<[number, number]>('return [innerWidth, innerHeight]');
    expect(await size()).toEqual([1280, 800]);
    await (await s.find('.winctl-max')).click();
    expect(await s.until('return innerWidth === screen.availWidth || null')).toBe(true);
    await (await s.find('.winctl-max')).click();
    expect(await s.until('return innerWidth === 1280 || null')).toBe(true);

    // The window goes away while the driver still handles the click, so the click may report an error.
    await (await s.find('.winctl-close')).click().catch(() => undefined);
    await expect.poll(() => [...pids].filter((p) => programPids().has(p)), { timeout: 20_000 }).toEqual([]);
  });

});
