import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import { operatorSql, smallPng, sqlText } from './accountFixtures';
import { messageRow, newRoom, openRoom, send } from './chatFixtures';
import { browserPerFile, openSettings, signedUpUser, type Signed, type TestUser } from './fixtures';

const browser = browserPerFile();

async function signedIn(slots: number): Promise<Signed> {
  const signed = await signedUpUser(browser());
  if (slots > 0) {
    await operatorSql(
      `insert into public.emote_entitlements (user_id, slots) select id, ${slots} from auth.users where email = ${sqlText(signed.user.email)}`,
    );
  }
  return signed;
}

async function addEmote(page: Page, code: string): Promise<void> {
  await page.getByLabel('Code').fill(code);
  await page.getByLabel('Image').setInputFiles({ name: 'Face.PNG', mimeType: 'image/png', buffer: await smallPng(page) });
  await page.getByRole('button', { name: 'Add emote' }).click();
}

const objectsOf = (user: TestUser) =>
  operatorSql(
    `select count(*) from storage.objects o join auth.users u on u.id = o.owner
     where o.bucket_id = 'emotes' and u.email = ${sqlText(user.email)}`,
  );

describe('personal emotes', () => {
  it('uploads, lists and deletes an emote within the slots', async () => {
    const { page } = await signedIn(1);
    await openSettings(page);
    await page.getByText('My emotes').waitFor();
    await page.locator('.slots-pill', { hasText: '0/1 slots used' }).waitFor();
    await page.getByText('No personal emotes yet.').waitFor();

    const code = `Face_${Date.now().toString(36)}`;
    await addEmote(page, `  ${code} `);
    await page.locator('.pp-banner.ok', { hasText: 'Emote added.' }).waitFor();
    await page.locator('.slots-pill', { hasText: '1/1 slots used' }).waitFor();
    const card = page.locator('.myemote-card', { hasText: `:${code}:` });
    await card.waitFor();
    expect(await card.locator('.myemote-img').getAttribute('alt')).toBe(code);
    expect(await page.getByLabel('Code').inputValue()).toBe('');

    // Every slot is used: the form is locked and says why.
    const add = page.getByRole('button', { name: 'Add emote' });
    expect(await add.getAttribute('title')).toBe('All slots used — delete one to free a slot.');
    expect(await add.isDisabled()).toBe(true);
    expect(await page.getByLabel('Code').isDisabled()).toBe(true);

    await card.getByTitle('Delete').click();
    await page.locator('.pp-banner.ok', { hasText: `Deleted :${code}:.` }).waitFor();
    await page.getByText('No personal emotes yet.').waitFor();
    await page.locator('.slots-pill', { hasText: '0/1 slots used' }).waitFor();
  });

  it('refuses a code someone else holds and leaves no image behind; shows nothing without slots', async () => {
    const code = `Taken_${Date.now().toString(36)}`;
    const first = await signedIn(1);
    await openSettings(first.page);
    await addEmote(first.page, code);
    await first.page.locator('.pp-banner.ok', { hasText: 'Emote added.' }).waitFor();

    const second = await signedIn(2);
    await openSettings(second.page);
    await addEmote(second.page, code);
    await second.page.locator('.pp-banner.err', { hasText: 'That code is already taken.' }).waitFor();
    expect(await objectsOf(second.user)).toBe('0');
    await second.page.locator('.slots-pill', { hasText: '0/2 slots used' }).waitFor();

    await addEmote(second.page, 'no-hyphens');
    await second.page.locator('.pp-banner.err', { hasText: 'Code must be 2-32 letters, digits, or underscores.' }).waitFor();

    const none = await signedIn(0);
    await openSettings(none.page);
    await none.page.getByText('My word filter').waitFor();
    expect(await none.page.getByText('My emotes').count()).toBe(0);
  });

  it('filter words and emotes saved in the settings reach the open chat at once, and come back at the next sign-in', async () => {
    const room = newRoom();
    const code = `Wave_${Date.now().toString(36)}`;
    const reader = await signedIn(1);
    const writer = await signedUpUser(browser());
    for (const { page } of [reader, writer]) await openRoom(page, room);
    await send(writer.page, `no spoiler here :${code}:`);
    const row = messageRow(reader.page, `:${code}:`);
    await row.waitFor();

    await openSettings(reader.page, 'more');
    await reader.page.getByLabel('Filter word').fill('Spoiler');
    await reader.page.getByRole('button', { name: 'Add', exact: true }).click();
    await reader.page.locator('.word-chip', { hasText: 'spoiler' }).waitFor();
    await addEmote(reader.page, code);
    await reader.page.locator('.pp-banner.ok', { hasText: 'Emote added.' }).waitFor();
    await reader.page.getByRole('dialog').getByRole('button', { name: 'Close' }).click();

    const applied = () => messageRow(reader.page, 'no ******* here').locator(`img.chat-emote[alt="${code}"]`);
    await applied().waitFor();
    await reader.page.reload();
    await openRoom(reader.page, room);
    await applied().waitFor();
  });
});
