// The interface's emoji icons as the screen shows them: drawn from the colour emoji font the
// project installs, not as empty boxes.
import { join } from 'node:path';
import { afterEach, describe, expect, inject, it } from 'vitest';
import { clickOn, signedInProgram } from './programUser';
import { saturatedPixels, savePng, windowShot, type Rect } from './screen';
import type { Session } from './webdriver';
import { windowOf } from './windowState';

const sessions: Session[] = [];
afterEach(async () => {
  await Promise.all(sessions.splice(0).map((s) => s.end()));
});

const boxOf = (s: Session, css: string) =>
  s.script<Rect>(`const r = document.querySelector(${JSON.stringify(css)}).getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };`);

describe('emoji in the program', () => {
  it('the bell and the emoji of the picker draw in colour', async () => {
    const display = inject('display');
    const { s, pids } = await signedInProgram((started) => sessions.push(started));
    const window = await windowOf(display, pids);
    await clickOn(s, window, '.tray-toggle');
    // The landing page has a room, so the emote button is enabled.
    await clickOn(s, window, '.emote-btn:not(:disabled)');
    expect(await s.until("return document.querySelector('.emote-pick.emoji') ? true : null")).toBe(true);
    // 🔔 is yellow and the picker's first emoji (💯) red; an empty box is grey on grey. The screen
    // follows the page a frame later, so it is read until it shows them (or the time is up).
    const glyphs = ['.notif-icon', '.emote-pick.emoji'];
    const coloured = async () => {
      const shot = await windowShot(display, window);
      await savePng(shot, join(inject('artifactDir'), 'emoji.png'));
      const counts: Record<string, number> = {};
      for (const css of glyphs) counts[css] = saturatedPixels(shot, await boxOf(s, css));
      return counts;
    };
    await expect
      .poll(coloured, { timeout: 20_000 })
      .toSatisfy((counts: Record<string, number>) => Object.values(counts).every((n) => n > 20));
  });
});
