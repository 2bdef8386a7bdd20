import type { RealtimeTransport, StatusHandler } from '../../chat/realtime/channelRegistry';

export interface FakeChannel {
  topic: string;
  emit(event: string, payload: unknown): void;
  status: StatusHandler;
  sent: Array<{ event: string; payload: unknown }>;
}

/**
 * A realtime connection that records channels, sends and leaves; joins complete when told (or at
 * once). While `refuse.sends` is set, the backend refuses every send (as a lost connection does).
 */
export function fakeTransport(opts: { autoSubscribe?: boolean } = {}) {
  const log: string[] = [];
  const channels: FakeChannel[] = [];
  const refuse = { sends: false };
  const transport: RealtimeTransport<FakeChannel> = {
    prepare: async () => undefined,
    open(topic, onEvent, onStatus) {
      log.push(`open ${topic}`);
      const channel: FakeChannel = { topic, emit: onEvent, status: onStatus, sent: [] };
      channels.push(channel);
      if (opts.autoSubscribe) onStatus('SUBSCRIBED');
      return channel;
    },
    async send(channel, event, payload) {
      if (refuse.sends) {
        log.push(`refused ${channel.topic} ${event}`);
        throw new Error("Couldn't reach the server — try again in a moment.");
      }
      log.push(`send ${channel.topic} ${event}`);
      channel.sent.push({ event, payload });
    },
    async close(channel) {
      log.push(`close ${channel.topic}`);
    },
  };
  const find = (topic: string) => channels.filter((c) => c.topic === topic).at(-1);
  return { transport, log, channels, find, refuse };
}

export const flush = async () => {
  for (let i = 0; i < 20; i++) await Promise.resolve();
};
