// Chat lists run oldest first, in the backend's own order: by the time a message was stored, then
// by its id. Live messages can arrive out of that order (each backend worker publishes on its own),
// so a late one is put in its place rather than at the end.

export interface Timed {
  readonly id: string;
  readonly createdAt: string;
}

const FRACTION = /\.(\d+)/;

/**
 * Microseconds since the epoch: the backend keeps microseconds, Date.parse stops at milliseconds.
 * A time that cannot be read counts as the latest, so its message stays where it arrived.
 */
function timeKey(iso: string): number {
  const ms = Date.parse(iso);
  if (Number.isNaN(ms)) return Number.POSITIVE_INFINITY;
  const digits = FRACTION.exec(iso)?.[1] ?? '';
  return ms * 1000 + Number(digits.slice(3, 6).padEnd(3, '0'));
}

/** Each item's time key, read once: a live message is compared with the same last rows again and again. */
const timeKeys = new WeakMap<Timed, { iso: string; key: number }>();

function timeKeyOf(item: Timed): number {
  const known = timeKeys.get(item);
  if (known !== undefined && known.iso === item.createdAt) return known.key;
  const key = timeKey(item.createdAt);
  timeKeys.set(item, { iso: item.createdAt, key });
  return key;
}

export function compareByTime(a: Timed, b: Timed): number {
  const byTime = timeKeyOf(a) - timeKeyOf(b);
  if (byTime < 0 || byTime > 0) return byTime;
  if (a.id === b.id) return 0;
  return a.id < b.id ? -1 : 1;
}

/**
 * The list (in order) with `item` at its place. Copies still being sent (`unsent`) have no stored
 * time yet and stay at the end, after every stored message.
 */
export function placeByTime<T extends Timed>(list: readonly T[], item: T, unsent: (m: T) => boolean = () => false): T[] {
  let at = list.length;
  for (; at > 0; at--) {
    const before = list[at - 1];
    if (before !== undefined && !unsent(before) && compareByTime(before, item) <= 0) break;
  }
  const placed = list.slice();
  if (at === list.length) placed.push(item);
  else placed.splice(at, 0, item);
  return placed;
}
