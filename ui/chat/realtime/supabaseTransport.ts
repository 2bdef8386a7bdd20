import type { RealtimeChannel, SupabaseClient } from '@supabase/supabase-js';
import type { RealtimeTransport } from './channelRegistry';

/**
 * Private broadcast channels on the backend client's realtime connection, for receiving only: what
 * goes out is published by the backend's procedures. The session's access token is handed over
 * before each join so the backend's channel authorization sees the signed-in user.
 */
export function supabaseTransport(client: SupabaseClient): RealtimeTransport<RealtimeChannel> {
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
      channel.subscribe((status, error) => onStatus(status, error));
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
