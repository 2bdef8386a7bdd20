import { describe, expect, it, vi } from 'vitest';
import type { DmApi, StoredDm } from '../api/messagesApi';
import type { DirectMessage, DmThread } from '../model/directMessage';
import { READ_RETRY_MS } from '../../backend/readUntilAnswered';
import { DmStore } from './dmStore';

const thread = (otherId: string, displayName: string): DmThread => ({ otherId, displayName, avatarUrl: null, lastContent: '', lastAt: '' });
const dm = (id: string, senderId = 'bob'): DirectMessage => ({ id, senderId, recipientId: senderId === 'me' ? 'bob' : 'me', content: id, createdAt: 't' });

function deferred<T>() {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((res, rej) => ((resolve = res), (reject = rej)));
  return { promise, resolve, reject };
}

function setup(partner: string | null = 'bob') {
  const conversation: DirectMessage[] = [dm('d1')];
  const api: DmApi = {
    sendDm: vi.fn<DmApi['sendDm']>(),
    fetchDmThread: vi.fn(async () => [...conversation]),
    listDmThreads: vi.fn(async () => [thread('bob', 'Bob'), thread('cy', 'Cy')]),
  };
  const store = new DmStore({ api, myId: 'me', now: () => 1000, sendWithNotice: (id, text, send) => send(id, text) }, partner);
  const settle = () => new Promise((r) => setTimeout(r));
  return { api, store, conversation, settle, state: () => store.getSnapshot() };
}

describe('direct messages dialog', () => {
  it('opening on the list selects nothing; a click loads that conversation and its name', async () => {
    const { store, settle, state, api } = setup(null);
    store.open(null);
    await settle();
    expect(state()).toMatchObject({ selectedId: null, messages: [], headerName: '' });
    expect(api.fetchDmThread).not.toHaveBeenCalled();
    store.select('cy');
    await settle();
    expect(state()).toMatchObject({ selectedId: 'cy', headerName: 'Cy' });
    expect(state().messages.map((m) => m.id)).toEqual(['d1']);
  });

  it.each([
    ['succeeds: the temporary message takes the stored id', { id: 'srv9', createdAt: 'stored' }, ['d1', 'srv9'], '', null],
    ['fails: the bubble goes, the text comes back with the error', new Error("You can't message this user."), ['d1'], 'hello', "You can't message this user."],
  ])('a send that %s', async (_, outcome, ids, compose, error) => {
    const { store, settle, state, api } = setup();
    store.open(null);
    await settle();
    const answer = deferred<StoredDm>();
    vi.mocked(api.sendDm).mockReturnValue(answer.promise);
    store.setCompose('  hello ');
    const sent = store.send();
    expect(state()).toMatchObject({ sending: true, composeText: '' });
    expect(state().messages.at(-1)).toMatchObject({ id: 'tmp_1000', content: 'hello', senderId: 'me', recipientId: 'bob' });
    expect(api.sendDm).toHaveBeenCalledWith('bob', 'hello');
    if (outcome instanceof Error) answer.reject(outcome);
    else answer.resolve(outcome);
    await sent;
    expect(state().messages.map((m) => m.id)).toEqual(ids);
    expect(state()).toMatchObject({ sending: false, composeText: compose, errorText: error });
  });

  it.each([['   '], ['']])('a blank text %j sends nothing', async (text) => {
    const { store, api } = setup();
    store.setCompose(text);
    await store.send();
    expect(api.sendDm).not.toHaveBeenCalled();
  });

  it('a live message from the open partner shows once, also when the reload contains it', async () => {
    const { store, settle, state, conversation, api } = setup();
    store.open(null);
    await settle();
    conversation.push(dm('live1'));
    store.setLive({ fromId: 'bob', content: 'live1', at: 't', id: 'live1' });
    expect(state().messages.map((m) => m.id)).toEqual(['d1', 'live1']);
    await settle();
    expect(state().messages.map((m) => m.id)).toEqual(['d1', 'live1']);
    expect(api.listDmThreads).toHaveBeenCalledTimes(2);
  });

  it('a live message from another partner only reloads the thread list', async () => {
    const { store, settle, state, api } = setup();
    store.open(null);
    await settle();
    store.setLive({ fromId: 'cy', content: 'x', at: 't', id: 'live2' });
    expect(state().messages.map((m) => m.id)).toEqual(['d1']);
    await settle();
    expect(api.listDmThreads).toHaveBeenCalledTimes(2);
  });

  it('a conversation answer that comes after switching away is dropped', async () => {
    const { store, settle, state, api } = setup(null);
    const slow = deferred<DirectMessage[]>();
    vi.mocked(api.fetchDmThread).mockImplementation(async (id) => (id === 'bob' ? slow.promise : [dm('c1', 'cy')]));
    store.select('bob');
    store.select('cy');
    await settle();
    slow.resolve([dm('b1')]);
    await settle();
    expect(state().messages.map((m) => m.id)).toEqual(['c1']);
  });

  it('after the pair channels came back, reads the open conversation again: what was missed shows, nothing twice', async () => {
    const { store, settle, state, conversation, api } = setup();
    store.open(null);
    await settle();
    conversation.push(dm('missed'));
    store.catchUp();
    await settle();
    expect(state().messages.map((m) => m.id)).toEqual(['d1', 'missed']);
    expect(api.listDmThreads).toHaveBeenCalledTimes(2);
  });

  it('a catch-up whose read got no answer reads again after a pause, until it answers; closing ends it', async () => {
    vi.useFakeTimers();
    try {
      const { store, state, conversation, api } = setup();
      store.open(null);
      await vi.advanceTimersByTimeAsync(0);
      conversation.push(dm('missed'));
      vi.mocked(api.fetchDmThread).mockResolvedValueOnce(null).mockResolvedValueOnce(null);
      store.catchUp();
      await vi.advanceTimersByTimeAsync(READ_RETRY_MS[0]);
      expect(state().messages.map((m) => m.id)).toEqual(['d1']);
      await vi.advanceTimersByTimeAsync(READ_RETRY_MS[1]);
      expect(state().messages.map((m) => m.id)).toEqual(['d1', 'missed']);
      expect(api.fetchDmThread).toHaveBeenCalledTimes(4);

      vi.mocked(api.fetchDmThread).mockResolvedValue(null);
      store.catchUp();
      await vi.advanceTimersByTimeAsync(0);
      store.dispose();
      await vi.advanceTimersByTimeAsync(60_000);
      expect(api.fetchDmThread).toHaveBeenCalledTimes(5);
    } finally {
      vi.useRealTimers();
    }
  });
});
