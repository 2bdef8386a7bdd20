import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { operatorSql, sqlText } from './accountFixtures';
import { confirmEmail, makeStaff, menuAction, messageRow, newRoom, openRoom, send, verifiedUser } from './chatFixtures';
import { browserPerFile, newUser, openApp, signedUpUser, signUp, type TestUser } from './fixtures';

const browser = browserPerFile();

const bubbles = (page: Page) => page.locator('.msg-list .msg-bubble');
const blocksBetween = (blocker: TestUser, blocked: TestUser) =>
  `select count(*) from public.user_blocks b join auth.users ua on ua.id = b.blocker_id join auth.users ub on ub.id = b.blocked_id
   where ua.email = ${sqlText(blocker.email)} and ub.email = ${sqlText(blocked.email)}`;

/** A room whose history holds `count` messages "<prefix> 001"... one second apart, an hour ago, open for a second user. */
async function viewerOfHistory(prefix: string, count: number) {
  const room = newRoom();
  const author = await verifiedUser(browser());
  await operatorSql(
    `insert into public.room_messages (room_hash, user_id, content, created_at)
     select ${sqlText(room)}, u.id, ${sqlText(`${prefix} `)} || lpad(n::text, 3, '0'), now() - interval '1 hour' + n * interval '1 second'
     from auth.users u, generate_series(1, ${count}) n where u.email = ${sqlText(author.user.email)}`,
  );
  const viewer = await verifiedUser(browser());
  await openRoom(viewer.page, room);
  return { room, author, viewer };
}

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

  it('a report and a block from the menu reach the backend; a blocked author stays hidden, also at the next sign-in', async () => {
    const room = newRoom();
    const author = await signedUpUser(browser());
    const viewer = await signedUpUser(browser());
    for (const { page } of [author, viewer]) await openRoom(page, room);
    await send(author.page, 'report me');
    await send(author.page, 'block me');
    await messageRow(viewer.page, 'block me').waitFor();

    // The reason field stops at the 1,000 units the backend keeps.
    await menuAction(viewer.page, 'report me', 'Report message');
    await viewer.page.locator('.reason-pop-input').fill('r'.repeat(1500));
    expect((await viewer.page.locator('.reason-pop-input').inputValue()).length).toBe(1000);
    await viewer.page.getByRole('button', { name: 'Confirm' }).click();
    await viewer.page.getByText('Message reported. Thank you.').waitFor();
    expect(
      await operatorSql(
        `select r.target_type || ':' || m.content || ':' || char_length(r.reason) from public.reports r
         join public.room_messages m on m.id = r.target_message_id join auth.users u on u.id = r.reporter_id
         where u.email = ${sqlText(viewer.user.email)}`,
      ),
    ).toBe('message:report me:1000');

    await menuAction(viewer.page, 'block me', 'Block user');
    await viewer.page.getByText('User blocked.').waitFor();
    expect(await operatorSql(blocksBetween(viewer.user, author.user))).toBe('1');
    await expect.poll(() => viewer.page.locator('.msg-list .msg').count()).toBe(0);
    await send(author.page, 'still blocked');
    await send(viewer.page, 'the viewer speaks');
    expect(await messageRow(viewer.page, 'still blocked').count()).toBe(0);

    await viewer.page.reload();
    await openRoom(viewer.page, room);
    await messageRow(viewer.page, 'the viewer speaks').waitFor();
    expect(await messageRow(viewer.page, 'block me').count()).toBe(0);
    expect(await messageRow(viewer.page, 'still blocked').count()).toBe(0);
  });

  it('a ban from the staff menu stops the author posting; an unhide the backend refuses says so', async () => {
    const room = newRoom();
    const author = await signedUpUser(browser());
    const staff = await signedUpUser(browser());
    await makeStaff(staff.user.email, 'moderator');
    await staff.page.reload();
    for (const { page } of [author, staff]) await openRoom(page, room);
    await staff.page.locator('.tray-sub', { hasText: `${room.slice(0, 10)}…` }).waitFor();
    await staff.page.locator('aside.tray[data-channel="joined"]').waitFor();
    await send(author.page, 'hide me');
    await send(author.page, 'ban me');
    await messageRow(staff.page, 'ban me').waitFor();

    await menuAction(staff.page, 'ban me', 'Ban user');
    await staff.page.locator('.reason-pop-input').fill('spam');
    await staff.page.getByRole('button', { name: 'Confirm' }).click();
    await staff.page.getByText('User banned.').waitFor();
    expect(
      await operatorSql(`select b.reason from public.user_bans b join auth.users u on u.id = b.user_id where u.email = ${sqlText(author.user.email)}`),
    ).toBe('spam');
    await author.page.locator('.compose-input').fill('after the ban');
    await author.page.locator('.compose-input').press('Enter');
    await author.page.locator('.chat-error', { hasText: 'You are banned from chat.' }).waitFor();

    await menuAction(staff.page, 'hide me', 'Hide message');
    await staff.page.getByRole('button', { name: 'Confirm' }).click();
    await staff.page.locator('.hidden-bubble').waitFor();
    await operatorSql(`delete from public.staff_members s using auth.users u where u.id = s.user_id and u.email = ${sqlText(staff.user.email)}`);
    await staff.page.locator('.hidden-bubble').click({ button: 'right' });
    await staff.page.locator('.ctx-menu').getByRole('button', { name: 'Unhide message' }).click();
    await staff.page.locator('.chat-error', { hasText: /^Unhide failed: .+/ }).waitFor();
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
    const { room, author, viewer } = await viewerOfHistory('history', 90);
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

  it('a live message that arrives late takes its place by time, and the reader who scrolled up stays where they read', async () => {
    const { room, viewer } = await viewerOfHistory('early', 60);
    const body = viewer.page.locator('aside.tray .tray-body');
    await body.evaluate((e) => e.scrollTo({ top: 0 }));
    // The reader scrolls the list (only the list) until "early 015" is the first row in view.
    await messageRow(viewer.page, 'early 015').evaluate((row) => {
      const list = row.closest('.tray-body');
      if (list !== null) list.scrollTop += row.getBoundingClientRect().top - list.getBoundingClientRect().top;
    });
    // The rows the scroll brought into view are drawn and measured by the next frame.
    await body.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const before = await messageRow(viewer.page, 'early 015').boundingBox();
    const height = await body.evaluate((e) => e.scrollHeight);

    // Stored between two messages the reader has passed, published after all of them (as a busy
    // backend worker does), above the rows in view.
    await operatorSql(
      `insert into public.room_messages (room_hash, user_id, content, created_at)
       select m.room_hash, m.user_id, 'late by a while', m.created_at + interval '0.5 second'
       from public.room_messages m where m.room_hash = ${sqlText(room)} and m.content = 'early 005';
       select realtime.send(private.message_payload(m, null), 'msg', 'vorlane:room:' || m.room_hash, true)
       from public.room_messages m where m.room_hash = ${sqlText(room)} and m.content = 'late by a while'`,
    );
    await expect.poll(() => body.evaluate((e) => e.scrollHeight)).toBeGreaterThan(height);
    expect(await messageRow(viewer.page, 'early 015').boundingBox()).toEqual(before);

    await body.evaluate((e) => e.scrollTo({ top: 0 }));
    const around = () =>
      bubbles(viewer.page).evaluateAll((all) => {
        const texts = all.map((e) => e.textContent ?? '');
        const at = texts.indexOf('early 005');
        return texts.slice(at, at + 3);
      });
    await expect.poll(around).toEqual(['early 005', 'late by a while', 'early 006']);
  });
});
