// local-backend start/stop: a data folder survives a restart with its keys, accounts and applied
// migrations, and stop leaves nothing running.
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { test } from 'node:test';
import { promisify } from 'node:util';
import { createClient } from '@supabase/supabase-js';
import pg from 'pg';
import WebSocket from 'ws';
import { connectionConfig } from '../src/db.ts';
import { processAlive } from '../src/process.ts';

const run = promisify(execFile);
const BIN = resolve(import.meta.dirname, '../bin/local-backend');


async function appliedCount(dataDir: string): Promise<number> {
  const db = new pg.Client(connectionConfig(dataDir, 'postgres'));
  await db.connect();
  try {
    return (await db.query<{ n: number }>('select count(*)::int as n from local_backend.applied_migrations')).rows[0]!.n;
  } finally {
    await db.end();
  }
}

test('restart keeps keys, accounts and applied migrations; stop ends both processes', async () => {
  const dataDir = mkdtempSync(join(tmpdir(), 'vorlane-backend-'));
  try {
    const first = (await run(BIN, ['start', '--data', dataDir, '--port', '0'])).stdout;
    assert.match(first, /^VORLANE_BACKEND_URL=http:\/\/127\.0\.0\.1:\d+\nVORLANE_BACKEND_KEY=sb_publishable_\S+\n$/);
    assert.equal(statSync(join(dataDir, 'secrets.json')).mode & 0o777, 0o600);
    const key = /KEY=(.+)/.exec(first)![1]!;
    const url = /URL=(.+)/.exec(first)![1]!;
    const opts = { auth: { persistSession: false, autoRefreshToken: false }, realtime: { transport: WebSocket as never } };
    const signUp = await createClient(url, key, opts).auth.signUp({
      email: 'restart@example.test', password: 'password123', options: { data: { account_name: 'restarter', display_name: 'Restarter' } },
    });
    assert.equal(signUp.error, null);
    const applied = await appliedCount(dataDir);
    assert.ok(applied > 4);
    const { pid } = JSON.parse(readFileSync(join(dataDir, 'server.json'), 'utf8')) as { pid: number };
    const pgPid = Number(readFileSync(join(dataDir, 'pg', 'postmaster.pid'), 'utf8').split('\n')[0]);

    await run(BIN, ['stop', '--data', dataDir]);
    assert.equal(processAlive(pid), false);
    assert.equal(processAlive(pgPid), false);
    assert.equal(existsSync(join(dataDir, 'server.json')), false);

    const second = (await run(BIN, ['start', '--data', dataDir, '--port', '0'])).stdout;
    assert.equal(/KEY=(.+)/.exec(second)![1], key);
    assert.equal(await appliedCount(dataDir), applied);
    const again = await createClient(/URL=(.+)/.exec(second)![1]!, key, opts).auth.signInWithPassword({ email: 'restart@example.test', password: 'password123' });
    assert.equal(again.error, null);
  } finally {
    await run(BIN, ['stop', '--data', dataDir]);
    rmSync(dataDir, { recursive: true, force: true });
  }
});

test('usage errors are clear and exit non-zero', async () => {
  for (const args of [[], ['start'], ['launch', '--data', '/tmp/x'], ['start', '--data', '/tmp/x', '--port', 'http']]) {
    await assert.rejects(run(BIN, args), (e: { code: number; stderr: string }) => e.code === 1 && /^local-backend: /.test(e.stderr), args.join(' '));
  }
});
