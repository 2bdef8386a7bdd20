// Who is calling: the API key decides the project, the bearer token the role and the user.
import type { IncomingMessage } from 'node:http';
import type pg from 'pg';
import type { CallerFailure } from './errors.ts';
import { header } from './http.ts';
import { verifyJwtCached, type Claims } from './jwt.ts';
import type { Secrets } from './secrets.ts';
import type { SessionChange } from './workers/coordinator.ts';

export type Role = 'anon' | 'authenticated' | 'service_role';

export interface Caller {
  role: Role;
  claims: Claims;
  userId: string | null;
  sessionId: string | null;
  /** The user's access token, when the bearer was one. */
  token: string | null;
}

export type CallerResult = { ok: true; caller: Caller } | { ok: false; reason: CallerFailure };

export const ANON: Caller = { role: 'anon', claims: Object.freeze({ role: 'anon' }), userId: null, sessionId: null, token: null };
const SERVICE: Caller = { role: 'service_role', claims: Object.freeze({ role: 'service_role' }), userId: null, sessionId: null, token: null };

/**
 * Sessions that still exist. This server is the only writer of auth.sessions and every change
 * reaches every serving process before its request is answered, so the set is exact; auth
 * endpoints still read the table itself.
 */
export class LiveSessions {
  private readonly ids = new Set<string>();
  /** Changes that came while the table was read, applied after it in their order. */
  private early: SessionChange[] | null = null;

  async load(admin: pg.Pool): Promise<void> {
    this.early = [];
    try {
      const r = await admin.query<{ id: string }>('select id from auth.sessions');
      for (const row of r.rows) this.ids.add(row.id);
      for (const change of this.early) this.applyNow(change);
    } finally {
      this.early = null;
    }
  }

  /** Ended sessions go first, so a change that both ends and starts sessions leaves the new ones. */
  apply(change: SessionChange): void {
    if (this.early) this.early.push(change);
    else this.applyNow(change);
  }

  private applyNow(change: SessionChange): void {
    for (const id of change.ended) this.ids.delete(id);
    for (const id of change.added) this.ids.add(id);
  }

  has(id: string): boolean {
    return this.ids.has(id);
  }
}

export function bearerOf(req: IncomingMessage): string | undefined {
  const auth = header(req, 'authorization');
  const m = auth ? /^Bearer\s+(\S+)\s*$/i.exec(auth) : null;
  return m ? m[1] : undefined;
}

export function apikeyOf(req: IncomingMessage, query?: URLSearchParams): string | undefined {
  return header(req, 'apikey') ?? query?.get('apikey') ?? undefined;
}

export function checkApikey(apikey: string | undefined, secrets: Secrets): CallerFailure | null {
  if (!apikey) return 'no_apikey';
  return apikey === secrets.publishableKey || apikey === secrets.secretKey ? null : 'apikey';
}

/** Resolves a bearer token (or its absence) to a caller. */
export function callerFromToken(
  token: string | undefined, apikey: string | undefined, secrets: Secrets, sessions: LiveSessions,
): CallerResult {
  if (token === undefined || token === secrets.publishableKey) {
    return { ok: true, caller: apikey === secrets.secretKey ? SERVICE : ANON };
  }
  if (token === secrets.secretKey) return { ok: true, caller: SERVICE };
  const v = verifyJwtCached(token, secrets.jwtSecret);
  if (!v.ok) return { ok: false, reason: v.reason };
  const { claims } = v;
  if (claims.role === 'anon') return { ok: true, caller: { ...ANON, claims } };
  if (claims.role === 'service_role') return { ok: true, caller: { ...SERVICE, claims } };
  if (claims.role !== 'authenticated' || typeof claims.sub !== 'string') return { ok: false, reason: 'malformed' };
  const sessionId = typeof claims.session_id === 'string' ? claims.session_id : null;
  if (!sessionId || !sessions.has(sessionId)) return { ok: false, reason: 'session' };
  return { ok: true, caller: { role: 'authenticated', claims, userId: claims.sub, sessionId, token } };
}

export function resolveCaller(
  req: IncomingMessage, secrets: Secrets, sessions: LiveSessions, query?: URLSearchParams,
): CallerResult {
  const apikey = apikeyOf(req, query);
  const bad = checkApikey(apikey, secrets);
  if (bad) return { ok: false, reason: bad };
  return callerFromToken(bearerOf(req), apikey, secrets, sessions);
}
