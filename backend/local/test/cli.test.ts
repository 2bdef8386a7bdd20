// local-backend start/stop: a data folder survives a restart with its keys, accounts and applied
// migrations, and stop leaves nothing running; a folder starts wherever it was moved or copied, and
// damaged files are named with what to do.
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, mkdtempSync, readFileSync, renameSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, describe, test } from 'node:test';
import { createClient } from '@supabase/supabase-js';
import pg from 'pg';
import WebSocket from 'ws';
import { clusterPaths } from '../src/cluster.ts';
import { PG_SUPERUSER } from '../src/constants.ts';
import { connectionConfig } from '../src/db.ts';
import { processAlive } from '../src/process.ts';
import { BIN, run } from './harness.ts';

async function appliedCount(dataDir: string): Promise<number> {
  const db = new pg.Client(connectionConfig(dataDir, PG_SUPERUSER));
  await db.connect();
  try {
    return (await db.query<{ n: number }>('select count(*)::int as n from local_backend.applied_migrations')).rows[0]!.n;
  } finally {
    await db.end();
  }
}

const clientOpts = { auth: { persistSession: false, autoRefreshToken: false }, realtime: { transport: WebSocket as never } };
interface Started {
  url: string;
  key: string;
}
const made: string[] = [];
after(async () => {
  for (const dir of made) {
    await run(BIN, ['stop', '--data', dir]).catch(() => undefined);
    const pointer = join(dir, 'cluster-location');
    if (existsSync(pointer)) rmSync(readFileSync(pointer, 'utf8').trim(), { recursive: true, force: true });
  }
  for (const dir of made) rmSync(dir, { recursive: true, force: true });
});

/** A new folder, removed (with its backend stopped) after the tests. */
function folder(parent = tmpdir()): string {
  const dir = mkdtempSync(join(parent, 'vorlane-backend-'));
  made.push(dir);
  return dir;
}

/** Starts the folder's backend on one worker: these tests are about the folder, not the workers. */
async function start(dataDir: string, port = '0'): Promise<Started> {
  const { stdout } = await run(BIN, ['start', '--data', dataDir, '--port', port, '--workers', '1']);
  return { url: /^VORLANE_BACKEND_URL=(.+)$/m.exec(stdout)![1]!, key: /^VORLANE_BACKEND_KEY=(.+)$/m.exec(stdout)![1]! };
}

async function signUp(s: Started, name: string): Promise<void> {
  const { error } = await createClient(s.url, s.key, clientOpts).auth.signUp({
    email: `${name}@example.test`, password: 'password123', options: { data: { account_name: name, display_name: name } },
  });
  assert.equal(error, null, name);
}

async function signsIn(s: Started, name: string): Promise<boolean> {
  const { error } = await createClient(s.url, s.key, clientOpts).auth.signInWithPassword({ email: `${name}@example.test`, password: 'password123' });
  return error === null;
}

/** A copy as `cp -a` makes it (ownership kept; made as root, the cluster stays the system user's). */
async function copy(from: string, to: string): Promise<void> {
  await run('cp', ['-a', from, to]);
  made.push(to);
}

// Every case makes folders of its own, so they run side by side: each waits mostly on a start.
describe('local-backend start and stop', { concurrency: true }, () => {
  test('restart keeps keys, accounts and applied migrations; stop ends the server, its workers and PostgreSQL', async () => {
    const dataDir = mkdtempSync(join(tmpdir(), 'vorlane-backend-'));
    try {
      const first = (await run(BIN, ['start', '--data', dataDir, '--port', '0', '--workers', '2'])).stdout;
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
      const { pid, workers } = JSON.parse(readFileSync(join(dataDir, 'server.json'), 'utf8')) as { pid: number; workers: number[] };
      assert.equal(workers.length, 2);
      const pgPid = Number(readFileSync(join(dataDir, 'pg', 'postmaster.pid'), 'utf8').split('\n')[0]);

      await run(BIN, ['stop', '--data', dataDir]);
      for (const p of [pid, ...workers, pgPid]) assert.equal(processAlive(p), false);
      assert.equal(existsSync(join(dataDir, 'server.json')), false);

      const second = (await run(BIN, ['start', '--data', dataDir, '--port', '0', '--workers', '1'])).stdout;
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
    for (const args of [[], ['start'], ['launch', '--data', '/tmp/x'], ['start', '--data', '/tmp/x', '--port', 'http'],
      ['start', '--data', '/tmp/x', '--workers', '0']]) {
      await assert.rejects(run(BIN, args), (e: { code: number; stderr: string }) => e.code === 1 && /^local-backend: /.test(e.stderr), args.join(' '));
    }
  });

  test('a folder copied while its backend runs starts as a backend of its own; a moved folder starts where it is', async () => {
    const original = folder();
    const first = await start(original);
    await signUp(first, 'mover');
    const db = new pg.Client(connectionConfig(original, PG_SUPERUSER));
    await db.connect();
    await db.query('checkpoint');
    await db.end();

    const twin = `${original}-copy`;
    await copy(original, twin);
    const second = await start(twin);
    assert.notEqual(second.url, first.url);
    assert.equal(second.key, first.key);
    assert.ok(await signsIn(second, 'mover'));
    await signUp(second, 'copyonly');
    assert.equal(await signsIn(first, 'copyonly'), false, 'the copy has its own database');
    await run(BIN, ['stop', '--data', twin]);
    assert.equal((await fetch(`${first.url}/health`)).status, 200, 'stopping the copy leaves the original serving');
    assert.ok(await signsIn(first, 'mover'));

    await run(BIN, ['stop', '--data', original]);
    const moved = `${original}-moved`;
    renameSync(original, moved);
    made.push(moved);
    const third = await start(moved);
    assert.ok(await signsIn(third, 'mover'));
    assert.doesNotMatch(readFileSync(join(moved, 'pg', 'postgresql.conf'), 'utf8'), new RegExp(original));

    const port = new URL(third.url).port;
    await assert.rejects(run(BIN, ['start', '--data', moved, '--port', String(Number(port) === 65535 ? 1024 : Number(port) + 1)]),
      (e: { code: number; stdout: string; stderr: string }) => {
        assert.equal(e.code, 1);
        assert.equal(e.stdout, '');
        assert.match(e.stderr, new RegExp(`already runs on port ${port}, not \\d+`));
        return true;
      });
    assert.deepEqual(await start(moved, port), third, 'asking for its own port is fine');
    await run(BIN, ['stop', '--data', moved]);

    // A lock file with nonsense in it, which no process of the cluster holds, does not stop a start.
    writeFileSync(join(clusterPaths(moved).cluster, 'postmaster.pid'), 'garbage\n');
    assert.ok(await signsIn(await start(moved), 'mover'));
    await run(BIN, ['stop', '--data', moved]);
  });

  test('damaged files of a data folder are named, with what to do', async () => {
    const secrets = '{\n  "jwtSecret": "abc",\n  "publishableKey": "sb_publishable_x",\n  "secretKey": "sb_secret_y"\n}\n';
    const cases: [string, Record<string, string>, RegExp][] = [
      ['secrets.json cut short', { 'secrets.json': secrets.slice(0, 30) }, /secrets\.json is damaged[^]*[Rr]estore it from a backup/],
      ['secrets.json without the keys', { 'secrets.json': '{"jwtSecret": 1}' }, /secrets\.json is damaged[^]*[Rr]estore it from a backup/],
      ['cluster-location not a place', { 'secrets.json': secrets, 'cluster-location': 'nonsense\n' },
        /cluster-location is damaged[^]*Write that folder's path into it/],
      ['database folder half made', { 'secrets.json': secrets, 'pg/postgresql.conf': '' }, /pg is incomplete[^]*delete that folder and start again/],
    ];
    for (const [name, files, says] of cases) {
      const dir = folder();
      for (const [file, text] of Object.entries(files)) {
        mkdirSync(join(dir, file, '..'), { recursive: true });
        writeFileSync(join(dir, file), text);
      }
      await assert.rejects(run(BIN, ['start', '--data', dir, '--port', '0']), (e: { code: number; stderr: string }) => {
        assert.equal(e.code, 1, name);
        assert.match(e.stderr, says, name);
        return true;
      });
    }
  });

  test('as root, a folder whose database lives outside it can be moved and copied', { skip: process.getuid?.() !== 0 && 'needs root' }, async () => {
    // The system user cannot enter this parent, so the cluster goes to a place of its own.
    const parent = folder();
    const original = join(parent, 'data');
    const first = await start(original);
    made.push(original);
    const base = readFileSync(join(original, 'cluster-location'), 'utf8').trim();
    await signUp(first, 'outside');
    await run(BIN, ['stop', '--data', original]);

    const moved = join(parent, 'moved');
    const twin = join(parent, 'copy');
    await copy(original, twin);
    renameSync(original, moved);
    made.push(moved);
    const second = await start(moved);
    assert.ok(await signsIn(second, 'outside'));
    assert.equal(readFileSync(join(moved, 'cluster-location'), 'utf8').trim(), base);
    await assert.rejects(run(BIN, ['start', '--data', twin, '--port', '0']),
      (e: { stderr: string }) => /is a copy of [^]* whose database [^]* is running[^]*Stop that backend/.test(e.stderr));
    await run(BIN, ['stop', '--data', moved]);

    const third = await start(twin);
    assert.notEqual(readFileSync(join(twin, 'cluster-location'), 'utf8').trim(), base, 'the copy has a database of its own');
    assert.ok(await signsIn(third, 'outside'));
    await signUp(third, 'copyonly');
    await run(BIN, ['stop', '--data', twin]);
    const fourth = await start(moved);
    assert.equal(await signsIn(fourth, 'copyonly'), false);
  });

  test('a relative data folder is the caller\'s, for start and stop alike; a stop that finds no backend there says so', async () => {
    const caller = folder();
    const dataDir = join(caller, 'data');
    made.push(dataDir);
    await run(BIN, ['start', '--data', 'data', '--port', '0', '--workers', '1'], { cwd: caller });
    const { pid } = JSON.parse(readFileSync(join(dataDir, 'server.json'), 'utf8')) as { pid: number };
    await run(BIN, ['stop', '--data', 'data'], { cwd: caller });
    assert.equal(processAlive(pid), false);
    await assert.rejects(run(BIN, ['stop', '--data', 'data'], { cwd: caller }), (e: { code: number; stderr: string }) => {
      assert.equal(e.code, 1);
      assert.match(e.stderr, new RegExp(`no backend runs for ${dataDir}`));
      return true;
    });
  });

  test('a limits.json the server cannot use stops the start, naming the file and the fault', async () => {
    const dataDir = folder();
    writeFileSync(join(dataDir, 'limits.json'), JSON.stringify({ rest: { account: { burst: 'many' } } }));
    await assert.rejects(run(BIN, ['start', '--data', dataDir, '--port', '0', '--workers', '2']),
      (e: { code: number; stderr: string }) => e.code === 1 && /limits\.json: "rest\.account" must be/.test(e.stderr));
  });
});
