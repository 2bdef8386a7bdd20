import { describe, expect, it } from 'vitest';
import { placeByTime, type Timed } from './timeOrder';

interface Row extends Timed {
  unsent?: boolean;
}

const row = (id: string, createdAt: string, unsent = false): Row => ({ id, createdAt, unsent });
const ids = (list: readonly Row[]) => list.map((r) => r.id);
const list = [
  row('a', '2026-12-16T10:00:00.000001+00:00'),
  row('b', '2026-12-16T10:00:01.5+00:00'),
  row('c', '2026-12-16T10:00:03Z'),
];

describe('messages in time order', () => {
  it.each([
    ['a newer one goes at the end', row('d', '2026-12-16T10:00:04Z'), ['a', 'b', 'c', 'd']],
    ['one that arrived late takes its place by time', row('x', '2026-12-16T11:00:01.2+01:00'), ['a', 'x', 'b', 'c']],
    ['one older than all goes first', row('x', '2026-12-16T09:59:59Z'), ['x', 'a', 'b', 'c']],
    ['microseconds order messages of the same millisecond', row('x', '2026-12-16T10:00:00.000000+00:00'), ['x', 'a', 'b', 'c']],
    ['the same time is ordered by id', row('bb', '2026-12-16T10:00:01.500000+00:00'), ['a', 'b', 'bb', 'c']],
    ['the same time and a smaller id goes before', row('0', '2026-12-16T10:00:03.000Z'), ['a', 'b', '0', 'c']],
    ['a time that cannot be read stays where it arrived', row('x', 'soon'), ['a', 'b', 'c', 'x']],
  ])('%s', (_name, item, expected) => {
    expect(ids(placeByTime(list, item))).toEqual(expected);
  });

  it('copies still being sent stay after every stored message', () => {
    const sending = [...list, row('t', '2026-12-16T09:00:00Z', true)];
    expect(ids(placeByTime(sending, row('d', '2026-12-16T10:00:04Z'), (r) => r.unsent === true))).toEqual(['a', 'b', 'c', 'd', 't']);
    expect(ids(placeByTime(sending, row('x', '2026-12-16T10:00:02Z'), (r) => r.unsent === true))).toEqual(['a', 'b', 'x', 'c', 't']);
  });
});
