import type { Page } from 'playwright-core';
import { describe, expect, it } from 'vitest';
import {
  browserPerFile,
  emitNative,
  expectBrowserVisible,
  mainScreen,
  nativeCalls,
  newUser,
  openApp,
  recoveryCode,
  recoveryLink,
  signIn,
  signOut,
  signUp,
  tokenLink,
} from './fixtures';
import { createAccount } from './accountFixtures';
import { confirmEmail } from './chatFixtures';
import { operatorSql } from './operator';

const REVOKED = 'You were signed out because your account was signed in on another device.';

const browser = browserPerFile();

const gateError = (page: Page) => page.locator('.gate-error');
const linkPrompt = (page: Page, email: string) => page.getByRole('dialog', { name: `Sign in as ${email}?` });

describe('sign-in', () => {
  it('signs up, signs out without a notice and signs in again', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await page.locator('.gate-tagline', { hasText: 'Chat with everyone on the same page.' }).waitFor();
    await expectBrowserVisible(page, false);

    await signUp(page, user);
    await expectBrowserVisible(page, true);
    const calls = await nativeCalls(page);
    // The rules table is empty: the native rules stay.
    expect(calls.some(([c]) => c === 'set_url_rules')).toBe(false);
    expect(calls).toContainEqual(['browser_navigate', { url: 'https://landing.example/' }]);

    const beforeSignOut = (await nativeCalls(page)).length;
    await signOut(page);
    await expectBrowserVisible(page, false);
    const signOutCalls = (await nativeCalls(page)).slice(beforeSignOut);
    // The profile dialog parks the tabs; signing out from it never shows them again in between.
    expect(signOutCalls.filter(([c]) => c === 'set_browser_visible')).toEqual([['set_browser_visible', { visible: false }]]);
    expect(signOutCalls).toContainEqual(['set_tray_open', { open: false }]);
    expect(await page.getByText(REVOKED).count()).toBe(0);

    await signIn(page, user.email, user.password);
    await mainScreen(page, user);
  });

  it('sends the enabled address rules at sign-in in their order, then derives the room again', async () => {
    // Sequential with the test above, which needs the table empty; removed again at the end.
    await operatorSql(`insert into public.url_rules (position, kind, match_type, pattern, scope, domain, enabled) values
      (2, 'blacklist', 'exact', 'ref', 'query', 'shop.example', true),
      (1, 'blacklist', 'prefix', 'utm_', 'query', null, true),
      (3, 'whitelist', 'exact', 'id', 'query', null, false)`);
    try {
      const page = await openApp(browser());
      await signUp(page, newUser());
      await expect.poll(async () => (await nativeCalls(page)).some(([c]) => c === 'set_url_rules')).toBe(true);
      await expect
        .poll(async () => {
          const calls = await nativeCalls(page);
          return calls.slice(calls.findIndex(([c]) => c === 'set_url_rules')).some(([c]) => c === 'resync_room');
        })
        .toBe(true);
      const calls = await nativeCalls(page);
      const sent = calls.findIndex(([c]) => c === 'set_url_rules');
      expect(calls.filter(([c]) => c === 'set_url_rules')).toEqual([
        [
          'set_url_rules',
          {
            rules: [
              { kind: 'blacklist', match_type: 'prefix', pattern: 'utm_', scope: 'query', domain: null },
              { kind: 'blacklist', match_type: 'exact', pattern: 'ref', scope: 'query', domain: 'shop.example' },
            ],
          },
        ],
      ]);
      expect(calls.slice(sent + 1).some(([c]) => c === 'resync_room')).toBe(true);
    } finally {
      await operatorSql('delete from public.url_rules');
    }
  });

  it('shows the wrong-password text', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    await signOut(page);
    await signIn(page, user.email, 'not-the-password');
    await expect.poll(() => gateError(page).textContent()).toBe('Wrong email or password.');
  });

  it('refuses a taken account name before creating anything', async () => {
    const first = newUser();
    const page = await openApp(browser());
    await signUp(page, first);
    await signOut(page);
    const second = { ...newUser(), accountName: first.accountName.toUpperCase() };
    await page.getByRole('button', { name: 'Create one' }).click();
    await page.getByLabel('Email', { exact: true }).fill(second.email);
    await page.getByLabel('Password', { exact: true }).fill(second.password);
    await page.getByLabel('Account name').fill(second.accountName);
    await page.getByLabel('Profile name').fill(first.profileName);
    await page.getByRole('button', { name: 'Create account' }).click();
    await expect.poll(() => gateError(page).textContent()).toBe('That account name is taken.');
  });

  it('refuses a look-alike of a taken profile name and a name with hidden characters, with the backend\'s texts', async () => {
    const first = newUser();
    const page = await openApp(browser());
    await signUp(page, first);
    await signOut(page);
    const second = newUser();
    // Full-width letters and a Cyrillic "Р" for "P": the same name to a reader.
    const lookAlike = first.profileName.replace(/[a-z]/g, (c) => String.fromCharCode(c.charCodeAt(0) + 0xfee0)).replace('P', 'Р');
    await page.getByRole('button', { name: 'Create one' }).click();
    await page.getByLabel('Email', { exact: true }).fill(second.email);
    await page.getByLabel('Password', { exact: true }).fill(second.password);
    await page.getByLabel('Account name').fill(second.accountName);
    await page.getByLabel('Profile name').fill(`\u202E${second.profileName}`);
    await page.getByRole('button', { name: 'Create account' }).click();
    await expect.poll(() => gateError(page).textContent()).toBe("Profile name: Names can't contain invisible or control characters.");
    await page.getByLabel('Profile name').fill(lookAlike);
    await page.getByRole('button', { name: 'Create account' }).click();
    await expect.poll(() => gateError(page).textContent()).toBe('That profile name is taken.');
  });

  it('recovers the password with the e-mailed code and signs in with the new one', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    await signOut(page);

    await page.getByRole('button', { name: 'Forgot password?' }).click();
    await page.getByLabel('Email', { exact: true }).fill(user.email);
    await page.getByRole('button', { name: 'Send code' }).click();
    await page.getByText('Enter your code').waitFor();
    await page.getByLabel('Verification code').fill('12ab345');
    expect(await page.getByLabel('Verification code').inputValue()).toBe('12345');
    await page.getByRole('button', { name: 'Verify & continue' }).click();
    await expect.poll(() => gateError(page).textContent()).toBe('Enter the code from your email.');

    const before = (await nativeCalls(page)).length;
    await page.getByLabel('Verification code').fill(await recoveryCode(user.email));
    await page.getByRole('button', { name: 'Verify & continue' }).click();
    await page.getByText('Set a new password').waitFor();
    // The recovery session never shows the browser.
    expect((await nativeCalls(page)).slice(before).filter(([c]) => c === 'set_browser_visible')).toEqual([]);

    const fresh = `${user.password}-new`;
    await page.getByLabel('New password', { exact: true }).fill('short');
    await page.getByLabel('Confirm new password').fill('short');
    await page.getByRole('button', { name: 'Set password' }).click();
    await expect.poll(() => gateError(page).textContent()).toBe('Password must be at least 8 characters.');
    await page.getByLabel('New password', { exact: true }).fill(fresh);
    await page.getByLabel('Confirm new password').fill(`${fresh}x`);
    await page.getByRole('button', { name: 'Set password' }).click();
    await expect.poll(() => gateError(page).textContent()).toBe("Passwords don't match.");
    await page.getByLabel('Confirm new password').fill(fresh);
    await page.getByRole('button', { name: 'Set password' }).click();
    await page.getByText('Password updated').waitFor();
    await mainScreen(page, user);

    await signOut(page);
    await signIn(page, user.email, user.password);
    await expect.poll(() => gateError(page).textContent()).toBe('Wrong email or password.');
    await signIn(page, user.email, fresh);
    await mainScreen(page, user);
  });

  it('shows the notice when a sign-in elsewhere ended the session, until the next attempt', async () => {
    const user = newUser();
    const page = await openApp(browser(), { fakeClock: true });
    await signUp(page, user);

    const other = await openApp(browser());
    await signIn(other, user.email, user.password);
    await mainScreen(other, user);

    // Move this window's clock to 110 s before its access token expires: the next session tick
    // refreshes, the backend refuses the ended session's refresh token, and the notice shows.
    const { expiresAt, now } = await page.evaluate(() => {
      const key = Object.keys(localStorage).find((k) => k.endsWith('-auth-token')) ?? '';
      return { expiresAt: (JSON.parse(localStorage.getItem(key) ?? '{}') as { expires_at: number }).expires_at, now: Date.now() };
    });
    await page.clock.fastForward((expiresAt - 110) * 1000 - now);
    await page.getByText(REVOKED).waitFor();
    await expectBrowserVisible(page, false);

    await signIn(page, user.email, 'wrong-password');
    await expect.poll(() => page.getByText(REVOKED).count()).toBe(0);
  });

  it.each(['at start after a long close', 'after a suspend'] as const)(
    'shows the notice when the stored token has expired and its refresh is refused (%s)',
    async (when) => {
      const user = newUser();
      const page = await openApp(browser(), { fakeClock: when === 'after a suspend' });
      await signUp(page, user);
      const other = await openApp(browser());
      await signIn(other, user.email, user.password);
      await mainScreen(other, user);

      // The expired token is read, and refreshed, by the client library itself before the keeper
      // sees it.
      if (when === 'after a suspend') {
        const expiresAt = await page.evaluate(() => {
          const key = Object.keys(localStorage).find((k) => k.endsWith('-auth-token')) ?? '';
          return (JSON.parse(localStorage.getItem(key) ?? '{}') as { expires_at: number }).expires_at;
        });
        await page.clock.fastForward((expiresAt + 600) * 1000 - (await page.evaluate(() => Date.now())));
      } else {
        await page.evaluate(() => {
          const key = Object.keys(localStorage).find((k) => k.endsWith('-auth-token')) ?? '';
          const session = JSON.parse(localStorage.getItem(key) ?? '{}') as { expires_at: number };
          session.expires_at = Math.floor(Date.now() / 1000) - 600;
          localStorage.setItem(key, JSON.stringify(session));
        });
        await page.reload();
      }
      await page.getByText(REVOKED).waitFor();
      await expectBrowserVisible(page, false);
    },
  );

  it('follows a verification made elsewhere within one keeper period, and at once when the window gets the focus', async () => {
    const page = await openApp(browser(), { fakeClock: true });
    const first = newUser();
    await signUp(page, first);
    await page.locator('.profile-pill', { hasText: '(Unverified' }).waitFor();
    await confirmEmail(first.email);
    await page.clock.fastForward(30_000);
    await page.locator('.profile-pill', { hasText: '(Verified)' }).waitFor();

    await signOut(page);
    const second = newUser();
    await signUp(page, second);
    await page.locator('.profile-pill', { hasText: '(Unverified' }).waitFor();
    await confirmEmail(second.email);
    await page.evaluate(() => window.dispatchEvent(new FocusEvent('focus')));
    await page.locator('.profile-pill', { hasText: '(Verified)' }).waitFor();
  });

  it('signs in with the tokens of the link that started the program', async () => {
    const user = newUser();
    const setup = await openApp(browser());
    await signUp(setup, user);
    await setup.context().close();

    const page = await openApp(browser(), { pendingDeepLink: await tokenLink(user) });
    await linkPrompt(page, user.email).getByRole('button', { name: 'Sign in', exact: true }).click();
    await mainScreen(page, user);
    expect((await nativeCalls(page)).filter(([c]) => c === 'take_pending_deep_link')).toHaveLength(1);
  });

  it('refuses a link for another account while signed out: nothing is signed in, nothing is stored', async () => {
    const attacker = newUser();
    const setup = await openApp(browser());
    await signUp(setup, attacker);
    await setup.context().close();

    for (const start of ['start link', 'second launch'] as const) {
      const link = await tokenLink(attacker);
      const page = await openApp(browser(), start === 'start link' ? { pendingDeepLink: link } : {});
      await page.locator('.gate-tagline').waitFor();
      if (start === 'second launch') await emitNative(page, 'deep-link', link);
      const prompt = linkPrompt(page, attacker.email);
      await prompt.getByRole('button', { name: "Don't sign in" }).click();
      await prompt.waitFor({ state: 'detached' });
      await page.getByRole('button', { name: 'Sign in', exact: true }).waitFor();
      expect(await page.evaluate(() => Object.keys(localStorage).filter((k) => k.endsWith('-auth-token')))).toEqual([]);
      expect(await page.locator('.profile-pill').count()).toBe(0);
      await page.context().close();
    }
  });

  it('opens the set-password screen for a recovery link, never the main screen', async () => {
    const user = newUser();
    const page = await openApp(browser());
    await signUp(page, user);
    await signOut(page);
    const before = (await nativeCalls(page)).length;
    await emitNative(page, 'deep-link', await recoveryLink(user.email));
    await linkPrompt(page, user.email).getByRole('button', { name: 'Sign in', exact: true }).click();
    await page.getByText('Set a new password').waitFor();
    expect((await nativeCalls(page)).slice(before).filter(([c]) => c === 'set_browser_visible')).toEqual([]);
    expect(await page.locator('.profile-pill').count()).toBe(0);
  });

  it('names the account a link really signs into, as isolated text: a forged access token cannot borrow an address', async () => {
    // The attacker's own account, with a right-to-left override in its address.
    const attacker = { ...newUser(), email: `a${Date.now().toString(36)}\u202Elevi@example.test` };
    await createAccount(attacker);
    const victim = newUser();
    const unsigned = (claims: object) =>
      [{ alg: 'none', typ: 'JWT' }, claims].map((part) => Buffer.from(JSON.stringify(part)).toString('base64url')).join('.') + '.';
    const real = new URL(await tokenLink(attacker));
    const fragment = new URLSearchParams(real.hash.slice(1));
    fragment.set('access_token', unsigned({ sub: 'victim', email: victim.email, role: 'authenticated', exp: 4102444800 }));
    const page = await openApp(browser());
    await page.locator('.gate-tagline').waitFor();
    await emitNative(page, 'deep-link', `vorlane://auth-callback#${fragment.toString()}`);

    const shown = attacker.email.replace('\u202E', '[U+202E]');
    const prompt = linkPrompt(page, shown);
    await prompt.waitFor();
    expect(await prompt.locator('bdi.link-account').textContent()).toBe(shown);
    expect(await page.getByText(victim.email).count()).toBe(0);
    await prompt.getByRole('button', { name: 'Sign in', exact: true }).click();
    await mainScreen(page, attacker);
  });

  it('asks before a link for another account replaces the signed-in one', async () => {
    const a = newUser();
    const b = newUser();
    const page = await openApp(browser());
    await signUp(page, b);
    await signOut(page);
    await signUp(page, a);

    await emitNative(page, 'deep-link', await tokenLink(b));
    const dialog = linkPrompt(page, b.email);
    await dialog.waitFor();
    await expectBrowserVisible(page, false);
    await dialog.getByRole('button', { name: "Don't sign in" }).click();
    await mainScreen(page, a);
    await expectBrowserVisible(page, true);

    await emitNative(page, 'deep-link', await tokenLink(b));
    await dialog.getByRole('button', { name: 'Sign in', exact: true }).click();
    await mainScreen(page, b);
  });
});
