// How many serving processes a server starts unless told.
import { availableParallelism } from 'node:os';
import { MAX_WORKERS } from '../constants.ts';

/**
 * A quarter of the cores: PostgreSQL, the primary and the clients need the rest, and on a busy
 * machine more workers serve fewer rpc calls than one (measured with `npm run bench`).
 */
export function defaultWorkers(): number {
  return Math.max(1, Math.min(MAX_WORKERS, Math.floor(availableParallelism() / 4)));
}
