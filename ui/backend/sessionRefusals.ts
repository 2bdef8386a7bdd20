import { refreshRevoked } from './sessionKeeper';

/** What a refusal of the backend says about the session that made the request. */
export type SessionRefusal = 'ended' | 'expired';

// The backend's own words: GoTrue's `session_not_found` and the text every API uses for a token
// whose session no longer exists; PostgREST's PGRST303 and the other APIs' texts for an expired one.
const ENDED_CODE = 'session_not_found';
const ENDED_TEXTS = [/session_id claim in JWT does not exist/i, /session has ended/i];
const EXPIRED_CODE = 'PGRST303';
const EXPIRED_TEXTS = [/\bjwt expired\b/i, /token is expired/i, /token has expired/i];

/** An answer of the backend with this status and body, as a statement about the session; null for anything else. */
export function refusalOf(status: number, body: unknown): SessionRefusal | null {
  if (status !== 400 && status !== 401 && status !== 403) return null;
  if (!body || typeof body !== 'object') return null;
  const { code, message, msg } = body as Record<string, unknown>;
  return refusalOfText(typeof message === 'string' ? message : typeof msg === 'string' ? msg : '', code);
}

/** A refusal's text (a realtime channel's reason, for one), as a statement about the session. */
export function refusalOfText(text: unknown, code?: unknown): SessionRefusal | null {
  const said = typeof text === 'string' ? text : '';
  if (code === ENDED_CODE || ENDED_TEXTS.some((t) => t.test(said))) return 'ended';
  if (code === EXPIRED_CODE || EXPIRED_TEXTS.some((t) => t.test(said))) return 'expired';
  return null;
}

function pathOf(input: RequestInfo | URL): URL | null {
  const href = typeof input === 'string' ? input : input instanceof URL ? input.href : input.url;
  try {
    return new URL(href);
  } catch {
    return null;
  }
}

/** The token refresh of the authentication service (`/auth/v1/token?grant_type=refresh_token`). */
export function isRefreshRequest(input: RequestInfo | URL): boolean {
  const url = pathOf(input);
  return url !== null && url.pathname.endsWith('/auth/v1/token') && url.searchParams.get('grant_type') === 'refresh_token';
}

/** A refused refresh of the session's token: the backend has ended the session. */
export function refreshRefused(input: RequestInfo | URL, status: number): boolean {
  return refreshRevoked(status) && isRefreshRequest(input);
}

/** Answers that carry a new session: its lifetime is counted from its arrival here. */
export function issuesSession(input: RequestInfo | URL): boolean {
  const url = pathOf(input);
  return url !== null && /\/auth\/v1\/(token|signup|verify)$/.test(url.pathname);
}

/** Requests that are tried again with a fresh token after "JWT expired": anything but the token and sign-out routes. */
export function retriesAfterExpiry(input: RequestInfo | URL): boolean {
  const url = pathOf(input);
  return url !== null && !/\/auth\/v1\/(token|logout)$/.test(url.pathname);
}
