import type { RealtimeTransport, StatusHandler } from '../../realtime/channelRegistry';

export interface FakeChannel {
  topic: string;
  emit(event: string, payload: unknown): void;
  status: StatusHandler;
}

/** A realtime connection that records channels and leaves; joins complete when told (or at once). */
export function fakeTransport(opts: { autoSubscribe?: boolean } = {}) {
  const log: string[] = [];
  const channels: FakeChannel[] = [];
  const transport: RealtimeTransport<FakeChannel> = {
    prepare: async () => undefined,
    open(topic, onEvent, onStatus) {
      log.push(`open ${topic}`);
      const channel: FakeChannel = { topic, emit: onEvent, status: onStatus };
      channels.push(channel);
      if (opts.autoSubscribe) onStatus('SUBSCRIBED');
      return channel;
    },
    async close(channel) {
      log.push(`close ${channel.topic}`);
    },
  };
  const find = (topic: string) => channels.filter((c) => c.topic === topic).at(-1);
  return { transport, log, channels, find };
}

export const flush = async () => {
  for (let i = 0; i < 20; i++) await Promise.resolve();
};
