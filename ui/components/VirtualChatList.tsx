import { useEffect, useLayoutEffect, useMemo, useReducer, useRef, type ReactElement } from 'react';
import { layoutRows, rowAt, rowTop, rowsToDraw, spacers, withHeights, type RowLayout, type RowRange } from './rowLayout';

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
/** The height assumed for rows never drawn, until the first drawn rows give their mean. */
const FIRST_GUESS_PX = 56;
/** How close to the end still counts as reading the newest row. */
const AT_END_PX = 4;
/** Redraws one change may cause before the browser paints; they stop sooner once the rows are known. */
const MAX_PASSES = 8;
/** The first drawn row moves in steps of this many rows, so a new row rarely also drops one. */
const FIRST_ROW_STEP = 8;

interface Geometry {
  /** The rows' gap, and the height taken for rows not measured yet. */
  gap: number;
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
  /** The row's top less the viewport's top, kept while rows around it change. */
  offset: number;
}

interface Drawn {
  keys: readonly string[];
  layout: RowLayout;
  range: RowRange;
}

/** The layout last made, and what it was made from. */
interface Known {
  keys: readonly string[];
  geometry: Geometry;
  layout: RowLayout;
}

function covers(drawn: RowRange, needed: RowRange): boolean {
  return needed.last < needed.first || (needed.first >= drawn.first && needed.last <= drawn.last);
}

function layoutOf(keys: readonly string[], heights: ReadonlyMap<string, number>, { gap, guess }: Geometry): RowLayout {
  return layoutRows(
    keys.map((key) => heights.get(key) ?? guess),
    gap,
  );
}

function toDraw(layout: RowLayout, top: number, height: number): RowRange {
  const range = rowsToDraw(layout, top, height, OVERSCAN_PX);
  return { first: range.first - (range.first % FIRST_ROW_STEP), last: range.last };
}

/** The top of the band the reader sees, in row coordinates. */
function viewTop(layout: RowLayout, view: View, following: boolean): number {
  return following ? layout.height - view.height : view.scrollTop - view.origin;
}

/**
 * A chat column that draws only the rows near its viewport. It opens at the newest row and follows
 * new rows while the reader is at the end; a reader who scrolled up keeps the rows they read in
 * place while rows are added, measured or removed around them.
 */
export function VirtualChatList<T>({ items, keyOf, renderRow, className, listClassName }: VirtualChatListProps<T>) {
  const scrollerRef = useRef<HTMLDivElement | null>(null);
  const spacerRef = useRef<HTMLDivElement | null>(null);
  const listRef = useRef<HTMLDivElement | null>(null);
  const heights = useRef(new Map<string, number>());
  const rowKeys = useRef(new WeakMap<Element, string>());
  const geometry = useRef<Geometry>({ gap: 0, guess: FIRST_GUESS_PX });
  const measuredOnce = useRef(false);
  const view = useRef<View>({ scrollTop: 0, height: globalThis.innerHeight ?? 800, origin: 0 });
  const following = useRef(true);
  /** The scrollTop this list last set: a scroll event that finds it there is not the reader's. */
  const placedAt = useRef<number | null>(null);
  const anchor = useRef<Anchor | null>(null);
  const drawn = useRef<Drawn | null>(null);
  const known = useRef<Known | null>(null);
  const passes = useRef(0);
  const [, redraw] = useReducer((n: number) => n + 1, 0);

  const keys = useMemo(() => items.map(keyOf), [items, keyOf]);
  const cache = heights.current;
  if (cache.size > 2 * keys.length + 64) {
    const live = new Set(keys);
    for (const key of cache.keys()) if (!live.has(key)) cache.delete(key);
  }
  const last = known.current;
  const layout =
    last !== null && last.keys === keys && last.geometry === geometry.current
      ? last.layout
      : layoutOf(keys, cache, geometry.current);
  known.current = { keys, geometry: geometry.current, layout };
  const range = toDraw(layout, viewTop(layout, view.current, following.current), view.current.height);
  const { before, after } = spacers(layout, range);

  const takeAnchor = (d: Drawn) => {
    const top = view.current.scrollTop - view.current.origin;
    const index = rowAt(d.layout, top);
    const key = d.keys[index];
    anchor.current = key === undefined ? null : { key, offset: rowTop(d.layout, index) - top };
  };

  useLayoutEffect(() => {
    const scroller = scrollerRef.current;
    const list = listRef.current;
    const spacer = spacerRef.current;
    if (scroller === null || list === null || spacer === null) return;
    // Redraws asked for here run before the browser paints; the bound keeps them from cycling.
    const again = () => {
      if (passes.current === 0) queueMicrotask(() => (passes.current = 0));
      if (passes.current >= MAX_PASSES) return;
      passes.current += 1;
      redraw();
    };

    const measured = new Map<number, number>();
    const rows = list.children;
    for (let i = 0; i < rows.length; i++) {
      const index = range.first + i;
      const key = keys[index];
      const row = rows[i];
      if (key === undefined || row === undefined) continue;
      rowKeys.current.set(row, key);
      const h = row.getBoundingClientRect().height;
      if (layout.heights[index] !== h) measured.set(index, h);
      cache.set(key, h);
    }
    const style = getComputedStyle(list);
    if (!measuredOnce.current && cache.size > 0) {
      // The stylesheet's gap and the first rows' mean height: the drawing used guesses for both.
      measuredOnce.current = true;
      let sum = 0;
      for (const h of cache.values()) sum += h;
      geometry.current = { gap: Number.parseFloat(style.rowGap) || 0, guess: sum / cache.size };
      again();
      return;
    }

    // Rows not drawn kept their heights and the drawn ones are measured: this is the page as drawn.
    const now: Drawn = { keys, layout: withHeights(layout, measured), range };
    known.current = { keys, geometry: geometry.current, layout: now.layout };
    const spacerTop = spacer.getBoundingClientRect().top - scroller.getBoundingClientRect().top;
    view.current.origin = spacerTop + scroller.scrollTop + (Number.parseFloat(style.paddingTop) || 0);
    view.current.height = scroller.clientHeight;
    if (following.current) {
      scroller.scrollTop = scroller.scrollHeight;
    } else if (anchor.current !== null) {
      const index = keys.indexOf(anchor.current.key);
      if (index >= 0) scroller.scrollTop = view.current.origin + rowTop(now.layout, index) - anchor.current.offset;
    }
    view.current.scrollTop = scroller.scrollTop;
    placedAt.current = scroller.scrollTop;
    drawn.current = now;
    if (!following.current) takeAnchor(now);

    const top = viewTop(now.layout, view.current, following.current);
    if (!covers(range, rowsToDraw(now.layout, top, view.current.height, REDRAW_MARGIN_PX))) again();
  });

  useEffect(() => {
    const scroller = scrollerRef.current;
    const list = listRef.current;
    if (scroller === null || list === null) return;
    const onScroll = () => {
      view.current.scrollTop = scroller.scrollTop;
      view.current.height = scroller.clientHeight;
      if (scroller.scrollTop !== placedAt.current) {
        placedAt.current = null;
        following.current = scroller.scrollHeight - scroller.scrollTop - scroller.clientHeight <= AT_END_PX;
      }
      const d = drawn.current;
      if (d === null) return;
      if (!following.current) takeAnchor(d);
      const top = viewTop(d.layout, view.current, following.current);
      if (!covers(d.range, rowsToDraw(d.layout, top, view.current.height, REDRAW_MARGIN_PX))) redraw();
    };
    // A row that changes size later (an image arrives, a reaction wraps) or a resized viewport.
    const resized = new ResizeObserver((entries) => {
      const changed = entries.some(({ target }) => {
        if (target === scroller) return scroller.clientHeight !== view.current.height;
        const key = rowKeys.current.get(target);
        return key !== undefined && heights.current.get(key) !== target.getBoundingClientRect().height;
      });
      if (changed) redraw();
    });
    const watch = () => {
      resized.disconnect();
      resized.observe(scroller);
      for (const row of list.children) resized.observe(row);
    };
    const rowsChanged = new MutationObserver(watch);
    rowsChanged.observe(list, { childList: true });
    watch();
    scroller.addEventListener('scroll', onScroll, { passive: true });
    return () => {
      scroller.removeEventListener('scroll', onScroll);
      rowsChanged.disconnect();
      resized.disconnect();
    };
  }, []);

  return (
    // The list keeps the reader's place itself; the browser's own scroll anchoring would fight it.
    <div className={className} ref={scrollerRef} style={{ overflowAnchor: 'none' }}>
      <div ref={spacerRef} style={{ paddingTop: before, paddingBottom: after }}>
        <div className={listClassName} ref={listRef}>
          {items.slice(range.first, range.last + 1).map(renderRow)}
        </div>
      </div>
    </div>
  );
}
