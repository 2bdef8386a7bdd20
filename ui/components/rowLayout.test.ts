import { describe, expect, it } from 'vitest';
import { layoutRows, rowAt, rowsToDraw, shiftedLayout, spacers, withHeights } from './rowLayout';

// Five rows of 50 px with 10 px gaps: tops 0, 60, 120, 180, 240; the column is 290 px high.
const five = layoutRows([50, 50, 50, 50, 50], 10);

describe('row layout', () => {
  it('places rows with the gap between them, not after the last', () => {
    expect([...five.tops]).toEqual([0, 60, 120, 180, 240, 300]);
    expect(five.height).toBe(290);
    expect(layoutRows([], 10).height).toBe(0);
  });

  it('moves only the rows below a row whose height changed', () => {
    const changed = withHeights(five, new Map([[2, 80]]));
    expect([...changed.tops]).toEqual([0, 60, 120, 210, 270, 330]);
    expect(changed.height).toBe(320);
    expect([...five.tops]).toEqual([0, 60, 120, 180, 240, 300]);
    expect(withHeights(five, new Map())).toBe(five);
  });

  it.each([
    ['rows added at the end', 0, [30, 40], [50, 50, 50, 50, 50, 30, 40]],
    ['the first rows dropped and one added', 2, [30], [50, 50, 50, 30]],
    ['the first row dropped, none added', 1, [], [50, 50, 50, 50]],
  ])('shifts by %s as a layout made afresh would be', (_name, dropped, added, heights) => {
    const shifted = shiftedLayout(withHeights(five, new Map([[3, 70]])), dropped, added);
    const fresh = layoutRows(heights.map((h, i) => (i === 3 - dropped ? 70 : h)), 10);
    expect([...shifted.tops]).toEqual([...fresh.tops]);
    expect([...shifted.heights]).toEqual([...fresh.heights]);
    expect(shifted.height).toBe(fresh.height);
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
