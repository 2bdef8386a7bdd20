import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { menuAction, newRoom, openRoom, send } from './chatFixtures';
import { operatorSql, sqlText } from './accountFixtures';
import { browserPerFile, expectBrowserVisible, nativeCalls, signedUpUser, type TestUser } from './fixtures';

const browser = browserPerFile();

async function openFriendsTab(page: Page): Promise<void> {
  await page.locator('.profile-pill').click();
  await page.getByRole('tab', { name: 'Friends' }).click();
  await page.locator('.friends-panel .pp-row', { hasText: 'Friends' }).last().waitFor();
  await page.locator('.friends-panel .pp-hint', { hasText: 'Loading…' }).waitFor({ state: 'detached' });
}

async function closeDialog(page: Page): Promise<void> {
  await page.getByRole('dialog').getByRole('button', { name: 'Close' }).click();
}

const friendRow = (page: Page, name: string) => page.locator('.friend-row', { hasText: name });

/**
 * Waits until the backend holds what the user just chose: a check box shows the click at once and
 * saves behind it, and a reload right after the click would cancel a save still on its way.
 */
async function stored(what: 'friends' | 'allow_joins' | 'allow_invites', a: TestUser, b?: TestUser): Promise<void> {
  const sql =
    what === 'friends'
      ? `select count(*) from public.friendships f join auth.users ua on ua.id = f.requester_id join auth.users ub on ub.id = f.addressee_id
         where f.status = 'accepted' and ua.email = ${sqlText(a.email)} and ub.email = ${sqlText(b?.email ?? '')}`
      : `select count(*) from public.join_perms p join auth.users u on u.id = p.user_id where p.${what} and u.email = ${sqlText(a.email)}`;
  await expect.poll(() => operatorSql(sql)).toBe('1');
}

describe('friends', () => {
  it('a friend request from the chat, presence, and an invitation that takes the friend to the inviter’s page', async () => {
    const room = newRoom();
    const ann = await signedUpUser(browser());
    const bob = await signedUpUser(browser());
    await openRoom(ann.page, room);
    await openRoom(bob.page, room);
    await send(bob.page, 'hello from bob');

    // Ann adds Bob from his chat message; Bob confirms in his Friends tab.
    await menuAction(ann.page, 'hello from bob', 'Add to Friends');
    await ann.page.getByText('Friend request sent.').waitFor();
    await openFriendsTab(bob.page);
    const requests = bob.page.locator('.friends-panel .pp-row', { hasText: 'Friend requests' });
    await requests.getByText(ann.user.profileName).waitFor();
    await requests.getByRole('button', { name: 'Confirm' }).click();
    await friendRow(bob.page, ann.user.profileName).waitFor();
    // Bob lets friends invite him.
    await bob.page.getByLabel('Allow friends to invite me (pull me to their page)').check();
    await stored('allow_invites', bob.user);
    await closeDialog(bob.page);

    // Ann goes "Away"; Bob sees it on a fresh load of his Friends tab.
    await openFriendsTab(ann.page);
    await ann.page.getByRole('button', { name: 'Away' }).click();
    await ann.page.locator('.status-opt.active', { hasText: 'Away' }).waitFor();
    await closeDialog(ann.page);
    await expect.poll(async () => {
      await openFriendsTab(bob.page);
      const away = await friendRow(bob.page, ann.user.profileName).locator('.status-dot.status-away').count();
      await closeDialog(bob.page);
      return away;
    }, { timeout: 15_000 }).toBe(1);

    // A fresh main screen polls friends at once; wait until both pair channels are joined.
    for (const { page } of [ann, bob]) {
      await page.reload();
      await page.locator('.notif-bell[data-pair="ready"]').waitFor();
    }
    await ann.page.evaluate(() => {
      (window as unknown as { __fakeDesktop: { room: { url: string } } }).__fakeDesktop.room.url = 'https://ann.example/reading';
    });

    await openFriendsTab(ann.page);
    // Bob lets friends invite him, not join him: asking to join is refused, and shown as a failure.
    await friendRow(ann.page, bob.user.profileName).getByRole('button', { name: 'Ask to join' }).click();
    await ann.page.locator('.pp-banner.err', { hasText: "They aren't accepting join requests right now." }).waitFor();
    expect(await ann.page.locator('.pp-banner.ok').count()).toBe(0);
    await friendRow(ann.page, bob.user.profileName).getByRole('button', { name: 'Invite' }).click();
    await ann.page.locator('.pp-banner.ok', { hasText: `Invite sent to ${bob.user.profileName}.` }).waitFor();
    expect(await ann.page.locator('.pp-banner.err').count()).toBe(0);

    // Bob's bell counts the invitation; the dialog shows Ann's stored name and hides the browser.
    await bob.page.locator('.notif-bell .notif-badge', { hasText: '1' }).waitFor();
    await bob.page.getByRole('button', { name: 'Notifications' }).click();
    await expectBrowserVisible(bob.page, false);
    const item = bob.page.locator('.notif-item', { hasText: `${ann.user.profileName} would like you to join them.` });
    await item.getByRole('button', { name: 'Confirm' }).click();
    await item.waitFor({ state: 'detached' });
    await bob.page.getByText('Nothing new.').waitFor();

    // Bob's active tab opens Ann's page.
    await expect
      .poll(async () => (await nativeCalls(bob.page)).filter(([c]) => c === 'browser_navigate').map(([, a]) => a), { timeout: 15_000 })
      .toContainEqual({ url: 'https://ann.example/reading' });
    await expect.poll(async () => (await bob.page.locator('.notif-badge').count())).toBe(0);
  });

  it('a join request from the chat menu: refused while not allowed, denied, then confirmed, which takes the requester to the friend’s page', async () => {
    const room = newRoom();
    const ann = await signedUpUser(browser());
    const bob = await signedUpUser(browser());
    await openRoom(ann.page, room);
    await openRoom(bob.page, room);
    await send(bob.page, 'bob is here');
    await send(ann.page, 'ann is here');
    await menuAction(ann.page, 'bob is here', 'Add to Friends');
    await ann.page.getByText('Friend request sent.').waitFor();

    // Bob's fresh main screen polls at once: the request shows on the bell and in the dialog.
    await bob.page.reload();
    await bob.page.locator('.notif-bell .notif-badge', { hasText: '1' }).waitFor();
    await bob.page.getByRole('button', { name: 'Notifications' }).click();
    await bob.page
      .locator('.notif-item', { hasText: `${ann.user.profileName} wants to be friends.` })
      .getByRole('button', { name: 'Confirm' })
      .click();
    await bob.page.getByText('Nothing new.').waitFor();
    await stored('friends', ann.user, bob.user);
    await closeDialog(bob.page);

    for (const { page } of [ann, bob]) {
      await page.reload();
      await page.locator('.notif-bell[data-pair="ready"]').waitFor();
      await openRoom(page, room);
    }
    // Ann does not let friends join her yet: the request is refused, and shown as a failure.
    await menuAction(bob.page, 'ann is here', 'Request to join them');
    await bob.page.locator('.chat-error', { hasText: "They aren't accepting join requests right now." }).waitFor();
    expect(await bob.page.getByText(`Join request sent to ${ann.user.profileName}.`).count()).toBe(0);

    await openFriendsTab(ann.page);
    await ann.page.getByLabel('Allow friends to join me (come to my page)').check();
    await stored('allow_joins', ann.user);
    await closeDialog(ann.page);
    await ann.page.evaluate(() => {
      (window as unknown as { __fakeDesktop: { room: { url: string } } }).__fakeDesktop.room.url = 'https://ann.example/here';
    });

    const ask = async () => {
      await menuAction(bob.page, 'ann is here', 'Request to join them');
      await bob.page.getByText(`Join request sent to ${ann.user.profileName}.`).waitFor();
      await ann.page.locator('.notif-bell .notif-badge', { hasText: '1' }).waitFor();
      await ann.page.getByRole('button', { name: 'Notifications' }).click();
      return ann.page.locator('.notif-item', { hasText: `${bob.user.profileName} would like to join you.` });
    };

    await (await ask()).getByRole('button', { name: 'Deny' }).click();
    await bob.page.locator('.chat-error', { hasText: `${ann.user.profileName} declined.` }).waitFor();
    await closeDialog(ann.page);

    await (await ask()).getByRole('button', { name: 'Confirm' }).click();
    await expect
      .poll(async () => (await nativeCalls(bob.page)).filter(([c]) => c === 'browser_navigate').map(([, a]) => a), { timeout: 15_000 })
      .toContainEqual({ url: 'https://ann.example/here' });
  });
});
