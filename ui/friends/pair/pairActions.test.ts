import { afterEach, describe, expect, it, vi } from 'vitest';
import { CHANNEL_NOT_READY, createPairActions, deliver, INVITE_REFUSED, REQUEST_REFUSED } from './pairActions';
import { PairHubClosedError, type PairChannelHub } from './pairChannelHub';
import { beginPairHubChange, setPairHubSlot } from './pairHubSlot';
import type { SysMessage } from './sysMessage';

function fakeHub(failSend = false) {
  const sent: Array<[string, SysMessage]> = [];
  const state = { closed: false };
  const hub: PairChannelHub = {
    myUid: 'me',
    channels: [],
    ready: Promise.resolve(),
    send: async (friendId, message) => {
      if (state.closed) throw new PairHubClosedError();
      if (failSend) throw new Error('socket gone');
      sent.push([friendId, message]);
    },
  };
  return { hub, sent, state };
}

afterEach(() => setPairHubSlot(null, ''));

describe('pair actions', () => {
  it.each<[string, 'invite' | 'request', boolean, string | null, string]>([
    ['an allowed invitation', 'invite', true, null, 'invites'],
    ['a refused invitation', 'invite', false, INVITE_REFUSED, 'invites'],
    ['an allowed join request', 'request', true, null, 'joins'],
    ['a refused join request', 'request', false, REQUEST_REFUSED, 'joins'],
  ])('%s asks in the receiver’s direction and sends only when allowed', async (_name, kind, allowed, result, permKind) => {
    const check = vi.fn(async () => allowed);
    const actions = createPairActions({ checkFriendPerm: check });
    const { hub, sent } = fakeHub();
    setPairHubSlot(hub, 'Me');
    expect(await (kind === 'invite' ? actions.inviteThroughSlot('pal') : actions.requestThroughSlot('pal'))).toBe(result);
    expect(check).toHaveBeenCalledWith('pal', 'me', permKind);
    expect(sent).toEqual(allowed ? [['pal', { kind, fromId: 'me', fromName: 'Me' }]] : []);
  });

  it('without a hub nothing is asked or sent, and the caller hears it as a failure', async () => {
    const check = vi.fn(async () => true);
    const actions = createPairActions({ checkFriendPerm: check });
    await expect(actions.inviteThroughSlot('pal')).rejects.toThrow(CHANNEL_NOT_READY);
    await expect(actions.requestThroughSlot('pal')).rejects.toThrow(CHANNEL_NOT_READY);
    expect(check).not.toHaveBeenCalled();
  });

  it('a send that did not go out is never reported as sent', async () => {
    const actions = createPairActions({ checkFriendPerm: async () => true });
    setPairHubSlot(fakeHub(true).hub, 'Me');
    await expect(actions.inviteThroughSlot('pal')).rejects.toThrow('socket gone');
  });

  it('a hub replaced while the permission was asked: the invitation goes out on the new hub', async () => {
    let allow = () => undefined as void;
    const actions = createPairActions({ checkFriendPerm: () => new Promise<boolean>((r) => (allow = () => r(true))) });
    const old = fakeHub();
    setPairHubSlot(old.hub, 'Me');
    const outcome = actions.inviteThroughSlot('pal');
    await Promise.resolve();
    // The friends session takes the old hub out and closes it, then stores the next one.
    beginPairHubChange('Me');
    old.state.closed = true;
    allow();
    await Promise.resolve();
    const next = fakeHub();
    setPairHubSlot(next.hub, 'Me');
    expect(await outcome).toBeNull();
    expect(old.sent).toEqual([]);
    expect(next.sent).toEqual([['pal', { kind: 'invite', fromId: 'me', fromName: 'Me' }]]);
  });

  it('a hub closed with none after it: the send fails with the not-ready text', async () => {
    const closed = fakeHub();
    closed.state.closed = true;
    setPairHubSlot(null, 'Me');
    await expect(deliver(closed.hub, 'pal', { kind: 'goto', fromId: 'me', fromName: 'Me', url: 'https://x.example/' })).rejects.toThrow(
      CHANNEL_NOT_READY,
    );
  });

  it('a direct message is stored first; its notice carries the stored id, trimmed text and time', async () => {
    const actions = createPairActions({ checkFriendPerm: async () => true });
    const { hub, sent } = fakeHub();
    setPairHubSlot(hub, 'Me');
    const stored = { id: 'd1', createdAt: '2026-12-15T19:00:00Z' };
    expect(await actions.sendDmWithNotice('pal', ' hi ', async () => stored)).toBe(stored);
    await Promise.resolve();
    expect(sent).toEqual([['pal', { kind: 'dm', fromId: 'me', fromName: 'Me', dmId: 'd1', content: 'hi', at: '2026-12-15T19:00:00Z' }]]);
  });

  it.each([
    ['a failed store sends no notice and fails the caller', true, false],
    ['a failed notice keeps the stored result', false, true],
  ])('%s', async (_name, failStore, failSend) => {
    const actions = createPairActions({ checkFriendPerm: async () => true });
    const { hub, sent } = fakeHub(failSend);
    setPairHubSlot(hub, 'Me');
    const sendDm = async () => {
      if (failStore) throw new Error("You can't message this user.");
      return { id: 'd2', createdAt: 't' };
    };
    const outcome = actions.sendDmWithNotice('pal', 'x', sendDm);
    if (failStore) await expect(outcome).rejects.toThrow("You can't message this user.");
    else expect(await outcome).toEqual({ id: 'd2', createdAt: 't' });
    expect(sent).toEqual([]);
  });
});
