// HS256 JSON Web Tokens (RFC 7519 / RFC 7515), signed with the data folder's own secret.
import { createHmac, timingSafeEqual } from 'node:crypto';

export type Claims = Record<string, unknown> & { exp?: number; sub?: string; role?: string; session_id?: string };

const HEADER = b64url(Buffer.from(JSON.stringify({ alg: 'HS256', typ: 'JWT' })));

function b64url(buf: Buffer): string {
  return buf.toString('base64url');
}

export function signJwt(claims: Claims, secret: string): string {
  const body = `${HEADER}.${b64url(Buffer.from(JSON.stringify(claims)))}`;
  const sig = createHmac('sha256', secret).update(body).digest();
  return `${body}.${b64url(sig)}`;
}

export type JwtResult =
  | { ok: true; claims: Claims }
  | { ok: false; reason: 'malformed' | 'signature' | 'expired' };

/** Checks shape, algorithm, signature and expiry; the claims are trusted only when ok. */
export function verifyJwt(token: string, secret: string, nowS = Math.floor(Date.now() / 1000)): JwtResult {
  const parts = token.split('.');
  if (parts.length !== 3) return { ok: false, reason: 'malformed' };
  const [h, p, s] = parts as [string, string, string];
  let header: unknown;
  let claims: unknown;
  try {
    header = JSON.parse(Buffer.from(h, 'base64url').toString('utf8'));
    claims = JSON.parse(Buffer.from(p, 'base64url').toString('utf8'));
  } catch {
    return { ok: false, reason: 'malformed' };
  }
  if (!header || typeof header !== 'object' || (header as { alg?: unknown }).alg !== 'HS256') {
    return { ok: false, reason: 'signature' };
  }
  if (!claims || typeof claims !== 'object' || Array.isArray(claims)) return { ok: false, reason: 'malformed' };
  const want = createHmac('sha256', secret).update(`${h}.${p}`).digest();
  const got = Buffer.from(s, 'base64url');
  if (got.length !== want.length || !timingSafeEqual(got, want)) return { ok: false, reason: 'signature' };
  const c = claims as Claims;
  if (typeof c.exp !== 'number' || c.exp <= nowS) return { ok: false, reason: 'expired' };
  return { ok: true, claims: c };
}

/** Tokens whose signature and shape checked out, with their (frozen) claims; the oldest go first. */
const verified = new Map<string, { secret: string; claims: Claims }>();
const VERIFIED_MAX = 1024;

/**
 * verifyJwt without repeating the signature check for a token seen before. Expiry is checked on
 * every use; whether the session still exists is the caller's check, on every use too.
 */
export function verifyJwtCached(token: string, secret: string, nowS = Math.floor(Date.now() / 1000)): JwtResult {
  const known = verified.get(token);
  if (known && known.secret === secret) {
    if ((known.claims.exp as number) > nowS) return { ok: true, claims: known.claims };
    verified.delete(token);
    return { ok: false, reason: 'expired' };
  }
  const v = verifyJwt(token, secret, nowS);
  if (v.ok) {
    if (verified.size >= VERIFIED_MAX) verified.delete(verified.keys().next().value!);
    verified.set(token, { secret, claims: Object.freeze(v.claims) });
  }
  return v;
}
