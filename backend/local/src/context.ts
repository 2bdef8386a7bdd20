// What every request handler may use.
import type { Catalog } from './catalog.ts';
import type { LiveSessions } from './caller.ts';
import type { Pools } from './db.ts';
import type { InFlight } from './limits/inflight.ts';
import type { Limits } from './limits/index.ts';
import type { Hub } from './realtime/registry.ts';
import type { Secrets } from './secrets.ts';
import type { Coordinator } from './workers/coordinator.ts';

export interface Ctx {
  dataDir: string;
  /** http://127.0.0.1:<port>, known once the server listens. */
  publicUrl: string;
  secrets: Secrets;
  pools: Pools;
  sessions: LiveSessions;
  catalog: Catalog;
  hub: Hub;
  /** What this process shares with the other serving processes (counters, sessions, broadcasts). */
  coordinator: Coordinator;
  limits: Limits;
  /** REST calls in flight per caller, against this process's share of the request pool. */
  inFlight: InFlight;
}
