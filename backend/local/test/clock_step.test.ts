// The server's wall clock steps back three hours (a clock corrected by NTP or by hand) under a
// cluster of two workers: accounts active before the step and sign-ups from the same address are
// served as before, and a refusal lasts only until its bucket refills.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import { eventually, freshRequest, newUser, startBackend, type Backend } from './harness.ts';

const clockDir = mkdtempSync(join(tmpdir(), 'vorlane-clock-'));
// Loaded into every server process: SIGUSR2 steps its Date.now back and leaves a file named by its pid.
writeFileSync(join(clockDir, 'clock.mjs'), `import { writeFileSync } from 'node:fs';
const wall = Date.now;
let offset = 0;
Date.now = () => wall() + offset;
process.on('SIGUSR2', () => {
  offset -= 3 * 3600 * 1000;
  writeFileSync(${JSON.stringify(clockDir)} + '/' + process.pid, '');
});
`);

let b: Backend;
before(async () => {
  b = await startBackend({
    workers: 2,
    // One token back every 20 s: the six calls below empty the bucket even when a loaded machine
    // takes seconds to answer each (at one a second, two came back in between).
    limits: { name_checks: { account: { burst: 3, perSecond: 1 / 20 } } },
    env: { NODE_OPTIONS: `${process.env.NODE_OPTIONS ?? ''} --import ${join(clockDir, 'clock.mjs')}` },
  });
});
after(async () => {
  await b?.stop();
  rmSync(clockDir, { recursive: true, force: true });
});

test('after the wall clock steps back, active accounts and sign-ups are served and a refusal lasts until its refill', async () => {
  const alice = await newUser(b, 'Alice');
  const call = (fn: string, body: unknown = {}) => freshRequest(b, `/rest/v1/rpc/${fn}`, { method: 'POST', token: alice.accessToken, body });
  const nameCheck = () => call('name_available', { p_kind: 'account_name', p_name: 'nobody' });
  for (let i = 0; i < 4; i++) assert.equal((await call('my_settings')).status, 200);
  // Refused on both workers: each remembers until when.
  const before = [];
  for (let i = 0; i < 6; i++) before.push((await nameCheck()).status);
  assert.deepEqual(before.slice(3), [429, 429, 429]);

  const { pid, workers } = JSON.parse(readFileSync(join(b.dataDir, 'server.json'), 'utf8')) as { pid: number; workers: number[] };
  for (const p of [pid, ...workers]) process.kill(p, 'SIGUSR2');
  await eventually(async () => ([pid, ...workers].every((p) => existsSync(join(clockDir, String(p)))) ? true : undefined),
    'every server process stepped its clock');

  for (let i = 0; i < 4; i++) assert.equal((await call('my_settings')).status, 200, 'the account is served on every worker');
  const signUp = await freshRequest(b, '/auth/v1/signup', {
    method: 'POST', body: { email: `stepped${process.pid}@example.test`, password: 'password123', data: { account_name: 'stepped', display_name: 'Stepped' } },
  });
  assert.equal(signUp.status, 200, signUp.body);
  // The name checks come back once refilled, on whichever worker answers; a new refusal names seconds, not hours.
  await eventually(async () => ((await nameCheck()).status === 200 ? true : undefined), 'a name check served again');
  let refused;
  for (let i = 0; i < 10 && !refused; i++) {
    const a = await nameCheck();
    if (a.status === 429) refused = a;
  }
  assert.ok(refused, 'the bucket still empties');
  assert.ok(Number(refused.headers['retry-after']) <= 20, `Retry-After ${refused.headers['retry-after']}`);
});
