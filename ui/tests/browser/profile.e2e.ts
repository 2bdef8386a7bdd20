import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { createAccount, operatorSql, smallPng, sqlText } from './accountFixtures';
import { browserPerFile, expectBrowserVisible, nativeCalls, newUser, openApp, signedUpUser, signUp } from './fixtures';

const browser = browserPerFile();

async function openProfile(page: Page): Promise<void> {
  await page.locator('.profile-pill').click();
  await page.locator('.pp-modal .pp-title', { hasText: 'Profile' }).waitFor();
}

const banner = (page: Page, kind: 'ok' | 'err', text: string) => page.locator(`.pp-banner.${kind}`, { hasText: text });

describe('profile dialog', () => {
  it('edits the profile name (then locked for the cooldown), the account name and the bio', async () => {
    const other = newUser();
    await createAccount(other);
    const { page, user } = await signedUpUser(browser());
    await openProfile(page);
    await expectBrowserVisible(page, false);

    const name = page.getByLabel('Profile name (public)');
    await name.fill(`  ${user.profileName}  `);
    await page.locator('.pp-row', { has: name }).getByRole('button', { name: 'Save' }).click();
    // Unchanged (spaces aside): nothing happens and nothing shows.
    expect(await page.locator('.pp-banner').count()).toBe(0);

    await name.fill(other.profileName.toUpperCase());
    await page.locator('.pp-row', { has: name }).getByRole('button', { name: 'Save' }).click();
    await banner(page, 'err', 'That profile name is taken.').waitFor();

    const newName = `${user.profileName} II`;
    await name.fill(newName);
    await page.locator('.pp-row', { has: name }).getByRole('button', { name: 'Save' }).click();
    await banner(page, 'ok', 'Profile name updated.').waitFor();
    await page.locator('.profile-pill', { hasText: newName }).waitFor();
    await page.getByText('Changeable again in 30 day(s).').waitFor();
    expect(await name.isDisabled()).toBe(true);

    const account = page.getByLabel('Account name (private)');
    await account.fill(`${user.accountName}x`);
    await page.locator('.pp-row', { has: account }).getByRole('button', { name: 'Save' }).click();
    await banner(page, 'ok', 'Account name updated.').waitFor();

    const bio = page.getByLabel('Bio');
    await bio.fill('x'.repeat(501));
    expect((await bio.inputValue()).length).toBe(500);
    await bio.fill('Reads the web out loud.');
    await page.getByRole('button', { name: 'Save bio' }).click();
    await banner(page, 'ok', 'Bio updated.').waitFor();

    // Reopened: the fields come from the stored profile, the cooldown still holds.
    await page.locator('.pp-close').click();
    await expectBrowserVisible(page, true);
    await page.reload();
    await openProfile(page);
    expect(await page.getByLabel('Bio').inputValue()).toBe('Reads the web out loud.');
    expect(await page.getByLabel('Profile name (public)').inputValue()).toBe(newName);
    await page.getByText('Changeable again in 30 day(s).').waitFor();
    await page.getByText(user.email).waitFor();
  });

  it('uploads a cropped avatar as a 512 × 512 JPEG on white and removes it after confirmation', async () => {
    const { page } = await signedUpUser(browser());
    await openProfile(page);
    const png = await smallPng(page);
    await page.getByLabel('Avatar image').setInputFiles({ name: 'me.png', mimeType: 'image/png', buffer: png });
    const usePhoto = page.getByRole('button', { name: 'Use photo' });
    await page.getByText('Crop your photo').waitFor();
    await expect.poll(() => usePhoto.isEnabled()).toBe(true);
    await usePhoto.click();
    await banner(page, 'ok', 'Avatar updated.').waitFor();

    const img = page.locator('.pp-avatar-btn img');
    await img.waitFor();
    const src = (await img.getAttribute('src')) ?? '';
    expect(src).toMatch(/\/storage\/v1\/object\/public\/avatars\/[0-9a-f-]+\/avatar\.jpg\?v=\d+$/);
    const stored = await page.evaluate(async (url) => {
      const blob = await (await fetch(url)).blob();
      const bitmap = await createImageBitmap(blob);
      const canvas = document.createElement('canvas');
      canvas.width = bitmap.width;
      canvas.height = bitmap.height;
      const ctx = canvas.getContext('2d');
      ctx?.drawImage(bitmap, 0, 0);
      const corner = ctx?.getImageData(2, 2, 1, 1).data ?? [];
      return { type: blob.type, width: bitmap.width, height: bitmap.height, corner: Array.from(corner) };
    }, src);
    expect(stored).toMatchObject({ type: 'image/jpeg', width: 512, height: 512 });
    // The transparent corner of the photo comes out white.
    expect(stored.corner.slice(0, 3).every((c) => c > 240)).toBe(true);

    // The same file chosen again opens the crop dialog again.
    await page.getByLabel('Avatar image').setInputFiles({ name: 'me.png', mimeType: 'image/png', buffer: png });
    await page.getByText('Crop your photo').waitFor();
    await page.getByRole('button', { name: 'Cancel' }).click();

    // Escape closes the crop dialog, then the delete question, each time leaving the profile open.
    const profile = page.getByRole('dialog', { name: 'Profile' });
    await page.getByLabel('Avatar image').setInputFiles({ name: 'me.png', mimeType: 'image/png', buffer: png });
    await page.getByText('Crop your photo').waitFor();
    await page.keyboard.press('Escape');
    await page.getByText('Crop your photo').waitFor({ state: 'detached' });
    await page.getByRole('button', { name: 'Remove' }).click();
    await page.getByRole('dialog', { name: 'Delete profile photo?' }).waitFor();
    await page.keyboard.press('Escape');
    await page.getByRole('dialog', { name: 'Delete profile photo?' }).waitFor({ state: 'detached' });
    expect(await profile.count()).toBe(1);
    expect(await img.count()).toBe(1);

    await page.getByRole('button', { name: 'Remove' }).click();
    await page.getByRole('dialog', { name: 'Delete profile photo?' }).getByRole('button', { name: 'Cancel' }).click();
    expect(await img.count()).toBe(1);
    await page.getByRole('button', { name: 'Remove' }).click();
    await page.getByRole('button', { name: 'Delete photo' }).click();
    await banner(page, 'ok', 'Avatar removed.').waitFor();
    await page.locator('.pp-avatar-btn .avatar-placeholder').waitFor();
    expect(await page.getByRole('button', { name: 'Remove' }).count()).toBe(0);
  });

  it('saves the chat name colour at once and goes back to the default', async () => {
    const { page } = await signedUpUser(browser());
    await openProfile(page);
    const picker = page.getByTitle('Pick your chat name color');
    expect(await picker.inputValue()).toBe('#3aa0ff');
    const useDefault = page.getByRole('button', { name: 'Use default' });
    expect(await useDefault.count()).toBe(0);
    await picker.fill('#ff8800');
    await banner(page, 'ok', 'Name color updated.').waitFor();
    await useDefault.click();
    await banner(page, 'ok', 'Name color reset to default.').waitFor();
    await useDefault.waitFor({ state: 'detached' });
    expect(await picker.inputValue()).toBe('#3aa0ff');
  });

  it('lists blocked users and unblocks one row at a time', async () => {
    const blockedA = newUser();
    const blockedB = newUser();
    await Promise.all([createAccount(blockedA), createAccount(blockedB)]);
    const { page, user } = await signedUpUser(browser());
    await openProfile(page);
    await page.getByRole('tab', { name: 'Blocked' }).click();
    await page.getByText("You haven't blocked anyone.").waitFor();

    await operatorSql(
      `insert into public.user_blocks (blocker_id, blocked_id)
       select me.id, other.id from auth.users me, auth.users other
       where me.email = ${sqlText(user.email)} and other.email in (${sqlText(blockedA.email)}, ${sqlText(blockedB.email)})`,
    );
    await page.getByRole('tab', { name: 'Profile' }).click();
    await page.getByRole('tab', { name: 'Blocked' }).click();
    const rows = page.locator('.pp-blocklist li');
    await expect.poll(() => rows.count()).toBe(2);
    await rows.filter({ hasText: blockedA.profileName }).getByRole('button', { name: 'Unblock' }).click();
    await expect.poll(() => rows.count()).toBe(1);
    expect(await rows.first().textContent()).toContain(blockedB.profileName);

    const left = await operatorSql(
      `select count(*) from public.user_blocks b join auth.users me on me.id = b.blocker_id where me.email = ${sqlText(user.email)}`,
    );
    expect(left).toBe('1');
  });

  it('shows the version, says it is current, and opens a link in the active tab', async () => {
    const { page } = await signedUpUser(browser());
    await openProfile(page);
    await page.getByRole('tab', { name: 'About' }).click();
    await page.locator('.about-version', { hasText: 'Version 0.6.2' }).waitFor();
    await page.getByRole('button', { name: 'Check for updates' }).click();
    await page.getByText("You're on the latest version.").waitFor();
    await page.locator('.about-foot', { hasText: String(new Date().getFullYear()) }).waitFor();
    const links = page.locator('.about-links .about-link');
    await expect.poll(() => links.allTextContents()).toEqual(['About', 'Terms of Use', 'Privacy Policy', 'Third-party licenses', 'Contact / Support']);
    await links.filter({ hasText: 'Terms of Use' }).click();
    await page.locator('.pp-modal').waitFor({ state: 'detached' });
    expect(await nativeCalls(page)).toContainEqual(['browser_navigate', { url: 'https://vorlane.app/terms' }]);
    await expectBrowserVisible(page, true);
  });
});

describe('update banner', () => {
  it('tells of a newer stored version until dismissed, and its Download opens the address', async () => {
    // The backend names 0.1.0 as the newest version; this program says it is older.
    const page = await openApp(browser(), { appVersion: '0.0.9' });
    const user = newUser();
    await signUp(page, user);
    const bar = page.locator('.update-banner');
    await bar.locator('.update-text', { hasText: 'A new version (0.1.0) is available.' }).waitFor();
    await bar.getByTitle('Dismiss').click();
    await bar.waitFor({ state: 'detached' });

    // The next sign-in asks again; Download navigates the active tab and dismisses.
    await page.reload();
    await bar.waitFor();
    const before = (await nativeCalls(page)).length;
    await bar.getByRole('button', { name: 'Download' }).click();
    await bar.waitFor({ state: 'detached' });
    expect((await nativeCalls(page)).slice(before)).toContainEqual(['browser_navigate', { url: 'https://vorlane.app/download' }]);

    await openProfile(page);
    await page.getByRole('tab', { name: 'About' }).click();
    await page.locator('.about-version', { hasText: 'Version 0.0.9' }).waitFor();
    await page.getByRole('button', { name: 'Check for updates' }).click();
    await page.locator('.about-update', { hasText: 'Version 0.1.0 available — Download' }).waitFor();
  });
});
