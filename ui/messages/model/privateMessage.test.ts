import { describe, expect, it } from 'vitest';
import {
  acceptPrivatePayload,
  appendCapped,
  checkPrivateText,
  newPrivateId,
  privateTimeLabel,
  PRIVATE_ROOM_CAP,
  type PrivateMessage,
  type PrivateReceipt,
} from './privateMessage';

const ROOM = 'a'.repeat(64);
const OTHER_ROOM = 'b'.repeat(64);
const friendNames = new Map([['bob', 'Bob Stored'], ['cy', 'Cy']]);
const receipt: PrivateReceipt = { channelFriendId: 'bob', roomHash: ROOM, friendNames, receivedAt: 'now' };
const payload = { id: 'priv_1_x', roomHash: ROOM, userId: 'bob', displayName: 'Bob', avatarUrl: null, content: 'hi', createdAt: 't', authorNameColor: null };

describe('private room acceptance', () => {
  it.each([
    ['from the channel’s friend in the current room', payload, receipt, true],
    ['naming another friend than the channel’s', { ...payload, userId: 'cy' }, receipt, false],
    ['from a channel friend no longer in the friend set', payload, { ...receipt, friendNames: new Map([['cy', 'Cy']]) }, false],
    ['sent in another room', { ...payload, roomHash: OTHER_ROOM }, receipt, false],
    ['without a room hash', { ...payload, roomHash: undefined }, receipt, false],
    ['without userId', { ...payload, userId: undefined }, receipt, false],
    ['without id', { ...payload, id: '' }, receipt, false],
    ['not an object', 'hi', receipt, false],
  ])('a pmsg %s: accepted %s', (_, p, r, accepted) => {
    expect(acceptPrivatePayload(p, r) !== null).toBe(accepted);
  });

  it('missing fields take their defaults; the name is the stored one', () => {
    expect(acceptPrivatePayload({ id: 'p', userId: 'bob', roomHash: ROOM }, receipt)).toEqual({
      id: 'p', roomHash: ROOM, userId: 'bob', displayName: 'Bob Stored', avatarUrl: null, content: '', createdAt: 'now', authorNameColor: null,
    });
  });

  it.each([
    ['a forged name, avatar and staff colour', { displayName: 'Vorlane Staff', avatarUrl: 'https://evil.example/a.png', authorNameColor: 'true' }, null],
    ['a colour a profile can hold', { displayName: 'Someone Else', authorNameColor: '#aaBB09' }, '#aaBB09'],
    ['a colour no profile can hold', { authorNameColor: 'red; background: url(x)' }, null],
  ])('%s: the friend shows under the stored name', (_name, forged, color) => {
    expect(acceptPrivatePayload({ ...payload, ...forged }, receipt)).toMatchObject({
      displayName: 'Bob Stored', avatarUrl: null, authorNameColor: color,
    });
  });
});

describe('private room text and list', () => {
  it.each([
    ['  hi  ', 'hi'],
    [' \n ', 'Empty message.'],
    ['x'.repeat(2000), 'x'.repeat(2000)],
    ['x'.repeat(2001), 'Message too long (max 2000).'],
    [` ${'😀'.repeat(1000)} `, '😀'.repeat(1000)],
    ['😀'.repeat(1001), 'Message too long (max 2000).'],
  ])('text %#', (text, want) => {
    let got: string;
    try {
      got = checkPrivateText(text);
    } catch (e) {
      got = (e as Error).message;
    }
    expect(got).toBe(want);
  });

  it('an id is "priv_", the time and base-36 random digits', () => {
    expect(newPrivateId(1700000000000, 0.5)).toBe('priv_1700000000000_i');
    expect(newPrivateId(1, Math.random())).toMatch(/^priv_1_[0-9a-z]+$/);
  });

  it('the 201st message pushes the oldest out', () => {
    let list: PrivateMessage[] = [];
    for (let i = 0; i <= PRIVATE_ROOM_CAP; i++) list = appendCapped(list, { ...payload, id: `m${i}` });
    expect(list).toHaveLength(PRIVATE_ROOM_CAP);
    expect(list[0]?.id).toBe('m1');
    expect(list.at(-1)?.id).toBe(`m${PRIVATE_ROOM_CAP}`);
  });
});

describe('private room time label', () => {
  it('has no leading zero on the hour and two minute digits; a bad time gives no label', () => {
    const label = privateTimeLabel(new Date(2026, 0, 1, 9, 5).toISOString());
    expect(label).toMatch(/^9.05/);
    expect(privateTimeLabel('nonsense')).toBe('');
  });
});
