import { useEffect, useLayoutEffect, useReducer, useRef, type ReactElement } from 'react';
import { listShift, type ListShift } from './listShift';
import { RowGroups } from './rowGroups';
import { layoutRows, rowHeight, rowTop, rowsToDraw, shiftedLayout, spacers, withHeights, type RowLayout, type RowRange } from './rowLayout';

export interface VirtualChatListProps<T> {
  items: readonly T[];
  keyOf(item: T): string;
  /** One row: an element that becomes a direct child of the column. */
  renderRow(item: T): ReactElement;
  /** The scrolling element's class. */
  className: string;
  /** The class of the column of rows inside it (its gap and padding come from the stylesheet). */
  listClassName: string;
}

/** Rows drawn beyond each edge of the viewport, so a short scroll shows rows already laid out. */
const OVERSCAN_PX = 400;
/** The drawn rows are redrawn once they no longer reach this far beyond the viewport. */
const REDRAW_MARGIN_PX = OVERSCAN_PX / 2;
/** The height, gap included, assumed for rows never drawn, until the first drawn rows give their mean. */
const FIRST_GUESS_PX = 56;
/** How close to the end still counts as reading the newest row. */
const AT_END_PX = 4;
/** Redraws one change may cause before the browser paints; they stop sooner once the rows are known. */
const MAX_PASSES = 8;
/** The first drawn row stays while it is at most this many rows above the first one needed, so new rows rarely also drop one. */
const FIRST_ROW_SLACK = 16;

interface Geometry {
  /** The rows' gap, as the drawn rows show it (0 until two rows were drawn). */
  gap: number;
  /** The height, gap included, taken for rows not measured yet. */
  guess: number;
}

interface View {
  scrollTop: number;
  height: number;
  /** Where the first row starts inside the scroller's content. */
  origin: number;
}

interface Anchor {
  key: string;
  /** The row's top less the viewport's top, as drawn, kept while rows around it change. */
  offset: number;
}

interface Drawn {
  keys: readonly string[];
  layout: RowLayout;
  range: RowRange;
}

/** The layout last made, and what it was made from. */
interface Known {
  items: readonly unknown[];
  keyOf: (item: never) => string;
  keys: readonly string[];
  geometry: Geometry;
  layout: RowLayout;
}

function covers(drawn: RowRange, needed: RowRange): boolean {
  return needed.last < needed.first || (needed.first >= drawn.first && needed.last <= drawn.last);
}

const heightOf = (heights: ReadonlyMap<string, number>, { gap, guess }: Geometry) => (key: string) =>
  heights.get(key) ?? Math.max(0, guess - gap);

function layoutOf(keys: readonly string[], heights: ReadonlyMap<string, number>, geometry: Geometry): RowLayout {
  return layoutRows(keys.map(heightOf(heights, geometry)), geometry.gap);
}

/** How `items` follow the items of the last layout (the same items keep their keys), or null when there is none or they do not. */
function shiftFrom<T>(last: Known | null, items: readonly T[], keyOf: (item: T) => string): ListShift | null {
  if (last === null || last.keyOf !== keyOf) return null;
  if (last.items === items) return { dropped: 0, kept: items.length };
  return listShift(last.items, items);
}

function nextKeys<T>(last: Known | null, shift: ListShift | null, items: readonly T[], keyOf: (item: T) => string): readonly string[] {
  if (last === null || shift === null) return items.map(keyOf);
  if (last.items === items) return last.keys;
  const keys = last.keys.slice(shift.dropped);
  for (let i = shift.kept; i < items.length; i++) keys.push(keyOf(items[i] as T));
  return keys;
}

/**
 * The layout for `keys`. A list that only lost rows at its start and gained rows at its end (new
 * messages, the oldest falling out of the window) moves the last layout instead of making one.
 */
function nextLayout(last: Known | null, shift: ListShift | null, keys: readonly string[], heights: ReadonlyMap<string, number>, geometry: Geometry): RowLayout {
  if (last === null || shift === null || last.geometry !== geometry) return layoutOf(keys, heights, geometry);
  if (shift.dropped === 0 && shift.kept === keys.length) return last.layout;
  return shiftedLayout(last.layout, shift.dropped, keys.slice(shift.kept).map(heightOf(heights, geometry)));
}

/** The layout with the heights that drawn rows reported since the last one was made. */
function withReported(layout: RowLayout, keys: readonly string[], reported: Set<string>, heights: ReadonlyMap<string, number>): RowLayout {
  const changes = new Map<number, number>();
  for (const key of reported) {
    // Drawn rows are mostly the newest: look from the end.
    const index = keys.lastIndexOf(key);
    const height = heights.get(key);
    if (index >= 0 && height !== undefined && height !== rowHeight(layout, index)) changes.set(index, height);
  }
  reported.clear();
  return withHeights(layout, changes);
}

/** The top of the band the reader sees, in row coordinates. */
function viewTop(layout: RowLayout, view: View, following: boolean): number {
  return following ? layout.height - view.height : view.scrollTop - view.origin;
}

/** Where `key` is in `keys`, looked for at `hint` first. */
function indexNear(keys: readonly string[], key: string, hint: number): number {
  return keys[hint] === key ? hint : keys.indexOf(key);
}

/** The rows to draw: those the view needs, from the row drawn first before while it is still near. */
function toDraw(layout: RowLayout, view: View, following: boolean, keys: readonly string[], firstKey: string | null, hint: number): RowRange {
  const needed = rowsToDraw(layout, viewTop(layout, view, following), view.height, OVERSCAN_PX);
  const kept = firstKey === null ? -1 : indexNear(keys, firstKey, hint);
  const first = kept >= 0 && kept <= needed.first && kept >= needed.first - FIRST_ROW_SLACK ? kept : needed.first;
  return { first, last: needed.last };
}

/** The first drawn row that reaches below the viewport's top, and how far its top lies from it. */
function firstInView(rows: HTMLCollection, keyOf: (row: Element) => string | undefined, scrollerTop: number): Anchor | null {
  for (const row of rows) {
    const box = row.getBoundingClientRect();
    const key = keyOf(row);
    if (box.bottom > scrollerTop && key !== undefined) return { key, offset: box.top - scrollerTop };
  }
  return null;
}

/**
 * A chat column that draws only the rows near its viewport. It opens at the newest row and follows
 * new rows while the reader is at the end; a reader who scrolled up keeps the rows they read in
 * place while rows are added, measured or removed around them.
 */
export function VirtualChatList<T>({ items, keyOf, renderRow, className, listClassName }: VirtualChatListProps<T>) {
  const scrollerRef = useRef<HTMLDivElement | null>(null);
  const listRef = useRef<HTMLDivElement | null>(null);
  const heights = useRef(new Map<string, number>());
  /** Rows whose new height the resize observer reported and the layout does not hold yet. */
  const reported = useRef(new Set<string>());
  const rowKeys = useRef(new WeakMap<Element, string>());
  const observed = useRef(new Set<Element>());
  const resized = useRef<ResizeObserver | null>(null);
  const geometry = useRef<Geometry>({ gap: 0, guess: FIRST_GUESS_PX });
  /** The geometry the first drawn rows showed, taken up at the reader's first scroll. */
  const learned = useRef<Geometry | null>(null);
  const learnedTaken = useRef(false);
  const view = useRef<View>({ scrollTop: 0, height: globalThis.innerHeight ?? 800, origin: 0 });
  const following = useRef(true);
  /** The scrollTop this list last set: a scroll event that finds it there is not the reader's. */
  const placedAt = useRef<number | null>(null);
  const anchor = useRef<Anchor | null>(null);
  const drawn = useRef<Drawn | null>(null);
  const known = useRef<Known | null>(null);
  const passes = useRef(0);
  const groups = useRef<RowGroups | null>(null);
  groups.current ??= new RowGroups();
  const [, redraw] = useReducer((n: number) => n + 1, 0);

  const last = known.current;
  const shift = shiftFrom(last, items, keyOf);
  const keys = nextKeys(last, shift, items, keyOf);
  const cache = heights.current;
  if (cache.size > 2 * keys.length + 64 || groups.current.size > 2 * keys.length + 64) {
    const live = new Set(keys);
    for (const key of cache.keys()) if (!live.has(key)) cache.delete(key);
    groups.current.keepOnly(live);
  }
  const layout = withReported(nextLayout(last, shift, keys, cache, geometry.current), keys, reported.current, cache);
  known.current = { items, keyOf, keys, geometry: geometry.current, layout };
  const previous = drawn.current;
  const firstHint = previous === null ? 0 : previous.range.first - (previous.keys === last?.keys ? (shift?.dropped ?? 0) : 0);
  const range = toDraw(layout, view.current, following.current, keys, previous?.keys[previous.range.first] ?? null, firstHint);
  const { before, after } = spacers(layout, range);

  useLayoutEffect(() => {
    const scroller = scrollerRef.current;
    const list = listRef.current;
    if (scroller === null || list === null) return;
    const rows = list.children;
    const drawnCount = rows.length;
    // A row keeps its element while it is drawn, so only rows new to the column (the ones not
    // observed yet) need their key and their height; the resize observer reports the others.
    const fresh: number[] = [];
    for (let i = 0; i < drawnCount; i++) {
      const key = keys[range.first + i];
      const row = rows[i];
      if (key === undefined || row === undefined || observed.current.has(row)) continue;
      rowKeys.current.set(row, key);
      fresh.push(i);
    }

    // Place the view first (this lays the page out once), then read the rows from that layout.
    if (following.current) {
      scroller.scrollTop = scroller.scrollHeight;
    } else if (anchor.current !== null) {
      const { key, offset } = anchor.current;
      const row = [...rows].find((r) => rowKeys.current.get(r) === key);
      const index = keys.indexOf(key);
      if (row !== undefined) {
        scroller.scrollTop += row.getBoundingClientRect().top - scroller.getBoundingClientRect().top - offset;
      } else if (index >= 0) {
        scroller.scrollTop = view.current.origin + rowTop(layout, index) - offset;
      }
    }
    const scrollerTop = scroller.getBoundingClientRect().top;

    const measured = new Map<number, number>();
    const firstBox = keys[range.first] === undefined ? null : (rows[0]?.getBoundingClientRect() ?? null);
    let secondTop: number | null = null;
    for (const i of fresh) {
      const index = range.first + i;
      const row = rows[i] as Element;
      const box = i === 0 && firstBox !== null ? firstBox : row.getBoundingClientRect();
      if (i === 1) secondTop = box.top;
      if (rowHeight(layout, index) !== box.height) measured.set(index, box.height);
      cache.set(keys[index] as string, box.height);
      observed.current.add(row);
      resized.current?.observe(row);
    }
    // Every drawn row is observed, so rows left the column only when more are observed than drawn.
    if (observed.current.size > drawnCount) {
      for (const row of observed.current) {
        if (row.isConnected) continue;
        observed.current.delete(row);
        resized.current?.unobserve(row);
      }
    }

    let now = withHeights(layout, measured);
    if (firstBox !== null && secondTop !== null && learned.current === null) {
      // The stylesheet's gap, as drawn. Rows not measured keep their height, gap included (the
      // spacers hold it), until the reader scrolls: then they take the mean of the rows drawn.
      const gap = Math.max(0, secondTop - firstBox.bottom);
      let sum = 0;
      for (const h of cache.values()) sum += h;
      geometry.current = { gap, guess: geometry.current.guess };
      learned.current = { gap, guess: sum / cache.size + gap };
      now = layoutOf(keys, cache, geometry.current);
    }
    known.current = { items, keyOf, keys, geometry: geometry.current, layout: now };
    if (firstBox !== null) view.current.origin = firstBox.top - scrollerTop + scroller.scrollTop - rowTop(now, range.first);
    view.current.height = scroller.clientHeight;
    view.current.scrollTop = scroller.scrollTop;
    placedAt.current = scroller.scrollTop;
    drawn.current = { keys, layout: now, range };
    if (!following.current) anchor.current = firstInView(rows, (r) => rowKeys.current.get(r), scrollerTop) ?? anchor.current;

    const top = viewTop(now, view.current, following.current);
    if (!covers(range, rowsToDraw(now, top, view.current.height, REDRAW_MARGIN_PX))) {
      // Redraws asked for here run before the browser paints; the bound keeps them from cycling.
      if (passes.current === 0) queueMicrotask(() => (passes.current = 0));
      if (passes.current < MAX_PASSES) {
        passes.current += 1;
        redraw();
      }
    }
  });

  useEffect(() => {
    const scroller = scrollerRef.current;
    const list = listRef.current;
    if (scroller === null || list === null) return;
    const onScroll = () => {
      view.current.scrollTop = scroller.scrollTop;
      view.current.height = scroller.clientHeight;
      const readers = scroller.scrollTop !== placedAt.current;
      if (readers) {
        placedAt.current = null;
        following.current = scroller.scrollHeight - scroller.scrollTop - scroller.clientHeight <= AT_END_PX;
      }
      const d = drawn.current;
      if (d === null) return;
      if (!following.current) {
        anchor.current = firstInView(list.children, (r) => rowKeys.current.get(r), scroller.getBoundingClientRect().top) ?? anchor.current;
      }
      if (readers && learned.current !== null && !learnedTaken.current) {
        learnedTaken.current = true;
        geometry.current = learned.current;
        redraw();
        return;
      }
      const top = viewTop(d.layout, view.current, following.current);
      if (!covers(d.range, rowsToDraw(d.layout, top, view.current.height, REDRAW_MARGIN_PX))) redraw();
    };
    // A row that changes size later (an image arrives, a reaction wraps) or a resized viewport.
    const observer = new ResizeObserver((entries) => {
      let changed = false;
      for (const { target } of entries) {
        if (target === scroller) {
          changed ||= scroller.clientHeight !== view.current.height;
          continue;
        }
        const key = rowKeys.current.get(target);
        const height = target.getBoundingClientRect().height;
        if (key === undefined || !target.isConnected || heights.current.get(key) === height) continue;
        heights.current.set(key, height);
        reported.current.add(key);
        changed = true;
      }
      if (changed) redraw();
    });
    resized.current = observer;
    observer.observe(scroller);
    for (const row of observed.current) observer.observe(row);
    scroller.addEventListener('scroll', onScroll, { passive: true });
    return () => {
      scroller.removeEventListener('scroll', onScroll);
      observer.disconnect();
      resized.current = null;
    };
  }, []);

  return (
    // The list keeps the reader's place itself; the browser's own scroll anchoring would fight it.
    <div className={className} ref={scrollerRef} style={{ overflowAnchor: 'none' }}>
      <div style={{ paddingTop: before, paddingBottom: after }}>
        <div className={listClassName} ref={listRef}>
          {groups.current.group(keys, range.first, items.slice(range.first, range.last + 1).map(renderRow))}
        </div>
      </div>
    </div>
  );
}
