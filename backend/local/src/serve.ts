// One serving process: its database pools, caches, realtime hub and its own feed of database
// broadcasts, and the HTTP + WebSocket listener on 127.0.0.1. It runs alone, or as one of the
// workers of a cluster that share the port (main.ts).
import { renameSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Catalog } from './catalog.ts';
import { LiveSessions } from './caller.ts';
import { DATA, HOST } from './constants.ts';
import type { Ctx } from './context.ts';
import { openPools } from './db.ts';
import { InFlight } from './limits/inflight.ts';
import { Limits } from './limits/index.ts';
import { DatabaseBroadcasts } from './realtime/database.ts';
import { Hub } from './realtime/registry.ts';
import { loadOrCreateSecrets } from './secrets.ts';
import { createApiServer } from './server.ts';
import type { Coordinator, PeerEvents } from './workers/coordinator.ts';

export interface ServeOptions {
  dataDir: string;
  port: number;
  /** How many serving processes share the database (sizes this one's pools). */
  processes: number;
}

export interface Serving {
  port: number;
  stop(): Promise<void>;
}

export async function serve(opts: ServeOptions, coordinate: (events: PeerEvents) => Coordinator): Promise<Serving> {
  const pools = openPools(opts.dataDir, opts.processes);
  const sessions = new LiveSessions();
  // What other processes publish arrives only after this turn of the event loop, once hub exists.
  const coordinator = coordinate({
    sessions: (change) => {
      sessions.apply(change);
      hub.endSessions(change.ended);
    },
    broadcast: (b) => hub.fanout(b.topic, b.event, b.payload),
  });
  const hub = new Hub((b) => coordinator.relay(b));
  await sessions.load(pools.admin);
  const catalog = new Catalog(pools.admin);
  await catalog.load();
  const ctx: Ctx = {
    dataDir: opts.dataDir, publicUrl: '', secrets: loadOrCreateSecrets(opts.dataDir), pools, sessions, catalog, hub,
    coordinator, limits: new Limits(coordinator), inFlight: new InFlight(pools.calls.most, opts.processes),
  };
  const broadcasts = new DatabaseBroadcasts(ctx);
  await broadcasts.start();
  const server = createApiServer(ctx);
  await new Promise<void>((ok, fail) => {
    server.once('error', fail);
    server.listen(opts.port, HOST, ok);
  });
  const address = server.address();
  const port = typeof address === 'object' && address ? address.port : opts.port;
  ctx.publicUrl = `http://${HOST}:${port}`;
  // Image addresses stored in profiles must point at this server's public storage.
  await pools.admin.query(
    `update public.app_settings set value = $1 where key = 'public_storage_origin'`, [ctx.publicUrl],
  ).catch(() => undefined);
  return {
    port,
    async stop() {
      server.close();
      server.closeAllConnections();
      await broadcasts.stop();
      await Promise.all([pools.admin.end(), pools.user.end(), pools.calls.end()]);
    },
  };
}

/** What `local-backend start` and `stop` read: the pid to signal, the port, and the workers' pids. */
export function writeServerState(dataDir: string, state: { pid: number; port: number; workers: number[] }): void {
  const file = join(dataDir, DATA.serverState);
  writeFileSync(`${file}.tmp`, JSON.stringify(state) + '\n');
  renameSync(`${file}.tmp`, file);
}
