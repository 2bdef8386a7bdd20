import type { ChannelLease, ChannelRegistry } from '../../realtime/channelRegistry';

/** The part of the shared channel registry the hub uses. */
export type PairRegistry = Pick<ChannelRegistry, 'join'>;
import { pairChannelName } from './pairChannelName';
import { acceptSysPayload, SYS_EVENT, type SysMessage } from './sysMessage';

/** How long a hub's channel join waits for SUBSCRIBED before it counts as done. */
export const PAIR_JOIN_TIMEOUT_MS = 1_500;

/**
 * Publishes one message to a friend through the backend's procedure (which checks the friendship,
 * blocks and the message, and names the sender itself); rejects when the backend refused it or could
 * not be reached.
 */
export type PairPublisher = (friendId: string, event: string, payload: unknown) => Promise<void>;

/** A send on a hub that was closed (replaced or signed out): nothing went out on it. */
export class PairHubClosedError extends Error {
  override readonly name = 'PairHubClosedError';
  constructor() {
    super('The friend channels were closed before the message went out.');
  }
}

export interface PairChannel {
  readonly friendId: string;
  readonly topic: string;
  /** Settles when the join completed (SUBSCRIBED or the timer). */
  readonly lease: Promise<ChannelLease>;
}

export interface PairHubHooks {
  /** Every accepted `sys` message. */
  onMessage(message: SysMessage): void;
  /** Other events of a pair channel (the private room's `pmsg`), with the channel's friend. */
  onBroadcast?(event: string, friendId: string, payload: unknown): void;
  /** Every `sys` message this hub hands to the backend, before it goes. */
  onSent?(friendId: string, message: SysMessage): void;
  /** A friend's channel is subscribed again after a drop: what it carried meanwhile is lost. */
  onRejoin?(friendId: string): void;
  warn?(text: string, status: string, error: string): void;
}

/**
 * The signed-in user's pair channels, one per friend, on which their messages arrive; at most one
 * hub exists at a time. Nothing is sent on a channel: messages go out through the backend.
 */
export interface PairChannelHub {
  readonly myUid: string;
  /** Every channel the hub opened, in opening order. */
  readonly channels: readonly PairChannel[];
  /** Settles once every channel opened with the hub has reported SUBSCRIBED. */
  readonly ready: Promise<void>;
  /** Resolves once the backend took the message; rejects with its refusal, or `PairHubClosedError` on a closed hub. */
  send(friendId: string, message: SysMessage): Promise<void>;
}

interface HubState {
  closed: boolean;
  readonly channels: PairChannel[];
}

const hubStates = new WeakMap<PairChannelHub, HubState>();

const defaultWarn = (text: string, status: string, error: string) => console.warn(text, status, error);

/** Opens one channel per friend; never waits for a join. */
export function openPairHub(
  registry: PairRegistry,
  publish: PairPublisher,
  myUid: string,
  friendIds: readonly string[],
  hooks: PairHubHooks,
): PairChannelHub {
  const state: HubState = { closed: false, channels: [] };
  const warn = hooks.warn ?? defaultWarn;

  const onStatus = (topic: string, onSubscribed: () => void) => (status: string, error?: unknown) => {
    if (status === 'SUBSCRIBED') onSubscribed();
    if (status !== 'CHANNEL_ERROR' && status !== 'TIMED_OUT') return;
    const detail = error instanceof Error ? error.message : error === undefined || error === null ? '' : String(error);
    warn(`[vorlane] pair '${topic}' subscribe failed:`, status, detail);
  };

  const subscribed: Promise<void>[] = [];
  for (const friendId of new Set(friendIds)) {
    const topic = pairChannelName(myUid, friendId);
    let markSubscribed = () => undefined as void;
    subscribed.push(new Promise<void>((resolve) => (markSubscribed = resolve)));
    const lease = registry.join(
      topic,
      (event, payload) => {
        if (state.closed) return;
        if (event !== SYS_EVENT) {
          hooks.onBroadcast?.(event, friendId, payload);
          return;
        }
        const message = acceptSysPayload(payload, friendId);
        if (message !== null) hooks.onMessage(message);
      },
      PAIR_JOIN_TIMEOUT_MS,
      { onStatus: onStatus(topic, () => markSubscribed()), onRejoin: () => !state.closed && hooks.onRejoin?.(friendId) },
    );
    state.channels.push({ friendId, topic, lease });
  }

  const hub: PairChannelHub = {
    myUid,
    channels: state.channels,
    ready: Promise.all(subscribed).then(() => undefined),
    send: async (friendId, message) => {
      if (state.closed) throw new PairHubClosedError();
      hooks.onSent?.(friendId, message);
      await publish(friendId, SYS_EVENT, message);
    },
  };
  hubStates.set(hub, state);
  return hub;
}

/** Leaves every channel of the hub in opening order; never fails. A missing hub is a no-op. */
export async function closePairHub(hub: PairChannelHub | null | undefined): Promise<void> {
  if (!hub) return;
  const state = hubStates.get(hub);
  if (state === undefined) return;
  state.closed = true;
  for (let i = 0; i < state.channels.length; i++) {
    const channel = state.channels[i];
    if (channel === undefined) continue;
    try {
      await (await channel.lease).leave();
    } catch {
      // The next channel follows.
    }
  }
}
