export interface DeepLinkTokens {
  accessToken: string;
  refreshToken: string;
  type: string;
}

/**
 * Reads the sign-in tokens from a link's fragment (application/x-www-form-urlencoded pairs).
 * Returns null when either token is missing; throws when the link is not a URL.
 */
export function parseDeepLink(link: string): DeepLinkTokens | null {
  const url = new URL(link);
  const params = new URLSearchParams(url.hash.replace(/^#/, ''));
  const accessToken = params.get('access_token') ?? '';
  const refreshToken = params.get('refresh_token') ?? '';
  if (!accessToken || !refreshToken) return null;
  return { accessToken, refreshToken, type: params.get('type') ?? '' };
}

/** The account an access token names (its `sub` and `email` claims), read without verifying it. */
export function tokenAccount(accessToken: string): { id: string | null; email: string | null } {
  try {
    const part = accessToken.split('.')[1] ?? '';
    const json = atob(part.replace(/-/g, '+').replace(/_/g, '/').padEnd(Math.ceil(part.length / 4) * 4, '='));
    const claims = JSON.parse(new TextDecoder().decode(Uint8Array.from(json, (c) => c.charCodeAt(0)))) as Record<string, unknown>;
    return {
      id: typeof claims.sub === 'string' ? claims.sub : null,
      email: typeof claims.email === 'string' ? claims.email : null,
    };
  } catch {
    return { id: null, email: null };
  }
}
