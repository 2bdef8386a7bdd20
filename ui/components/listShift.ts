// Chat lists change mostly at their ends: the oldest items leave the window, new ones come at the
// end. Whoever derives something from a list (its keys, its layout, the rows shown) can then carry
// the last result over instead of making it again.

export interface ListShift {
  /** Items of the last list that left its start. */
  dropped: number;
  /** Items of the last list that stayed: they begin the next list, in order; the rest are new. */
  kept: number;
}

/**
 * How `next` follows `last`, or null when it does not: some items left the start, the rest stayed
 * (the very same items, in order) at the start of `next`, and any items after them are new.
 */
export function listShift<T>(last: readonly T[], next: readonly T[]): ListShift | null {
  const first = next[0];
  let dropped = 0;
  if (first === undefined) {
    dropped = last.length;
  } else {
    while (dropped < last.length && last[dropped] !== first) dropped += 1;
  }
  const kept = last.length - dropped;
  if (kept > next.length) return null;
  for (let i = 1; i < kept; i++) if (last[dropped + i] !== next[i]) return null;
  return { dropped, kept };
}

/**
 * `next.filter(keep)`, carried over from `lastKept` (which is `last.filter(keep)`) when `next`
 * follows `last`: only the items that left and the new ones are looked at.
 */
export function shiftedFilter<T>(last: readonly T[], lastKept: readonly T[], next: readonly T[], keep: (item: T) => boolean): readonly T[] {
  if (last === next) return lastKept;
  const shift = listShift(last, next);
  if (shift === null) return next.filter(keep);
  let gone = 0;
  for (let i = 0; i < shift.dropped; i++) if (keep(last[i] as T)) gone += 1;
  const added = next.slice(shift.kept).filter(keep);
  if (gone === 0 && added.length === 0) return lastKept;
  const kept = lastKept.slice(gone);
  for (const item of added) kept.push(item);
  return kept;
}
