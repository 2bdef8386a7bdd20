import { createClient, type SupabaseClient } from '@supabase/supabase-js';
import { backendKey, backendUrl } from './config';
import { sessionFetch, type SessionHooks } from './sessionFetch';
import { guardSession } from './sessionGuard';
import { sessionStorageOver, type SessionStorage } from './sessionStorage';

export type BackendClient = SupabaseClient;

/**
 * The session is kept in local storage so a restart finds it; the client never refreshes by itself
 * (the session keeper does) and never takes a session from the page's own address (sessions from
 * links arrive only through the deep-link import). Whatever API says the session ended, the
 * sign-in ends with the "signed in on another device" notice; an expired token is refreshed.
 */
export function makeBackendClient(url: string, key: string, kept?: SessionStorage): BackendClient {
  const hooks: SessionHooks = { ended: (token) => guard.ended(token), refresh: () => guard.refresh() };
  const client = createClient(url, key, {
    auth: { persistSession: true, autoRefreshToken: false, detectSessionInUrl: false, ...(kept ? { storage: kept.storage } : {}) },
    global: { fetch: sessionFetch((...args) => fetch(...args), hooks) },
    realtime: { reconnectAfterMs: reconnectDelayMs },
  });
  const guard = guardSession(client);
  return client;
}

/**
 * The pause before the realtime connection's n-th attempt to come back: short at first and never
 * over 1 s, so that a restarted backend is heard again about a second after it listens (the
 * library's own steps reach 10 s, and the missed messages would wait that long).
 */
export function reconnectDelayMs(tries: number): number {
  return [250, 500][tries - 1] ?? 1000;
}

// A build without a key still draws its screens; every backend call then fails with the backend's
// own refusal instead of the page staying blank.
const MISSING_KEY = 'no-key-in-this-build';
if (!backendKey) console.error('This build has no backend key (VITE_BACKEND_KEY); the backend will refuse every call.');

/** Where the page's session is kept, and whether keeping it failed. */
export const sessionStore: SessionStorage | undefined =
  typeof localStorage === 'undefined' ? undefined : sessionStorageOver(localStorage);

export const backendClient: BackendClient = makeBackendClient(backendUrl, backendKey || MISSING_KEY, sessionStore);
