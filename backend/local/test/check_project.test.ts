// The project check: the local backend has every setting it looks for; a key that is not a
// publishable one, e-mail confirmation on, a project without the migrations or half migrated, and
// missing edge functions and buckets are each named.
import assert from 'node:assert/strict';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { after, before, test } from 'node:test';
import { checkProject, keyFinding, newestMigration } from '../tools/check_project.ts';
import { BIN, run, startBackend, type Backend } from './harness.ts';

let b: Backend;
before(async () => {
  b = await startBackend();
});
after(async () => {
  await b?.stop();
});

const jwt = (claims: object) => ['e30', Buffer.from(JSON.stringify(claims)).toString('base64url'), 'sig'].join('.');

test('the local backend passes every check with its publishable key, also with spaces around it', async () => {
  for (const key of [b.key, ` ${b.key}\n`]) {
    const findings = await checkProject(b.url, key);
    assert.deepEqual(findings.filter((f) => !f.ok), [], JSON.stringify(key));
    assert.equal(findings.length, 8);
  }
});

test('only a publishable key passes, judged as requests carry it (trimmed)', () => {
  const cases: [key: string, verdict: 'publishable' | 'secret' | 'other'][] = [
    ['sb_publishable_abc-DEF_123', 'publishable'],
    ['\t sb_publishable_abc \r\n', 'publishable'],
    [jwt({ role: 'anon' }), 'publishable'],
    [b.secrets.secretKey, 'secret'],
    [` ${b.secrets.secretKey}`, 'secret'],
    ['\nsb_secret_abc ', 'secret'],
    [` ${jwt({ role: 'service_role' })}`, 'secret'],
    [jwt({ role: 'authenticated' }), 'other'],
    ['', 'other'],
    ['   ', 'other'],
    ['hello', 'other'],
    ['sb_publishable_ab cd', 'other'],
    // A no-break space stays in the header and the project refuses the key.
    ['\u00a0sb_publishable_abc', 'other'],
    ['sb_publishable_', 'other'],
  ];
  for (const [key, verdict] of cases) {
    const f = keyFinding(key);
    const got = f.ok ? 'publishable' : f.what.includes('is a secret key') ? 'secret' : 'other';
    assert.equal(got, verdict, `${JSON.stringify(key)}: ${f.what}`);
  }
});

test('the command refuses a secret key with a leading space before asking the project anything', async () => {
  const result = await run('npm', ['--prefix', `${import.meta.dirname}/..`, 'run', '--silent', 'check-project', '--', b.url, ` ${b.secrets.secretKey}`])
    .then(() => ({ code: 0, stdout: '' }), (e: { code: number; stdout: string }) => e);
  assert.equal(result.code, 1);
  assert.match(result.stdout, /^FAIL The key is a secret key/m);
  assert.doesNotMatch(result.stdout, /^ok /m);
  assert.match(result.stdout, /Not visible with the publishable key[^]*single session per user/);
});

test('a project that misses the newest migration is half migrated', async () => {
  const newest = newestMigration();
  const removed = await b.sql.query('delete from supabase_migrations.schema_migrations where version = $1 returning version, name', [newest]);
  try {
    assert.equal(removed.rowCount, 1);
    const failed = (await checkProject(b.url, b.key)).filter((f) => !f.ok).map((f) => f.what);
    assert.equal(failed.length, 1, failed.join('\n'));
    assert.match(failed[0]!, new RegExp(`half migrated: its newest migration is [0-9]+, this checkout's is ${newest}`));
  } finally {
    await b.sql.query('insert into supabase_migrations.schema_migrations (version, name) values ($1, $2)', [newest, removed.rows[0]?.name]);
  }
});

/** A project whose auth settings answer `mailer_autoconfirm` false, whose storage has no bucket and that serves nothing else. */
async function bareProject(): Promise<Server> {
  const server = createServer((req, res) => {
    if (req.url?.startsWith('/auth/v1/settings')) {
      res.writeHead(200, { 'content-type': 'application/json' }).end(JSON.stringify({ mailer_autoconfirm: false }));
      return;
    }
    if (req.url?.startsWith('/storage/v1/object/public/')) {
      res.writeHead(400, { 'content-type': 'application/json' })
        .end(JSON.stringify({ statusCode: '404', error: 'Bucket not found', message: 'Bucket not found' }));
      return;
    }
    res.writeHead(404).end();
  });
  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  return server;
}

test('e-mail confirmation on, no migrations, no edge functions and no buckets are named', async () => {
  const server = await bareProject();
  try {
    const url = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
    const failed = (await checkProject(url, b.key)).filter((f) => !f.ok).map((f) => f.what);
    for (const want of [/"Confirm email" off/, /^The migrations are not applied/, /send-verification is not deployed/,
      /verify-email is not deployed: supabase functions deploy verify-email --no-verify-jwt/,
      /bucket avatars does not exist/, /bucket emotes does not exist/]) {
      assert.ok(failed.some((w) => want.test(w)), `${want}\n${failed.join('\n')}`);
    }
  } finally {
    server.close();
  }
});

test('a data folder made before the migration history was kept gets it at its next start', async () => {
  const old = await startBackend();
  try {
    await old.sql.query('drop schema supabase_migrations cascade');
    await run(BIN, ['stop', '--data', old.dataDir]);
    const { stdout } = await run(BIN, ['start', '--data', old.dataDir, '--port', '0', '--workers', '1']);
    const url = /^VORLANE_BACKEND_URL=(.+)$/m.exec(stdout)![1]!;
    const res = await fetch(`${url}/rest/v1/rpc/schema_version`, {
      method: 'POST', headers: { apikey: old.key, 'content-type': 'application/json' }, body: '{}',
    });
    assert.equal(res.status, 200);
    assert.equal(await res.json(), newestMigration());
  } finally {
    await old.stop();
  }
});
