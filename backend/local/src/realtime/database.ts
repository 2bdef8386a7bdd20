// Broadcasts the database publishes: realtime.send stores a row in realtime.messages and announces it
// on channel realtime_broadcast, which one connection LISTENs to. Announcements made while that
// connection is down reach nobody, but every one of them is a stored row: when the connection is
// back, the rows stored since the last announcement it received are published from the table, and
// each row is published once, whichever way it arrives.
import pg from 'pg';
import { LISTEN_RETRY_MS, PG_SUPERUSER, REALTIME_NOTIFY_CHANNEL, REPLAY_MARGIN_MS } from '../constants.ts';
import type { Ctx } from '../context.ts';
import { connectionConfig, SERVING_TIMEOUTS } from '../db.ts';

interface Row {
  id: string;
  topic: string;
  event: string;
  payload?: unknown;
}

export class DatabaseBroadcasts {
  private client: pg.Client | null = null;
  private stopped = false;
  private retries = 0;
  /**
   * Everything stored before this time (ms, this machine's clock, which is also PostgreSQL's) has
   * been published, but for transactions still open then: a row's inserted_at is stamped before its
   * transaction commits, so a catch-up reaches REPLAY_MARGIN_MS further back. It stays put while a
   * gap is open.
   */
  private position = 0;
  private caughtUp = true;
  /** Ids published since the margin before `position`, and when: a catch-up skips them. */
  private readonly published = new Map<string, number>();
  /** Announcements that arrive while a catch-up reads the table wait here, so order is kept. */
  private held: Row[] | null = null;
  private catchingUp: Promise<void> = Promise.resolve();

  constructor(private readonly ctx: Ctx) {}

  async start(): Promise<void> {
    await this.connect();
  }

  private async connect(): Promise<void> {
    const client = new pg.Client({ ...connectionConfig(this.ctx.dataDir, PG_SUPERUSER), ...SERVING_TIMEOUTS });
    client.on('notification', (n) => this.onNote(n.payload));
    client.on('error', () => this.reconnect(client));
    client.on('end', () => this.reconnect(client));
    try {
      await client.connect();
      await client.query(`listen ${REALTIME_NOTIFY_CHANNEL}`);
    } catch (e) {
      await client.end().catch(() => undefined);
      throw e;
    }
    this.client = client;
    this.retries = 0;
    if (this.position === 0) this.position = Date.now();
    else await (this.catchingUp = this.catchingUp.then(() => this.catchUp(client)));
  }

  private reconnect(old: pg.Client): void {
    if (this.stopped || this.client !== old) return;
    this.client = null;
    this.caughtUp = false;
    const retry = (): void => {
      if (this.stopped) return;
      this.connect().catch(() => {
        this.retries++;
        setTimeout(retry, LISTEN_RETRY_MS[Math.min(this.retries, LISTEN_RETRY_MS.length - 1)]);
      });
    };
    setTimeout(retry, LISTEN_RETRY_MS[0]);
  }

  /** Publishes the rows stored while nobody listened, then what was announced meanwhile. */
  private async catchUp(client: pg.Client): Promise<void> {
    if (this.client !== client) return;
    this.held = [];
    let rows: Row[];
    try {
      rows = (await this.ctx.pools.admin.query<Row>(
        `select id::text, topic, event, payload from realtime.messages
         where extension = 'broadcast' and inserted_at >= $1::timestamptz order by inserted_at, id`,
        [new Date(this.position - REPLAY_MARGIN_MS)])).rows;
    } catch (e) {
      // What was held is stored too: the next connection catches up from the same position.
      this.held = null;
      console.error('realtime catch-up failed:', e instanceof Error ? e.message : e);
      await client.end().catch(() => undefined);
      return;
    }
    this.caughtUp = true;
    const held = this.held;
    this.held = null;
    for (const row of [...rows, ...held]) this.publish(row);
  }

  private onNote(text: string | undefined): void {
    let note: Row;
    try {
      note = JSON.parse(text ?? '') as Row;
    } catch {
      console.error('realtime note dropped: not JSON');
      return;
    }
    if (this.held) this.held.push(note);
    else this.publish(note);
  }

  private publish(row: Row): void {
    if (this.published.has(row.id)) return;
    const now = Date.now();
    this.published.set(row.id, now);
    if (this.caughtUp && now > this.position) {
      this.position = now;
      this.forget();
    }
    if ('payload' in row) {
      this.ctx.hub.fanout(row.topic, row.event, row.payload ?? {});
      return;
    }
    // Announced without its payload (NOTIFY carries at most 8000 bytes): read it from the row.
    this.ctx.pools.admin.query<{ payload: unknown }>('select payload from realtime.messages where id = $1', [row.id])
      .then((r) => this.ctx.hub.fanout(row.topic, row.event, r.rows[0]?.payload ?? {}))
      .catch((e: unknown) => console.error('realtime note dropped:', e instanceof Error ? e.message : e));
  }

  /** Drops ids no catch-up can meet again (a Map keeps insertion order, which is time order). */
  private forget(): void {
    const horizon = this.position - REPLAY_MARGIN_MS;
    for (const [id, at] of this.published) {
      if (at >= horizon) break;
      this.published.delete(id);
    }
  }

  async stop(): Promise<void> {
    this.stopped = true;
    await this.client?.end().catch(() => undefined);
  }
}
