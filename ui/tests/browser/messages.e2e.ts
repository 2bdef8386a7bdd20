import type { Page, Route } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { menuAction, newRoom, openRoom, send } from './chatFixtures';
import { browserPerFile, expectBrowserVisible, signedUpUser, type Signed } from './fixtures';
import { operatorSql, sqlText } from './accountFixtures';
import { allowInvites, makeFriends } from './messagesFixtures';

const browser = browserPerFile();

async function friends(): Promise<[Signed, Signed]> {
  const ann = await signedUpUser(browser());
  const bob = await signedUpUser(browser());
  await makeFriends(ann, bob);
  return [ann, bob];
}

const dmBubble = (page: Page, text: string) => page.locator('.dm-messages .dm-msg', { hasText: text });
const privateBubble = (page: Page, text: string) => page.locator('.private-room .msg-bubble', { hasText: text });

async function sendDm(page: Page, text: string): Promise<void> {
  await page.locator('.dm-input').fill(text);
  await page.locator('.dm-input').press('Enter');
}

async function sendPrivate(page: Page, text: string): Promise<void> {
  await page.getByLabel('Private message').fill(text);
  await page.getByLabel('Private message').press('Enter');
}

describe('direct messages, magnet groups and the private room', () => {
  it('a direct message from the chat menu is stored, lights the friend’s button and shows live in the open conversation', async () => {
    const [ann, bob] = await friends();
    const room = newRoom();
    await openRoom(ann.page, room);
    await openRoom(bob.page, room);
    await send(bob.page, 'bob in the room');

    // "Message" opens an empty conversation with the author and hides the browser.
    await menuAction(ann.page, 'bob in the room', 'Message');
    const annDialog = ann.page.getByRole('dialog', { name: 'Messages' });
    await annDialog.waitFor();
    await expectBrowserVisible(ann.page, false);
    await sendDm(ann.page, 'hello :fire:');
    // The temporary bubble takes its stored id.
    await ann.page.locator('.dm-msg.mine:not([data-id^="tmp_"])', { hasText: 'hello 🔥' }).waitFor();

    // Bob's button lights up; the thread list shows Ann; her message is in the conversation.
    await bob.page.locator('.msg-btn.unread .notif-badge').waitFor();
    await bob.page.getByRole('button', { name: 'Direct Messages' }).click();
    const bobDialog = bob.page.getByRole('dialog', { name: 'Messages' });
    await bobDialog.getByText('Select a conversation.').waitFor();
    await expect.poll(() => bob.page.locator('.msg-btn.unread').count()).toBe(0);
    await bobDialog.locator('.dm-thread', { hasText: ann.user.profileName }).click();
    await bobDialog.locator('.dm-thread-header', { hasText: ann.user.profileName }).waitFor();
    await dmBubble(bob.page, 'hello 🔥').waitFor();

    // A further message arrives live in Bob's open conversation, once.
    await sendDm(ann.page, 'are you there?');
    await dmBubble(bob.page, 'are you there?').waitFor();
    await bob.page.locator('.msg-btn.unread').waitFor();
    expect(await dmBubble(bob.page, 'are you there?').count()).toBe(1);

    // Bob answers; the header now names Bob on Ann's side after her list reloads with the notice.
    await sendDm(bob.page, 'yes!');
    await dmBubble(ann.page, 'yes!').waitFor();
    await annDialog.locator('.dm-thread-header', { hasText: bob.user.profileName }).waitFor();

    await bobDialog.getByRole('button', { name: 'Close' }).click();
    await bobDialog.waitFor({ state: 'detached' });
    await expectBrowserVisible(bob.page, true);
  });

  it('a magnet group is created, gets a friend and pulls them with an invitation', async () => {
    const [ann, bob] = await friends();
    await allowInvites(bob.user);

    await ann.page.getByRole('button', { name: 'Magnet' }).click();
    const dialog = ann.page.getByRole('dialog', { name: 'Magnet groups' });
    await dialog.getByText('No groups yet. Create one above.').waitFor();
    await expectBrowserVisible(ann.page, false);
    const name = dialog.getByLabel('New group name');
    await name.fill('   ');
    expect(await dialog.getByRole('button', { name: 'Create' }).isDisabled()).toBe(true);
    await name.fill('Squad');
    await name.press('Enter');

    const card = dialog.locator('.magnet-card', { hasText: 'Squad' });
    await card.getByText('No members yet.').waitFor();
    const pull = card.getByRole('button', { name: 'Pull' });
    expect(await pull.getAttribute('title')).toBe('Add members first');
    expect(await pull.isDisabled()).toBe(true);

    await card.getByLabel('Add a friend to Squad').selectOption({ label: bob.user.profileName });
    await card.locator('.magnet-chip', { hasText: bob.user.profileName }).waitFor();
    // Every friend is a member: no select any more.
    await card.getByLabel('Add a friend to Squad').waitFor({ state: 'detached' });

    await pull.click();
    await dialog.waitFor({ state: 'detached' });
    await ann.page.locator('.toast', { hasText: 'Pulled Squad: invited 1.' }).waitFor();
    await bob.page.locator('.notif-bell .notif-badge', { hasText: '1' }).waitFor();
    await bob.page.getByRole('button', { name: 'Notifications' }).click();
    await bob.page.locator('.notif-item', { hasText: `${ann.user.profileName} would like you to join them.` }).waitFor();
  });

  it('a private message with nobody to carry it to is not shown as sent', async () => {
    const { page } = await signedUpUser(browser());
    await openRoom(page, newRoom());
    await page.locator('.tray-head').getByRole('button', { name: 'Private' }).click();
    await sendPrivate(page, 'hello, anyone?');
    await page.locator('.private-room .chat-error', { hasText: 'Private messages go to your friends only; add a friend first.' }).waitFor();
    expect(await privateBubble(page, 'hello, anyone?').count()).toBe(0);
    expect(await page.getByLabel('Private message').inputValue()).toBe('hello, anyone?');
  });

  it('a private message beyond the account’s recipients a second is refused with the rate-limit text', async () => {
    const [ann] = await friends();
    await openRoom(ann.page, newRoom());
    await ann.page.locator('.tray-head').getByRole('button', { name: 'Private' }).click();
    // Ann has used up her allowance of recipients (as a flood to many friends would).
    await operatorSql(
      `insert into private.recipient_allowances (user_id, tokens, at)
       select id, -1e9, now() from auth.users where email = ${sqlText(ann.user.email)}
       on conflict (user_id) do update set tokens = excluded.tokens, at = excluded.at`,
    );
    await sendPrivate(ann.page, 'one too many');
    await ann.page.locator('.private-room .chat-error', { hasText: 'You\'re sending messages too fast — slow down.' }).waitFor();
    expect(await privateBubble(ann.page, 'one too many').count()).toBe(0);
    expect(await ann.page.getByLabel('Private message').inputValue()).toBe('one too many');
  });

  it('a private message reaches a friend in the same room and not a friend on another page', async () => {
    const [ann, bob] = await friends();
    const room = newRoom();
    const elsewhere = newRoom();
    for (const { page } of [ann, bob]) {
      await openRoom(page, room);
      await page.locator('.tray-head').getByRole('button', { name: 'Private' }).click();
      await page.getByText('Private room. Chat with friends who are on this page. Messages here aren’t saved.').waitFor();
    }

    await sendPrivate(ann.page, 'psst :fire: #secret');
    await privateBubble(ann.page, 'psst :fire: #secret').waitFor();
    await privateBubble(bob.page, 'psst :fire: #secret').waitFor();
    await sendPrivate(bob.page, 'heard you');
    await privateBubble(ann.page, 'heard you').waitFor();

    // Bob moves to another page: his private room stays open, empty, in that room.
    await openRoom(bob.page, elsewhere);
    await bob.page.getByText('Private room. Chat with friends who are on this page. Messages here aren’t saved.').waitFor();
    await sendPrivate(ann.page, 'only for this page');
    // Ann follows; her next message is carried on the same channel after the first one.
    await openRoom(ann.page, elsewhere);
    await sendPrivate(ann.page, 'now here too');
    await privateBubble(bob.page, 'now here too').waitFor();
    expect(await privateBubble(bob.page, 'only for this page').count()).toBe(0);

    // "Room chat" goes back to the public room.
    await bob.page.getByRole('button', { name: 'Room chat' }).click();
    await bob.page.locator('.private-room').waitFor({ state: 'detached' });
  });

  it('a private message shows under the friend’s stored profile name, whatever name and colour its payload carries', async () => {
    const [ann, bob] = await friends();
    const room = newRoom();
    await openRoom(bob.page, room);
    await bob.page.locator('.tray-head').getByRole('button', { name: 'Private' }).click();
    await bob.page.getByText('Private room. Chat with friends who are on this page. Messages here aren’t saved.').waitFor();
    // A payload that names Ann but carries another name and the accent colour, published on the pair topic.
    await operatorSql(
      `select realtime.send(jsonb_build_object('id', 'priv_1_forged', 'roomHash', ${sqlText(room)}, 'userId', a.id,
         'displayName', 'Vorlane Staff', 'avatarUrl', null, 'content', 'forged hello', 'createdAt', now(), 'authorNameColor', 'true'),
         'pmsg', 'vorlane:pair:' || least(a.id::text, b.id::text) || '__' || greatest(a.id::text, b.id::text), true)
       from auth.users a, auth.users b where a.email = ${sqlText(ann.user.email)} and b.email = ${sqlText(bob.user.email)}`,
    );
    const row = bob.page.locator('.private-room .msg', { hasText: 'forged hello' });
    await row.waitFor();
    expect(await row.locator('.msg-name').textContent()).toBe(ann.user.profileName);
    expect(await row.locator('.msg-name').getAttribute('style')).toBeNull();
  });

  it('a direct message or a private message that arrives late takes its place by time', async () => {
    const [ann, bob] = await friends();
    const pairOf = `'vorlane:pair:' || least(a.id::text, b.id::text) || '__' || greatest(a.id::text, b.id::text)`;
    const annAndBob = `auth.users a, auth.users b where a.email = ${sqlText(ann.user.email)} and b.email = ${sqlText(bob.user.email)}`;
    // Every time is counted back from one instant, so the order holds however long the steps take.
    const start = Date.now();
    const before = (seconds: number) => `${sqlText(new Date(start - seconds * 1000).toISOString())}::timestamptz`;
    const storeDm = (content: string, secondsBefore: number) =>
      operatorSql(
        `insert into public.direct_messages (sender_id, recipient_id, content, created_at)
         select a.id, b.id, ${sqlText(content)}, ${before(secondsBefore)} from ${annAndBob}`,
      );
    // The notice Ann's program sends once the message is stored.
    const announceDm = (content: string) =>
      operatorSql(
        `select realtime.send(jsonb_build_object('kind', 'dm', 'fromId', a.id, 'fromName', 'Ann', 'dmId', d.id,
           'content', d.content, 'at', d.created_at), 'sys', ${pairOf}, true)
         from public.direct_messages d, ${annAndBob} and d.sender_id = a.id and d.recipient_id = b.id and d.content = ${sqlText(content)}`,
      );

    await storeDm('one', 60);
    await bob.page.getByRole('button', { name: 'Direct Messages' }).click();
    const dialog = bob.page.getByRole('dialog', { name: 'Messages' });
    await dialog.locator('.dm-thread', { hasText: ann.user.profileName }).click();
    await dmBubble(bob.page, 'one').waitFor();
    // The conversation read that each notice starts is still on its way: what shows is the live order.
    const held: Route[] = [];
    await bob.page.route('**/rest/v1/rpc/fetch_dm_thread', (route) => void held.push(route));
    await storeDm('three', 0);
    await storeDm('two', 1.5);
    await announceDm('three');
    await dmBubble(bob.page, 'three').waitFor();
    await announceDm('two');
    await dmBubble(bob.page, 'two').waitFor();
    expect(await bob.page.locator('.dm-messages .dm-msg').allTextContents()).toEqual(['one', 'two', 'three']);
    for (const route of held) await route.continue();
    await bob.page.unroute('**/rest/v1/rpc/fetch_dm_thread');
    await dialog.getByRole('button', { name: 'Close' }).click();

    const room = newRoom();
    await openRoom(bob.page, room);
    await bob.page.locator('.tray-head').getByRole('button', { name: 'Private' }).click();
    const announcePrivate = (content: string, secondsBefore: number) =>
      operatorSql(
        `select realtime.send(jsonb_build_object('id', 'priv_1_' || ${sqlText(content)}, 'roomHash', ${sqlText(room)}, 'userId', a.id,
           'displayName', 'Ann', 'avatarUrl', null, 'content', ${sqlText(content)}, 'createdAt', ${before(secondsBefore)},
           'authorNameColor', null), 'pmsg', ${pairOf}, true)
         from ${annAndBob}`,
      );
    await announcePrivate('second', 0);
    await privateBubble(bob.page, 'second').waitFor();
    await announcePrivate('first', 1.5);
    await privateBubble(bob.page, 'first').waitFor();
    expect(await bob.page.locator('.private-room .msg-bubble').allTextContents()).toEqual(['first', 'second']);
  });
});
