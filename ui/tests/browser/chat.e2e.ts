import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { operatorSql, sqlText } from './accountFixtures';
import { confirmEmail, makeStaff, menuAction, messageRow, newRoom, openRoom, send, verifiedUser } from './chatFixtures';
import { browserPerFile, newUser, openApp, signUp } from './fixtures';

const browser = browserPerFile();

const bubbles = (page: Page) => page.locator('.msg-list .msg-bubble');

describe('room chat', () => {
  it('shows the history, live messages both ways, a reply and a reaction', async () => {
    const room = newRoom();
    const author = await verifiedUser(browser());
    await openRoom(author.page, room);
    await author.page.getByText('No messages yet. Say something — everyone viewing this page will see it.').waitFor();
    await send(author.page, 'first, from history');

    const viewer = await verifiedUser(browser());
    await openRoom(viewer.page, room);
    await messageRow(viewer.page, 'first, from history').waitFor();

    await send(viewer.page, 'hello :fire: #vorlane', 'hello 🔥 #vorlane');
    await messageRow(author.page, 'hello 🔥 #vorlane').locator('.chat-hashtag', { hasText: '#vorlane' }).waitFor();
    await send(author.page, 'live from the author');
    await messageRow(viewer.page, 'live from the author').waitFor();
    // The author's own stored message arrives on the channel too and is not shown twice.
    expect(await messageRow(author.page, 'live from the author').count()).toBe(1);

    await menuAction(viewer.page, 'live from the author', 'Reply');
    await viewer.page.locator('.reply-bar', { hasText: 'live from the author' }).waitFor();
    await send(viewer.page, 'a reply');
    const quoted = messageRow(author.page, 'a reply').locator('.reply-quote');
    await quoted.waitFor();
    expect(await quoted.locator('.reply-quote-name').textContent()).toBe(author.user.profileName);
    expect(await quoted.locator('.reply-quote-text').textContent()).toBe('live from the author');

    await menuAction(author.page, 'a reply', '🔥');
    await messageRow(viewer.page, 'a reply').locator('.reaction-chip', { hasText: '🔥 1' }).waitFor();
    const own = messageRow(author.page, 'a reply').locator('.reaction-chip.mine');
    await own.waitFor();
    expect(await own.getAttribute('title')).toBe('Remove your reaction');
  });

  it('sends on Enter, not with Shift nor while an input method composes; the picker inserts codes', async () => {
    const { page } = await verifiedUser(browser());
    await openRoom(page, newRoom());
    const input = page.locator('.compose-input');
    await input.fill('composing');
    await input.dispatchEvent('keydown', { key: 'Enter', isComposing: true });
    await input.press('Shift+Enter');
    expect(await input.inputValue()).toBe('composing');

    await page.getByTitle('Emotes').click();
    await page.locator('.emote-picker .emote-pick[title=":fire:"]').click();
    expect(await input.inputValue()).toBe('composing:fire:');
    await input.press('Enter');
    await messageRow(page, 'composing🔥').waitFor();
    expect(await page.locator('.msg').count()).toBe(1);
  });

  it('a page without a room cannot host a chat', async () => {
    const { page } = await verifiedUser(browser());
    await openRoom(page, null, 'unsupported-scheme');
    await page
      .getByText("This page can't host a chat (unsupported-scheme). Navigate to a normal web page to start chatting.")
      .waitFor();
    expect(await page.locator('.compose-input').getAttribute('placeholder')).toBe('Chat unavailable here');
    expect(await page.locator('.compose-input').isDisabled()).toBe(true);
    expect(await page.getByRole('button', { name: 'Private' }).count()).toBe(0);
  });

  it('a hide by staff removes the message for the viewer and leaves staff a hidden bubble', async () => {
    const room = newRoom();
    const author = await verifiedUser(browser());
    const viewer = await verifiedUser(browser());
    const staff = await verifiedUser(browser());
    await makeStaff(staff.user.email, 'moderator');
    await staff.page.reload();

    for (const { page } of [author, viewer, staff]) await openRoom(page, room);
    // The staff role reloads the room once it is known; wait for that connection's channel.
    await staff.page.locator('.tray-sub', { hasText: `${room.slice(0, 10)}…` }).waitFor();
    await staff.page.locator('aside.tray[data-channel="joined"]').waitFor();
    await send(author.page, 'please hide me');
    await send(author.page, 'this one stays');
    await messageRow(viewer.page, 'this one stays').waitFor();
    await messageRow(staff.page, 'this one stays').waitFor();

    // Escape, typed in the reason field, gives the prompt up without hiding anything.
    await menuAction(staff.page, 'please hide me', 'Hide message');
    await staff.page.locator('.reason-pop-input').press('Escape');
    await staff.page.locator('.reason-pop').waitFor({ state: 'detached' });
    expect(await staff.page.locator('.hidden-bubble').count()).toBe(0);

    await menuAction(staff.page, 'please hide me', 'Hide message');
    await staff.page.locator('.reason-pop-title', { hasText: 'Hide — reason (optional)' }).waitFor();
    await staff.page.locator('.reason-pop-input').fill('spam');
    await staff.page.getByRole('button', { name: 'Confirm' }).click();

    await expect.poll(() => messageRow(viewer.page, 'please hide me').count()).toBe(0);
    expect(await messageRow(viewer.page, 'this one stays').count()).toBe(1);
    const hidden = staff.page.locator('.hidden-bubble');
    await hidden.locator('.hidden-label', { hasText: 'Hidden' }).waitFor();
    await hidden.click();
    await staff.page.locator('.revealed-meta', { hasText: 'Hidden: spam' }).waitFor();
  });

  it('an unverified user sees the verify banner, then the free-posts banner after five posts', async () => {
    const room = newRoom();
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    await openRoom(page, room);
    await page.locator('.verify-banner', { hasText: 'Verify Email' }).waitFor();
    await page.locator('.profile-pill', { hasText: '(Unverified · 5 left)' }).waitFor();

    for (let i = 1; i <= 5; i++) await send(page, `free post ${i}`);
    await page.locator('.verify-banner', { hasText: "You've used all 5 free posts" }).waitFor();
    expect(await page.locator('.tray-compose').count()).toBe(0);
    await page.locator('.profile-pill', { hasText: '(Unverified · 0 left)' }).waitFor();

    // Pressed before the link was opened, it says so, every time it is pressed.
    for (let press = 0; press < 2; press++) {
      await page.getByRole('button', { name: "I've Verified" }).click();
      await page.locator('.verify-status', { hasText: 'Not verified yet.' }).waitFor();
    }
    await confirmEmail(user.email);
    await page.getByRole('button', { name: "I've Verified" }).click();
    await page.locator('.profile-pill', { hasText: '(Verified)' }).waitFor();
    await page.locator('.tray-compose').waitFor();
    expect(await bubbles(page).count()).toBe(5);
  });

  it('a long history draws only the rows in view; a reader who scrolled up stays, one at the end follows', async () => {
    const room = newRoom();
    const author = await verifiedUser(browser());
    await operatorSql(
      `insert into public.room_messages (room_hash, user_id, content, created_at)
       select ${sqlText(room)}, u.id, 'history ' || lpad(n::text, 3, '0'), now() - interval '1 hour' + n * interval '1 second'
       from auth.users u, generate_series(1, 90) n where u.email = ${sqlText(author.user.email)}`,
    );
    const viewer = await verifiedUser(browser());
    await openRoom(viewer.page, room);
    const body = viewer.page.locator('aside.tray .tray-body');
    const inView = async (text: string) => {
      const [row, box] = await Promise.all([messageRow(viewer.page, text).boundingBox(), body.boundingBox()]);
      return row !== null && box !== null && row.y >= box.y && row.y + row.height <= box.y + box.height;
    };
    await expect.poll(() => inView('history 090')).toBe(true);
    expect(await viewer.page.locator('.msg').count()).toBeLessThan(60);

    await body.evaluate((e) => e.scrollTo({ top: 0 }));
    await expect.poll(() => inView('history 001')).toBe(true);
    const before = await messageRow(viewer.page, 'history 001').boundingBox();
    const height = await body.evaluate((e) => e.scrollHeight);
    await openRoom(author.page, room);
    await send(author.page, 'while the viewer reads the start');
    // The new row lengthens the viewer's column below, and the rows being read stay where they are.
    await expect.poll(() => body.evaluate((e) => e.scrollHeight)).toBeGreaterThan(height);
    expect(await messageRow(viewer.page, 'history 001').boundingBox()).toEqual(before);

    await body.evaluate((e) => e.scrollTo({ top: e.scrollHeight }));
    await expect.poll(() => inView('while the viewer reads the start')).toBe(true);
    await send(author.page, 'followed at the end');
    await expect.poll(() => inView('followed at the end')).toBe(true);
  });
});
