// Auth contract through the real supabase-js: sign-up, sign-in, one session per account,
// refresh rotation, user read/update, global sign-out, recovery by code and by link, e-mail change.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { api, mailsTo, newUser, startBackend, type Backend } from './harness.ts';

let b: Backend;
before(async () => (b = await startBackend()));
after(async () => b?.stop());

const codeIn = (body: string): string => /\b(\d{6})\b/.exec(body)![1]!;
const linkIn = (body: string): string => /(http:\/\/\S+\/auth\/v1\/verify\?\S+)/.exec(body)![1]!;

describe('sign-up and sign-in', () => {
  test('sign-up signs in at once and makes the profile from the metadata', async () => {
    const u = await newUser(b, 'Signup Sam');
    const { data, error } = await u.client.from('profiles')
      .select('id, display_name, account_name, bio, avatar_url, profile_name_changed_at, name_color_pref')
      .eq('id', u.id).single();
    assert.equal(error, null);
    assert.deepEqual(data, {
      id: u.id, display_name: 'Signup Sam', account_name: 'Signup Sam_a', bio: null, avatar_url: null,
      profile_name_changed_at: null, name_color_pref: null,
    });
    const claims = JSON.parse(Buffer.from(u.accessToken.split('.')[1]!, 'base64url').toString());
    assert.equal(claims.role, 'authenticated');
    assert.equal(claims.aud, 'authenticated');
    assert.equal(claims.sub, u.id);
    assert.equal(typeof claims.session_id, 'string');
  });

  test('refusals carry GoTrue codes, statuses and texts', async () => {
    const u = await newUser(b);
    const c = b.client();
    const cases: [string, () => Promise<{ error: unknown }>, number, string, string][] = [
      ['wrong password', () => c.auth.signInWithPassword({ email: u.email, password: 'not-the-password' }), 400, 'invalid_credentials', 'Invalid login credentials'],
      ['unknown account', () => c.auth.signInWithPassword({ email: 'nobody@example.test', password: 'whatever1' }), 400, 'invalid_credentials', 'Invalid login credentials'],
      ['taken e-mail', () => c.auth.signUp({ email: u.email.toUpperCase(), password: 'password123', options: { data: { account_name: 'zz1', display_name: 'zz1' } } }), 422, 'user_already_exists', 'User already registered'],
      ['short password', () => c.auth.signUp({ email: 'short@example.test', password: 'short' }), 422, 'weak_password', 'Password should be at least 8 characters.'],
      ['bad e-mail', () => c.auth.signUp({ email: 'not-an-address', password: 'password123' }), 400, 'validation_failed', 'Unable to validate email address: invalid format'],
    ];
    for (const [name, call, status, code, message] of cases) {
      const { error } = await call();
      const e = error as { status: number; code: string; message: string };
      assert.equal(e?.status, status, name);
      assert.equal(e.code, code, name);
      assert.equal(e.message, message, name);
    }
  });

  test('a name the profile trigger refuses fails as GoTrue answers trigger errors; the form\'s name check has the text', async () => {
    const u = await newUser(b, 'Namesake');
    const anon = b.client();
    const cases: [string, string, string, string][] = [
      ['taken account name', 'NAMESAKE_A', 'Other one', 'That account name is taken.'],
      ['taken profile name', 'other_a', ' namesake ', 'That profile name is taken.'],
      ['one-letter account name', 'x', 'Other one', 'Must be at least 2 characters.'],
    ];
    for (const [name, account, display, text] of cases) {
      const { data, error } = await anon.auth.signUp({
        email: `${name.replace(/\W/g, '')}-${u.email}`, password: 'password123', options: { data: { account_name: account, display_name: display } },
      });
      assert.equal(data.user, null, name);
      assert.equal(error?.status, 500, name);
      assert.equal(error?.message, 'Database error saving new user', name);
      const kind = text.includes('profile') ? 'display_name' : 'account_name';
      const check = await anon.rpc('name_problem', { p_kind: kind, p_name: kind === 'display_name' ? display : account });
      assert.deepEqual([check.data, check.error], [text, null], name);
    }
  });

  test('an account made without names gets free names from its e-mail address', async () => {
    await newUser(b, 'lonely');
    const { data, error } = await b.client().auth.signUp({ email: 'lonely@elsewhere.test', password: 'password123' });
    assert.equal(error, null);
    const row = await b.sql.query<{ display_name: string; account_name: string }>(
      'select display_name, account_name from private.profiles where id = $1', [data.user!.id]);
    assert.deepEqual(row.rows[0], { display_name: 'lonely_2', account_name: 'lonely' });
  });
});

describe('sessions', () => {
  test('a password sign-in ends the account\'s other session (403 on /user, 400 on refresh)', async () => {
    const first = await newUser(b);
    const second = b.client();
    const { error } = await second.auth.signInWithPassword({ email: first.email, password: first.password });
    assert.equal(error, null);

    const user = await api(b, '/auth/v1/user', { token: first.accessToken });
    assert.equal(user.status, 403);
    assert.equal((await user.json()).code, 'session_not_found');

    const refreshed = await first.client.auth.refreshSession();
    assert.equal(refreshed.error?.status, 400);
    assert.equal((await second.auth.getUser()).data.user?.id, first.id);
  });

  test('refresh rotates the token; the used one is refused', async () => {
    const u = await newUser(b);
    const { data, error } = await u.client.auth.refreshSession();
    assert.equal(error, null);
    assert.notEqual(data.session!.refresh_token, u.refreshToken);
    const reuse = await api(b, '/auth/v1/token?grant_type=refresh_token', {
      method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ refresh_token: u.refreshToken }),
    });
    assert.equal(reuse.status, 400);
    assert.equal((await reuse.json()).message, 'Invalid Refresh Token: Already Used');
    const again = await u.client.auth.refreshSession();
    assert.equal(again.error, null);
  });

  test('a session keeps its latest used refresh tokens only', async () => {
    const u = await newUser(b);
    const refresh = (token: string) => api(b, '/auth/v1/token?grant_type=refresh_token', {
      method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ refresh_token: token }),
    });
    const used = [u.refreshToken];
    for (let i = 0; i < 9; i++) {
      const r = await refresh(used.at(-1)!);
      assert.equal(r.status, 200);
      used.push(((await r.json()) as { refresh_token: string }).refresh_token);
    }
    const { rows } = await b.sql.query('select count(*)::int as n from auth.refresh_tokens where user_id = $1', [u.id]);
    assert.equal(rows[0].n, 5, 'the live token and the four latest used ones');
    assert.equal((await (await refresh(used.at(-2)!)).json()).message, 'Invalid Refresh Token: Already Used');
    assert.equal((await (await refresh(used[0]!)).json()).message, 'Invalid Refresh Token: Refresh Token Not Found');
  });

  test('global sign-out ends the session everywhere', async () => {
    const u = await newUser(b);
    const { error } = await u.client.auth.signOut();
    assert.equal(error, null);
    assert.equal((await api(b, '/auth/v1/user', { token: u.accessToken })).status, 403);
    const r = await api(b, '/auth/v1/token?grant_type=refresh_token', {
      method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ refresh_token: u.refreshToken }),
    });
    assert.equal(r.status, 400);
  });

  test('getUser and setSession', async () => {
    const u = await newUser(b);
    assert.equal((await u.client.auth.getUser()).data.user?.email, u.email);
    const other = b.client();
    const { data, error } = await other.auth.setSession({ access_token: u.accessToken, refresh_token: u.refreshToken });
    assert.equal(error, null);
    assert.equal(data.user?.id, u.id);
  });
});

describe('user updates', () => {
  test('password change, and the same password refused', async () => {
    const u = await newUser(b);
    const same = await u.client.auth.updateUser({ password: u.password });
    assert.equal(same.error?.message, 'New password should be different from the old password.');
    assert.equal((await u.client.auth.updateUser({ password: 'a-brand-new-one' })).error, null);
    const c = b.client();
    assert.equal((await c.auth.signInWithPassword({ email: u.email, password: 'a-brand-new-one' })).error, null);
  });

  test('e-mail change applies when the mailed link is opened; the link answers with a vorlane: deep link', async () => {
    const u = await newUser(b);
    const newEmail = `changed-${u.email}`;
    const { data, error } = await u.client.auth.updateUser({ email: newEmail });
    assert.equal(error, null);
    assert.equal(data.user?.email, u.email);
    assert.equal(data.user?.new_email, newEmail);
    const [mail] = await mailsTo(b, newEmail);
    const res = await fetch(linkIn(mail!.body), { redirect: 'manual' });
    assert.equal(res.status, 303);
    const location = res.headers.get('location')!;
    assert.match(location, /^vorlane:\/\/auth-callback#access_token=[^&]+&expires_at=\d+&expires_in=3600&refresh_token=[^&]+&token_type=bearer&type=email_change$/);
    const token = new URLSearchParams(location.split('#')[1]).get('access_token')!;
    const user = await (await api(b, '/auth/v1/user', { token })).json();
    assert.equal(user.email, newEmail);
    // Used once only.
    const again = await fetch(linkIn(mail!.body), { redirect: 'manual' });
    assert.match(again.headers.get('location')!, /#error=access_denied&error_code=otp_expired/);
  });
});

describe('recovery', () => {
  test('a mailed 6-digit code gives a recovery session', async () => {
    const u = await newUser(b);
    const c = b.client();
    assert.equal((await c.auth.resetPasswordForEmail(u.email)).error, null);
    const [mail] = await mailsTo(b, u.email);
    const wrong = await c.auth.verifyOtp({ email: u.email, token: codeIn(mail!.body) === '000000' ? '111111' : '000000', type: 'recovery' });
    assert.equal(wrong.error?.status, 403);
    assert.equal(wrong.error?.message, 'Token has expired or is invalid');
    const events: string[] = [];
    c.auth.onAuthStateChange((event) => events.push(event));
    const { data, error } = await c.auth.verifyOtp({ email: u.email, token: codeIn(mail!.body), type: 'recovery' });
    assert.equal(error, null);
    assert.equal(data.session?.user.id, u.id);
    assert.ok(events.includes('PASSWORD_RECOVERY'));
    assert.equal((await c.auth.updateUser({ password: 'recovered-pass' })).error, null);
  });

  test('an address without an account gets the same answer and no mail', async () => {
    const email = `ghost-${process.pid}@example.test`;
    assert.equal((await b.client().auth.resetPasswordForEmail(email)).error, null);
    assert.deepEqual(await mailsTo(b, email), []);
  });

  test('the recovery link redirects to a vorlane: link with a recovery session', async () => {
    const u = await newUser(b);
    await b.client().auth.resetPasswordForEmail(u.email);
    const [mail] = await mailsTo(b, u.email);
    const res = await fetch(linkIn(mail!.body), { redirect: 'manual' });
    assert.equal(res.status, 303);
    assert.match(res.headers.get('location')!, /^vorlane:\/\/auth-callback#access_token=.+&type=recovery$/);
  });
});
