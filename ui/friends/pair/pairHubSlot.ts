import type { PairChannelHub } from './pairChannelHub';

export interface PairHubSlot {
  readonly hub: PairChannelHub | null;
  /** The display name sent as `fromName` with the hub's messages. */
  readonly displayName: string;
}

export type PairBroadcastListener = (friendId: string, payload: unknown) => void;

const EMPTY_SLOT: PairHubSlot = { hub: null, displayName: '' };

let slot: PairHubSlot = EMPTY_SLOT;
const slotListeners = new Set<() => void>();
/** Set while the friends session replaces its hub: the old one is closing, the next not open yet. */
let change: { readonly done: Promise<void>; readonly finish: () => void } | null = null;
const broadcastListeners = new Map<string, Set<PairBroadcastListener>>();

/** The current hub of the whole interface (none before the first hub and after sign-out). */
export function pairHubSlot(): PairHubSlot {
  return slot;
}

/** Written only by the friends session whenever it stores, drops or clears its hub; ends a change. */
export function setPairHubSlot(hub: PairChannelHub | null, displayName: string): void {
  const ended = change;
  change = null;
  ended?.finish();
  if (slot.hub === hub && slot.displayName === displayName) return;
  slot = hub === null && displayName === '' ? EMPTY_SLOT : { hub, displayName };
  for (const listener of [...slotListeners]) listener();
}

/** The friends session takes its hub out to replace it; sends wait for the next one meanwhile. */
export function beginPairHubChange(displayName: string): void {
  if (change === null) {
    let finish = () => undefined as void;
    const done = new Promise<void>((resolve) => (finish = resolve));
    change = { done, finish };
  }
  if (slot.hub === null && slot.displayName === displayName) return;
  slot = { hub: null, displayName };
  for (const listener of [...slotListeners]) listener();
}

/** The slot once no replacement of the hub is under way. */
export async function settledPairHubSlot(): Promise<PairHubSlot> {
  while (change !== null) await change.done;
  return slot;
}

export function subscribePairHubSlot(listener: () => void): () => void {
  slotListeners.add(listener);
  return () => void slotListeners.delete(listener);
}

/**
 * Receives one event other than `sys` from every pair channel of the current and later hubs, with
 * the friend of the carrying channel (whom the payload must name as its sender to count).
 */
export function onPairBroadcast(event: string, listener: PairBroadcastListener): () => void {
  let set = broadcastListeners.get(event);
  if (set === undefined) broadcastListeners.set(event, (set = new Set()));
  set.add(listener);
  return () => void set.delete(listener);
}

/** Hands a pair channel's non-`sys` event to its listeners (the hub's onBroadcast hook). */
export function dispatchPairBroadcast(event: string, friendId: string, payload: unknown): void {
  for (const listener of [...(broadcastListeners.get(event) ?? [])]) listener(friendId, payload);
}
