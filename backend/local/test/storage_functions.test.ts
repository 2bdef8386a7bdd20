// Storage through the real supabase-js (multipart uploads with and without overwrite, list,
// remove, public address), each bucket rule tried as the wrong user; the send-verification
// function and the outbox.
import assert from 'node:assert/strict';
import { request } from 'node:http';
import { after, before, describe, test } from 'node:test';
import { bodyHtml } from '../src/outbox.ts';
import { api, mailsTo, newUser, startBackend, type Backend, type TestUser } from './harness.ts';

let b: Backend;
let alice: TestUser;
let bob: TestUser;
before(async () => {
  b = await startBackend();
  [alice, bob] = [await newUser(b, 'Alice'), await newUser(b, 'Bob')];
});
after(async () => b?.stop());

const png = (n: number, fill = 1): Blob => new Blob([new Uint8Array(n).fill(fill)], { type: 'image/png' });

/** A request with its path sent exactly as written (fetch would resolve `..`). */
function rawRequest(path: string, method: string, headers: Record<string, string>): Promise<{ status: number; body: string }> {
  const u = new URL(b.url);
  return new Promise((resolve, reject) => {
    const req = request({ host: u.hostname, port: u.port, path, method, headers }, (res) => {
      let body = '';
      res.on('data', (d) => (body += d));
      res.on('end', () => resolve({ status: res.statusCode!, body }));
    });
    req.on('error', reject);
    req.end('x');
  });
}

describe('avatars', () => {
  test('upload with overwrite, public address, list, remove', async () => {
    const path = `${alice.id}/avatar.jpg`;
    const bucket = alice.client.storage.from('avatars');
    const first = await bucket.upload(path, new Blob(['one'], { type: 'image/jpeg' }), { upsert: true, contentType: 'image/jpeg' });
    assert.equal(first.error, null);
    assert.equal(first.data?.fullPath, `avatars/${path}`);
    const second = await bucket.upload(path, new Blob(['two!'], { type: 'image/jpeg' }), { upsert: true });
    assert.equal(second.error, null);
    assert.equal(second.data?.id, first.data?.id);

    const url = bucket.getPublicUrl(path).data.publicUrl;
    const got = await fetch(`${url}?v=1`);
    assert.equal(got.status, 200);
    assert.equal(got.headers.get('content-type'), 'image/jpeg');
    assert.equal(await got.text(), 'two!');

    const listed = await bucket.list(alice.id);
    assert.deepEqual(listed.data?.map((o) => [o.name, (o.metadata as { size: number }).size]), [['avatar.jpg', 4]]);
    assert.deepEqual((await bob.client.storage.from('avatars').list(alice.id)).data, []);

    const removed = await bucket.remove([path]);
    assert.deepEqual(removed.data?.map((o) => o.name), [path]);
    assert.equal((await fetch(url)).status, 404);
  });

  test('bucket rules as the wrong user, wrong type and too large', async () => {
    const cases: [string, Promise<{ error: unknown }>, string][] = [
      ['another user\'s folder', bob.client.storage.from('avatars').upload(`${alice.id}/avatar.png`, png(10), { upsert: true }), 'new row violates row-level security policy'],
      ['visitor', b.client().storage.from('avatars').upload(`${alice.id}/avatar.png`, png(10), { upsert: true }), 'new row violates row-level security policy'],
      ['wrong file name', alice.client.storage.from('avatars').upload(`${alice.id}/other.png`, png(10)), 'new row violates row-level security policy'],
      ['type not allowed', alice.client.storage.from('avatars').upload(`${alice.id}/avatar.png`, new Blob(['GIF89a'], { type: 'image/gif' }), { upsert: true }), 'mime type image/gif is not supported'],
      ['over 2 MiB', alice.client.storage.from('avatars').upload(`${alice.id}/avatar.png`, png(2 * 1024 * 1024 + 1), { upsert: true }), 'The object exceeded the maximum allowed size'],
    ];
    for (const [name, call, message] of cases) {
      const { error } = await call;
      assert.match(String((error as Error | null)?.message), new RegExp(message), name);
    }
    const exact = await alice.client.storage.from('avatars').upload(`${alice.id}/avatar.png`, png(2 * 1024 * 1024), { upsert: true });
    assert.equal(exact.error, null, 'exactly 2 MiB is accepted');
    const { rows } = await b.sql.query(`select name from storage.objects where bucket_id = 'avatars' order by name`);
    assert.deepEqual(rows, [{ name: `${alice.id}/avatar.png` }]);
    assert.deepEqual((await bob.client.storage.from('avatars').remove([`${alice.id}/avatar.png`])).data, []);
  });
});

describe('emotes', () => {
  test('upload without overwrite refuses an existing object; no slot, no upload', async () => {
    const path = `subscribers/${alice.id}/wave-1.png`;
    const none = await alice.client.storage.from('emotes').upload(path, png(5), { upsert: false });
    assert.match(String(none.error?.message), /row-level security/);
    await b.sql.query('insert into public.emote_entitlements (user_id, slots) values ($1, 2)', [alice.id]);
    assert.equal((await alice.client.storage.from('emotes').upload(path, png(5), { upsert: false })).error, null);
    const again = await alice.client.storage.from('emotes').upload(path, png(6), { upsert: false });
    assert.equal(again.error?.message, 'The resource already exists');
    assert.equal((await (await fetch(alice.client.storage.from('emotes').getPublicUrl(path).data.publicUrl)).arrayBuffer()).byteLength, 5);
    // A raw (non-multipart) body takes its type from the request.
    const rawPath = `subscribers/${alice.id}/raw-2.gif`;
    assert.equal((await alice.client.storage.from('emotes').upload(rawPath, new Uint8Array([71, 73, 70]), { contentType: 'image/gif' })).error, null);
    const raw = await fetch(alice.client.storage.from('emotes').getPublicUrl(rawPath).data.publicUrl);
    assert.equal(raw.headers.get('content-type'), 'image/gif');
    assert.equal(await raw.text(), 'GIF');
  });
});

describe('object paths', () => {
  test('dot segments, absolute and empty segments are refused before anything is stored', async () => {
    const headers = { apikey: b.key, authorization: `Bearer ${alice.accessToken}`, 'content-type': 'image/png', 'x-upsert': 'true' };
    for (const path of [
      `/storage/v1/object/avatars/${alice.id}/../${bob.id}/avatar.png`,
      `/storage/v1/object/avatars/${alice.id}/%2e%2e/avatar.png`,
      `/storage/v1/object/avatars//${alice.id}/avatar.png`,
      `/storage/v1/object/avatars/${alice.id}/./avatar.png`,
      `/storage/v1/object/avatars/${alice.id}%5cavatar.png`,
    ]) {
      const r = await rawRequest(path, 'POST', headers);
      assert.equal(r.status, 400, path);
      assert.equal(JSON.parse(r.body).error, 'InvalidKey', path);
    }
    const { rows } = await b.sql.query(`select count(*)::int as n from storage.objects where name like '%..%' or name like '/%'`);
    assert.equal(rows[0].n, 0);
  });
});

describe('mail bodies on the outbox page', () => {
  const cases: Array<[string, string, string]> = [
    ['a link', 'Open http://127.0.0.1:1/v?token=ab&x=1 now', 'Open <a href="http://127.0.0.1:1/v?token=ab&#38;x=1">http://127.0.0.1:1/v?token=ab&#38;x=1</a> now'],
    ['markup stays text', '<b>hi</b> https://x.test/"><script>', '&#60;b&#62;hi&#60;/b&#62; <a href="https://x.test/">https://x.test/</a>&#34;&#62;&#60;script&#62;'],
    ['other schemes are not links', 'javascript:alert(1) mailto:a@b.test', 'javascript:alert(1) mailto:a@b.test'],
  ];
  for (const [name, body, html] of cases) test(name, () => assert.equal(bodyHtml(body), html));
});

describe('send-verification and the outbox', () => {
  test('mails a link that verifies the current address; refusals come back as {error}', async () => {
    const u = await newUser(b);
    assert.equal((await u.client.rpc('is_verified')).data, false);
    const sent = await u.client.functions.invoke('send-verification');
    assert.equal(sent.error, null);
    const again = await u.client.functions.invoke('send-verification');
    assert.deepEqual(again.data, { error: 'Please wait a minute before requesting another email.' });
    const visitor = await b.client().functions.invoke('send-verification');
    assert.deepEqual(visitor.data, { error: 'Not signed in.' });

    const [mail] = await mailsTo(b, u.email);
    const link = /(http:\/\/\S+\/functions\/v1\/verify-email\?token=\S+)/.exec(mail!.body)![1]!;
    const page = await fetch(link);
    assert.equal(page.status, 200);
    assert.match(await page.text(), /Email verified — you can go back to Vorlane\./);
    assert.equal((await u.client.rpc('is_verified')).data, true);
    assert.equal((await fetch(link)).status, 400, 'a link works once');
  });

  test('the outbox page lists mail, escaped, with its links as links, and is not readable from other origins', async () => {
    const u = await newUser(b);
    assert.equal((await u.client.functions.invoke('send-verification')).error, null);
    const [mail] = await mailsTo(b, u.email);
    const link = /(http:\/\/\S+\/functions\/v1\/verify-email\?token=\S+)/.exec(mail!.body)![1]!;
    const res = await fetch(`${b.url}/outbox`);
    assert.equal(res.status, 200);
    assert.equal(res.headers.get('access-control-allow-origin'), null);
    const page = await res.text();
    assert.match(page, /<h1>Outbox<\/h1>/);
    assert.ok(page.includes(`<a href="${link}">${link}</a>`), 'the verification link is a link');
    const cors = await api(b, '/rest/v1/app_settings', { method: 'OPTIONS', headers: { origin: 'http://localhost:5173', 'access-control-request-method': 'GET' } });
    assert.equal(cors.status, 204);
    assert.match(cors.headers.get('access-control-allow-headers')!, /x-upsert/);
  });
});
