import type { RealtimeChannel, SupabaseClient } from '@supabase/supabase-js';
import { sessionHooksOf } from '../backend/sessionGuard';
import { refusalOfText } from '../backend/sessionRefusals';
import type { RealtimeTransport } from './channelRegistry';

/**
 * Private broadcast channels on the backend client's realtime connection, for receiving only: what
 * goes out is published by the backend's procedures. The session's access token is handed over
 * before each join so the backend's channel authorization sees the signed-in user. A channel that
 * the backend ends or refuses for an ended session signs the program out; for an expired token the
 * session is refreshed, and the client library hands the new token to every channel.
 */
export function supabaseTransport(client: SupabaseClient): RealtimeTransport<RealtimeChannel> {
  const hooks = sessionHooksOf(client);
  const heard = (reason: unknown): void => {
    const refusal = refusalOfText(reason);
    if (refusal === 'ended') hooks.ended(client.realtime.accessTokenValue);
    else if (refusal === 'expired') void hooks.refresh();
  };
  return {
    async prepare() {
      const { data } = await client.auth.getSession();
      const token = data.session?.access_token;
      if (token) await client.realtime.setAuth(token);
    },
    open(topic, onEvent, onStatus) {
      const channel = client.channel(topic, { config: { private: true, broadcast: { self: false } } });
      channel.on('broadcast', { event: '*' }, (message: { event: string; payload?: unknown }) => {
        onEvent(message.event, message.payload);
      });
      channel.on('system', {}, (message: { status?: unknown; message?: unknown }) => {
        if (message.status === 'error') heard(message.message);
      });
      channel.subscribe((status, error) => {
        if (status === 'CHANNEL_ERROR') heard(error?.message);
        onStatus(status, error);
      });
      return channel;
    },
    async close(channel) {
      try {
        await client.removeChannel(channel);
      } catch {
        // Leaving never fails the caller.
      }
    },
  };
}
