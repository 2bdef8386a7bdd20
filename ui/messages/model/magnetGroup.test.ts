import { describe, expect, it } from 'vitest';
import { addableFriends, canPull, groupFromRow, pullSummary, pullTitle, type MagnetGroup } from './magnetGroup';

const group = (memberIds: string[]): MagnetGroup => ({
  id: 'g',
  name: 'Squad',
  createdAt: '',
  members: memberIds.map((id) => ({ id, displayName: id, avatarUrl: null })),
});
const friends = ['a', 'b', 'c'].map((id) => ({ id, displayName: id.toUpperCase(), avatarUrl: null }));

describe('magnet groups', () => {
  it('a row without name, time or members reads as empty; a member without a name is "Friend"', () => {
    expect(groupFromRow({ id: 'g1' })).toEqual({ id: 'g1', name: '', createdAt: '', members: [] });
    expect(groupFromRow({ id: 'g2', name: 'N', members: [{ id: 'm', display_name: null, avatar_url: null }] }).members).toEqual([
      { id: 'm', displayName: 'Friend', avatarUrl: null },
    ]);
  });

  it.each([
    [[], ['a', 'b', 'c'], false, 'Add members first'],
    [['b'], ['a', 'c'], true, 'Pull this group to your page'],
    [['a', 'b', 'c'], [], true, 'Pull this group to your page'],
  ])('members %j: addable %j, pull %s', (members, addable, pull, title) => {
    const g = group(members);
    expect(addableFriends(g, friends).map((f) => f.id)).toEqual(addable);
    expect(canPull(g)).toBe(pull);
    expect(pullTitle(g)).toBe(title);
  });

  it.each([
    [3, 0, 'Pulled Squad: invited 3.'],
    [2, 1, 'Pulled Squad: invited 2, 1 unavailable.'],
    [0, 2, 'Pulled Squad: invited 0, 2 unavailable.'],
  ])('summary of %i invited and %i unavailable', (invited, unavailable, text) => {
    expect(pullSummary('Squad', invited, unavailable)).toBe(text);
  });
});
