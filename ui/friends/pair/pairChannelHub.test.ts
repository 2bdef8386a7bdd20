import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ChannelRegistry } from '../../chat/realtime/channelRegistry';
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
    const warn = vi.fn();
    const hub = openPairHub(registry, ME, ['a-friend', 'c-friend'], {
      onMessage: (m) => received.push(m),
      onBroadcast: (event, friendId) => others.push([event, friendId]),
      warn,
    });
    return { ...fake, registry, hub, received, others, warn };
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

  it('a send to a user without a channel opens one, waits at most the join timer, and reuses it', async () => {
    const { hub, log, find } = setup();
    await flush();
    const message: SysMessage = { kind: 'dm', fromId: ME, fromName: 'Me', dmId: '1', content: 'x', at: 't' };
    let done = false;
    void hub.send('z-stranger', message).then(() => (done = true));
    await flush();
    expect(log.at(-1)).toBe('open vorlane:pair:b-me__z-stranger');
    await vi.advanceTimersByTimeAsync(PAIR_JOIN_TIMEOUT_MS - 1);
    expect(done).toBe(false);
    await vi.advanceTimersByTimeAsync(1);
    expect(done).toBe(true);
    await hub.send('z-stranger', message);
    expect(log.filter((l) => l.includes('z-stranger'))).toEqual([
      'open vorlane:pair:b-me__z-stranger',
      'send vorlane:pair:b-me__z-stranger sys',
      'send vorlane:pair:b-me__z-stranger sys',
    ]);
    expect(find('vorlane:pair:b-me__z-stranger')?.sent[0]?.payload).toEqual(message);
    expect(hub.channels.map((c) => c.friendId)).toEqual(['a-friend', 'c-friend', 'z-stranger']);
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

  it('a send on a joined channel goes at once', async () => {
    const { hub, find } = setup();
    await flush();
    find('vorlane:pair:a-friend__b-me')?.status('SUBSCRIBED');
    await hub.send('a-friend', { kind: 'invite', fromId: ME, fromName: 'Me' });
    expect(find('vorlane:pair:a-friend__b-me')?.sent).toHaveLength(1);
  });

  it('closing leaves every channel in opening order; the next hub joins fresh channels', async () => {
    const { hub, registry, log, find, received } = setup();
    await flush();
    for (const c of ['vorlane:pair:a-friend__b-me', 'vorlane:pair:b-me__c-friend']) find(c)?.status('SUBSCRIBED');
    await closePairHub(hub);
    await closePairHub(null);
    expect(log.slice(2)).toEqual(['close vorlane:pair:a-friend__b-me', 'close vorlane:pair:b-me__c-friend']);
    expect(registry.openTopics()).toEqual([]);

    const next = openPairHub(registry, ME, ['a-friend'], { onMessage: (m) => received.push(m) });
    await flush();
    expect(log.at(-1)).toBe('open vorlane:pair:a-friend__b-me');
    find('vorlane:pair:a-friend__b-me')?.status('SUBSCRIBED');
    find('vorlane:pair:a-friend__b-me')?.emit('sys', { kind: 'request', fromId: 'a-friend', fromName: 'A' });
    expect(received.map((m) => m.kind)).toEqual(['request']);
    await next.send('a-friend', { kind: 'declined', fromId: ME, fromName: 'Me' });
    // A closed hub sends nothing and says so.
    await expect(hub.send('a-friend', { kind: 'invite', fromId: ME, fromName: 'Me' })).rejects.toBeInstanceOf(PairHubClosedError);
    await expect(hub.sendEvent('a-friend', 'pmsg', {})).rejects.toBeInstanceOf(PairHubClosedError);
    expect(log.filter((l) => l.startsWith('send'))).toHaveLength(1);
  });

  it('a send the backend did not take fails, also when the hub closes while the join is awaited', async () => {
    const { hub, find, refuse } = setup();
    await flush();
    find('vorlane:pair:a-friend__b-me')?.status('SUBSCRIBED');
    refuse.sends = true;
    await expect(hub.send('a-friend', { kind: 'invite', fromId: ME, fromName: 'Me' })).rejects.toThrow("Couldn't reach the server");
    refuse.sends = false;

    const waiting = hub.send('c-friend', { kind: 'invite', fromId: ME, fromName: 'Me' }).then(() => 'sent', (e: unknown) => e);
    const closing = closePairHub(hub);
    await vi.advanceTimersByTimeAsync(PAIR_JOIN_TIMEOUT_MS);
    await closing;
    expect(await waiting).toBeInstanceOf(PairHubClosedError);
    expect(find('vorlane:pair:b-me__c-friend')?.sent).toEqual([]);
  });
});
