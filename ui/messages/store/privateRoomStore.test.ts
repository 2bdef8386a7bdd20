import { describe, expect, it, vi } from 'vitest';
import type { PrivateMessage } from '../model/privateMessage';
import { PrivateRoomStore, type PrivateRoomLink } from './privateRoomStore';

const ROOM = '1'.repeat(64);
const OTHER = '2'.repeat(64);
const me = { id: 'ann', displayName: 'Ann', avatarUrl: null };

const FRIENDS = new Map([['bob', 'Bob'], ['cy', 'Cy']]);

function setup() {
  const handlers = new Set<(friendId: string, payload: unknown) => void>();
  const sent: PrivateMessage[] = [];
  let refusal: string | null = null;
  const link: PrivateRoomLink = {
    listen(handler) {
      handlers.add(handler);
      return () => void handlers.delete(handler);
    },
    send: async (message) => {
      if (refusal !== null) throw new Error(refusal);
      sent.push(message);
    },
  };
  const store = new PrivateRoomStore({ link, now: () => 1000, random: () => 0.25 });
  store.setFriends(FRIENDS);
  store.show({ roomHash: ROOM, me });
  const deliver = (friendId: string, payload: Record<string, unknown>) =>
    handlers.forEach((h) => h(friendId, { id: `p${Math.random()}`, userId: friendId, roomHash: ROOM, content: 'x', ...payload }));
  const refuse = (text: string) => (refusal = text);
  return { store, sent, handlers, deliver, refuse, contents: () => store.getSnapshot().messages.map((m) => m.content) };
}

describe('private room panel', () => {
  it('a send goes to the backend once and shows the own copy at once, exactly as typed', async () => {
    const { store, sent, contents } = setup();
    store.setNameColor('#ff0000');
    store.setCompose('  :fire: #tag  ');
    store.send();
    expect(contents()).toEqual([':fire: #tag']);
    await Promise.resolve();
    expect(sent).toHaveLength(1);
    expect(sent[0]).toMatchObject({ id: 'priv_1000_9', roomHash: ROOM, userId: 'ann', content: ':fire: #tag', createdAt: new Date(1000).toISOString() });
    expect(store.getSnapshot().composeText).toBe('');
  });

  it('a message the backend refuses leaves the list and shows the refusal', async () => {
    const { store, refuse, contents } = setup();
    refuse('You are banned from chat.');
    store.setCompose('hello');
    store.send();
    expect(contents()).toEqual(['hello']);
    await vi.waitFor(() => expect(store.getSnapshot().errorText).toBe('You are banned from chat.'));
    expect(contents()).toEqual([]);
  });

  it('a text over 2000 units shows the error and stays in the input; blanks do nothing', () => {
    const { store, sent } = setup();
    store.setCompose('   ');
    store.send();
    expect(store.getSnapshot().errorText).toBeNull();
    store.setCompose('x'.repeat(2001));
    store.send();
    expect(store.getSnapshot()).toMatchObject({ errorText: 'Message too long (max 2000).', composeText: 'x'.repeat(2001) });
    expect(sent).toEqual([]);
  });

  it('receives from friends in this room only; the friend set is read at arrival', () => {
    const { store, deliver, contents } = setup();
    deliver('bob', { content: 'here' });
    deliver('bob', { content: 'elsewhere', roomHash: OTHER });
    deliver('bob', { content: 'forged', userId: 'cy' });
    deliver('dan', { content: 'stranger' });
    store.setFriends(new Map([...FRIENDS, ['dan', 'Dan']]));
    deliver('dan', { content: 'new friend' });
    expect(contents()).toEqual(['here', 'new friend']);
  });

  it('another room starts empty; the same room keeps the list; closing stops receiving', () => {
    const { store, deliver, contents, handlers } = setup();
    deliver('bob', { content: 'one' });
    store.show({ roomHash: ROOM, me });
    expect(contents()).toEqual(['one']);
    store.show({ roomHash: OTHER, me });
    expect(contents()).toEqual([]);
    expect(handlers.size).toBe(1);
    deliver('bob', { content: 'old room' });
    deliver('bob', { content: 'new room', roomHash: OTHER });
    expect(contents()).toEqual(['new room']);
    store.dispose();
    expect(handlers.size).toBe(0);
  });
});
