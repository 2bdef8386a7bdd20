import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { ChannelRegistry } from '../../realtime/channelRegistry';
import { SEND_NOT_ANSWERED } from '../../backend/errors';
import type { Friend } from '../model/friend';
import { CHANNEL_NOT_READY, createPairActions, INVITE_REFUSED } from '../pair/pairActions';
import { closePairHub, openPairHub } from '../pair/pairChannelHub';
import { pairChannelName } from '../pair/pairChannelName';
import { pairHubSlot } from '../pair/pairHubSlot';
import { fakePublisher } from '../testing/fakePublisher';
import { fakeTransport, flush } from '../testing/fakeTransport';
import { FRIEND_POLL_MS, FriendsSession, NOTICE_LIFE_MS, NOTICE_SWEEP_MS, SHARE_FAILED } from './friendsSession';

const ME = 'm-me';
const friend = (otherId: string, displayName: string, rel: Friend['rel'] = 'friend'): Friend => ({
  friendshipId: `fs-${otherId}`,
  otherId,
  displayName,
  rel,
  status: 'online',
  myAllowJoins: null,
  myAllowInvites: null,
});

function setup(opts: { closeGate?: Promise<void> } = {}) {
  const fake = fakeTransport({ autoSubscribe: true });
  const registry = new ChannelRegistry(fake.transport);
  let friends: Friend[] = [friend('z-zed', 'Zed'), friend('a-ann', 'Ann'), friend('q-req', 'Quinn', 'incoming')];
  const perms = new Set<string>(['a-ann>m-me:invites', 'z-zed>m-me:joins', 'm-me>a-ann:invites', 'm-me>a-ann:joins']);
  const api = {
    listFriends: vi.fn(async () => friends),
    acceptFriendRequest: vi.fn(async () => undefined),
    deleteFriendship: vi.fn(async () => undefined),
    checkFriendPerm: vi.fn(async (actor: string, other: string, kind: string) => perms.has(`${actor}>${other}:${kind}`)),
  };
  const out = { toasts: [] as string[], errors: [] as string[], navigated: [] as string[], engagement: [] as unknown[] };
  const { publish, published, refuse } = fakePublisher(fake.log);
  let currentUrl = 'https://mine.example/page';
  const session = new FriendsSession({
    api,
    actions: createPairActions(api),
    openHub: (uid, ids, hooks) => openPairHub(registry, publish, uid, ids, hooks),
    closeHub: async (hub) => {
      await opts.closeGate;
      await closePairHub(hub);
    },
    currentUrl: async () => currentUrl,
    navigate: async (url) => void out.navigated.push(url),
    logEngagement: (e) => out.engagement.push(e),
    toast: (t) => out.toasts.push(t),
    showChatError: (t) => out.errors.push(t),
  });
  const channel = (friendId: string) => fake.find(pairChannelName(ME, friendId));
  const receive = async (friendId: string, payload: Record<string, unknown>) => {
    channel(friendId)?.emit('sys', { fromId: friendId, fromName: 'Forged Name', ...payload });
    await flush();
  };
  const sentTo = (friendId: string) => published.filter((p) => p.friendId === friendId).map((p) => p.payload);
  const begin = async () => {
    session.start();
    session.setProfile({ id: ME, displayName: 'Me' });
    await flush();
  };
  return {
    ...fake,
    refuse,
    session,
    api,
    out,
    perms,
    channel,
    receive,
    sentTo,
    begin,
    setFriends: (f: Friend[]) => (friends = f),
    setUrl: (u: string) => (currentUrl = u),
  };
}

describe('friends session', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(async () => {
    vi.useRealTimers();
  });

  it('polls every 25 s and replaces the hub only when the friend set changes, the old one closed first', async () => {
    const t = setup();
    await t.begin();
    expect(t.log).toEqual(['open vorlane:pair:a-ann__m-me', 'open vorlane:pair:m-me__z-zed']);
    const first = pairHubSlot().hub;
    expect(pairHubSlot().displayName).toBe('Me');
    const state = t.session.getSnapshot();
    expect([...state.friendIdSet]).toEqual(['a-ann', 'z-zed']);
    expect(state.friendRequests).toEqual([{ friendshipId: 'fs-q-req', displayName: 'Quinn' }]);
    expect(state.magnetFriends.map((f) => f.id)).toEqual(['z-zed', 'a-ann']);
    expect(state.pairReady).toBe(true);

    t.setFriends([friend('a-ann', 'Ann renamed'), friend('z-zed', 'Zed')]);
    await vi.advanceTimersByTimeAsync(FRIEND_POLL_MS);
    expect(t.api.listFriends).toHaveBeenCalledTimes(2);
    expect(pairHubSlot().hub).toBe(first);

    t.log.length = 0;
    t.setFriends([friend('a-ann', 'Ann'), friend('b-bo', 'Bo')]);
    await vi.advanceTimersByTimeAsync(FRIEND_POLL_MS);
    expect(t.log).toEqual([
      'close vorlane:pair:a-ann__m-me',
      'close vorlane:pair:m-me__z-zed',
      'open vorlane:pair:a-ann__m-me',
      'open vorlane:pair:b-bo__m-me',
    ]);
    expect(pairHubSlot().hub).not.toBe(first);
    // A friend of the old set is heard on the new hub too.
    t.perms.add('m-me>a-ann:joins');
    await t.receive('a-ann', { kind: 'request' });
    expect(t.session.getSnapshot().notices).toHaveLength(1);

    t.log.length = 0;
    t.setFriends([]);
    await vi.advanceTimersByTimeAsync(FRIEND_POLL_MS);
    expect(t.log).toEqual(['close vorlane:pair:a-ann__m-me', 'close vorlane:pair:b-bo__m-me']);
    expect(pairHubSlot()).toEqual({ hub: null, displayName: 'Me' });

    await t.session.dispose();
    expect(pairHubSlot()).toEqual({ hub: null, displayName: '' });
    await vi.advanceTimersByTimeAsync(FRIEND_POLL_MS * 2);
    expect(t.api.listFriends).toHaveBeenCalledTimes(4);
  });

  it('overlapping changes of the friend set never leave two hubs: the latest set wins', async () => {
    let release = () => undefined as void;
    const t = setup({ closeGate: new Promise<void>((r) => (release = r)) });
    t.setFriends([]);
    await t.begin();
    t.setFriends([friend('a-ann', 'Ann')]);
    const second = t.session.pollFriends();
    await flush();
    t.setFriends([friend('c-cy', 'Cy')]);
    const third = t.session.pollFriends();
    await flush();
    release();
    await Promise.all([second, third]);
    expect(t.log).toEqual(['open vorlane:pair:c-cy__m-me']);
    expect(pairHubSlot().hub?.channels.map((c) => c.friendId)).toEqual(['c-cy']);
  });

  it('counts every rejoin of a pair channel after a drop', async () => {
    const t = setup();
    await t.begin();
    expect(t.session.getSnapshot().pairRejoins).toBe(0);
    t.channel('a-ann')?.status('CHANNEL_ERROR');
    t.channel('a-ann')?.status('SUBSCRIBED');
    expect(t.session.getSnapshot().pairRejoins).toBe(1);
  });

  it('a failed poll changes nothing; sign-out closes the hub', async () => {
    const t = setup();
    await t.begin();
    const hub = pairHubSlot().hub;
    t.api.listFriends.mockRejectedValueOnce(new Error('offline'));
    await vi.advanceTimersByTimeAsync(FRIEND_POLL_MS);
    expect(pairHubSlot().hub).toBe(hub);
    expect(t.session.getSnapshot().friendIdSet.size).toBe(2);
    t.log.length = 0;
    await t.session.dispose();
    expect(t.log).toEqual(['close vorlane:pair:a-ann__m-me', 'close vorlane:pair:m-me__z-zed']);
  });

  describe('answers, not orders', () => {
    it('an unsolicited goto moves nothing and logs nothing', async () => {
      const t = setup();
      await t.begin();
      await t.receive('a-ann', { kind: 'goto', url: 'https://elsewhere.example/' });
      expect(t.out.navigated).toEqual([]);
      expect(t.out.engagement).toEqual([]);
    });

    it.each<[string, string | undefined, string[]]>([
      ['a web address opens', 'https://theirs.example/x', ['https://theirs.example/x']],
      ['a missing address opens nothing', undefined, []],
      ['another scheme opens nothing', 'file:///etc/passwd', []],
    ])('after our join request, %s and co-presence is logged once', async (_name, url, navigated) => {
      const t = setup();
      await t.begin();
      await t.session.requestToJoinThem({ userId: 'z-zed', displayName: 'Zed' });
      expect(t.out.toasts).toEqual(['Join request sent to Zed.']);
      expect(t.sentTo('z-zed')).toEqual([{ kind: 'request', fromId: ME, fromName: 'Me' }]);
      await t.receive('z-zed', { kind: 'goto', ...(url === undefined ? {} : { url }) });
      await t.receive('z-zed', { kind: 'goto', url: 'https://again.example/' });
      expect(t.out.navigated).toEqual(navigated);
      expect(t.out.engagement).toEqual([{ kind: 'copresence_start', target: 'z-zed', meta: { via: 'goto' } }]);
    });

    it('answers invite_accept with our address only after our invitation, once', async () => {
      const t = setup();
      await t.begin();
      await t.receive('a-ann', { kind: 'invite_accept' });
      expect(t.sentTo('a-ann')).toEqual([]);

      await t.session.inviteToJoinMe({ userId: 'a-ann', displayName: 'Ann' });
      expect(t.out.toasts).toEqual(['Invite sent to Ann.']);
      await t.receive('a-ann', { kind: 'invite_accept' });
      await t.receive('a-ann', { kind: 'invite_accept' });
      expect(t.sentTo('a-ann')).toEqual([
        { kind: 'invite', fromId: ME, fromName: 'Me' },
        { kind: 'goto', fromId: ME, fromName: 'Me', url: 'https://mine.example/page' },
      ]);
    });

    it('an invitation confirmed here admits the goto that answers it', async () => {
      const t = setup();
      await t.begin();
      await t.receive('a-ann', { kind: 'invite' });
      const [notice] = t.session.getSnapshot().notices;
      expect(notice).toMatchObject({ kind: 'invite', fromId: 'a-ann', fromName: 'Ann' });
      await t.session.confirmNotice(notice!);
      expect(t.session.getSnapshot().notices).toEqual([]);
      expect(t.sentTo('a-ann')).toEqual([{ kind: 'invite_accept', fromId: ME, fromName: 'Me' }]);
      await t.receive('a-ann', { kind: 'goto', url: 'https://ann.example/' });
      expect(t.out.navigated).toEqual(['https://ann.example/']);
    });

    it.each<[string, string, string, string | null]>([
      ['an invitation we allow', 'a-ann', 'invite', 'Ann'],
      ['a join request we allow', 'a-ann', 'request', 'Ann'],
      ['an invitation we do not allow', 'z-zed', 'invite', null],
      ['a join request we do not allow', 'z-zed', 'request', null],
    ])('%s becomes a notice with the stored name', async (_name, from, kind, shown) => {
      const t = setup();
      await t.begin();
      await t.receive(from, { kind });
      const notices = t.session.getSnapshot().notices;
      expect(notices.map((n) => n.fromName)).toEqual(shown === null ? [] : [shown]);
      expect(t.api.checkFriendPerm).toHaveBeenCalledWith(ME, from, kind === 'invite' ? 'invites' : 'joins');
    });

    it('shows the stored name of a friend who declined', async () => {
      const t = setup();
      await t.begin();
      await t.receive('a-ann', { kind: 'declined' });
      expect(t.out.errors).toEqual(['Ann declined.']);
    });
  });

  it('notices live ten minutes and go at the first sweep after that, repeated ones too', async () => {
    const t = setup();
    await t.begin();
    await t.receive('a-ann', { kind: 'invite' });
    await t.receive('a-ann', { kind: 'invite' });
    expect(t.session.getSnapshot().notices).toHaveLength(2);
    // The sweep runs every 30 s from the start; the notices arrived just after the start.
    await vi.advanceTimersByTimeAsync(NOTICE_LIFE_MS);
    expect(t.session.getSnapshot().notices).toHaveLength(2);
    await vi.advanceTimersByTimeAsync(NOTICE_SWEEP_MS);
    expect(t.session.getSnapshot().notices).toEqual([]);
  });

  it('confirming a join request shares our address, or says it could not', async () => {
    const t = setup();
    await t.begin();
    await t.receive('a-ann', { kind: 'request' });
    await t.receive('a-ann', { kind: 'request' });
    const [first, second] = t.session.getSnapshot().notices;
    await t.session.confirmNotice(first!);
    expect(t.sentTo('a-ann')).toEqual([{ kind: 'goto', fromId: ME, fromName: 'Me', url: 'https://mine.example/page' }]);
    t.setUrl('');
    await t.session.confirmNotice(second!);
    expect(t.out.errors).toEqual([SHARE_FAILED]);
    expect(t.sentTo('a-ann')).toHaveLength(1);
  });

  it('without a hub the chat actions say so', async () => {
    const t = setup();
    t.setFriends([friend('q-req', 'Quinn', 'incoming')]);
    await t.begin();
    await t.session.inviteToJoinMe({ userId: 'a-ann', displayName: 'Ann' });
    await t.session.requestToJoinThem({ userId: 'a-ann', displayName: 'Ann' });
    expect(t.out.errors).toEqual([CHANNEL_NOT_READY, CHANNEL_NOT_READY]);
    expect(t.log).toEqual([]);
    await t.session.confirmFriendRequest({ friendshipId: 'fs-q-req', displayName: 'Quinn' });
    expect(t.api.acceptFriendRequest).toHaveBeenCalledWith('fs-q-req');
    expect(t.session.getSnapshot().friendRequests).toEqual([]);
  });

  it('a notice confirmed after its friend left (no hub any more) is removed, sends nothing and says why', async () => {
    const t = setup();
    await t.begin();
    await t.receive('a-ann', { kind: 'invite' });
    const [notice] = t.session.getSnapshot().notices;
    t.setFriends([]);
    await vi.advanceTimersByTimeAsync(FRIEND_POLL_MS);
    expect(pairHubSlot().hub).toBeNull();
    t.log.length = 0;
    await t.session.confirmNotice(notice!);
    expect(t.session.getSnapshot().notices).toEqual([]);
    expect(t.log.filter((l) => l.startsWith('publish') || l.startsWith('open'))).toEqual([]);
    expect(t.out.errors).toEqual([CHANNEL_NOT_READY]);
  });

  it('an invitation asked for while the hub is being replaced goes out on the new hub', async () => {
    let release = () => undefined as void;
    const t = setup({ closeGate: new Promise<void>((r) => (release = r)) });
    await t.begin();
    t.setFriends([friend('a-ann', 'Ann'), friend('b-bo', 'Bo')]);
    const replacing = t.session.pollFriends();
    await flush();
    const asked = t.session.inviteToJoinMe({ userId: 'a-ann', displayName: 'Ann' });
    await flush();
    expect(t.out.toasts).toEqual([]);
    release();
    await replacing;
    await asked;
    expect(t.out.toasts).toEqual(['Invite sent to Ann.']);
    expect(t.sentTo('a-ann')).toEqual([{ kind: 'invite', fromId: ME, fromName: 'Me' }]);
    expect(t.log.filter((l) => l.startsWith('publish'))).toEqual(['publish a-ann sys']);
    expect(t.log.indexOf('publish a-ann sys')).toBeGreaterThan(t.log.lastIndexOf('open vorlane:pair:a-ann__m-me'));
  });

  it('an invitation the backend did not take shows the failure, never "Invite sent"', async () => {
    const t = setup();
    await t.begin();
    t.refuse.text = SEND_NOT_ANSWERED;
    await t.session.inviteToJoinMe({ userId: 'a-ann', displayName: 'Ann' });
    expect(t.out.toasts).toEqual([]);
    expect(t.out.errors).toEqual([SEND_NOT_ANSWERED]);
  });

  it('a refused invitation shows the refusal as a failure, never as a notice, and sends nothing', async () => {
    const t = setup();
    await t.begin();
    await t.session.inviteToJoinMe({ userId: 'z-zed', displayName: 'Zed' });
    expect(t.out.errors).toEqual([INVITE_REFUSED]);
    expect(t.out.toasts).toEqual([]);
    expect(t.sentTo('z-zed')).toEqual([]);
  });

  it.each<[string, Record<string, unknown>, unknown]>([
    ['a full dm notice', { kind: 'dm', dmId: 'd1', content: 'hi', at: '2026-01-01T00:00:00.000Z' }, { fromId: 'a-ann', content: 'hi', at: '2026-01-01T00:00:00.000Z', id: 'd1' }],
    ['without dmId', { kind: 'dm', content: 'hi' }, null],
    ['without content', { kind: 'dm', dmId: 'd1' }, null],
  ])('%s', async (_name, payload, liveDm) => {
    const t = setup();
    await t.begin();
    await t.receive('a-ann', payload);
    expect(t.session.getSnapshot().liveDm).toEqual(liveDm);
    expect(t.session.getSnapshot().dmUnread).toBe(liveDm !== null);
  });
});
