// One-statement request transactions pipelined over a few connections. Each call is one series
// closed by its own Sync (series.ts): its own transaction, role, claims and failure, whatever the
// calls around it do. A call that comes while the connections are busy goes out behind the calls
// already there instead of waiting for a connection of its own, and the series of one turn of the
// event loop leave in one write per connection: PostgreSQL reads them in one go and runs them one
// after another, so neither side wakes up once per call.
//
// A call queues only behind calls that are known to be quick (their statement's last run took
// less than QUICK_MS) and whose first has been out less than QUICK_MS: a lock wait or a slow
// procedure holds up no other caller's call; such calls get an idle or a new connection instead.
import { EventEmitter } from 'node:events';
import pg from 'pg';
import { runSeries, type Statement } from './series.ts';

/** A statement whose last run took less than this may have calls queued behind it. */
const QUICK_MS = 20;
/** Connections above the preferred count close after being idle this long. */
const SPARE_IDLE_MS = 1000;
const DURATIONS_MAX = 2000;

interface Call {
  text: string;
  sentAt: number;
  /** Its statement's last run was quick. */
  quick: boolean;
}

interface Lane {
  client: pg.Client;
  ready: Promise<void>;
  /** The calls now out on it, in the order PostgreSQL runs them. */
  out: Call[];
  /** How many of them are not known to be quick. */
  unknown: number;
  /** When its latest call was answered (performance.now() ms). */
  answeredAt: number;
  /** The socket is corked until the end of this turn of the event loop. */
  corked: boolean;
}

/** Emits 'connect' with each client it opens, as pg.Pool does. */
export class Pipeline extends EventEmitter<{ connect: [pg.Client] }> {
  private readonly lanes: Lane[] = [];
  /** How long each statement's latest run took at PostgreSQL, by its text. */
  private readonly durations = new Map<string, number>();
  private readonly sweeper: NodeJS.Timeout;

  /**
   * `preferred` connections are kept and shared by queued calls; up to `most` are opened while no
   * connection may take another call, and the ones above `preferred` close when idle.
   */
  constructor(private readonly config: pg.ClientConfig, readonly preferred: number, readonly most: number) {
    super();
    this.sweeper = setInterval(() => this.closeSpares(), SPARE_IDLE_MS).unref();
  }

  /** Runs the statements as one series and answers each one's result, in order. */
  async run(statements: readonly Statement[]): Promise<pg.QueryResult[]> {
    const text = statements[statements.length - 1]!.text;
    const call: Call = { text, sentAt: 0, quick: (this.durations.get(text) ?? Infinity) < QUICK_MS };
    const lane = this.pick();
    lane.out.push(call);
    if (!call.quick) lane.unknown++;
    try {
      await lane.ready;
      call.sentAt = performance.now();
      this.cork(lane);
      return await runSeries(lane.client, statements);
    } finally {
      const now = performance.now();
      if (call.sentAt) this.noteDuration(call.text, now - Math.max(call.sentAt, lane.answeredAt));
      lane.answeredAt = now;
      // Calls are answered in the order they went out, unless the connection failed them all.
      lane.out.splice(lane.out[0] === call ? 0 : lane.out.indexOf(call), 1);
      if (!call.quick) lane.unknown--;
      // A series that left a transaction open would take the calls behind it into that transaction.
      if (lane.client.getTransactionStatus() !== 'I' && lane.client.getTransactionStatus() !== null) {
        this.drop(lane, 'a series left a transaction open');
      }
    }
  }

  private noteDuration(text: string, ms: number): void {
    if (this.durations.size >= DURATIONS_MAX && !this.durations.has(text)) this.durations.clear();
    this.durations.set(text, ms);
  }

  /** Whether a newcomer may queue behind every call on the lane. */
  private moving(lane: Lane, now: number): boolean {
    return lane.unknown === 0 && now - (lane.out[0]!.sentAt || now) < QUICK_MS;
  }

  /**
   * An idle connection; else a new one up to the preferred count; else the least busy one that
   * moves; else a new one up to the most; else the least busy.
   */
  private pick(): Lane {
    const now = performance.now();
    let moving: Lane | null = null;
    let least: Lane | null = null;
    for (const lane of this.lanes) {
      if (lane.out.length === 0) return lane;
      if (!least || lane.out.length < least.out.length) least = lane;
      if ((!moving || lane.out.length < moving.out.length) && this.moving(lane, now)) moving = lane;
    }
    if (this.lanes.length < this.preferred) return this.open();
    if (moving) return moving;
    if (this.lanes.length < this.most || !least) return this.open();
    return least;
  }

  private open(): Lane {
    const client = new pg.Client({ ...this.config, pipeline: true });
    const lane: Lane = { client, ready: Promise.resolve(), out: [], unknown: 0, answeredAt: 0, corked: false };
    // A broken connection fails the calls on it (they answer 503) and is not used again.
    client.on('error', () => this.drop(lane));
    client.on('end', () => this.drop(lane));
    lane.ready = client.connect().then(() => undefined, (e: unknown) => {
      this.drop(lane);
      throw e;
    });
    this.lanes.push(lane);
    this.emit('connect', client);
    return lane;
  }

  private cork(lane: Lane): void {
    if (lane.corked) return;
    const stream = lane.client.connection.stream;
    stream.cork();
    lane.corked = true;
    setImmediate(() => {
      lane.corked = false;
      stream.uncork();
    });
  }

  private drop(lane: Lane, why?: string): void {
    const i = this.lanes.indexOf(lane);
    if (i >= 0) this.lanes.splice(i, 1);
    if (why) lane.client.connection.stream.destroy(new Error(why));
  }

  private closeSpares(): void {
    const now = performance.now();
    for (const lane of this.lanes.slice(this.preferred)) {
      if (lane.out.length === 0 && now - lane.answeredAt >= SPARE_IDLE_MS) {
        this.drop(lane);
        void lane.client.end().catch(() => undefined);
      }
    }
  }

  async end(): Promise<void> {
    clearInterval(this.sweeper);
    await Promise.all(this.lanes.splice(0).map((l) => l.client.end().catch(() => undefined)));
  }
}
