import { describe, expect, it } from 'vitest';
import { keepLastMessages, makeTempId, messageFromBroadcast, messageFromRow, checkMessageText } from './chatMessage';
import { message } from './fixtures';
import { appendPending, appendReceived, confirmSent, mergeReloadedHistory, type MessageList } from './messageList';
import { reactionMapFromRows, withReloadedEntry } from './reactions';

const ME = 'u-me';
const pending = message('temp_1_abc', { userId: ME, content: 'hello', pending: true, replyTo: { id: 'm0', displayName: 'Ann', content: 'q' } });
const stored = { id: 'm9', createdAt: '2026-12-15T10:00:01.000Z', hidden: false };
const broadcastOfMine = message('m9', { userId: ME, content: 'hello' });

const ids = (list: MessageList) => list.map((m) => m.id);

describe('temporary ids', () => {
  it('have the form temp_<ms>_<base36>', () => {
    expect(makeTempId(1734250000000, 0.5)).toBe('temp_1734250000000_i');
    expect(makeTempId(5, Math.random())).toMatch(/^temp_5_[0-9a-z]+$/);
  });

  it('are replaced by the stored id when the answer comes first, and the later broadcast is ignored', () => {
    const confirmed = confirmSent(appendPending([message('m1')], pending), pending.id, stored);
    expect(ids(confirmed)).toEqual(['m1', 'm9']);
    expect(confirmed[1]).toMatchObject({ pending: false, createdAt: stored.createdAt, replyTo: pending.replyTo });
    expect(appendReceived(confirmed, broadcastOfMine, ME)).toBe(confirmed);
  });

  it('never show twice when the broadcast of the own message comes before the answer', () => {
    const received = appendReceived(appendPending([message('m1')], pending), broadcastOfMine, ME);
    expect(ids(received)).toEqual(['m1', 'm9']);
    expect(received[1]?.pending).toBeFalsy();
    expect(received[1]?.replyTo).toEqual(pending.replyTo);
    expect(ids(confirmSent(received, pending.id, stored))).toEqual(['m1', 'm9']);
  });

  it('mark a held message hidden', () => {
    const held = confirmSent([pending], pending.id, { ...stored, hidden: true });
    expect(held[0]).toMatchObject({ id: 'm9', isHidden: true, pending: false });
  });

  it('leave the list alone when the copy is gone (room switched meanwhile)', () => {
    const list = [message('m1')];
    expect(confirmSent(list, pending.id, stored)).toBe(list);
  });
});

describe('received messages', () => {
  it('are ignored when their id is shown; another user with the same text goes before the copy still being sent', () => {
    const list = [message('m1'), pending];
    expect(appendReceived(list, message('m1'), ME)).toBe(list);
    expect(ids(appendReceived(list, message('m2', { content: 'hello' }), ME))).toEqual(['m1', 'm2', pending.id]);
  });

  it('keep the last 500: the 501st pushes out the oldest', () => {
    const full = Array.from({ length: 500 }, (_, i) => message(`m${i}`));
    const next = keepLastMessages(appendReceived(full, message('new'), ME));
    expect(next).toHaveLength(500);
    expect(next[0]?.id).toBe('m1');
    expect(next[499]?.id).toBe('new');
    expect(keepLastMessages(full)).toBe(full);
  });
});

describe('live messages out of order', () => {
  const at = (s: number) => new Date(Date.UTC(2026, 11, 15, 10, 0, s)).toISOString();

  it('a late one takes its place by time, before the copy still being sent', () => {
    const list = [message('a', { createdAt: at(1) }), message('c', { createdAt: at(3) }), pending];
    expect(ids(appendReceived(list, message('b', { createdAt: at(2) }), ME))).toEqual(['a', 'b', 'c', pending.id]);
  });

  it('a sent message takes its place by its stored time, whichever comes first: answer or broadcast', () => {
    const list = [message('a', { createdAt: at(1) }), message('c', { createdAt: at(3) }), pending];
    const storedAt2 = { ...stored, createdAt: at(2) };
    expect(ids(confirmSent(list, pending.id, storedAt2))).toEqual(['a', 'm9', 'c']);
    expect(ids(appendReceived(list, { ...broadcastOfMine, createdAt: at(2) }, ME))).toEqual(['a', 'm9', 'c']);
  });
});

describe('history reloaded after a reconnect', () => {
  const at = (s: number) => new Date(Date.UTC(2026, 11, 15, 10, 0, s)).toISOString();
  const m = (id: string, s: number, fields: Partial<Parameters<typeof message>[1]> = {}) => message(id, { createdAt: at(s), ...fields });

  it.each<[string, MessageList, MessageList, string[]]>([
    ['missed messages are added in order, none twice', [m('a', 1), m('b', 2)], [m('a', 1), m('b', 2), m('c', 3), m('d', 4)], ['a', 'b', 'c', 'd']],
    ['a message received while the history was read stays', [m('a', 1), m('e', 9)], [m('a', 1), m('c', 3)], ['a', 'c', 'e']],
    ['a message hidden or gone meanwhile leaves', [m('a', 1), m('x', 2), m('b', 3)], [m('a', 1), m('b', 3)], ['a', 'b']],
    ['an empty or failed history keeps the list', [m('a', 1), m('b', 2)], [], ['a', 'b']],
    ['a copy still being sent stays at the end', [m('a', 1), m('temp_1_x', 0, { pending: true, userId: ME, content: 'new' })], [m('a', 1), m('c', 3)], ['a', 'c', 'temp_1_x']],
    [
      'a copy whose stored message is in the history goes',
      [m('a', 1), m('temp_1_x', 0, { pending: true, userId: ME, content: 'sent' })],
      [m('a', 1), m('s', 2, { userId: ME, content: 'sent' })],
      ['a', 's'],
    ],
  ])('%s', (_name, list, history, expected) => {
    expect(ids(mergeReloadedHistory(list, history, ME))).toEqual(expected);
  });

  it('takes the stored state of a shown message but keeps its live reply quote', () => {
    const quote = { id: 'm0', displayName: 'Ann', content: 'q' };
    const merged = mergeReloadedHistory([m('a', 1, { replyTo: quote })], [m('a', 1, { isHidden: true, authorRole: 'admin' })], ME);
    expect(merged[0]).toMatchObject({ isHidden: true, authorRole: 'admin', replyTo: quote });
  });
});

describe('message mapping', () => {
  it('fills broadcast defaults and ignores a payload without id', () => {
    const now = Date.UTC(2026, 11, 15, 12, 0, 0, 7);
    expect(messageFromBroadcast({ content: 'x' }, 'r', now)).toBeNull();
    expect(messageFromBroadcast({ id: 5, authorVerified: 'true' }, 'r', now)).toMatchObject({
      id: '5',
      roomHash: 'r',
      displayName: 'Unknown',
      createdAt: '2026-12-15T12:00:00.007Z',
      isHidden: false,
      authorRole: null,
      authorVerified: false,
      replyTo: null,
    });
  });

  it('takes moderation fields only from stored rows, which never carry a reply', () => {
    const row = { id: 'm1', user_id: 'u', is_hidden: true, hidden_reason: 'spam', author_role: 'admin', replyTo: { id: 'x' } };
    expect(messageFromRow(row, 'r', 0)).toMatchObject({ isHidden: true, hiddenReason: 'spam', authorRole: 'admin', replyTo: null });
  });

  it.each([
    ['   ', { ok: false, error: 'Empty message.' }],
    [`  ${'a'.repeat(2000)}  `, { ok: true, text: 'a'.repeat(2000) }],
    ['a'.repeat(2001), { ok: false, error: 'Message too long (max 2000).' }],
  ])('checks the text %#', (raw, expected) => {
    expect(checkMessageText(raw)).toEqual(expected);
  });
});

describe('reaction map', () => {
  const rows = [
    { message_id: 'm1', emoji: '🔥', cnt: 2, mine: true },
    { message_id: 'm1', emoji: '👍', cnt: '1', mine: 'true' },
    { message_id: 'm2', emoji: '1', cnt: 3, mine: false },
  ];

  it('keeps the row order of emojis per message and exact-true mine', () => {
    const map = reactionMapFromRows(rows);
    expect([...(map.get('m1') ?? [])]).toEqual([
      ['🔥', { count: 2, mine: true }],
      ['👍', { count: 1, mine: false }],
    ]);
  });

  it('replaces one entry on reload, or empties it when the result has none', () => {
    const map = reactionMapFromRows(rows);
    const reloaded = withReloadedEntry(map, 'm1', reactionMapFromRows([{ message_id: 'm1', emoji: '👀', cnt: 1, mine: true }]));
    expect([...(reloaded.get('m1') ?? [])]).toEqual([['👀', { count: 1, mine: true }]]);
    expect(reloaded.get('m2')).toBe(map.get('m2'));
    expect(withReloadedEntry(map, 'm2', new Map()).get('m2')?.size).toBe(0);
  });
});
