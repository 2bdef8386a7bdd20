// One realtime WebSocket: joins, leaves, token updates, heartbeats and client broadcasts. Frames
// of a socket are handled one after another, so a broadcast never overtakes its own join. Joins,
// token updates and broadcasts count against the caller's limits, over all of its sockets; the
// socket counts as one of the account's open connections from its first join as that account.
import type { Duplex } from 'node:stream';
import type WebSocket from 'ws';
import { callerFromToken, type Caller } from '../caller.ts';
import {
  PHOENIX_TOPIC, REALTIME_FRAMES_WAITING, REALTIME_PAYLOAD_LIMIT, REALTIME_SESSION_ENDED_CODE, REALTIME_SLOW_SOCKET_BYTES,
  REALTIME_TOPIC_LIMIT, REALTIME_TOPIC_PREFIX,
} from '../constants.ts';
import type { Ctx } from '../context.ts';
import { realtimeFailureReason, realtimeTokenReason, resourceFailure } from '../errors.ts';
import { refillMs, subjectKey, subjectOf } from '../limits/index.ts';
import type { CapCheck } from '../workers/coordinator.ts';
import { mayRead, mayWrite } from './authorize.ts';
import { decode, encode, type Frame, type Vsn } from './codec.ts';
import type { Subscriber, Subscription } from './registry.ts';

type Reply = { status: 'ok' | 'error'; response: Record<string, unknown> };

/** Why a join, token update or broadcast over one of the caller's limits is refused. */
const OVER: Record<'joins' | 'broadcasts' | 'connections', string> = {
  joins: 'Too many joins per second',
  broadcasts: 'Too many messages per second',
  connections: 'Too many connections for this account',
};

export class Connection implements Subscriber {
  private readonly subs = new Map<string, Subscription>();
  private queue: Promise<void> = Promise.resolve();
  private token: string | undefined;
  /** Accounts this socket counts as an open connection of. */
  private readonly accounts = new Set<string>();
  private closed = false;
  /** Frames received and not yet handled. */
  private waiting = 0;
  /** Set by a refusal over a rate: how long this socket is read no further once the frame is answered. */
  private holdMs: number | null = null;

  constructor(
    private readonly ctx: Ctx,
    private readonly ws: WebSocket,
    /** The upgraded socket itself: fan-out writes its already framed bytes there directly. */
    private readonly socket: Duplex,
    readonly vsn: Vsn,
    private readonly apikey: string,
    private readonly address: string,
  ) {
    ws.on('message', (data: Buffer, isBinary: boolean) => {
      // A client that sends faster than its frames are handled waits: the socket is read no further.
      if (++this.waiting === REALTIME_FRAMES_WAITING) ws.pause();
      this.queue = this.queue.then(() => this.onFrame(data, isBinary)).then(() => this.holdBack()).catch((e: unknown) => {
        console.error('realtime frame failed:', e instanceof Error ? e.message : e);
      }).finally(() => {
        if (--this.waiting === REALTIME_FRAMES_WAITING / 2 && ws.isPaused) ws.resume();
      });
    });
    ws.on('close', () => this.dropAll());
    ws.on('error', () => this.dropAll());
  }

  write(frames: Buffer): void {
    if (this.ws.readyState !== this.ws.OPEN) return;
    if (this.socket.writableLength > REALTIME_SLOW_SOCKET_BYTES) {
      this.ws.terminate();
      return;
    }
    this.socket.write(frames);
  }

  private push(f: Frame): void {
    if (this.ws.readyState === this.ws.OPEN) this.ws.send(encode(f, this.vsn));
  }

  private reply(f: Frame, reply: Reply): void {
    this.push({ joinRef: f.joinRef, ref: f.ref, topic: f.topic, event: 'phx_reply', payload: reply });
  }

  private refuse(f: Frame, reason: string): void {
    this.reply(f, { status: 'error', response: { reason } });
  }

  close(sub: Subscription): void {
    this.ctx.hub.remove(sub);
    this.subs.delete(sub.topic);
    this.push({ joinRef: sub.joinRef, ref: null, topic: REALTIME_TOPIC_PREFIX + sub.topic, event: 'phx_close', payload: {} });
  }

  /**
   * The session ended (a sign-in elsewhere, a sign-out): each of its channels gets a `system` error
   * naming why before it closes, as hosted Realtime tells a channel why it ends; a socket left with
   * no channel is closed with the same reason, so a client that only watches the socket learns it too.
   */
  sessionEnded(subs: Subscription[]): void {
    const reason = realtimeTokenReason('session');
    for (const sub of subs) {
      this.push({
        joinRef: sub.joinRef, ref: null, topic: REALTIME_TOPIC_PREFIX + sub.topic, event: 'system',
        payload: { extension: 'system', status: 'error', channel: sub.topic, message: reason },
      });
      this.close(sub);
    }
    if (this.subs.size === 0 && this.ws.readyState === this.ws.OPEN) this.ws.close(REALTIME_SESSION_ENDED_CODE, reason);
  }

  private dropAll(): void {
    for (const sub of this.subs.values()) this.ctx.hub.remove(sub);
    this.subs.clear();
    if (this.closed) return;
    this.closed = true;
    for (const id of this.accounts) this.ctx.coordinator.release(this.accountCap(id));
    this.accounts.clear();
  }

  private accountCap(id: string): CapCheck {
    return { limit: 'connections', scope: 'account', id };
  }

  /**
   * Takes one of the caller's `limit`; the refusal reason when it has none left. A refused socket is
   * read no further until a token is back, so a flood gets one refusal per token, not one per frame.
   */
  private async over(caller: Caller, limit: 'joins' | 'broadcasts'): Promise<string | null> {
    const who = subjectOf(caller, this.address);
    const v = await this.ctx.limits.allows(who, [limit]);
    if (v.ok) return null;
    this.ws.pause();
    this.holdMs = this.ctx.limits.pushBack.delay(subjectKey(who!), refillMs(v));
    return OVER[limit];
  }

  /** After a refused frame was answered: waits out the hold, the frames behind it waiting too. */
  private async holdBack(): Promise<void> {
    if (this.holdMs === null) return;
    const ms = this.holdMs;
    this.holdMs = null;
    await new Promise((r) => setTimeout(r, ms));
    // Frames still waiting past half the mark resume the socket themselves as they are handled.
    if (this.waiting <= REALTIME_FRAMES_WAITING / 2 && this.ws.isPaused) this.ws.resume();
  }

  /** Counts this socket as one of the account's open connections, once; false at the account's cap. */
  private async countFor(caller: Caller): Promise<boolean> {
    const id = caller.role === 'authenticated' ? caller.userId : null;
    if (!id || this.accounts.has(id)) return true;
    const v = await this.ctx.coordinator.acquire(this.accountCap(id));
    if (!v.ok) return false;
    if (this.closed) this.ctx.coordinator.release(this.accountCap(id));
    else this.accounts.add(id);
    return true;
  }

  private async onFrame(data: Buffer, isBinary: boolean): Promise<void> {
    const d = decode(data, isBinary, this.vsn);
    if (!d.ok) {
      // Answer the frame itself when its envelope could be read, else on the socket's own topic;
      // keep the connection either way: nothing else is affected.
      if (d.frame) return this.refuse(d.frame, d.reason);
      this.push({ joinRef: null, ref: null, topic: PHOENIX_TOPIC, event: 'phx_error', payload: { reason: `malformed frame: ${d.reason}` } });
      return;
    }
    const f = d.frame;
    if (f.topic === PHOENIX_TOPIC) {
      if (f.event === 'heartbeat') this.reply(f, { status: 'ok', response: {} });
      else this.refuse(f, `unknown event ${f.event}`);
      return;
    }
    if (!f.topic.startsWith(REALTIME_TOPIC_PREFIX)) return this.refuse(f, 'Topic must start with realtime:');
    const topic = f.topic.slice(REALTIME_TOPIC_PREFIX.length);
    if (topic === '' || Buffer.byteLength(topic) > REALTIME_TOPIC_LIMIT) return this.refuse(f, 'Invalid topic');
    try {
      switch (f.event) {
        case 'phx_join': return await this.join(f, topic);
        case 'phx_leave': return this.leave(f, topic);
        case 'access_token': return await this.accessToken(f, topic);
        case 'broadcast': return await this.broadcast(f, topic);
        default: return this.refuse(f, `unsupported event ${f.event}`);
      }
    } catch (e) {
      // The database is away (or failed): the frame gets an error reply; the socket and its channels stay.
      if (!resourceFailure(e)) console.error('realtime frame failed:', e instanceof Error ? e.message : e);
      this.refuse(f, realtimeFailureReason(e));
    }
  }

  private resolve(token: string | undefined): { ok: true; caller: Caller } | { ok: false; reason: string } {
    const r = callerFromToken(token, this.apikey, this.ctx.secrets, this.ctx.sessions);
    return r.ok ? r : { ok: false, reason: realtimeTokenReason(r.reason) };
  }

  private async join(f: Frame, topic: string): Promise<void> {
    const config = (typeof f.payload.config === 'object' && f.payload.config) as Record<string, unknown> | false;
    if (!config || config.private !== true) return this.refuse(f, 'Only private channels are served: join with config.private = true');
    if (typeof f.payload.access_token === 'string') this.token = f.payload.access_token;
    const who = this.resolve(this.token);
    if (!who.ok) return this.refuse(f, who.reason);
    const over = await this.over(who.caller, 'joins');
    if (over) return this.refuse(f, over);
    if (!(await this.countFor(who.caller))) return this.refuse(f, OVER.connections);
    if (!(await mayRead(this.ctx.pools, who.caller, topic))) {
      return this.refuse(f, `Unauthorized: You do not have permissions to read from this Channel topic: ${topic}`);
    }
    const old = this.subs.get(topic);
    if (old) this.ctx.hub.remove(old);
    const broadcast = (typeof config.broadcast === 'object' && config.broadcast) as Record<string, unknown> | false;
    const sub: Subscription = {
      conn: this, topic, joinRef: f.joinRef, caller: who.caller, mayWrite: null,
      self: !!broadcast && broadcast.self === true, ack: !!broadcast && broadcast.ack === true,
    };
    this.subs.set(topic, sub);
    this.ctx.hub.add(sub);
    this.reply(f, { status: 'ok', response: { postgres_changes: [] } });
  }

  private leave(f: Frame, topic: string): void {
    const sub = this.subs.get(topic);
    this.reply(f, { status: 'ok', response: {} });
    if (sub) this.close(sub);
  }

  private async accessToken(f: Frame, topic: string): Promise<void> {
    const sub = this.subs.get(topic);
    if (!sub) return;
    const token = typeof f.payload.access_token === 'string' ? f.payload.access_token : undefined;
    const who = this.resolve(token);
    if (!who.ok) {
      this.refuse(f, who.reason);
      return this.close(sub);
    }
    const over = await this.over(who.caller, 'joins');
    if (over) return this.refuse(f, over);
    if (!(await this.countFor(who.caller))) {
      this.refuse(f, OVER.connections);
      return this.close(sub);
    }
    this.token = token;
    // A new token is the one moment the channel's rights are asked again.
    let allowed: boolean;
    try {
      allowed = await mayRead(this.ctx.pools, who.caller, topic);
    } catch (e) {
      // A refreshed token of the same user keeps the rights decided at join; another user's cannot
      // be checked while the database is away.
      if (!resourceFailure(e) || who.caller.userId !== sub.caller.userId) return this.close(sub);
      allowed = true;
    }
    if (!allowed) {
      // Hosted Realtime tells the client why before it closes the channel.
      this.push({
        joinRef: sub.joinRef, ref: null, topic: f.topic, event: 'system',
        payload: { extension: 'system', status: 'error', channel: topic,
          message: `You no longer have permission to read from this Channel topic: ${topic}` },
      });
      return this.close(sub);
    }
    sub.caller = who.caller;
    sub.mayWrite = null;
  }

  private async broadcast(f: Frame, topic: string): Promise<void> {
    const sub = this.subs.get(topic);
    const event = f.payload.event;
    const answer = (reply: Reply): void => {
      if (f.ref !== null && (sub?.ack || reply.status === 'error')) this.reply(f, reply);
    };
    if (!sub) return answer({ status: 'error', response: { reason: 'Join the channel before sending' } });
    if (typeof event !== 'string' || event === '' || Buffer.byteLength(event) > REALTIME_TOPIC_LIMIT) {
      return answer({ status: 'error', response: { reason: 'broadcast needs an event name' } });
    }
    if (Buffer.byteLength(JSON.stringify(f.payload.payload ?? {})) > REALTIME_PAYLOAD_LIMIT) {
      return answer({ status: 'error', response: { reason: 'Payload too large' } });
    }
    const exp = sub.caller.claims.exp;
    if (typeof exp === 'number' && exp <= Date.now() / 1000) {
      answer({ status: 'error', response: { reason: realtimeTokenReason('expired') } });
      return this.close(sub);
    }
    const over = await this.over(sub.caller, 'broadcasts');
    if (over) return answer({ status: 'error', response: { reason: over } });
    // Asked at the channel's first send and kept until the next token, never per message.
    sub.mayWrite ??= await mayWrite(this.ctx.pools, sub.caller, topic);
    if (!sub.mayWrite) {
      return answer({ status: 'error', response: { reason: `Unauthorized: You do not have permissions to write to this Channel topic: ${topic}` } });
    }
    this.ctx.hub.publish(topic, event, f.payload.payload ?? {}, sub);
    answer({ status: 'ok', response: {} });
  }
}
