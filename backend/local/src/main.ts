// The server process: one HTTP + WebSocket listener on 127.0.0.1 for a started data folder.
import { writeFileSync, renameSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { Catalog } from './catalog.ts';
import { LiveSessions } from './caller.ts';
import { DATA, DEFAULT_PORT, HOST } from './constants.ts';
import type { Ctx } from './context.ts';
import { openPools } from './db.ts';
import { DatabaseBroadcasts } from './realtime/database.ts';
import { Hub } from './realtime/registry.ts';
import { loadOrCreateSecrets } from './secrets.ts';
import { createApiServer } from './server.ts';
import { ClusterSupervisor } from './supervisor.ts';

async function main(): Promise<void> {
  const { values } = parseArgs({ options: { data: { type: 'string' }, port: { type: 'string' } } });
  if (!values.data) throw new Error('usage: main --data DIR [--port N]');
  const dataDir = resolve(values.data);
  const port = values.port === undefined ? DEFAULT_PORT : Number(values.port);
  const pools = openPools(dataDir);
  const sessions = new LiveSessions();
  await sessions.load(pools.admin);
  const catalog = new Catalog(pools.admin);
  await catalog.load();
  const ctx: Ctx = { dataDir, publicUrl: '', secrets: loadOrCreateSecrets(dataDir), pools, sessions, catalog, hub: new Hub() };
  const broadcasts = new DatabaseBroadcasts(ctx);
  await broadcasts.start();
  const supervisor = new ClusterSupervisor(dataDir);
  supervisor.start();
  const server = createApiServer(ctx);
  await new Promise<void>((ok, fail) => {
    server.once('error', fail);
    server.listen(port, HOST, ok);
  });
  const address = server.address();
  const actual = typeof address === 'object' && address ? address.port : port;
  ctx.publicUrl = `http://${HOST}:${actual}`;
  // Image addresses stored in profiles must point at this server's public storage.
  await pools.admin.query(
    `update public.app_settings set value = $1 where key = 'public_storage_origin'`, [ctx.publicUrl],
  ).catch(() => undefined);
  const state = join(dataDir, DATA.serverState);
  writeFileSync(`${state}.tmp`, JSON.stringify({ pid: process.pid, port: actual }) + '\n');
  renameSync(`${state}.tmp`, state);
  console.log(`listening on ${ctx.publicUrl}`);
  const stop = (): void => {
    server.close();
    server.closeAllConnections();
    void supervisor.stop().then(() => broadcasts.stop()).then(() => Promise.all([pools.admin.end(), pools.user.end()]))
      .finally(() => process.exit(0));
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

// A failure that escaped its request is logged; the server keeps serving the others.
process.on('unhandledRejection', (e) => console.error('unhandled failure:', e instanceof Error ? e.message : e));

main().catch((e: unknown) => {
  console.error(e instanceof Error ? e.message : e);
  process.exit(1);
});
