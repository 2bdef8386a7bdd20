import { BackendError } from './errors';

/** A session of a sign-in link, as the backend issued it, and the account it belongs to. */
export interface LinkSession {
  accessToken: string;
  refreshToken: string;
  email: string;
}

const LINK_REFUSED = 'This sign-in link has expired or was already used.';

/**
 * Exchanges a link's refresh token for a fresh session and reads whose it is from the backend's
 * answer: a link's access token proves nothing until the backend says so (anyone can write one
 * that names another account), so the question and the session applied come from this exchange.
 * Sent with the plain fetch: a refused link is not a refusal of the program's own session.
 */
export async function exchangeLinkToken(
  backendUrl: string,
  key: string,
  refreshToken: string,
  base: typeof fetch = (...args) => fetch(...args),
): Promise<LinkSession> {
  const response = await base(`${backendUrl}/auth/v1/token?grant_type=refresh_token`, {
    method: 'POST',
    headers: { apikey: key, authorization: `Bearer ${key}`, 'content-type': 'application/json' },
    body: JSON.stringify({ refresh_token: refreshToken }),
  });
  if (!response.ok) throw new BackendError(LINK_REFUSED, response.status);
  const body = (await response.json().catch(() => null)) as Record<string, unknown> | null;
  const user = body?.user as Record<string, unknown> | undefined;
  const [access, refresh, email] = [body?.access_token, body?.refresh_token, user?.email];
  if (typeof access !== 'string' || typeof refresh !== 'string' || typeof email !== 'string') throw new BackendError(LINK_REFUSED);
  return { accessToken: access, refreshToken: refresh, email };
}
