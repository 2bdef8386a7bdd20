import type { RealtimeChannel, SupabaseClient } from '@supabase/supabase-js';
import type { RealtimeTransport } from './channelRegistry';

/** What a send answers when the backend did not take the broadcast. */
export const BROADCAST_NOT_SENT = "Couldn't reach the server — try again in a moment.";

/**
 * Private broadcast channels on the backend client's realtime connection. Own broadcasts are
 * not echoed (self off) and are acknowledged by the backend (ack on), so a send knows whether it
 * went out; the session's access token is handed over before each join so the backend's channel
 * authorization sees the signed-in user.
 */
export function supabaseTransport(client: SupabaseClient): RealtimeTransport<RealtimeChannel> {
  return {
    async prepare() {
      const { data } = await client.auth.getSession();
      const token = data.session?.access_token;
      if (token) await client.realtime.setAuth(token);
    },
    open(topic, onEvent, onStatus) {
      const channel = client.channel(topic, { config: { private: true, broadcast: { self: false, ack: true } } });
      channel.on('broadcast', { event: '*' }, (message: { event: string; payload?: unknown }) => {
        onEvent(message.event, message.payload);
      });
      channel.subscribe((status, error) => onStatus(status, error));
      return channel;
    },
    async send(channel, event, payload) {
      // Before the join has completed the client delivers through the REST broadcast route.
      const outcome = await channel.send({ type: 'broadcast', event, payload }).catch(() => 'error');
      if (outcome !== 'ok') throw new Error(BROADCAST_NOT_SENT);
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
