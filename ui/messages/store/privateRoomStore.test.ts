import { describe, expect, it } from 'vitest';
import type { PrivateMessage } from '../model/privateMessage';
import { CHANNEL_NOT_READY } from '../../friends/pair/pairActions';
import { NO_FRIENDS_TO_SEND_TO, PrivateRoomStore, type PrivateRoomLink } from './privateRoomStore';

const ROOM = '1'.repeat(64);
const OTHER = '2'.repeat(64);
const me = { id: 'ann', displayName: 'Ann', avatarUrl: null };

function setup() {
  const handlers = new Set<(friendId: string, payload: unknown) => void>();
  const sent: Array<[string, PrivateMessage]> = [];
  /** Friends the link cannot reach (no hub carries the message to them). */
  const unreachable = new Set<string>();
  const link: PrivateRoomLink = {
    listen(handler) {
      handlers.add(handler);
      return () => void handlers.delete(handler);
    },
    send: async (friendId, payload) => {
      if (unreachable.has(friendId)) throw new Error(CHANNEL_NOT_READY);
      sent.push([friendId, payload]);
    },
  };
  const store = new PrivateRoomStore({ link, now: () => 1000, random: () => 0.25 });
  store.setFriendIds(new Set(['bob', 'cy']));
  store.show({ roomHash: ROOM, me });
  const deliver = (friendId: string, payload: Record<string, unknown>) =>
    handlers.forEach((h) => h(friendId, { id: `p${Math.random()}`, userId: friendId, roomHash: ROOM, content: 'x', ...payload }));
  return { store, sent, handlers, deliver, unreachable, contents: () => store.getSnapshot().messages.map((m) => m.content) };
}

describe('private room panel', () => {
  it('a send goes to every friend and shows the own copy at once, exactly as typed', async () => {
    const { store, sent, contents } = setup();
    store.setNameColor('#ff0000');
    store.setCompose('  :fire: #tag  ');
    const sending = store.send();
    expect(contents()).toEqual([':fire: #tag']);
    await sending;
    expect(contents()).toEqual([':fire: #tag']);
    expect(sent.map(([f]) => f)).toEqual(['bob', 'cy']);
    expect(Object.keys(sent[0]?.[1] ?? {})).toEqual(['id', 'roomHash', 'userId', 'displayName', 'avatarUrl', 'content', 'createdAt', 'authorNameColor']);
    expect(sent[0]?.[1]).toMatchObject({ id: 'priv_1000_9', roomHash: ROOM, userId: 'ann', authorNameColor: '#ff0000', createdAt: new Date(1000).toISOString() });
    expect(store.getSnapshot().composeText).toBe('');
  });

  it('a text over 2000 units shows the error and stays in the input; blanks do nothing', async () => {
    const { store, sent } = setup();
    store.setCompose('   ');
    await store.send();
    expect(store.getSnapshot().errorText).toBeNull();
    store.setCompose('x'.repeat(2001));
    await store.send();
    expect(store.getSnapshot()).toMatchObject({ errorText: 'Message too long (max 2000).', composeText: 'x'.repeat(2001) });
    expect(sent).toEqual([]);
  });

  it.each([
    ['no friend can be reached (no hub carries it)', ['bob', 'cy'], CHANNEL_NOT_READY],
    ['there is no friend to send to', null, NO_FRIENDS_TO_SEND_TO],
  ] as const)('a message that went nowhere is not shown as sent when %s', async (_name, unreachable, error) => {
    const t = setup();
    if (unreachable === null) t.store.setFriendIds(new Set());
    else unreachable.forEach((f) => t.unreachable.add(f));
    t.store.setCompose('hello?');
    await t.store.send();
    expect(t.contents()).toEqual([]);
    expect(t.store.getSnapshot()).toMatchObject({ composeText: 'hello?', errorText: error });
    expect(t.sent).toEqual([]);
  });

  it('a message that reached one friend of two stands', async () => {
    const t = setup();
    t.unreachable.add('cy');
    t.store.setCompose('hi bob');
    await t.store.send();
    expect(t.contents()).toEqual(['hi bob']);
    expect(t.store.getSnapshot().errorText).toBeNull();
    expect(t.sent.map(([f]) => f)).toEqual(['bob']);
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
