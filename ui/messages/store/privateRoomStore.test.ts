import { describe, expect, it } from 'vitest';
import type { PrivateMessage } from '../model/privateMessage';
import { MESSAGE_NOT_SENT_OFFLINE } from '../../backend/errors';
import { NO_FRIENDS_TO_SEND_TO, PrivateRoomStore, type PrivateRoomLink } from './privateRoomStore';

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
  let delivered = 0;
  // Sent at the same instant, so their ids give their order.
  const deliver = (friendId: string, payload: Record<string, unknown>) => {
    const id = `p${String(++delivered).padStart(4, '0')}`;
    handlers.forEach((h) => h(friendId, { id, userId: friendId, roomHash: ROOM, content: 'x', ...payload }));
  };
  const refuse = (text: string) => (refusal = text);
  return { store, sent, handlers, deliver, refuse, contents: () => store.getSnapshot().messages.map((m) => m.content) };
}

describe('private room panel', () => {
  it('a send goes to the backend once and shows the own copy at once, exactly as typed', async () => {
    const { store, sent, contents } = setup();
    store.setNameColor('#ff0000');
    store.setCompose('  :fire: #tag  ');
    const sending = store.send();
    expect(contents()).toEqual([':fire: #tag']);
    await sending;
    expect(contents()).toEqual([':fire: #tag']);
    await Promise.resolve();
    expect(sent).toHaveLength(1);
    expect(sent[0]).toMatchObject({ id: 'priv_1000_9', roomHash: ROOM, userId: 'ann', content: ':fire: #tag', createdAt: new Date(1000).toISOString() });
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
    ['the backend refuses it', 'You are banned from chat.'],
    ['the backend cannot be reached', MESSAGE_NOT_SENT_OFFLINE],
    ['there is no friend to send to', null],
  ] as const)('a message that did not go out is taken back when %s: the text returns to the input', async (_name, refusal) => {
    const t = setup();
    if (refusal === null) t.store.setFriends(new Map());
    else t.refuse(refusal);
    t.store.setCompose('hello?');
    await t.store.send();
    expect(t.contents()).toEqual([]);
    expect(t.store.getSnapshot()).toMatchObject({ composeText: 'hello?', errorText: refusal ?? NO_FRIENDS_TO_SEND_TO });
    expect(t.sent).toEqual([]);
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

  it('a message that arrived late takes its place by time', () => {
    const { deliver, contents } = setup();
    deliver('bob', { content: 'second', createdAt: '2026-12-16T10:00:02.000001+00:00' });
    deliver('cy', { content: 'first', createdAt: '2026-12-16T10:00:01.9+00:00' });
    expect(contents()).toEqual(['first', 'second']);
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
