// Token checks that must hold on every use, also once a token's signature is remembered.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { signJwt, verifyJwtCached } from '../src/jwt.ts';

test('a remembered token still expires, and only under the secret that signed it', () => {
  const t0 = 1_900_000_000;
  const token = signJwt({ sub: 'u', role: 'authenticated', exp: t0 + 60 }, 'secret-a');
  assert.equal(verifyJwtCached(token, 'secret-a', t0).ok, true);
  assert.equal(verifyJwtCached(token, 'secret-a', t0 + 30).ok, true);
  assert.deepEqual(verifyJwtCached(token, 'secret-b', t0 + 30), { ok: false, reason: 'signature' });
  assert.deepEqual(verifyJwtCached(token, 'secret-a', t0 + 60), { ok: false, reason: 'expired' });
  assert.deepEqual(verifyJwtCached(token, 'secret-a', t0 + 30), { ok: true, claims: { sub: 'u', role: 'authenticated', exp: t0 + 60 } });
});
