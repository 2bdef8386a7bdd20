import { createElement, type ReactElement } from 'react';
import { describe, expect, it } from 'vitest';
import { GROUP_ROWS, RowGroups } from './rowGroups';

// Rows as a column draws them: one element per key, made once and given again while unchanged.
const made = new Map<string, ReactElement>();
const rowOf = (key: string) => {
  let row = made.get(key);
  if (row === undefined) {
    row = createElement('div', { key });
    made.set(key, row);
  }
  return row;
};
const keysFrom = (first: number, count: number) => Array.from({ length: count }, (_, i) => `k${first + i}`);

function draw(groups: RowGroups, keys: readonly string[], first = 0, last = keys.length - 1) {
  const rows = keys.slice(first, last + 1).map(rowOf);
  const drawn = groups.group(keys, first, rows);
  const inGroups = drawn.map((group) => (group.props as { children: ReactElement[] }).children);
  return { drawn, rows: inGroups.flat(), sizes: inGroups.map((g) => g.length), keys: drawn.map((g) => g.key) };
}

describe('row groups', () => {
  it('keeps every row in order in groups of at most GROUP_ROWS, and gives unchanged groups again as the same elements', () => {
    const groups = new RowGroups();
    const keys = keysFrom(0, 2 * GROUP_ROWS + 3);
    const first = draw(groups, keys);
    expect(first.rows).toEqual(keys.map(rowOf));
    expect(first.sizes).toEqual([GROUP_ROWS, GROUP_ROWS, 3]);

    const next = draw(groups, [...keys, 'new']);
    expect(next.rows).toEqual([...keys, 'new'].map(rowOf));
    expect(next.drawn[0]).toBe(first.drawn[0]);
    expect(next.drawn[1]).toBe(first.drawn[1]);
    expect(next.drawn[2]).not.toBe(first.drawn[2]);
  });

  it('keeps a group under its key while rows leave the start of the column', () => {
    const groups = new RowGroups();
    const keys = keysFrom(0, 2 * GROUP_ROWS);
    const first = draw(groups, keys);
    const later = draw(groups, keys, 3);
    expect(later.keys).toEqual(first.keys);
    expect(later.sizes).toEqual([GROUP_ROWS - 3, GROUP_ROWS]);
    expect(later.drawn[1]).toBe(first.drawn[1]);
  });

  it('splits a group around a row drawn later between its rows, under distinct keys', () => {
    const groups = new RowGroups();
    const keys = keysFrom(0, GROUP_ROWS + 2);
    draw(groups, keys);
    // The late row is numbered after the last row, so it belongs to the last group.
    const withLate = [...keys.slice(0, 3), 'late', ...keys.slice(3)];
    const drawn = draw(groups, withLate);
    expect(drawn.rows).toEqual(withLate.map(rowOf));
    expect(drawn.sizes).toEqual([3, 1, GROUP_ROWS - 3, 2]);
    expect(new Set(drawn.keys).size).toBe(4);
  });
});
