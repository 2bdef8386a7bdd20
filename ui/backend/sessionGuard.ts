import type { SupabaseClient } from '@supabase/supabase-js';
import type { SessionHooks } from './sessionFetch';
import { noteRevokedSession } from './signOutReason';

const guards = new WeakMap<SupabaseClient, SessionHooks>();

/**
 * Ends this program's sign-in, with the "signed in on another device" notice, when the backend
 * says the session ended; refreshes the session when it says the token expired. A refusal of a
 * token that is no longer the one in use (an answer that arrived after a new sign-in) changes nothing.
 */
export function guardSession(client: SupabaseClient): SessionHooks {
  let ending: Promise<void> | null = null;
  let refreshing: Promise<string | null> | null = null;
  const hooks: SessionHooks = {
    ended(token) {
      // A refused refresh may end the session inside the client library at once: the reason goes first.
      if (token === null) noteRevokedSession();
      if (ending) return;
      ending = (async () => {
        const { data } = await client.auth.getSession();
        if (!data.session || (token !== null && data.session.access_token !== token)) return;
        noteRevokedSession();
        await client.auth.signOut({ scope: 'local' });
      })()
        .catch(() => undefined)
        .finally(() => (ending = null));
    },
    refresh() {
      refreshing ??= client.auth
        .refreshSession()
        .then(
          ({ data }) => data.session?.access_token ?? null,
          () => null,
        )
        .finally(() => (refreshing = null));
      return refreshing;
    },
  };
  guards.set(client, hooks);
  return hooks;
}

const UNGUARDED: SessionHooks = { ended: () => undefined, refresh: () => Promise.resolve(null) };

/** The hooks of a client made by `makeBackendClient` (none for any other). */
export function sessionHooksOf(client: SupabaseClient): SessionHooks {
  return guards.get(client) ?? UNGUARDED;
}
