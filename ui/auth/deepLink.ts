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
