// The project check: the local backend has every setting it looks for; a secret key, e-mail
// confirmation on and a project without the migrations are each named.
import assert from 'node:assert/strict';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { after, before, test } from 'node:test';
import { checkProject } from '../tools/check_project.ts';
import { startBackend, type Backend } from './harness.ts';

let b: Backend;
before(async () => {
  b = await startBackend();
});
after(async () => {
  await b?.stop();
});

test('the local backend passes every check with its publishable key', async () => {
  const findings = await checkProject(b.url, b.key);
  assert.deepEqual(findings.filter((f) => !f.ok), []);
  assert.equal(findings.length, 4);
});

test('a secret key is refused before anything is asked', async () => {
  const legacy = ['e30', Buffer.from(JSON.stringify({ role: 'service_role' })).toString('base64url'), 'sig'].join('.');
  for (const key of [b.secrets.secretKey, 'sb_secret_abc', legacy]) {
    const findings = await checkProject(b.url, key);
    assert.equal(findings.length, 1, key);
    assert.match(findings[0]!.what, /secret key/, key);
  }
});

/** A project whose auth settings answer `mailer_autoconfirm` false and that serves nothing else. */
async function confirmingProject(): Promise<Server> {
  const server = createServer((req, res) => {
    if (req.url?.startsWith('/auth/v1/settings')) {
      res.writeHead(200, { 'content-type': 'application/json' }).end(JSON.stringify({ mailer_autoconfirm: false }));
      return;
    }
    res.writeHead(404).end();
  });
  await new Promise<void>((ok) => server.listen(0, '127.0.0.1', ok));
  return server;
}

test('e-mail confirmation on and a project without the migrations are named', async () => {
  const server = await confirmingProject();
  try {
    const url = `http://127.0.0.1:${(server.address() as AddressInfo).port}`;
    const failed = (await checkProject(url, b.key)).filter((f) => !f.ok).map((f) => f.what);
    assert.ok(failed.some((w) => w.includes('"Confirm email" off')), failed.join('\n'));
    assert.ok(failed.some((w) => w.startsWith('The migrations are not applied')), failed.join('\n'));
  } finally {
    server.close();
  }
});
