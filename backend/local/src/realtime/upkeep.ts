// Upkeep of realtime.messages, done by the one process that answers for the data folder (the
// primary of a cluster, or the only serving process), never by each worker: the day partitions are
// made ahead and past days dropped, and broadcast rows older than REALTIME_KEEP_ROWS are deleted.
import pg from 'pg';
import { PARTITION_DAYS_AHEAD, PG_SUPERUSER, REALTIME_KEEP_ROWS } from '../constants.ts';
import { connectionConfig, SERVING_TIMEOUTS, survivable } from '../db.ts';

const UPKEEP_EVERY_MS = 60_000;

export class MessageUpkeep {
  private readonly pool: pg.Pool;
  private timer: NodeJS.Timeout | null = null;

  private constructor(dataDir: string) {
    this.pool = survivable(new pg.Pool({ ...connectionConfig(dataDir, PG_SUPERUSER), ...SERVING_TIMEOUTS, max: 1 }));
  }

  /** Makes today's partitions before anything is served (a failure ends the start), then keeps them. */
  static async start(dataDir: string): Promise<MessageUpkeep> {
    const upkeep = new MessageUpkeep(dataDir);
    try {
      await upkeep.keepPartitions();
    } catch (e) {
      await upkeep.pool.end();
      throw e;
    }
    upkeep.timer = setInterval(() => {
      upkeep.pool.query(`delete from realtime.messages where inserted_at < now() - $1::interval`, [REALTIME_KEEP_ROWS])
        .catch((e: Error) => console.error('realtime sweep failed:', e.message));
      upkeep.keepPartitions().catch((e: Error) => console.error('realtime partition upkeep failed:', e.message));
    }, UPKEEP_EVERY_MS);
    upkeep.timer.unref();
    return upkeep;
  }

  /**
   * The day partitions from yesterday to PARTITION_DAYS_AHEAD days ahead (UTC), so a send right
   * after midnight always has its day; older days are dropped.
   */
  private async keepPartitions(): Promise<void> {
    await this.pool.query(
      `select local_backend.make_message_partitions(current_date - 1, $1 + 2), local_backend.drop_message_partitions(current_date - 1)`,
      [PARTITION_DAYS_AHEAD]);
  }

  async stop(): Promise<void> {
    if (this.timer) clearInterval(this.timer);
    await this.pool.end();
  }
}
