// The server: `--workers 1` serves from this process; more start a cluster whose primary forks
// that many serving workers on the one port and coordinates them.
import cluster from 'node:cluster';
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { DEFAULT_PORT, HOST, MAX_WORKERS } from './constants.ts';
import { loadLimits } from './limits/settings.ts';
import { MessageUpkeep } from './realtime/upkeep.ts';
import { serve, writeServerState, type Serving } from './serve.ts';
import { ClusterSupervisor } from './supervisor.ts';
import { LimitState, LocalCoordinator } from './workers/coordinator.ts';
import { defaultWorkers } from './workers/count.ts';
import { PeerCoordinator } from './workers/peer.ts';
import { Primary } from './workers/primary.ts';

interface Options {
  dataDir: string;
  port: number;
  workers: number;
}

function options(): Options {
  const { values } = parseArgs({ options: { data: { type: 'string' }, port: { type: 'string' }, workers: { type: 'string' } } });
  if (!values.data) throw new Error('usage: main --data DIR [--port N] [--workers N]');
  const workers = values.workers === undefined ? defaultWorkers() : Number(values.workers);
  if (!Number.isInteger(workers) || workers < 1 || workers > MAX_WORKERS) throw new Error(`--workers must be 1 to ${MAX_WORKERS}`);
  return { dataDir: resolve(values.data), port: values.port === undefined ? DEFAULT_PORT : Number(values.port), workers };
}

/**
 * The process that answers for the data folder (the primary, or the only one) supervises its
 * PostgreSQL and keeps realtime.messages; the returned stop ends supervision before `stop`, so
 * nothing restarts the database of a server that stopped, and the upkeep after it.
 */
function supervise(dataDir: string, upkeep: MessageUpkeep, stop: () => Promise<void>): () => Promise<void> {
  const supervisor = new ClusterSupervisor(dataDir);
  supervisor.start();
  return () => supervisor.stop().then(stop).finally(() => upkeep.stop());
}

function onStopSignal(stop: () => Promise<void>): void {
  let stopping = false;
  const once = (): void => {
    if (stopping) return;
    stopping = true;
    void stop().finally(() => process.exit(0));
  };
  process.on('SIGTERM', once);
  process.on('SIGINT', once);
  // A worker whose primary is gone stops too, so nothing keeps serving unsupervised.
  if (cluster.isWorker) process.on('disconnect', once);
}

async function main(): Promise<void> {
  const opts = options();
  const processes = opts.workers;
  if (cluster.isWorker) {
    const serving = await serve({ ...opts, processes }, (events) => new PeerCoordinator(events));
    onStopSignal(() => serving.stop());
    return;
  }
  // Today's partitions exist before any process serves.
  const upkeep = await MessageUpkeep.start(opts.dataDir);
  if (opts.workers === 1) {
    const limits = new LimitState(loadLimits(opts.dataDir));
    const serving: Serving = await serve({ ...opts, processes }, (events) => new LocalCoordinator(limits, events));
    writeServerState(opts.dataDir, { pid: process.pid, port: serving.port, workers: [process.pid] });
    console.log(`listening on http://${HOST}:${serving.port}`);
    onStopSignal(supervise(opts.dataDir, upkeep, () => serving.stop()));
    return;
  }
  const primary = new Primary({
    ...opts,
    workerArgs: ['--data', opts.dataDir, '--port', String(opts.port), '--workers', String(opts.workers)],
  });
  onStopSignal(supervise(opts.dataDir, upkeep, () => primary.stop()));
  await primary.start();
}

// A failure that escaped its request is logged; the server keeps serving the others.
process.on('unhandledRejection', (e) => console.error('unhandled failure:', e instanceof Error ? e.message : e));

main().catch((e: unknown) => {
  console.error(e instanceof Error ? e.message : e);
  process.exit(1);
});
