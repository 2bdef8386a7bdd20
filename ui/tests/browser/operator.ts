import { execFile } from 'node:child_process';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { inject } from 'vitest';

const run = promisify(execFile);

/** Runs SQL as the operator (the project owner `postgres`, as in a hosted SQL editor), for data that no client may write. */
export async function operatorSql(sql: string): Promise<void> {
  const socket = join(inject('backendDataDir'), 'run');
  await run('psql', ['-h', socket, '-U', 'postgres', '-d', 'postgres', '-v', 'ON_ERROR_STOP=1', '-qc', sql]);
}
