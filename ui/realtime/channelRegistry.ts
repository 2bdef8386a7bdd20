/** What the registry needs of a realtime connection; the supabase-js adapter is in supabaseTransport.ts. */
export interface RealtimeTransport<C = unknown> {
  /** Runs before each new channel is opened (hands the current access token to the connection). */
  prepare(): Promise<void>;
  /** Opens a private broadcast channel; events and subscription statuses arrive through the callbacks. */
  open(topic: string, onEvent: (event: string, payload: unknown) => void, onStatus: StatusHandler): C;
  /** Leaves and removes the channel; never rejects. */
  close(channel: C): Promise<void>;
}

export type BroadcastHandler = (event: string, payload: unknown) => void;
export type StatusHandler = (status: string, error?: unknown) => void;

export interface ChannelLease {
  readonly topic: string;
  /** Stops this user's deliveries; the channel is left when its last user goes. Idempotent. */
  leave(): Promise<void>;
}

/** What a user of a channel hears besides its broadcasts. */
export interface ChannelWatch {
  /** Every subscription status of the channel from now until this user leaves. */
  onStatus?: StatusHandler;
  /**
   * The channel is subscribed again after its join had completed: the connection came back after a
   * drop, or a join that had timed out went through late. Broadcasts sent meanwhile never arrive.
   */
  onRejoin?: () => void;
}

interface Entry<C> {
  users: Set<BroadcastHandler>;
  watchers: Set<StatusHandler>;
  rejoinWatchers: Set<() => void>;
  joined: Promise<C>;
}

export const SUBSCRIBED = 'SUBSCRIBED';

/**
 * The one owner of realtime channels: one channel per topic shared by its users, left when the
 * last user goes, and never reopened before that leave has completed (the client library hands
 * back a channel that is still being left, so an early reopen would join a dying channel).
 */
export class ChannelRegistry<C = unknown> {
  private readonly entries = new Map<string, Entry<C>>();
  private readonly leaving = new Map<string, Promise<void>>();

  constructor(private readonly transport: RealtimeTransport<C>) {}

  /**
   * Joins `topic` for `handler`. Completes at the first of the status SUBSCRIBED and `timeoutMs`;
   * after a timeout the channel stays open and may still join later.
   */
  async join(topic: string, handler: BroadcastHandler, timeoutMs: number, watch: ChannelWatch = {}): Promise<ChannelLease> {
    for (let pending = this.leaving.get(topic); pending; pending = this.leaving.get(topic)) await pending;

    let entry = this.entries.get(topic);
    if (entry === undefined) {
      const users = new Set<BroadcastHandler>();
      const watchers = new Set<StatusHandler>();
      const rejoinWatchers = new Set<() => void>();
      entry = { users, watchers, rejoinWatchers, joined: this.open(topic, users, watchers, rejoinWatchers, timeoutMs) };
      this.entries.set(topic, entry);
    }
    const { onStatus, onRejoin } = watch;
    entry.users.add(handler);
    if (onStatus) entry.watchers.add(onStatus);
    if (onRejoin) entry.rejoinWatchers.add(onRejoin);
    const joined = entry;
    await joined.joined;

    let left = false;
    return {
      topic,
      leave: () => {
        if (left) return Promise.resolve();
        left = true;
        if (onStatus) joined.watchers.delete(onStatus);
        if (onRejoin) joined.rejoinWatchers.delete(onRejoin);
        return this.release(topic, joined, handler);
      },
    };
  }

  /** Topics with a channel open or being opened (for tests and diagnostics). */
  openTopics(): string[] {
    return [...this.entries.keys()];
  }

  private async open(
    topic: string,
    users: Set<BroadcastHandler>,
    watchers: Set<StatusHandler>,
    rejoinWatchers: Set<() => void>,
    timeoutMs: number,
  ): Promise<C> {
    await this.transport.prepare().catch(() => undefined);
    return new Promise<C>((resolve) => {
      let channel: { value: C } | null = null;
      let subscribed = false;
      let done = false;
      const finish = () => {
        if (done || channel === null) return;
        done = true;
        clearTimeout(timer);
        resolve(channel.value);
      };
      const timer = setTimeout(finish, timeoutMs);
      channel = {
        value: this.transport.open(
          topic,
          (event, payload) => {
            for (const user of [...users]) user(event, payload);
          },
          (status, error) => {
            for (const watcher of [...watchers]) watcher(status, error);
            if (status !== SUBSCRIBED) return;
            subscribed = true;
            if (done) for (const rejoined of [...rejoinWatchers]) rejoined();
            finish();
          },
        ),
      };
      // The status may have been reported while the channel was still being opened.
      if (subscribed) finish();
    });
  }

  private release(topic: string, entry: Entry<C>, handler: BroadcastHandler): Promise<void> {
    entry.users.delete(handler);
    if (entry.users.size > 0 || this.entries.get(topic) !== entry) return Promise.resolve();
    this.entries.delete(topic);
    const leave = entry.joined
      .then((channel) => this.transport.close(channel))
      .finally(() => {
        if (this.leaving.get(topic) === leave) this.leaving.delete(topic);
      });
    this.leaving.set(topic, leave);
    return leave;
  }
}
