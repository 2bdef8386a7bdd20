import { describe, expect, it } from 'vitest';
import type { PrivateMessage } from '../model/privateMessage';
import { PrivateRoomStore, type PrivateRoomLink } from './privateRoomStore';

const ROOM = '1'.repeat(64);
const OTHER = '2'.repeat(64);
const me = { id: 'ann', displayName: 'Ann', avatarUrl: null };

function setup() {
  const handlers = new Set<(friendId: string, payload: unknown) => void>();
  const sent: Array<[string, PrivateMessage]> = [];
  const link: PrivateRoomLink = {
    listen(handler) {
      handlers.add(handler);
      return () => void handlers.delete(handler);
    },
    send: (friendId, payload) => void sent.push([friendId, payload]),
  };
  const store = new PrivateRoomStore({ link, now: () => 1000, random: () => 0.25 });
  store.setFriendIds(new Set(['bob', 'cy']));
  store.show({ roomHash: ROOM, me });
  const deliver = (friendId: string, payload: Record<string, unknown>) =>
    handlers.forEach((h) => h(friendId, { id: `p${Math.random()}`, userId: friendId, roomHash: ROOM, content: 'x', ...payload }));
  return { store, sent, handlers, deliver, contents: () => store.getSnapshot().messages.map((m) => m.content) };
}

describe('private room panel', () => {
  it('a send goes to every friend and shows the own copy at once, exactly as typed', () => {
    const { store, sent, contents } = setup();
    store.setNameColor('#ff0000');
    store.setCompose('  :fire: #tag  ');
    store.send();
    expect(contents()).toEqual([':fire: #tag']);
    expect(sent.map(([f]) => f)).toEqual(['bob', 'cy']);
    expect(Object.keys(sent[0]?.[1] ?? {})).toEqual(['id', 'roomHash', 'userId', 'displayName', 'avatarUrl', 'content', 'createdAt', 'authorNameColor']);
    expect(sent[0]?.[1]).toMatchObject({ id: 'priv_1000_9', roomHash: ROOM, userId: 'ann', authorNameColor: '#ff0000', createdAt: new Date(1000).toISOString() });
    expect(store.getSnapshot().composeText).toBe('');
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
    store.setFriendIds(new Set(['bob', 'cy', 'dan']));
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
