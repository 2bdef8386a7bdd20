import { describe, expect, it } from 'vitest';
import { layoutRows, rowAt, rowHeight, rowsToDraw, rowTop, shiftedLayout, spacers, withHeights, type RowLayout } from './rowLayout';

// Five rows of 50 px with 10 px gaps: tops 0, 60, 120, 180, 240; the column is 290 px high.
const fiveRows = () => layoutRows([50, 50, 50, 50, 50], 10);
const five = fiveRows();

const tops = (layout: RowLayout) => Array.from({ length: layout.count + 1 }, (_, i) => rowTop(layout, i));
const heights = (layout: RowLayout) => Array.from({ length: layout.count }, (_, i) => rowHeight(layout, i));

describe('row layout', () => {
  it('places rows with the gap between them, not after the last', () => {
    expect(tops(five)).toEqual([0, 60, 120, 180, 240, 300]);
    expect(five.height).toBe(290);
    expect(layoutRows([], 10).height).toBe(0);
  });

  it('moves only the rows below a row whose height changed', () => {
    const changed = withHeights(fiveRows(), new Map([[2, 80]]));
    expect(tops(changed)).toEqual([0, 60, 120, 210, 270, 330]);
    expect(changed.height).toBe(320);
    expect(withHeights(five, new Map())).toBe(five);
  });

  it.each([
    ['rows added at the end', 0, [30, 40], [50, 50, 50, 50, 50, 30, 40]],
    ['the first rows dropped and one added', 2, [30], [50, 50, 50, 30]],
    ['the first row dropped, none added', 1, [], [50, 50, 50, 50]],
  ])('shifts by %s as a layout made afresh would be', (_name, dropped, added, expected) => {
    const shifted = shiftedLayout(withHeights(fiveRows(), new Map([[3, 70]])), dropped, added);
    const fresh = layoutRows(expected.map((h, i) => (i === 3 - dropped ? 70 : h)), 10);
    expect(tops(shifted)).toEqual(tops(fresh));
    expect(heights(shifted)).toEqual(heights(fresh));
    expect(shifted.height).toBe(fresh.height);
  });

  it('keeps a column that gains a row and loses its oldest at each step as a fresh layout would', () => {
    const rowHeights = Array.from({ length: 40 }, (_, i) => 20 + (i % 7));
    let layout = layoutRows(rowHeights.slice(0, 10), 4);
    for (let i = 10; i < rowHeights.length; i++) {
      layout = withHeights(shiftedLayout(layout, 1, [56]), new Map([[9, rowHeights[i] ?? 0]]));
      const fresh = layoutRows(rowHeights.slice(i - 9, i + 1), 4);
      expect(tops(layout)).toEqual(tops(fresh));
      expect(layout.height).toBe(fresh.height);
    }
  });

  it('leaves the newer layout as it is when an older one it was made from is shifted again', () => {
    const older = fiveRows();
    const newer = shiftedLayout(older, 0, [30]);
    const other = withHeights(shiftedLayout(older, 1, [40]), new Map([[0, 90]]));
    expect(heights(newer)).toEqual([50, 50, 50, 50, 50, 30]);
    expect(tops(newer)).toEqual([0, 60, 120, 180, 240, 300, 340]);
    expect(heights(other)).toEqual([90, 50, 50, 50, 40]);
  });

  it.each([
    ['above the column', -20, 0],
    ['inside the first row', 10, 0],
    ['in the gap after the first row', 55, 1],
    ['at a row’s bottom edge', 50, 1],
    ['below the column', 1000, 4],
  ])('finds the row at a height %s', (_name, y, row) => {
    expect(rowAt(five, y)).toBe(row);
  });

  it.each([
    ['the band alone', 70, 100, 0, { first: 1, last: 2 }],
    ['widened by the overscan', 130, 40, 60, { first: 1, last: 3 }],
    ['a band in a gap draws the next row only', 52, 5, 0, { first: 1, last: 1 }],
    ['a band past the end draws the last row', 400, 100, 0, { first: 4, last: 4 }],
    ['a band taller than the column draws all', -50, 1000, 0, { first: 0, last: 4 }],
  ])('draws %s', (_name, top, height, overscan, range) => {
    expect(rowsToDraw(five, top, height, overscan)).toEqual(range);
  });

  it('keeps the full height around the drawn rows', () => {
    expect(spacers(five, { first: 1, last: 2 })).toEqual({ before: 60, after: 120 });
    expect(spacers(five, { first: 0, last: 4 })).toEqual({ before: 0, after: 0 });
    expect(rowsToDraw(layoutRows([], 10), 0, 100, 0)).toEqual({ first: 0, last: -1 });
    expect(spacers(layoutRows([], 10), { first: 0, last: -1 })).toEqual({ before: 0, after: 0 });
  });
});
