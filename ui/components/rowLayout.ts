// Where the rows of a column sit, from their heights and the gap between them, and which of them
// a viewport needs drawn. Positions are measured from the top of the column's first row.

export interface RowLayout {
  readonly heights: Float64Array;
  /** `tops[i]`: the top of row i; `tops[count]` is the end of the last row plus one gap. */
  readonly tops: Float64Array;
  readonly count: number;
  readonly gap: number;
  /** From the first row's top to the last row's bottom. */
  readonly height: number;
}

export interface RowRange {
  /** First row drawn; `last < first` when none is. */
  first: number;
  last: number;
}

function withTops(heights: Float64Array, gap: number, tops: Float64Array, from: number): RowLayout {
  const count = heights.length;
  for (let i = from; i < count; i++) tops[i + 1] = (tops[i] ?? 0) + (heights[i] ?? 0) + gap;
  return { heights, tops, count, gap, height: count === 0 ? 0 : (tops[count] ?? 0) - gap };
}

export function layoutRows(heights: ArrayLike<number>, gap: number): RowLayout {
  return withTops(Float64Array.from(heights), gap, new Float64Array(heights.length + 1), 0);
}

/**
 * The layout after `dropped` rows left the start of the column and rows of the given heights were
 * added at its end: the rows kept move up together, only the added ones are placed.
 */
export function shiftedLayout(layout: RowLayout, dropped: number, added: ArrayLike<number>): RowLayout {
  const kept = layout.count - dropped;
  const heights = new Float64Array(kept + added.length);
  heights.set(layout.heights.subarray(dropped));
  heights.set(added, kept);
  const tops = new Float64Array(heights.length + 1);
  const base = layout.tops[dropped] ?? 0;
  for (let i = 0; i <= kept; i++) tops[i] = (layout.tops[i + dropped] ?? 0) - base;
  return withTops(heights, layout.gap, tops, kept);
}

/** The layout with new heights for some rows; rows above the first changed one keep their tops. */
export function withHeights(layout: RowLayout, changes: ReadonlyMap<number, number>): RowLayout {
  if (changes.size === 0) return layout;
  const heights = layout.heights.slice();
  let from = layout.count;
  for (const [index, height] of changes) {
    heights[index] = height;
    from = Math.min(from, index);
  }
  return withTops(heights, layout.gap, layout.tops.slice(), from);
}

export function rowTop(layout: RowLayout, index: number): number {
  return layout.tops[index] ?? 0;
}

export function rowBottom(layout: RowLayout, index: number): number {
  return (layout.tops[index + 1] ?? 0) - layout.gap;
}

/** The first row whose bottom lies below `y` (the last row when none does). */
export function rowAt(layout: RowLayout, y: number): number {
  let low = 0;
  let high = layout.count - 1;
  while (low < high) {
    const mid = (low + high) >> 1;
    if (rowBottom(layout, mid) > y) high = mid;
    else low = mid + 1;
  }
  return Math.max(0, low);
}

/** The rows that meet the band from `top` to `top + height`, widened by `overscan` on both sides. */
export function rowsToDraw(layout: RowLayout, top: number, height: number, overscan: number): RowRange {
  if (layout.count === 0) return { first: 0, last: -1 };
  const first = rowAt(layout, top - overscan);
  let last = rowAt(layout, top + height + overscan);
  // rowAt gives the row whose bottom passes the band's end; it is drawn only if its top is inside.
  if (last > first && rowTop(layout, last) > top + height + overscan) last -= 1;
  return { first, last };
}

/** Space before the first drawn row and after the last one, so the column keeps its full height. */
export function spacers(layout: RowLayout, range: RowRange): { before: number; after: number } {
  if (range.last < range.first) return { before: 0, after: 0 };
  return {
    before: rowTop(layout, range.first),
    after: layout.height - rowBottom(layout, range.last),
  };
}
