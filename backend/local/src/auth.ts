// GoTrue subset (/auth/v1): e-mail + password accounts, one session per account, rotating refresh
// tokens, recovery codes and e-mail links that come back as vorlane: deep links.
import { createHash, createHmac, randomBytes, randomInt, randomUUID } from 'node:crypto';
import type { IncomingMessage, ServerResponse } from 'node:http';
import {
  ACCESS_TOKEN_TTL_S, BCRYPT_COST, GOTRUE_API_VERSION, JSON_BODY_LIMIT, MIN_PASSWORD_LENGTH, OTP_LENGTH, OTP_TTL_S,
  REDIRECT_SCHEME, SITE_URL, USED_REFRESH_TOKENS_KEPT, USER_METADATA_LIMIT,
} from './constants.ts';
import { bearerOf, checkApikey, apikeyOf } from './caller.ts';
import type { Ctx } from './context.ts';
import { inTransaction, type Client } from './db.ts';
import { ApiError, authError, callerError, isPgError, resourceFailure } from './errors.ts';
import { isObject, readJson, send, sendJson } from './http.ts';
import { signJwt, verifyJwt, type Claims } from './jwt.ts';
import type { SessionChange } from './workers/coordinator.ts';
import { sendMail } from './outbox.ts';
import { addressOf } from './limits/index.ts';

interface UserRow {
  id: string;
  aud: string;
  role: string;
  email: string;
  email_confirmed_at: Date | null;
  recovery_sent_at: Date | null;
  email_change: string | null;
  email_change_sent_at: Date | null;
  last_sign_in_at: Date | null;
  raw_app_meta_data: Record<string, unknown>;
  raw_user_meta_data: Record<string, unknown>;
  created_at: Date;
  updated_at: Date;
  banned_until: Date | null;
}

const USER_COLUMNS = `id, aud, role, email, email_confirmed_at, recovery_sent_at, email_change, email_change_sent_at,
  last_sign_in_at, raw_app_meta_data, raw_user_meta_data, created_at, updated_at, banned_until`;

const EMAIL_RE = /^[^\s@]+@[^\s@]+\.[^\s@]+$/;

const iso = (d: Date | null): string | null => (d ? d.toISOString() : null);
const sha256 = (s: string): string => createHash('sha256').update(s).digest('hex');

function userJson(u: UserRow): Record<string, unknown> {
  return {
    id: u.id, aud: u.aud, role: u.role, email: u.email, email_confirmed_at: iso(u.email_confirmed_at), phone: '',
    confirmed_at: iso(u.email_confirmed_at), recovery_sent_at: iso(u.recovery_sent_at),
    ...(u.email_change ? { new_email: u.email_change, email_change_sent_at: iso(u.email_change_sent_at) } : {}),
    last_sign_in_at: iso(u.last_sign_in_at), app_metadata: u.raw_app_meta_data, user_metadata: u.raw_user_meta_data,
    identities: [], created_at: iso(u.created_at), updated_at: iso(u.updated_at), is_anonymous: false,
  };
}

/** Changes to the in-memory session sets, applied only once their transaction committed. */
type SessionEffects = SessionChange;

function normaliseEmail(v: unknown): string {
  if (typeof v !== 'string' || v.trim().length > 255 || !EMAIL_RE.test(v.trim())) {
    throw authError(400, 'validation_failed', 'Unable to validate email address: invalid format');
  }
  return v.trim().toLowerCase();
}

function checkPassword(v: unknown): string {
  if (typeof v !== 'string' || v === '') throw authError(422, 'validation_failed', 'Password is required');
  if ([...v].length < MIN_PASSWORD_LENGTH) {
    throw new ApiError(422, {
      code: 'weak_password', message: `Password should be at least ${MIN_PASSWORD_LENGTH} characters.`,
      weak_password: { reasons: ['length'] },
    });
  }
  return v;
}

/** Counts one e-mail to the address; GoTrue's own refusal when it has had too many. */
async function takeEmailSend(ctx: Ctx, email: string): Promise<void> {
  const v = await ctx.limits.allows({ scope: 'account', id: email }, ['emails']);
  if (!v.ok) {
    throw new ApiError(429, { code: 'over_email_send_rate_limit', message: 'email rate limit exceeded' }, { 'retry-after': String(v.retryAfterS) });
  }
}

async function body(req: IncomingMessage): Promise<Record<string, unknown>> {
  const b = await readJson(req, JSON_BODY_LIMIT);
  if (b === undefined) return {};
  if (!isObject(b)) throw authError(400, 'bad_json', 'Could not parse request body as JSON: expected an object');
  return b;
}

async function loadUser(c: Client, id: string): Promise<UserRow | undefined> {
  const r = await c.query<UserRow>(`select ${USER_COLUMNS} from auth.users where id = $1 and deleted_at is null`, [id]);
  return r.rows[0];
}

function accessToken(ctx: Ctx, u: UserRow, sessionId: string, nowS: number): string {
  const claims: Claims = {
    iss: `${ctx.publicUrl}/auth/v1`, sub: u.id, aud: 'authenticated', exp: nowS + ACCESS_TOKEN_TTL_S, iat: nowS,
    email: u.email, phone: '', app_metadata: u.raw_app_meta_data, user_metadata: u.raw_user_meta_data,
    role: 'authenticated', aal: 'aal1', amr: [{ method: 'password', timestamp: nowS }], session_id: sessionId,
    is_anonymous: false,
  };
  return signJwt(claims, ctx.secrets.jwtSecret);
}

function sessionJson(ctx: Ctx, u: UserRow, sessionId: string, refreshToken: string): Record<string, unknown> {
  const nowS = Math.floor(Date.now() / 1000);
  return {
    access_token: accessToken(ctx, u, sessionId, nowS), token_type: 'bearer', expires_in: ACCESS_TOKEN_TTL_S,
    expires_at: nowS + ACCESS_TOKEN_TTL_S, refresh_token: refreshToken, user: userJson(u),
  };
}

async function issueRefreshToken(c: Client, userId: string, sessionId: string, parent: string | null): Promise<string> {
  const token = randomBytes(24).toString('base64url');
  await c.query('insert into auth.refresh_tokens (token_hash, user_id, session_id, parent) values ($1, $2, $3, $4)',
    [sha256(token), userId, sessionId, parent]);
  return token;
}

/** Starts a session; every other session of the account ends (one session per account). */
async function startSession(ctx: Ctx, c: Client, userId: string, fx: SessionEffects): Promise<Record<string, unknown>> {
  const ended = await c.query<{ id: string }>('delete from auth.sessions where user_id = $1 returning id', [userId]);
  fx.ended.push(...ended.rows.map((r) => r.id));
  const s = await c.query<{ id: string }>('insert into auth.sessions (user_id, refreshed_at) values ($1, now()) returning id', [userId]);
  const sessionId = s.rows[0]!.id;
  fx.added.push(sessionId);
  await c.query('update auth.users set last_sign_in_at = now() where id = $1', [userId]);
  const refresh = await issueRefreshToken(c, userId, sessionId, null);
  return sessionJson(ctx, (await loadUser(c, userId))!, sessionId, refresh);
}

/** Runs an admin transaction and applies its session changes after commit. */
async function withSessions<T>(ctx: Ctx, fn: (c: Client, fx: SessionEffects) => Promise<T>): Promise<T> {
  const fx: SessionEffects = { added: [], ended: [] };
  const result = await inTransaction(ctx.pools.admin, (c) => fn(c, fx));
  if (fx.added.length || fx.ended.length) await ctx.coordinator.changeSessions(fx);
  return result;
}

// One-time tokens: the e-mailed code and link are never stored; the stored hash is of an HMAC
// keyed with the folder's secret, so the table alone gives neither.
function codeToken(ctx: Ctx, email: string, code: string): string {
  return createHmac('sha256', ctx.secrets.jwtSecret).update(`${email}:${code}`).digest('base64url');
}

function redirectTarget(requested: string | null): string {
  return requested && requested.startsWith(REDIRECT_SCHEME) && !/[\s#]/.test(requested) ? requested : SITE_URL;
}

// --- handlers ---

async function signup(ctx: Ctx, req: IncomingMessage, res: ServerResponse): Promise<void> {
  await ctx.limits.charge('auth', { scope: 'address', id: addressOf(req) }, ['sign_ups']);
  const b = await body(req);
  const email = normaliseEmail(b.email);
  const password = checkPassword(b.password);
  const data = b.data === undefined || b.data === null ? {} : b.data;
  if (!isObject(data)) throw authError(400, 'validation_failed', 'data must be an object');
  if (Buffer.byteLength(JSON.stringify(data)) > USER_METADATA_LIMIT) throw authError(422, 'validation_failed', 'User metadata is too large');
  const session = await withSessions(ctx, async (c, fx) => {
    const id = randomUUID();
    try {
      await c.query(
        `insert into auth.users (id, email, encrypted_password, email_confirmed_at, raw_user_meta_data)
         values ($1, $2, extensions.crypt($3, extensions.gen_salt('bf', $5)), now(), $4)`,
        [id, email, password, JSON.stringify(data), BCRYPT_COST]);
    } catch (e) {
      if (!isPgError(e) || resourceFailure(e)) throw e;
      if ((e as { constraint?: string }).constraint === 'users_email_key') {
        throw authError(422, 'user_already_exists', 'User already registered');
      }
      // As GoTrue does: whatever a trigger on auth.users raised stays in the server's log.
      console.error('sign-up: saving the user failed:', e.message);
      throw authError(500, 'unexpected_failure', 'Database error saving new user');
    }
    return startSession(ctx, c, id, fx);
  });
  sendJson(res, 200, session);
}

async function passwordGrant(ctx: Ctx, req: IncomingMessage, b: Record<string, unknown>): Promise<Record<string, unknown>> {
  const email = typeof b.email === 'string' ? b.email.trim().toLowerCase() : '';
  const password = typeof b.password === 'string' ? b.password : '';
  if (!email || !password) throw authError(400, 'invalid_credentials', 'Invalid login credentials');
  await ctx.limits.chargeAll('auth', [
    { limit: 'sign_ins', scope: 'account', id: email }, { limit: 'sign_ins', scope: 'address', id: addressOf(req) },
  ]);
  return withSessions(ctx, async (c, fx) => {
    const r = await c.query<{ id: string; banned: boolean }>(
      `select id, coalesce(banned_until > now(), false) as banned from auth.users
       where lower(email) = $1 and deleted_at is null and encrypted_password = extensions.crypt($2, encrypted_password)`,
      [email, password]);
    const u = r.rows[0];
    if (!u) throw authError(400, 'invalid_credentials', 'Invalid login credentials');
    if (u.banned) throw authError(400, 'user_banned', 'User is banned');
    return startSession(ctx, c, u.id, fx);
  });
}

async function refreshGrant(ctx: Ctx, b: Record<string, unknown>): Promise<Record<string, unknown>> {
  const token = typeof b.refresh_token === 'string' ? b.refresh_token : '';
  if (!token) throw authError(400, 'validation_failed', 'refresh_token required');
  return inTransaction(ctx.pools.admin, async (c) => {
    const r = await c.query<{ id: string; revoked: boolean; session_id: string; user_id: string }>(
      'select id, revoked, session_id, user_id from auth.refresh_tokens where token_hash = $1 for update', [sha256(token)]);
    const row = r.rows[0];
    if (!row) throw authError(400, 'refresh_token_not_found', 'Invalid Refresh Token: Refresh Token Not Found');
    await ctx.limits.chargeAll('auth', [
      { limit: 'refreshes', scope: 'session', id: row.session_id }, { limit: 'refreshes', scope: 'account', id: row.user_id },
    ]);
    if (row.revoked) throw authError(400, 'refresh_token_already_used', 'Invalid Refresh Token: Already Used');
    const u = await loadUser(c, row.user_id);
    if (!u) throw authError(400, 'refresh_token_not_found', 'Invalid Refresh Token: Refresh Token Not Found');
    await c.query('update auth.refresh_tokens set revoked = true, updated_at = now() where id = $1', [row.id]);
    await c.query('update auth.sessions set refreshed_at = now(), updated_at = now() where id = $1', [row.session_id]);
    const next = await issueRefreshToken(c, row.user_id, row.session_id, sha256(token));
    // A session's chain keeps its latest used tokens only: the table grows with sessions, not with refreshes.
    await c.query(
      `delete from auth.refresh_tokens where session_id = $1 and revoked and id not in
         (select id from auth.refresh_tokens where session_id = $1 and revoked order by id desc limit $2)`,
      [row.session_id, USED_REFRESH_TOKENS_KEPT]);
    return sessionJson(ctx, u, row.session_id, next);
  });
}

async function tokenRoute(ctx: Ctx, req: IncomingMessage, res: ServerResponse, query: URLSearchParams): Promise<void> {
  const b = await body(req);
  const grant = query.get('grant_type');
  if (grant === 'password') return sendJson(res, 200, await passwordGrant(ctx, req, b));
  if (grant === 'refresh_token') return sendJson(res, 200, await refreshGrant(ctx, b));
  throw authError(400, 'unsupported_grant_type', 'unsupported_grant_type');
}

/** The signed-in user behind the bearer token, checked against the live session table. */
async function requireUser(ctx: Ctx, req: IncomingMessage, c: Client): Promise<{ user: UserRow; sessionId: string }> {
  const token = bearerOf(req);
  if (!token || token === ctx.secrets.publishableKey || token === ctx.secrets.secretKey) {
    throw authError(401, 'no_authorization', 'This endpoint requires a valid Bearer token');
  }
  const v = verifyJwt(token, ctx.secrets.jwtSecret);
  if (!v.ok) throw callerError('auth', v.reason);
  const { sub, session_id: sessionId } = v.claims;
  if (typeof sub !== 'string' || typeof sessionId !== 'string') throw callerError('auth', 'malformed');
  const s = await c.query('select 1 from auth.sessions where id = $1 and user_id = $2', [sessionId, sub]);
  if (s.rowCount === 0) throw callerError('auth', 'session');
  const user = await loadUser(c, sub);
  if (!user) throw authError(403, 'user_not_found', 'User from sub claim in JWT does not exist');
  return { user, sessionId };
}

async function getUser(ctx: Ctx, req: IncomingMessage, res: ServerResponse): Promise<void> {
  const { user } = await inTransaction(ctx.pools.admin, (c) => requireUser(ctx, req, c));
  sendJson(res, 200, userJson(user));
}

async function updateUser(ctx: Ctx, req: IncomingMessage, res: ServerResponse): Promise<void> {
  const b = await body(req);
  const updated = await inTransaction(ctx.pools.admin, async (c) => {
    const { user } = await requireUser(ctx, req, c);
    if (b.password !== undefined) {
      const password = checkPassword(b.password);
      const same = await c.query('select 1 from auth.users where id = $1 and encrypted_password = extensions.crypt($2, encrypted_password)',
        [user.id, password]);
      if (same.rowCount) throw authError(422, 'same_password', 'New password should be different from the old password.');
      await c.query(`update auth.users set encrypted_password = extensions.crypt($2, extensions.gen_salt('bf', $3)), updated_at = now()
                     where id = $1`, [user.id, password, BCRYPT_COST]);
    }
    if (b.data !== undefined) {
      if (!isObject(b.data)) throw authError(400, 'validation_failed', 'data must be an object');
      if (Buffer.byteLength(JSON.stringify(b.data)) > USER_METADATA_LIMIT) throw authError(422, 'validation_failed', 'User metadata is too large');
      await c.query('update auth.users set raw_user_meta_data = raw_user_meta_data || $2, updated_at = now() where id = $1',
        [user.id, JSON.stringify(b.data)]);
    }
    if (b.email !== undefined) await requestEmailChange(ctx, c, user, normaliseEmail(b.email));
    return (await loadUser(c, user.id))!;
  });
  sendJson(res, 200, userJson(updated));
}

async function requestEmailChange(ctx: Ctx, c: Client, user: UserRow, email: string): Promise<void> {
  if (email === user.email.toLowerCase()) return;
  const taken = await c.query('select 1 from auth.users where lower(email) = $1', [email]);
  if (taken.rowCount) throw authError(422, 'email_exists', 'A user with this email address has already been registered');
  await takeEmailSend(ctx, email);
  const token = randomBytes(24).toString('base64url');
  await c.query(
    `insert into auth.one_time_tokens (user_id, token_type, token_hash, relates_to) values ($1, 'email_change_token_new', $2, $3)
     on conflict (user_id, token_type) do update set token_hash = excluded.token_hash, relates_to = excluded.relates_to, created_at = now()`,
    [user.id, sha256(token), email]);
  await c.query('update auth.users set email_change = $2, email_change_sent_at = now(), updated_at = now() where id = $1', [user.id, email]);
  const link = `${ctx.publicUrl}/auth/v1/verify?token=${token}&type=email_change&redirect_to=${encodeURIComponent(SITE_URL)}`;
  await sendMail(c, email, 'Confirm your new e-mail address',
    `Open this link to use ${email} for your Vorlane account:\n${link}\n`);
}

async function logout(ctx: Ctx, req: IncomingMessage, res: ServerResponse, query: URLSearchParams): Promise<void> {
  const scope = query.get('scope') ?? 'global';
  if (!['global', 'local', 'others'].includes(scope)) throw authError(400, 'validation_failed', 'Unsupported logout scope');
  await withSessions(ctx, async (c, fx) => {
    const { user, sessionId } = await requireUser(ctx, req, c);
    const where = { global: 'user_id = $1', local: 'user_id = $1 and id = $2', others: 'user_id = $1 and id <> $2' }[scope]!;
    const r = await c.query<{ id: string }>(`delete from auth.sessions where ${where} returning id`,
      scope === 'global' ? [user.id] : [user.id, sessionId]);
    fx.ended.push(...r.rows.map((x) => x.id));
  });
  send(res, 204, null);
}

async function recover(ctx: Ctx, req: IncomingMessage, res: ServerResponse): Promise<void> {
  const b = await body(req);
  const email = normaliseEmail(b.email);
  await takeEmailSend(ctx, email);
  await inTransaction(ctx.pools.admin, async (c) => {
    const r = await c.query<{ id: string }>('select id from auth.users where lower(email) = $1 and deleted_at is null', [email]);
    const user = r.rows[0];
    if (!user) return; // same answer whether or not the address has an account
    const code = String(randomInt(0, 10 ** OTP_LENGTH)).padStart(OTP_LENGTH, '0');
    const link = codeToken(ctx, email, code);
    await c.query(
      `insert into auth.one_time_tokens (user_id, token_type, token_hash, relates_to) values ($1, 'recovery_token', $2, $3)
       on conflict (user_id, token_type) do update set token_hash = excluded.token_hash, relates_to = excluded.relates_to, created_at = now()`,
      [user.id, sha256(link), email]);
    await c.query('update auth.users set recovery_sent_at = now() where id = $1', [user.id]);
    const url = `${ctx.publicUrl}/auth/v1/verify?token=${link}&type=recovery&redirect_to=${encodeURIComponent(SITE_URL)}`;
    await sendMail(c, email, 'Reset your Vorlane password',
      `Your password reset code is ${code}\n\nOr open this link to set a new password:\n${url}\n`);
  });
  sendJson(res, 200, {});
}

const OTP_INVALID = (): ApiError => authError(403, 'otp_expired', 'Token has expired or is invalid');

/** Consumes a one-time token by its stored hash; answers its user and the address it relates to. */
async function consumeToken(c: Client, type: string, tokenHash: string): Promise<{ user_id: string; relates_to: string }> {
  const r = await c.query<{ user_id: string; relates_to: string }>(
    `delete from auth.one_time_tokens where token_type = $1 and token_hash = $2
       and created_at > now() - make_interval(secs => $3) returning user_id, relates_to`,
    [type, tokenHash, OTP_TTL_S]);
  if (!r.rows[0]) throw OTP_INVALID();
  return r.rows[0];
}

async function verifyPost(ctx: Ctx, req: IncomingMessage, res: ServerResponse): Promise<void> {
  const b = await body(req);
  if (b.type !== 'recovery') throw authError(400, 'validation_failed', 'Verify requires a verification type');
  const email = normaliseEmail(b.email);
  const code = typeof b.token === 'string' ? b.token.trim() : '';
  await ctx.limits.charge('auth', { scope: 'account', id: email }, ['recovery_codes']);
  if (!/^\d{6,10}$/.test(code)) throw OTP_INVALID();
  const session = await withSessions(ctx, async (c, fx) => {
    const t = await consumeToken(c, 'recovery_token', sha256(codeToken(ctx, email, code)));
    if (t.relates_to !== email) throw OTP_INVALID();
    return startSession(ctx, c, t.user_id, fx);
  });
  sendJson(res, 200, session);
}

function fragment(params: Record<string, string | number>): string {
  return Object.entries(params).map(([k, v]) => `${k}=${encodeURIComponent(String(v))}`).join('&');
}

/** E-mail links: answered with a redirect to the vorlane: deep link carrying the new session. */
async function verifyLink(ctx: Ctx, res: ServerResponse, query: URLSearchParams): Promise<void> {
  const target = redirectTarget(query.get('redirect_to'));
  const type = query.get('type');
  const token = query.get('token') ?? '';
  const tokenType = type === 'recovery' ? 'recovery_token' : type === 'email_change' ? 'email_change_token_new' : null;
  try {
    if (!tokenType || !token) throw OTP_INVALID();
    const s = await withSessions(ctx, async (c, fx) => {
      const t = await consumeToken(c, tokenType, sha256(token));
      if (type === 'email_change') {
        await c.query(`update auth.users set email = $2, email_change = null, email_change_sent_at = null, updated_at = now()
                       where id = $1 and email_change = $2`, [t.user_id, t.relates_to]);
      }
      return startSession(ctx, c, t.user_id, fx);
    });
    const frag = fragment({
      access_token: s.access_token as string, expires_at: s.expires_at as number, expires_in: s.expires_in as number,
      refresh_token: s.refresh_token as string, token_type: 'bearer', type: type!,
    });
    send(res, 303, null, { location: `${target}#${frag}` });
  } catch (e) {
    const failed = e instanceof ApiError || isPgError(e);
    if (!failed || resourceFailure(e)) throw e;
    const frag = fragment({ error: 'access_denied', error_code: 'otp_expired', error_description: 'Email link is invalid or has expired' });
    send(res, 303, null, { location: `${target}#${frag}` });
  }
}

/** What GoTrue tells clients about its configuration: e-mail sign-up that signs in at once. */
const SETTINGS = {
  external: { anonymous_users: false, email: true, phone: false },
  disable_signup: false,
  mailer_autoconfirm: true,
  phone_autoconfirm: false,
  sms_provider: '',
  saml_enabled: false,
} as const;

export async function handleAuth(
  ctx: Ctx, req: IncomingMessage, res: ServerResponse, path: string, query: URLSearchParams,
): Promise<void> {
  res.setHeader('x-supabase-api-version', GOTRUE_API_VERSION);
  const route = `${req.method} ${path}`;
  if (route === 'GET /health') return sendJson(res, 200, { name: 'GoTrue', description: 'Vorlane local auth' });
  if (route === 'GET /verify') return verifyLink(ctx, res, query);
  const bad = checkApikey(apikeyOf(req, query), ctx.secrets);
  if (bad) throw callerError('auth', bad);
  switch (route) {
    case 'GET /settings': return sendJson(res, 200, SETTINGS);
    case 'POST /signup': return signup(ctx, req, res);
    case 'POST /token': return tokenRoute(ctx, req, res, query);
    case 'GET /user': return getUser(ctx, req, res);
    case 'PUT /user': return updateUser(ctx, req, res);
    case 'POST /logout': return logout(ctx, req, res, query);
    case 'POST /recover': return recover(ctx, req, res);
    case 'POST /verify': return verifyPost(ctx, req, res);
    default: throw authError(404, 'not_found', 'Not found');
  }
}
