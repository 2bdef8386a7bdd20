// Broadcasts the database publishes with realtime.send (LISTEN realtime_broadcast).
import pg from 'pg';
import { PG_SUPERUSER, REALTIME_NOTIFY_CHANNEL } from '../constants.ts';
import type { Ctx } from '../context.ts';
import { connectionConfig } from '../db.ts';

interface Note {
  id: string;
  topic: string;
  event: string;
  payload?: unknown;
}

/** Fans out what realtime.send published; reconnects when the listening connection drops. */
export class DatabaseBroadcasts {
  private client: pg.Client | null = null;
  private stopped = false;
  private retryMs = 100;
  private sweep: NodeJS.Timeout | null = null;

  constructor(private readonly ctx: Ctx) {}

  async start(): Promise<void> {
    await this.connect();
    // Broadcast rows are only a relay; keep the table small.
    this.sweep = setInterval(() => {
      this.ctx.pools.admin.query(`delete from realtime.messages where inserted_at < now() - interval '10 minutes'`)
        .catch((e: Error) => console.error('realtime sweep failed:', e.message));
    }, 60_000);
    this.sweep.unref();
  }

  private async connect(): Promise<void> {
    const client = new pg.Client(connectionConfig(this.ctx.dataDir, PG_SUPERUSER));
    client.on('notification', (n) => void this.onNote(n.payload));
    client.on('error', () => this.reconnect(client));
    client.on('end', () => this.reconnect(client));
    await client.connect();
    await client.query(`listen ${REALTIME_NOTIFY_CHANNEL}`);
    this.client = client;
    this.retryMs = 100;
  }

  private reconnect(old: pg.Client): void {
    if (this.stopped || this.client !== old) return;
    this.client = null;
    const retry = (): void => {
      if (this.stopped) return;
      this.connect().catch(() => {
        this.retryMs = Math.min(this.retryMs * 2, 5000);
        setTimeout(retry, this.retryMs);
      });
    };
    setTimeout(retry, this.retryMs);
  }

  private async onNote(text: string | undefined): Promise<void> {
    try {
      const note = JSON.parse(text ?? '') as Note;
      let payload = note.payload;
      if (!('payload' in note)) {
        const r = await this.ctx.pools.admin.query<{ payload: unknown }>('select payload from realtime.messages where id = $1', [note.id]);
        payload = r.rows[0]?.payload;
      }
      this.ctx.hub.fanout(note.topic, note.event, payload ?? {});
    } catch (e) {
      console.error('realtime note dropped:', e instanceof Error ? e.message : e);
    }
  }

  async stop(): Promise<void> {
    this.stopped = true;
    if (this.sweep) clearInterval(this.sweep);
    await this.client?.end().catch(() => undefined);
  }
}

