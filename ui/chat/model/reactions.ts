export interface ReactionCount {
  count: number;
  mine: boolean;
}

/** Message id, then emoji (in the order the backend listed them), then count and mine. */
export type ReactionEntry = ReadonlyMap<string, ReactionCount>;
export type ReactionMap = ReadonlyMap<string, ReactionEntry>;

export const EMPTY_REACTIONS: ReactionMap = new Map();
const EMPTY_ENTRY: ReactionEntry = new Map();

export interface ReactionRow {
  message_id: unknown;
  emoji: unknown;
  cnt: unknown;
  mine: unknown;
}

export function reactionMapFromRows(rows: readonly ReactionRow[]): ReactionMap {
  const map = new Map<string, Map<string, ReactionCount>>();
  for (const row of rows) {
    const messageId = String(row.message_id);
    let entry = map.get(messageId);
    if (entry === undefined) {
      entry = new Map();
      map.set(messageId, entry);
    }
    entry.set(String(row.emoji), { count: Number(row.cnt), mine: row.mine === true });
  }
  return map;
}

/** One message's entry after a reload: the result's entry, or an empty one when it has none. */
export function withReloadedEntry(map: ReactionMap, messageId: string, reloaded: ReactionMap): ReactionMap {
  const next = new Map(map);
  next.set(messageId, reloaded.get(messageId) ?? EMPTY_ENTRY);
  return next;
}

export function reactionsOf(map: ReactionMap, messageId: string): ReactionEntry {
  return map.get(messageId) ?? EMPTY_ENTRY;
}
