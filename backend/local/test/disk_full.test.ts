// A full disk answers 507 "No space left on the server's disk" in each area, and nothing is stored.
// The disk is real: tiny tmpfs file systems, one holding a tablespace with the tables a write
// extends (PostgreSQL's own ENOSPC, SQLSTATE 53100), one mounted over the stored objects folder.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import pg from 'pg';
import { PG_SUPERUSER } from '../src/constants.ts';
import { connectionConfig } from '../src/db.ts';
import { isPgError, resourceFailure, toApiError } from '../src/errors.ts';
import { newUser, startBackend, type Backend, type TestUser } from './harness.ts';

const DISK_FULL = "No space left on the server's disk";

function mount(dir: string, options: string): boolean {
  return spawnSync('mount', ['-t', 'tmpfs', '-o', options, 'tmpfs', dir]).status === 0;
}
const unmount = (dir: string): void => void spawnSync('umount', ['-l', dir]);

/** Mounting needs root and a kernel that lets this process mount. */
const canMount = ((): boolean => {
  const probe = mkdtempSync(join(tmpdir(), 'vorlane-mount-'));
  const ok = mount(probe, 'size=64k');
  if (ok) unmount(probe);
  rmSync(probe, { recursive: true, force: true });
  return ok;
})();

let b: Backend;
let alice: TestUser;
const mounts: string[] = [];
const room = createHash('sha256').update('https://example.test/disk-full').digest('hex');

before(async () => {
  if (!canMount) return;
  b = await startBackend();
  alice = await newUser(b, 'Alice');
  const pgUid = spawnSync('id', ['-u', 'postgres'], { encoding: 'utf8' }).stdout.trim();
  const tiny = `${b.dataDir}-tablespace`;
  mkdirSync(tiny);
  assert.ok(mount(tiny, `size=1m,mode=0700,uid=${pgUid},gid=${pgUid}`));
  mounts.push(tiny);
  const objects = join(b.dataDir, 'objects');
  mkdirSync(objects, { recursive: true });
  assert.ok(mount(objects, 'size=64k,mode=0700'));
  mounts.unshift(objects);
  // The tables a message and a sign-up extend live on the tiny disk; a sign-up needs a new page
  // (fill factor 10 leaves room for one account per page), and the first message does. Tablespaces
  // and the platform's tables are the superuser's.
  const admin = new pg.Client(connectionConfig(b.dataDir, PG_SUPERUSER));
  await admin.connect();
  try {
    await admin.query(`create tablespace tiny location '${tiny}'`);
    await admin.query('alter table public.room_messages set tablespace tiny');
    await admin.query('alter table auth.users set tablespace tiny');
    await admin.query('alter table auth.users set (fillfactor = 10)');
    await admin.query('alter table local_backend.write_probe set tablespace tiny');
    await admin.query('create table public.filler (x text) tablespace tiny');
    await assert.rejects(admin.query(`insert into public.filler select repeat(md5(g::text), 100) from generate_series(1, 100000) g`),
      (e: unknown) => isPgError(e) && e.code === '53100');
  } finally {
    await admin.end();
  }
});
after(async () => {
  if (!canMount) return;
  for (const dir of mounts) if (dir.endsWith('objects')) unmount(dir);
  await b?.stop();
  for (const dir of mounts) {
    unmount(dir);
    rmSync(dir, { recursive: true, force: true });
  }
});

test('a full disk answers 507 with a clear message, and nothing is stored', { skip: !canMount && 'mounting a tmpfs needs root' }, async () => {
  const sent = await alice.client.rpc('send_message', { p_room_hash: room, p_content: 'no room for this' }).single();
  assert.equal(sent.status, 507);
  assert.equal(sent.error?.message, DISK_FULL);
  assert.equal((await b.sql.query('select count(*)::int as n from public.room_messages')).rows[0].n, 0);

  let signUp: { status?: number; message: string } | null = null;
  for (let i = 0; i < 5 && !signUp; i++) {
    const { error } = await b.client().auth.signUp({
      email: `full${i}@example.test`, password: 'password123', options: { data: { account_name: `full${i}`, display_name: `Full${i}` } },
    });
    signUp = error;
  }
  assert.equal(signUp?.status, 507);
  assert.equal(signUp?.message, DISK_FULL);

  const upload = await alice.client.storage.from('avatars').upload(`${alice.id}/avatar.png`,
    new Blob([new Uint8Array(128 * 1024).fill(7)], { type: 'image/png' }), { upsert: true });
  assert.equal(upload.error?.message, DISK_FULL);
  assert.equal((upload.error as { status?: number } | null)?.status, 507);
  assert.equal((await b.sql.query('select count(*)::int as n from storage.objects')).rows[0].n, 0);

  const health = await fetch(`${b.url}/health`);
  assert.equal(health.status, 507);
  assert.deepEqual(await health.json(), { ok: false, message: DISK_FULL });
});

test('every way PostgreSQL says its disk or quota is full answers 507 in each area; a trigger\'s own words do not', () => {
  const pgError = (code: string, message: string): Error => Object.assign(new pg.DatabaseError(message, 0, 'error'), { code });
  const cases: [string, Error, boolean][] = [
    ['ENOSPC', pgError('53100', 'could not extend file "base/5/16555": No space left on device'), true],
    ['short write', pgError('53100', 'could not extend file "base/5/16555": wrote only 4096 of 8192 bytes at block 7'), true],
    ['quota', pgError('XX000', 'could not extend file "base/5/16555": Disk quota exceeded'), true],
    ['quota on a temporary file', pgError('58030', 'could not write to file "base/pgsql_tmp/t": Disk quota exceeded'), true],
    ['a stored file', Object.assign(new Error('ENOSPC: no space left on device, write'), { code: 'ENOSPC' }), true],
    ['a trigger\'s text', pgError('P0001', 'Saving failed: No space left on device'), false],
    ['a taken name', pgError('23505', 'duplicate key value violates unique constraint "users_email_key"'), false],
  ];
  for (const [name, err, full] of cases) {
    assert.equal(resourceFailure(err), full ? 'disk_full' : null, name);
    if (!full) continue;
    for (const area of ['auth', 'rest', 'storage', 'functions'] as const) {
      const answer = toApiError(err, area, false);
      assert.equal(answer.status, 507, `${name} (${area})`);
      assert.equal(answer.message, DISK_FULL, `${name} (${area})`);
    }
  }
});
