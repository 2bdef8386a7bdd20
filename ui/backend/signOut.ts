import type { BackendClient } from './client';

/**
 * Ends every session of the account; when the backend cannot be reached the session is still
 * dropped here, so "Log out" always signs this client out.
 */
export async function signOutEverywhere(client: BackendClient): Promise<void> {
  let failed = false;
  try {
    failed = Boolean((await client.auth.signOut()).error);
  } catch {
    failed = true;
  }
  if (failed) await client.auth.signOut({ scope: 'local' });
}
