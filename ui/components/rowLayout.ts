// Where the rows of a column sit, from their heights and the gap between them, and which of them
// a viewport needs drawn. Positions are measured from the top of the column's first row.
//
// A chat column changes mostly at its ends (a new message below, the oldest leaving the window
// above), so a layout made from another one shares its storage: rows dropped at the start move a
// view's first index, rows added at the end are written after the last one. Only the newest layout
// made from a storage may write to it; a layout made from an older one copies. Readers keep the
// newest layout they made and drop the one it came from.

/** Heights and tops of rows, from the storage's first row; `tops` has one entry more than rows written. */
interface Storage {
  heights: Float64Array;
  tops: Float64Array;
  /** Rows written. */
  filled: number;
  /** The one layout that may write past `filled` or change its own rows in place. */
  head: RowLayout | null;
}

export interface RowLayout {
  readonly count: number;
  readonly gap: number;
  /** From the first row's top to the last row's bottom. */
  readonly height: number;
  /** @internal The storage and this layout's first row in it. */
  readonly storage: Storage;
  /** @internal */
  readonly start: number;
}

export interface RowRange {
  /** First row drawn; `last < first` when none is. */
  first: number;
  last: number;
}

const MIN_CAPACITY = 16;

function storageFor(capacity: number): Storage {
  const size = Math.max(MIN_CAPACITY, capacity);
  return { heights: new Float64Array(size), tops: new Float64Array(size + 1), filled: 0, head: null };
}

function view(storage: Storage, start: number, count: number, gap: number): RowLayout {
  const height = count === 0 ? 0 : (storage.tops[start + count] ?? 0) - (storage.tops[start] ?? 0) - gap;
  const layout = { count, gap, height, storage, start };
  storage.head = layout;
  return layout;
}

/** Sets tops from row `from` (a storage index) on, for rows up to `end`. */
function placeFrom(storage: Storage, from: number, end: number, gap: number): void {
  const { heights, tops } = storage;
  for (let i = from; i < end; i++) tops[i + 1] = (tops[i] ?? 0) + (heights[i] ?? 0) + gap;
}

/** A storage of its own holding `layout`'s rows from `from` on, with room for `room` rows in all. */
function copied(layout: RowLayout, from: number, room: number): Storage {
  const storage = storageFor(2 * room);
  const { heights, tops } = layout.storage;
  const first = layout.start + from;
  const count = layout.count - from;
  const base = tops[first] ?? 0;
  storage.heights.set(heights.subarray(first, first + count));
  for (let i = 0; i <= count; i++) storage.tops[i] = (tops[first + i] ?? 0) - base;
  storage.filled = count;
  return storage;
}

/** Whether `layout` may write to its storage, with room for `room` rows from its start. */
function writable(layout: RowLayout, room: number): boolean {
  const { storage, start, count } = layout;
  return storage.head === layout && storage.filled === start + count && start + room <= storage.heights.length;
}

export function layoutRows(heights: ArrayLike<number>, gap: number): RowLayout {
  // Room for as many rows again, so the rows that follow are added in place.
  const storage = storageFor(2 * heights.length);
  storage.heights.set(heights);
  storage.filled = heights.length;
  placeFrom(storage, 0, heights.length, gap);
  return view(storage, 0, heights.length, gap);
}

/**
 * The layout after `dropped` rows left the start of the column and rows of the given heights were
 * added at its end: the rows kept stay as they were, only the added ones are placed.
 */
export function shiftedLayout(layout: RowLayout, dropped: number, added: ArrayLike<number>): RowLayout {
  const count = layout.count - dropped + added.length;
  const inPlace = writable(layout, layout.count + added.length);
  const storage = inPlace ? layout.storage : copied(layout, dropped, count);
  const start = inPlace ? layout.start + dropped : 0;
  const end = storage.filled;
  storage.heights.set(added, end);
  placeFrom(storage, end, end + added.length, layout.gap);
  storage.filled = end + added.length;
  return view(storage, start, count, layout.gap);
}

/** The layout with new heights for some rows; rows above the first changed one keep their tops. */
export function withHeights(layout: RowLayout, changes: ReadonlyMap<number, number>): RowLayout {
  if (changes.size === 0) return layout;
  const { storage, start } = writable(layout, layout.count) ? layout : { storage: copied(layout, 0, layout.count), start: 0 };
  let from = layout.count;
  for (const [index, height] of changes) {
    storage.heights[start + index] = height;
    from = Math.min(from, index);
  }
  placeFrom(storage, start + from, start + layout.count, layout.gap);
  return view(storage, start, layout.count, layout.gap);
}

export function rowTop(layout: RowLayout, index: number): number {
  const { tops } = layout.storage;
  return (tops[layout.start + index] ?? 0) - (tops[layout.start] ?? 0);
}

export function rowHeight(layout: RowLayout, index: number): number {
  return layout.storage.heights[layout.start + index] ?? 0;
}

export function rowBottom(layout: RowLayout, index: number): number {
  return rowTop(layout, index + 1) - layout.gap;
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
