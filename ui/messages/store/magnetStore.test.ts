import { describe, expect, it, vi } from 'vitest';
import type { MagnetApi } from '../api/messagesApi';
import { MagnetStore } from './magnetStore';
import { ChannelRegistry } from '../../realtime/channelRegistry';
import { createPairActions } from '../../friends/pair/pairActions';
import { closePairHub, openPairHub, type PairChannelHub } from '../../friends/pair/pairChannelHub';
import { fakePublisher } from '../../friends/testing/fakePublisher';
import { fakeTransport } from '../../friends/testing/fakeTransport';
import { CHANNEL_NOT_READY, pullGroup } from './pullGroup';

function setup() {
  const api: MagnetApi = {
    listMagnetGroups: vi.fn(async () => [{ id: 'g1', name: 'Squad', createdAt: '', members: [] }]),
    createMagnetGroup: vi.fn(async () => 'g2'),
    deleteMagnetGroup: vi.fn(async () => undefined),
    addMagnetMember: vi.fn(async () => undefined),
    removeMagnetMember: vi.fn(async () => undefined),
  };
  return { api, store: new MagnetStore(api) };
}

describe('magnet groups dialog', () => {
  it('the first load ends loading; a failed load keeps the groups and shows the text', async () => {
    const { api, store } = setup();
    expect(store.getSnapshot().loading).toBe(true);
    await store.load();
    expect(store.getSnapshot()).toMatchObject({ loading: false, errorText: null });
    vi.mocked(api.listMagnetGroups).mockRejectedValueOnce(new Error('offline'));
    await store.load();
    expect(store.getSnapshot()).toMatchObject({ errorText: 'offline' });
    expect(store.getSnapshot().groups).toHaveLength(1);
  });

  it.each([['   '], ['']])('a blank name %j creates nothing', async (name) => {
    const { api, store } = setup();
    store.setNewName(name);
    await store.create();
    expect(api.createMagnetGroup).not.toHaveBeenCalled();
  });

  it('create trims the name, clears it and reloads', async () => {
    const { api, store } = setup();
    store.setNewName('  Squad  ');
    await store.create();
    expect(api.createMagnetGroup).toHaveBeenCalledWith('Squad');
    expect(api.listMagnetGroups).toHaveBeenCalledTimes(1);
    expect(store.getSnapshot()).toMatchObject({ newName: '', busy: false });
  });

  it('a refused create keeps the name and the error until a successful load', async () => {
    const { api, store } = setup();
    vi.mocked(api.createMagnetGroup).mockRejectedValueOnce(new Error('You can have at most 10 groups.'));
    store.setNewName('Eleventh');
    await store.create();
    expect(store.getSnapshot()).toMatchObject({ newName: 'Eleventh', errorText: 'You can have at most 10 groups.', busy: false });
    expect(api.listMagnetGroups).not.toHaveBeenCalled();
    await store.removeMember('g1', 'm');
    expect(store.getSnapshot().errorText).toBeNull();
  });

  it('only one change runs at a time; choosing the empty entry adds nobody', async () => {
    const { api, store } = setup();
    const first = store.deleteGroup('g1');
    await store.addMember('g1', 'f1');
    await store.addMember('g1', '');
    await first;
    expect(api.deleteMagnetGroup).toHaveBeenCalledTimes(1);
    expect(api.addMagnetMember).not.toHaveBeenCalled();
  });
});

describe('pulling a group', () => {
  const run = async (hub: string | null, answers: Array<string | null | Error>) => {
    const toast = vi.fn();
    const closeModal = vi.fn();
    const invite = vi.fn(async (_hub: string, _name: string, id: string) => {
      const answer = answers[Number(id)];
      if (answer instanceof Error) throw answer;
      return answer ?? null;
    });
    await pullGroup({ hub, myName: 'Ann', invite, toast, closeModal }, answers.map((_, i) => String(i)), 'Squad');
    return { toast, closeModal, invite };
  };

  it.each([
    [[null, null, null], 'Pulled Squad: invited 3.'],
    [[null, "They aren't accepting invites right now.", null], 'Pulled Squad: invited 2, 1 unavailable.'],
    [[new Error('socket'), null], 'Pulled Squad: invited 1, 1 unavailable.'],
  ])('answers %j', async (answers, text) => {
    const { toast, closeModal, invite } = await run('hub', answers);
    expect(closeModal).toHaveBeenCalledOnce();
    expect(invite.mock.calls.map((c) => c[2])).toEqual(answers.map((_, i) => String(i)));
    expect(toast).toHaveBeenCalledWith(text);
  });

  it('a member whose invitation did not go out (the hub closed under the pull) counts as unavailable', async () => {
    const fake = fakeTransport({ autoSubscribe: true });
    const { publish } = fakePublisher(fake.log);
    const hub = openPairHub(new ChannelRegistry(fake.transport), publish, 'ann', ['bob', 'cy'], { onMessage: () => undefined });
    const actions = createPairActions({ checkFriendPerm: async () => true });
    const toast = vi.fn();
    let invited = 0;
    const invite = async (h: PairChannelHub, name: string, id: string) => {
      // The friends session replaces the hub after the first invitation; no hub follows it.
      if (invited++ === 1) await closePairHub(h);
      return actions.inviteFriend(h, name, id);
    };
    await pullGroup({ hub, myName: 'Ann', invite, toast, closeModal: () => undefined }, ['bob', 'cy'], 'Squad');
    expect(toast).toHaveBeenCalledWith('Pulled Squad: invited 1, 1 unavailable.');
    expect(fake.log.filter((l) => l.startsWith('publish'))).toEqual(['publish bob sys']);
  });

  it('without a hub nothing is sent and the dialog stays', async () => {
    const { toast, closeModal, invite } = await run(null, [null]);
    expect(toast).toHaveBeenCalledWith(CHANNEL_NOT_READY);
    expect(closeModal).not.toHaveBeenCalled();
    expect(invite).not.toHaveBeenCalled();
  });
});
