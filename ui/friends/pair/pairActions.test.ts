import { afterEach, describe, expect, it, vi } from 'vitest';
import { CHANNEL_NOT_READY, createPairActions, INVITE_REFUSED, REQUEST_REFUSED } from './pairActions';
import type { PairChannelHub } from './pairChannelHub';
import { setPairHubSlot } from './pairHubSlot';
import type { SysMessage } from './sysMessage';

function fakeHub(failSend = false) {
  const sent: Array<[string, SysMessage]> = [];
  const hub: PairChannelHub = {
    myUid: 'me',
    channels: [],
    ready: Promise.resolve(),
    send: async (friendId, message) => {
      if (failSend) throw new Error('socket gone');
      sent.push([friendId, message]);
    },
  };
  return { hub, sent };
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

  it('without a hub nothing is asked or sent', async () => {
    const check = vi.fn(async () => true);
    const actions = createPairActions({ checkFriendPerm: check });
    expect(await actions.inviteThroughSlot('pal')).toBe(CHANNEL_NOT_READY);
    expect(await actions.requestThroughSlot('pal')).toBe(CHANNEL_NOT_READY);
    expect(check).not.toHaveBeenCalled();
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
