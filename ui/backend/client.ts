import { createClient, type SupabaseClient } from '@supabase/supabase-js';
import { backendKey, backendUrl } from './config';

export type BackendClient = SupabaseClient;

/**
 * The session is kept in local storage so a restart finds it; the client never refreshes by itself
 * (the session keeper does) and never takes a session from the page's own address (sessions from
 * links arrive only through the deep-link import).
 */
export function makeBackendClient(url: string, key: string): BackendClient {
  return createClient(url, key, {
    auth: { persistSession: true, autoRefreshToken: false, detectSessionInUrl: false },
  });
}

export const backendClient: BackendClient = makeBackendClient(backendUrl, backendKey);
