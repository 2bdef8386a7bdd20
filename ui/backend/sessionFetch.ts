import { issuesSession, refreshRefused, refusalOf, retriesAfterExpiry } from './sessionRefusals';

/** What the backend client does when an answer says its session ended or its token expired. */
export interface SessionHooks {
  /** The backend ended the session: a refused refresh (`token` null), or a request with `token` refused as ended. */
  ended(token: string | null): void;
  /** Refreshes the session, once for every caller waiting; the new access token, or null. */
  refresh(): Promise<string | null>;
}

function bearerOf(init?: RequestInit): string | null {
  const value = new Headers(init?.headers).get('authorization');
  return (value && /^Bearer\s+(\S+)$/i.exec(value)?.[1]) || null;
}

async function bodyOf(response: Response): Promise<unknown> {
  try {
    return await response.clone().json();
  } catch {
    return null;
  }
}

/**
 * A new session's expiry counted from its lifetime (`expires_in`) on this machine's clock: a desktop
 * whose clock is hours off the server's would otherwise refresh too late (every call refused as
 * expired) or on every read.
 */
async function expiryFromHere(response: Response, nowS: number): Promise<Response> {
  if (!response.ok) return response;
  const body = await bodyOf(response);
  if (!body || typeof body !== 'object') return response;
  const lifetime = (body as { expires_in?: unknown }).expires_in;
  if (typeof lifetime !== 'number') return response;
  const headers = new Headers(response.headers);
  headers.delete('content-length');
  headers.delete('content-encoding');
  return new Response(JSON.stringify({ ...body, expires_at: nowS + lifetime }), {
    status: response.status,
    statusText: response.statusText,
    headers,
  });
}

/**
 * The backend client's fetch. Every answer that says the session ended (a refused refresh, or any
 * API's "session does not exist") reaches `hooks.ended` before the client library acts on it; a
 * request refused as "JWT expired" is sent once more with a refreshed token.
 */
export function sessionFetch(base: typeof fetch, hooks: SessionHooks, now: () => number = Date.now): typeof fetch {
  return async (input, init) => {
    const response = await base(input, init);
    if (refreshRefused(input, response.status)) {
      hooks.ended(null);
      return response;
    }
    if (issuesSession(input)) return expiryFromHere(response, Math.floor(now() / 1000));
    if (response.status !== 400 && response.status !== 401 && response.status !== 403) return response;
    const refusal = refusalOf(response.status, await bodyOf(response));
    const token = bearerOf(init);
    if (refusal === 'ended') hooks.ended(token);
    if (refusal !== 'expired' || token === null || !retriesAfterExpiry(input)) return response;
    const fresh = await hooks.refresh();
    if (fresh === null || fresh === token) return response;
    const headers = new Headers(init?.headers);
    headers.set('authorization', `Bearer ${fresh}`);
    return base(input, { ...init, headers });
  };
}
