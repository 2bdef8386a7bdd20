// Who listens on which topic, and the fan-out to them. A broadcast is queued on its topic; the
// topic's queue is framed once per protocol and written to each subscriber as one buffer, in slices
// that leave the event loop free between them. A topic's batches are a batch window apart: a
// broadcast that finds the topic idle for longer goes out at once, and under a stream of them each
// socket gets one write per window instead of one per broadcast.
import type { Caller } from '../caller.ts';
import { REALTIME_BATCH_MS, REALTIME_FANOUT_SLICE, REALTIME_TOPIC_PREFIX } from '../constants.ts';
import type { RelayedBroadcast } from '../workers/coordinator.ts';
import { encode, type Vsn } from './codec.ts';
import { textFrame } from './fanout.ts';

export interface Subscriber {
  readonly vsn: Vsn;
  /** Writes WebSocket frames already encoded for this socket. */
  write(frames: Buffer): void;
  /** Ends the subscription on the socket (phx_close) and removes it from the hub. */
  close(sub: Subscription): void;
  /** Tells these subscriptions of the socket that their session ended, and ends them. */
  sessionEnded(subs: Subscription[]): void;
}

export interface Subscription {
  conn: Subscriber;
  /** Topic without the socket's `realtime:` prefix. */
  topic: string;
  joinRef: string | null;
  caller: Caller;
  /** The insert policy's answer for this channel: null until its first send or after a new token. */
  mayWrite: boolean | null;
  self: boolean;
  ack: boolean;
}

interface Queued {
  /** Hub-wide order: a subscription sees the broadcasts queued after it joined. */
  seq: number;
  event: string;
  payload: unknown;
  /** The sender's own subscription, which does not get it back. */
  except: Subscription | undefined;
  frames: Partial<Record<Vsn, Buffer>>;
}

interface Topic {
  name: string;
  /** Each subscription with the hub's sequence number when it joined. */
  subs: Map<Subscription, number>;
  queue: Queued[];
  draining: boolean;
  /** When the last batch was written (performance.now()). */
  writtenAt: number;
}

export class Hub {
  private readonly topics = new Map<string, Topic>();
  private seq = 0;
  private draining = 0;
  private idle: (() => void)[] = [];

  /** `relay` hands a client broadcast to the other serving processes. */
  constructor(private readonly relay: (b: RelayedBroadcast) => void = () => undefined) {}

  add(sub: Subscription): void {
    let t = this.topics.get(sub.topic);
    if (!t) this.topics.set(sub.topic, (t = { name: sub.topic, subs: new Map(), queue: [], draining: false, writtenAt: -Infinity }));
    t.subs.set(sub, this.seq);
  }

  remove(sub: Subscription): void {
    const t = this.topics.get(sub.topic);
    if (!t?.subs.delete(sub)) return;
    if (t.subs.size === 0) this.topics.delete(sub.topic);
  }

  /** Ends every subscription joined with a token of an ended session, socket by socket. */
  endSessions(ids: string[]): void {
    if (ids.length === 0) return;
    const ended = new Set(ids);
    const doomed = new Map<Subscriber, Subscription[]>();
    for (const t of this.topics.values()) {
      for (const sub of t.subs.keys()) {
        if (sub.caller.sessionId === null || !ended.has(sub.caller.sessionId)) continue;
        doomed.set(sub.conn, [...(doomed.get(sub.conn) ?? []), sub]);
      }
    }
    for (const [conn, subs] of doomed) conn.sessionEnded(subs);
  }

  count(topic: string): number {
    return this.topics.get(topic)?.subs.size ?? 0;
  }

  /** Queues a broadcast for every subscriber of the topic here, except `from` unless it asked for self. */
  fanout(topic: string, event: string, payload: unknown, from?: Subscription): void {
    const t = this.topics.get(topic);
    if (!t) return;
    t.queue.push({ seq: ++this.seq, event, payload, except: from && !from.self ? from : undefined, frames: {} });
    if (t.draining) return;
    t.draining = true;
    this.draining++;
    setImmediate(() => void this.drain(t));
  }

  /** A client's broadcast: delivered here and relayed to the sockets of the other serving processes. */
  publish(topic: string, event: string, payload: unknown, from?: Subscription): void {
    this.fanout(topic, event, payload, from);
    this.relay({ topic, event, payload });
  }

  /** Resolves once every broadcast queued so far has been written. */
  drained(): Promise<void> {
    return this.draining === 0 ? Promise.resolve() : new Promise((resolve) => this.idle.push(resolve));
  }

  private async drain(t: Topic): Promise<void> {
    try {
      while (t.queue.length > 0) {
        // Timers run off the event loop's own clock, which may be behind: wait until the window is over.
        for (let wait; (wait = t.writtenAt + REALTIME_BATCH_MS - performance.now()) > 0;) await new Promise((r) => setTimeout(r, wait));
        const batch = t.queue;
        t.queue = [];
        await this.deliver(t, batch);
        t.writtenAt = performance.now();
      }
    } finally {
      t.draining = false;
      if (--this.draining === 0) for (const resolve of this.idle.splice(0)) resolve();
    }
  }

  private async deliver(t: Topic, batch: Queued[]): Promise<void> {
    const whole: Partial<Record<Vsn, Buffer>> = {};
    const excepted = new Set(batch.map((m) => m.except));
    const first = batch[0]!.seq;
    const subs = [...t.subs];
    for (let i = 0; i < subs.length; i++) {
      if (i > 0 && i % REALTIME_FANOUT_SLICE === 0) await new Promise((r) => setImmediate(r));
      const [sub, since] = subs[i]!;
      if (t.subs.get(sub) !== since) continue; // left meanwhile
      const vsn = sub.conn.vsn;
      if (since < first && !excepted.has(sub)) {
        sub.conn.write((whole[vsn] ??= Buffer.concat(batch.map((m) => this.frame(t, m, vsn)))));
        continue;
      }
      const own = batch.filter((m) => m.seq > since && m.except !== sub);
      if (own.length > 0) sub.conn.write(Buffer.concat(own.map((m) => this.frame(t, m, vsn))));
    }
  }

  private frame(t: Topic, m: Queued, vsn: Vsn): Buffer {
    return (m.frames[vsn] ??= textFrame(encode({
      joinRef: null, ref: null, topic: REALTIME_TOPIC_PREFIX + t.name, event: 'broadcast',
      payload: { type: 'broadcast', event: m.event, payload: m.payload },
    }, vsn)));
  }
}
