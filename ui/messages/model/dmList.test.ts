import { describe, expect, it } from 'vitest';
import { dmFromRow, tempDmId, threadFromRow, type DirectMessage } from './directMessage';
import { confirmPending, dropPending, withLive, withLoaded } from './dmList';

const dm = (id: string, over: Partial<DirectMessage> = {}): DirectMessage => ({
  id,
  senderId: 'me',
  recipientId: 'bob',
  content: id,
  createdAt: '2026-01-01T00:00:00Z',
  ...over,
});
const ids = (list: readonly DirectMessage[]) => list.map((m) => m.id);

describe('direct message rows', () => {
  it.each([
    [{ other_id: 'b', display_name: null, avatar_url: '', last_content: null, last_at: 't' }, { otherId: 'b', displayName: 'Unknown', avatarUrl: null, lastContent: '', lastAt: 't' }],
    [{ other_id: 'c', display_name: 'Cy', avatar_url: 'https://x/a.png', last_content: 'hi', last_at: 't2' }, { otherId: 'c', displayName: 'Cy', avatarUrl: 'https://x/a.png', lastContent: 'hi', lastAt: 't2' }],
  ])('thread row %#', (row, thread) => expect(threadFromRow(row)).toEqual(thread));

  it('a message row converts ids and times to text and a null content to empty', () => {
    expect(dmFromRow({ id: 7, sender_id: 'a', recipient_id: 'b', content: null, created_at: 't' })).toEqual(
      { id: '7', senderId: 'a', recipientId: 'b', content: '', createdAt: 't' },
    );
  });

  it('a temporary id is "tmp_" and the time in milliseconds', () => expect(tempDmId(1700000000123)).toBe('tmp_1700000000123'));
});

describe('conversation list transitions', () => {
  const pending = dm('tmp_5', { content: 'sending' });

  it.each([
    ['the temporary message takes the stored id and time', [dm('a'), pending], ['a', 'srv1'], 'srv1'],
    ['a stored copy already loaded replaces the temporary one', [dm('srv1'), pending], ['srv1'], 'srv1'],
  ])('%s', (_, list, want, storedId) => {
    const out = confirmPending(list, 'tmp_5', { id: storedId, createdAt: 'stored-at' });
    expect(ids(out)).toEqual(want);
    expect(out.filter((m) => m.id === storedId && m.content === 'sending').every((m) => m.createdAt === 'stored-at')).toBe(true);
  });

  it('a failed send removes only its temporary message', () => {
    expect(ids(dropPending([dm('a'), pending, dm('tmp_9')], 'tmp_5'))).toEqual(['a', 'tmp_9']);
  });

  it('a reload keeps messages still being sent to that partner, after the loaded ones', () => {
    const other = dm('tmp_6', { recipientId: 'cy' });
    expect(ids(withLoaded([dm('old'), pending, other], [dm('x'), dm('y')], 'bob'))).toEqual(['x', 'y', 'tmp_5']);
  });

  it('a reload keeps a live message newer than what it loaded, and shows none twice', () => {
    const at = (s: number) => `2026-01-01T00:00:0${s}Z`;
    const shown = [dm('a', { createdAt: at(1) }), dm('live', { senderId: 'bob', recipientId: 'me', createdAt: at(5) })];
    const loaded = [dm('a', { createdAt: at(1) }), dm('b', { createdAt: at(2) })];
    expect(ids(withLoaded(shown, loaded, 'bob'))).toEqual(['a', 'b', 'live']);
    expect(ids(withLoaded(shown, [...loaded, dm('live', { createdAt: at(5) })], 'bob'))).toEqual(['a', 'b', 'live']);
  });

  it('a live notice that arrived late takes its place by time, before a message still being sent', () => {
    const at = (s: number) => `2026-01-01T00:00:0${s}Z`;
    const list = [dm('a', { createdAt: at(1) }), dm('c', { createdAt: at(3) }), pending];
    expect(ids(withLive(list, { fromId: 'bob', content: 'late', at: at(2), id: 'b' }, 'bob', 'me'))).toEqual(['a', 'b', 'c', 'tmp_5']);
    expect(ids(confirmPending(list, 'tmp_5', { id: 'srv', createdAt: at(2) }))).toEqual(['a', 'srv', 'c']);
  });

  it.each([
    ['from the open conversation: appended', 'bob', 'bob', [], ['live1']],
    ['already in the list: shown once', 'bob', 'bob', [dm('live1')], ['live1']],
    ['from another partner: not appended', 'cy', 'bob', [], []],
    ['no conversation open: not appended', 'bob', null, [], []],
  ] as const)('a live notice %s', (_, fromId, selected, list, want) => {
    const out = withLive(list, { fromId, content: 'hey', at: 't', id: 'live1' }, selected, 'me');
    expect(ids(out)).toEqual(want);
    if (list.length === 0 && want.length > 0) expect(out.at(-1)).toMatchObject({ senderId: fromId, recipientId: 'me', content: 'hey' });
  });
});
