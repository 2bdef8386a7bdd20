// Where typed keys go in the real program: after Ctrl+T (pressed while a page has the focus) and
// after "+", into the address field; after "Reply", into the compose input; and Escape, pressed on
// the keyboard, closes each dialog, picker and menu and gives up what was typed in the address field.
import { afterEach, describe, expect, inject, it } from 'vitest';
import { FILL_PATH, FOCUSED_PREFIX } from './fixturePages';
import { clickOn, enterAddress, fixtureOrigin, requested, saveScreenshot, signedInProgram } from './programUser';
import type { Session } from './webdriver';
import { windowOf } from './windowState';
import { clickAt, pressKeys, typeText } from './x11Input';

const sessions: Session[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
});

const count = async (path: string) => (await requested()).filter((p) => p === path).length;
const value = (s: Session, css: string) => s.script<string>(`return document.querySelector(${JSON.stringify(css)}).value`);

async function valueBecomes(s: Session, css: string, text: string): Promise<void> {
  const ok = await s.until(`return document.querySelector(${JSON.stringify(css)})?.value === ${JSON.stringify(text)} || null`);
  expect(ok, `${css} holds ${JSON.stringify(text)} (it holds ${JSON.stringify(await value(s, css))})`).toBe(true);
}

/** A signed-in program on the fill page; answers its window. */
async function onFillPage(): Promise<{ s: Session; pids: Set<string>; window: string }> {
  const { s, pids } = await signedInProgram((started) => sessions.push(started));
  const window = await windowOf(inject('display'), pids);
  await enterAddress(s, `${fixtureOrigin()}${FILL_PATH}`);
  await expect.poll(() => count(FILL_PATH), { timeout: 20_000 }).toBeGreaterThan(0);
  return { s, pids, window };
}

async function openChat(s: Session, window: string): Promise<void> {
  await clickOn(s, window, '.tray-toggle');
  expect(await s.until("return document.querySelector('aside.tray[data-channel=\"joined\"]') ? true : null")).toBe(true);
}

async function sendOwnMessage(s: Session, text: string): Promise<void> {
  const input = await s.find('.compose-input');
  await input.click();
  await input.type(`${text}\uE007`);
  const shown = await s.until(
    `return [...document.querySelectorAll('.msg-list .msg-bubble:not(.pending)')].some((b) => b.textContent.includes(${JSON.stringify(text)})) || null`,
  );
  expect(shown).toBe(true);
}

describe('focus and Escape in the program', () => {
  it('after Ctrl+T pressed on a page, and after "+", typed text goes into the address field', async () => {
    const { s, window } = await onFillPage();
    const display = inject('display');
    // The page takes the keyboard focus.
    const focused = `${FOCUSED_PREFIX}${FILL_PATH}`;
    const before = await count(focused);
    await clickAt(display, window, 300, 400);
    await expect.poll(() => count(focused), { timeout: 20_000 }).toBeGreaterThan(before);
    expect(await s.until('return !document.hasFocus() || null')).toBe(true);

    await pressKeys(display, 'ctrl+t');
    expect(await s.until("return document.querySelectorAll('.tab-strip .tab').length === 2 || null")).toBe(true);
    await typeText(display, 'typed after ctrl t');
    await valueBecomes(s, '.address', 'typed after ctrl t');

    await clickOn(s, window, '.tab-new');
    expect(await s.until("return document.querySelectorAll('.tab-strip .tab').length === 3 || null")).toBe(true);
    await typeText(display, 'typed after plus');
    await valueBecomes(s, '.address', 'typed after plus');
  });

  it('after "Reply" typed text goes into the compose input', async () => {
    const { s, window } = await onFillPage();
    await openChat(s, window);
    await sendOwnMessage(s, 'a message to answer');
    await clickOn(s, window, '.msg-list .msg-bubble', 3);
    expect(await s.until("return document.querySelector('.ctx-menu') ? true : null")).toBe(true);
    await clickOn(s, window, '.ctx-menu .ctx-item');
    expect(await s.until("return document.querySelector('.reply-bar') ? true : null")).toBe(true);
    await typeText(inject('display'), 'my answer');
    await valueBecomes(s, '.compose-input', 'my answer');
  });

  it('Escape closes each dialog, picker and menu, and puts back the address', async () => {
    const { s, pids, window } = await onFillPage();
    const display = inject('display');
    const escapeCloses = async (cases: ReadonlyArray<{ opener: string; button?: number; shown: string }>) => {
      for (const { opener, button, shown } of cases) {
        await clickOn(s, window, opener, button);
        expect(await s.until(`return document.querySelector(${JSON.stringify(shown)}) ? true : null`), `${opener} opens ${shown}`).toBe(true);
        await pressKeys(display, 'Escape');
        expect(await s.until(`return document.querySelector(${JSON.stringify(shown)}) ? null : true`), `Escape closes ${shown}`).toBe(true);
      }
    };
    // With the chat panel closed the bar has room for every control.
    await escapeCloses([
      { opener: '.trends-btn', shown: '.trends-backdrop' },
      { opener: '.gear-btn', shown: '.set-backdrop' },
      { opener: '.msg-btn', shown: '.dm-backdrop' },
      { opener: '.notif-bell', shown: '.notif-backdrop' },
      { opener: '.profile-pill', shown: '.pp-backdrop' },
      { opener: '.magnet-btn', shown: '.magnet-modal' },
    ]);
    await openChat(s, window);
    await sendOwnMessage(s, 'a message with a menu');
    await escapeCloses([
      { opener: '.bar-more', shown: '.bar-more-menu' },
      { opener: '.emote-btn', shown: '.emote-picker' },
      { opener: '.msg-list .msg-bubble', button: 3, shown: '.ctx-menu' },
    ]);

    const address = await value(s, '.address');
    expect(address).toBe(`${fixtureOrigin()}${FILL_PATH}`);
    await clickOn(s, window, '.address');
    await typeText(display, 'half typed');
    await valueBecomes(s, '.address', 'half typed');
    await pressKeys(display, 'Escape');
    await valueBecomes(s, '.address', address);
    expect(await s.script("return document.activeElement === document.querySelector('.address')")).toBe(true);
    await saveScreenshot(pids, 'focus-after-escape.png');
  });
});
