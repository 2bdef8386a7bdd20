// Who listens on which topic. Fan-out sends each subscriber one already-encoded frame per protocol.
import type { Caller } from '../caller.ts';
import { REALTIME_TOPIC_PREFIX } from '../constants.ts';
import { encode, type Vsn } from './codec.ts';

export interface Subscriber {
  readonly vsn: Vsn;
  sendText(text: string): void;
  /** Ends the subscription on the socket (phx_close) and removes it from the hub. */
  close(sub: Subscription): void;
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

export class Hub {
  private readonly byTopic = new Map<string, Set<Subscription>>();

  add(sub: Subscription): void {
    let set = this.byTopic.get(sub.topic);
    if (!set) this.byTopic.set(sub.topic, (set = new Set()));
    set.add(sub);
  }

  remove(sub: Subscription): void {
    const set = this.byTopic.get(sub.topic);
    if (!set) return;
    set.delete(sub);
    if (set.size === 0) this.byTopic.delete(sub.topic);
  }

  /** Closes every subscription joined with a token of an ended session. */
  endSessions(ids: string[]): void {
    if (ids.length === 0) return;
    const ended = new Set(ids);
    const doomed = [...this.byTopic.values()].flatMap((set) => [...set])
      .filter((sub) => sub.caller.sessionId !== null && ended.has(sub.caller.sessionId));
    for (const sub of doomed) sub.conn.close(sub);
  }

  count(topic: string): number {
    return this.byTopic.get(topic)?.size ?? 0;
  }

  /** Delivers a broadcast to every subscriber of the topic except `from` (unless it asked for self). */
  fanout(topic: string, event: string, payload: unknown, from?: Subscription): number {
    const set = this.byTopic.get(topic);
    if (!set) return 0;
    const body = { type: 'broadcast', event, payload };
    const frame = { joinRef: null, ref: null, topic: REALTIME_TOPIC_PREFIX + topic, event: 'broadcast', payload: body };
    const text: Partial<Record<Vsn, string>> = {};
    let n = 0;
    for (const sub of set) {
      if (sub === from && !sub.self) continue;
      const t = (text[sub.conn.vsn] ??= encode(frame, sub.conn.vsn));
      sub.conn.sendText(t);
      n++;
    }
    return n;
  }
}
