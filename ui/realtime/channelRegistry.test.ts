import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ChannelRegistry, SUBSCRIBED, type RealtimeTransport } from './channelRegistry';

interface FakeChannel {
  topic: string;
  emit(event: string, payload: unknown): void;
  status(status: string): void;
}

/** Records open/close in order; closes finish only when the test lets them. */
function fakeTransport() {
  const log: string[] = [];
  const channels: FakeChannel[] = [];
  const closing: Array<() => void> = [];
  const transport: RealtimeTransport<FakeChannel> = {
    prepare: async () => {
      log.push('prepare');
    },
    open(topic, onEvent, onStatus) {
      log.push(`open ${topic}`);
      const channel = { topic, emit: onEvent, status: onStatus };
      channels.push(channel);
      return channel;
    },
    close(channel) {
      log.push(`close ${channel.topic}`);
      return new Promise<void>((resolve) =>
        closing.push(() => {
          log.push(`closed ${channel.topic}`);
          resolve();
        }),
      );
    },
  };
  return { transport, log, channels, finishClose: () => closing.shift()?.() };
}

const flush = async () => {
  for (let i = 0; i < 10; i++) await Promise.resolve();
};

describe('channel registry', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('completes a join at SUBSCRIBED and delivers broadcasts to its users', async () => {
    const { transport, channels } = fakeTransport();
    const registry = new ChannelRegistry(transport);
    const received: string[] = [];
    const joining = registry.join('t', (event) => received.push(event), 3000);
    await flush();
    channels[0]?.status(SUBSCRIBED);
    const lease = await joining;
    channels[0]?.emit('msg', {});
    expect(received).toEqual(['msg']);
    void lease.leave();
    channels[0]?.emit('msg', {});
    expect(received).toEqual(['msg']);
  });

  it('completes a join after the timeout when SUBSCRIBED never comes', async () => {
    const { transport } = fakeTransport();
    const registry = new ChannelRegistry(transport);
    let done = false;
    void registry.join('t', () => undefined, 3000).then(() => (done = true));
    await flush();
    await vi.advanceTimersByTimeAsync(2999);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toBe(true);
  });

  it('shares one channel per topic and leaves it when the last user goes', async () => {
    const { transport, log, channels } = fakeTransport();
    const registry = new ChannelRegistry(transport);
    const a = registry.join('t', () => undefined, 3000);
    const b = registry.join('t', () => undefined, 3000);
    await flush();
    channels[0]?.status(SUBSCRIBED);
    const [leaseA, leaseB] = await Promise.all([a, b]);
    void leaseA.leave();
    await flush();
    expect(log.filter((l) => l.startsWith('close'))).toEqual([]);
    void leaseB.leave();
    void leaseB.leave();
    await flush();
    expect(log.filter((l) => l.startsWith('open') || l.startsWith('close'))).toEqual(['open t', 'close t']);
  });

  it('does not reopen a topic before its leave has completed', async () => {
    const { transport, log, channels, finishClose } = fakeTransport();
    const registry = new ChannelRegistry(transport);
    const first = registry.join('t', () => undefined, 3000);
    await flush();
    channels[0]?.status(SUBSCRIBED);
    const leaving = (await first).leave();
    const again = registry.join('t', () => undefined, 3000);
    await flush();
    expect(log).toEqual(['prepare', 'open t', 'close t']);
    finishClose();
    await leaving;
    await flush();
    channels[1]?.status(SUBSCRIBED);
    await again;
    expect(log).toEqual(['prepare', 'open t', 'close t', 'closed t', 'prepare', 'open t']);
    expect(registry.openTopics()).toEqual(['t']);
  });

  it('opens another topic without waiting for an unrelated leave', async () => {
    const { transport, log, channels } = fakeTransport();
    const registry = new ChannelRegistry(transport);
    const first = registry.join('a', () => undefined, 3000);
    await flush();
    channels[0]?.status(SUBSCRIBED);
    void (await first).leave();
    void registry.join('b', () => undefined, 3000);
    await flush();
    expect(log).toContain('open b');
    expect(log).not.toContain('closed a');
  });

  it('tells its users when the channel is subscribed again after the join completed, until they leave', async () => {
    const { transport, channels } = fakeTransport();
    const registry = new ChannelRegistry(transport);
    let rejoins = 0;
    const joining = registry.join('t', () => undefined, 3000, { onRejoin: () => rejoins++ });
    await flush();
    channels[0]?.status(SUBSCRIBED);
    const lease = await joining;
    expect(rejoins).toBe(0);
    channels[0]?.status('CHANNEL_ERROR');
    channels[0]?.status(SUBSCRIBED);
    expect(rejoins).toBe(1);
    void lease.leave();
    channels[0]?.status(SUBSCRIBED);
    expect(rejoins).toBe(1);
  });

  it('counts a join that went through after its timer as a rejoin: what came meanwhile was missed', async () => {
    const { transport, channels } = fakeTransport();
    const registry = new ChannelRegistry(transport);
    let rejoins = 0;
    const joining = registry.join('t', () => undefined, 3000, { onRejoin: () => rejoins++ });
    await flush();
    await vi.advanceTimersByTimeAsync(3000);
    await joining;
    channels[0]?.status(SUBSCRIBED);
    expect(rejoins).toBe(1);
  });
});
