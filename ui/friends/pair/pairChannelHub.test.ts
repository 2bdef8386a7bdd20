import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ChannelRegistry } from '../../realtime/channelRegistry';
import { fakePublisher } from '../testing/fakePublisher';
import { fakeTransport, flush } from '../testing/fakeTransport';
import { closePairHub, openPairHub, PAIR_JOIN_TIMEOUT_MS, PairHubClosedError } from './pairChannelHub';
import { pairChannelName } from './pairChannelName';
import { acceptSysPayload, type SysMessage } from './sysMessage';

const ME = 'b-me';

describe('pair channel name', () => {
  it.each([
    ['x', 'y', 'vorlane:pair:x__y'],
    ['y', 'x', 'vorlane:pair:x__y'],
    // Code-unit order: upper case sorts before lower case, digits before letters.
    ['a', 'B', 'vorlane:pair:B__a'],
    ['9f', 'a0', 'vorlane:pair:9f__a0'],
    ['\uffff', '\u{1F600}', 'vorlane:pair:\u{1F600}__\uffff'],
  ])('%s and %s', (a, b, name) => {
    expect(pairChannelName(a, b)).toBe(name);
  });
});

describe('accepting a sys payload', () => {
  it.each<[string, unknown, boolean]>([
    ['from the channel friend', { kind: 'invite', fromId: 'f1', fromName: 'F' }, true],
    ['unknown kind is passed on', { kind: 'wave', fromId: 'f1', fromName: 'F' }, true],
    ['from someone else', { kind: 'invite', fromId: 'f2', fromName: 'F' }, false],
    ['without kind', { fromId: 'f1' }, false],
    ['empty kind', { kind: '', fromId: 'f1' }, false],
    ['without fromId', { kind: 'goto', url: 'https://x.example/' }, false],
    ['fromId not text', { kind: 'goto', fromId: 1 }, false],
    ['no payload', undefined, false],
    ['not an object', 'invite', false],
  ])('%s', (_name, payload, accepted) => {
    expect(acceptSysPayload(payload, 'f1') !== null).toBe(accepted);
  });

  it('keeps the dm fields and a missing name as empty text', () => {
    expect(acceptSysPayload({ kind: 'dm', fromId: 'f1', dmId: 7, content: 'hi', at: '2026-01-01T00:00:00Z' }, 'f1')).toEqual({
      kind: 'dm',
      fromId: 'f1',
      fromName: '',
      dmId: '7',
      content: 'hi',
      at: '2026-01-01T00:00:00Z',
    });
  });
});

describe('pair channel hub', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  const setup = () => {
    const fake = fakeTransport();
    const registry = new ChannelRegistry(fake.transport);
    const received: SysMessage[] = [];
    const others: Array<[string, string]> = [];
    const { publish, published, refuse } = fakePublisher();
    const warn = vi.fn();
    const hub = openPairHub(registry, publish, ME, ['a-friend', 'c-friend'], {
      onMessage: (m) => received.push(m),
      onBroadcast: (event, friendId) => others.push([event, friendId]),
      warn,
    });
    return { ...fake, registry, publish, hub, received, others, published, warn, refuse };
  };

  it('opens one channel per friend without waiting, and passes on only what the channel friend sent', async () => {
    const { hub, log, find, received, others } = setup();
    await flush();
    expect(log).toEqual(['open vorlane:pair:a-friend__b-me', 'open vorlane:pair:b-me__c-friend']);
    expect(hub.channels.map((c) => c.friendId)).toEqual(['a-friend', 'c-friend']);

    const a = find('vorlane:pair:a-friend__b-me');
    a?.emit('sys', { kind: 'invite', fromId: 'a-friend', fromName: 'A' });
    a?.emit('sys', { kind: 'goto', fromId: 'c-friend', fromName: 'C', url: 'https://evil.example/' });
    a?.emit('pmsg', { userId: 'a-friend' });
    expect(received).toEqual([{ kind: 'invite', fromId: 'a-friend', fromName: 'A' }]);
    expect(others).toEqual([['pmsg', 'a-friend']]);
  });

  it('logs failed subscriptions and ignores other statuses', async () => {
    const { find, warn } = setup();
    await flush();
    const a = find('vorlane:pair:a-friend__b-me');
    a?.status('SUBSCRIBED');
    a?.status('CLOSED');
    a?.status('CHANNEL_ERROR', new Error('refused'));
    a?.status('TIMED_OUT');
    expect(warn.mock.calls).toEqual([
      ["[vorlane] pair 'vorlane:pair:a-friend__b-me' subscribe failed:", 'CHANNEL_ERROR', 'refused'],
      ["[vorlane] pair 'vorlane:pair:a-friend__b-me' subscribe failed:", 'TIMED_OUT', ''],
    ]);
  });

  it('sends through the backend at once, never on a channel: to a friend still joining, and to a user without a channel', async () => {
    const { hub, log, published } = setup();
    const message: SysMessage = { kind: 'dm', fromId: ME, fromName: 'Me', dmId: '1', content: 'x', at: 't' };
    await hub.send('a-friend', { kind: 'invite', fromId: ME, fromName: 'Me' });
    await hub.send('z-stranger', message);
    expect(published).toEqual([
      { friendId: 'a-friend', event: 'sys', payload: { kind: 'invite', fromId: ME, fromName: 'Me' } },
      { friendId: 'z-stranger', event: 'sys', payload: message },
    ]);
    expect(log.filter((l) => !l.startsWith('open vorlane:pair:a-friend') && !l.startsWith('open vorlane:pair:b-me__c'))).toEqual([]);
  });

  it('a refusal of the backend reaches the sender', async () => {
    const { hub, refuse } = setup();
    refuse.text = 'You can only do that with a friend.';
    await expect(hub.send('a-friend', { kind: 'invite', fromId: ME, fromName: 'Me' })).rejects.toThrow('You can only do that with a friend.');
  });

  it('is ready once every channel has reported SUBSCRIBED, not at the join timer', async () => {
    const { hub, find } = setup();
    let ready = false;
    void hub.ready.then(() => (ready = true));
    await flush();
    find('vorlane:pair:a-friend__b-me')?.status('SUBSCRIBED');
    await vi.advanceTimersByTimeAsync(PAIR_JOIN_TIMEOUT_MS * 2);
    expect(ready).toBe(false);
    find('vorlane:pair:b-me__c-friend')?.status('SUBSCRIBED');
    await flush();
    expect(ready).toBe(true);
  });

  it('closing leaves every channel in opening order; the next hub joins fresh channels; a closed hub sends nothing', async () => {
    const { hub, registry, log, find, received, publish, published } = setup();
    await flush();
    for (const c of ['vorlane:pair:a-friend__b-me', 'vorlane:pair:b-me__c-friend']) find(c)?.status('SUBSCRIBED');
    await closePairHub(hub);
    await closePairHub(null);
    expect(log.slice(2)).toEqual(['close vorlane:pair:a-friend__b-me', 'close vorlane:pair:b-me__c-friend']);
    expect(registry.openTopics()).toEqual([]);

    const next = openPairHub(registry, publish, ME, ['a-friend'], { onMessage: (m) => received.push(m) });
    await flush();
    expect(log.at(-1)).toBe('open vorlane:pair:a-friend__b-me');
    find('vorlane:pair:a-friend__b-me')?.status('SUBSCRIBED');
    find('vorlane:pair:a-friend__b-me')?.emit('sys', { kind: 'request', fromId: 'a-friend', fromName: 'A' });
    expect(received.map((m) => m.kind)).toEqual(['request']);
    await next.send('a-friend', { kind: 'declined', fromId: ME, fromName: 'Me' });
    // A closed hub publishes nothing and says so.
    await expect(hub.send('a-friend', { kind: 'invite', fromId: ME, fromName: 'Me' })).rejects.toBeInstanceOf(PairHubClosedError);
    expect(published.map((p) => (p.payload as SysMessage).kind)).toEqual(['declined']);
  });

  it("reports a friend's channel subscribed again after a drop, until the hub closes", async () => {
    const fake = fakeTransport();
    const rejoined: string[] = [];
    const hub = openPairHub(new ChannelRegistry(fake.transport), async () => undefined, ME, ['a-friend'], {
      onMessage: () => undefined,
      onRejoin: (friendId) => rejoined.push(friendId),
    });
    await flush();
    const a = fake.find('vorlane:pair:a-friend__b-me');
    a?.status('SUBSCRIBED');
    await flush();
    expect(rejoined).toEqual([]);
    a?.status('CHANNEL_ERROR');
    a?.status('SUBSCRIBED');
    expect(rejoined).toEqual(['a-friend']);
    const closing = closePairHub(hub);
    a?.status('SUBSCRIBED');
    await closing;
    expect(rejoined).toEqual(['a-friend']);
  });
});
