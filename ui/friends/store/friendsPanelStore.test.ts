import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import type { Friend } from '../model/friend';
import { CHANNEL_NOT_READY, REQUEST_REFUSED } from '../pair/pairActions';
import { flush } from '../testing/fakeTransport';
import { FRIENDS_PANEL_REFRESH_MS, FriendsPanelStore } from './friendsPanelStore';

const ann: Friend = {
  friendshipId: 'f1',
  otherId: 'ann',
  displayName: 'Ann',
  rel: 'friend',
  status: 'away',
  myAllowJoins: true,
  myAllowInvites: false,
};
const cy: Friend = { ...ann, friendshipId: 'f2', otherId: 'cy', displayName: 'Cy', rel: 'incoming' };

function setup() {
  const api = {
    listFriends: vi.fn(async (): Promise<Friend[]> => [ann, cy]),
    loadMyPresence: vi.fn(async () => ({ status: 'dnd' as const, showStatus: false })),
    loadJoinPerms: vi.fn(async () => ({ allowJoins: true, allowInvites: false })),
    saveMyStatus: vi.fn(async () => undefined),
    saveShowStatus: vi.fn(async () => undefined),
    saveJoinPerms: vi.fn(async () => undefined),
    saveFriendOverride: vi.fn(async () => undefined),
    acceptFriendRequest: vi.fn(async () => undefined),
    deleteFriendship: vi.fn(async () => undefined),
  };
  const actions = {
    inviteThroughSlot: vi.fn(async (): Promise<string | null> => null),
    requestThroughSlot: vi.fn(async (): Promise<string | null> => REQUEST_REFUSED),
  };
  const store = new FriendsPanelStore({ api, actions });
  return { api, actions, store, state: () => store.getSnapshot() };
}

describe('friends panel store', () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it('loads everything once, then refreshes only the list every 20 s while shown', async () => {
    const t = setup();
    t.store.start();
    await flush();
    expect(t.state()).toMatchObject({ loading: false, status: 'dnd', showStatus: false, allowJoins: true, friends: [ann, cy] });
    t.api.listFriends.mockResolvedValueOnce([ann]);
    await vi.advanceTimersByTimeAsync(FRIENDS_PANEL_REFRESH_MS);
    expect(t.state().friends).toEqual([ann]);
    t.api.listFriends.mockRejectedValueOnce(new Error('offline'));
    await vi.advanceTimersByTimeAsync(FRIENDS_PANEL_REFRESH_MS);
    expect(t.state()).toMatchObject({ friends: [ann], errorText: null });
    expect(t.api.loadMyPresence).toHaveBeenCalledTimes(1);
    t.store.dispose();
    await vi.advanceTimersByTimeAsync(FRIENDS_PANEL_REFRESH_MS * 3);
    expect(t.api.listFriends).toHaveBeenCalledTimes(3);
  });

  it('a failed load shows the backend text and keeps what was shown', async () => {
    const t = setup();
    t.api.listFriends.mockRejectedValueOnce(new Error('Not signed in.'));
    t.store.start();
    await flush();
    expect(t.state()).toMatchObject({ loading: false, errorText: 'Not signed in.', friends: [], status: 'offline', showStatus: true });
  });

  it('own settings show at once, save both permission flags, and keep the choice when a save fails', async () => {
    const t = setup();
    t.store.start();
    await flush();
    await t.store.setPermission('allowInvites', true);
    expect(t.api.saveJoinPerms).toHaveBeenLastCalledWith(true, true);
    t.api.saveMyStatus.mockRejectedValueOnce(new Error('Invalid status.'));
    await t.store.chooseStatus('online');
    expect(t.state()).toMatchObject({ status: 'online', errorText: 'Invalid status.' });
  });

  it.each<[string, 'joins' | 'invites', 'inherit' | 'allow' | 'deny', boolean | null, Partial<Friend>]>([
    ['Default for Joins sends null and leaves Invites', 'joins', 'inherit', null, { myAllowJoins: null, myAllowInvites: false }],
    ['Allow for Invites', 'invites', 'allow', true, { myAllowJoins: true, myAllowInvites: true }],
    ['Deny for Joins', 'joins', 'deny', false, { myAllowJoins: false, myAllowInvites: false }],
  ])('%s', async (_name, kind, choice, value, row) => {
    const t = setup();
    t.store.start();
    await flush();
    await t.store.setOverride(ann, kind, choice);
    expect(t.api.saveFriendOverride).toHaveBeenCalledWith('ann', kind, value);
    expect(t.state().friends[0]).toMatchObject(row);
  });

  it('a friendship action marks only its row busy, then reloads', async () => {
    const t = setup();
    t.store.start();
    await flush();
    let finish = () => undefined as void;
    t.api.acceptFriendRequest.mockImplementationOnce(() => new Promise<undefined>((r) => (finish = () => r(undefined))));
    const action = t.store.friendshipAction('f2', 'accept');
    expect(t.state().busyFriendshipId).toBe('f2');
    finish();
    await action;
    expect(t.state().busyFriendshipId).toBe(null);
    expect(t.api.listFriends).toHaveBeenCalledTimes(2);
    t.api.deleteFriendship.mockRejectedValueOnce(new Error('denied'));
    await t.store.friendshipAction('f1', 'delete');
    expect(t.state()).toMatchObject({ errorText: 'denied', busyFriendshipId: null });
  });

  it('a sent invitation shows in the notice banner; a refusal or a send that did not go out in the error banner', async () => {
    const t = setup();
    t.store.start();
    await flush();
    await t.store.inviteOrAsk(ann, 'invite');
    expect(t.state()).toMatchObject({ noticeText: 'Invite sent to Ann.', errorText: null });
    await t.store.inviteOrAsk(ann, 'request');
    expect(t.state()).toMatchObject({ noticeText: null, errorText: REQUEST_REFUSED });
    t.actions.inviteThroughSlot.mockRejectedValueOnce(new Error(CHANNEL_NOT_READY));
    await t.store.inviteOrAsk(ann, 'invite');
    expect(t.state()).toMatchObject({ noticeText: null, errorText: CHANNEL_NOT_READY });
  });
});
