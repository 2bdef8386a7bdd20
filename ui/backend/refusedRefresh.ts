import { refreshRevoked } from './sessionKeeper';

/** Whether a request is the token refresh of the authentication service (`/auth/v1/token?grant_type=refresh_token`). */
function isRefreshRequest(input: RequestInfo | URL): boolean {
  const href = typeof input === 'string' ? input : input instanceof URL ? input.href : input.url;
  try {
    const url = new URL(href);
    return url.pathname.endsWith('/auth/v1/token') && url.searchParams.get('grant_type') === 'refresh_token';
  } catch {
    return false;
  }
}

/**
 * A fetch that reports a refused session refresh as soon as the backend answers it. The client
 * library also refreshes inside its session reads (an expired token after suspend, or at start after
 * a long close) and ends the session there at once; the reason must be known before that.
 */
export function reportingRefusedRefresh(base: typeof fetch, onRefused: () => void): typeof fetch {
  return async (input, init) => {
    const response = await base(input, init);
    if (refreshRevoked(response.status) && isRefreshRequest(input)) onRefused();
    return response;
  };
}
