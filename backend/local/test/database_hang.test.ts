// PostgreSQL hangs under a running server (its postmaster and every backend stopped with SIGSTOP,
// so pooled connections stay open and answer nothing): every request is answered 503 with the
// outage text within the server's stated ceiling, /health says so at once, and service resumes
// when PostgreSQL runs again.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { after, before, test } from 'node:test';
import { DB_WAIT_CEILING_MS, HEALTH_ANSWER_MS } from '../src/constants.ts';
import { api, eventually, newUser, startBackend, TEST_CEILING, type Backend, type TestUser } from './harness.ts';

const UNAVAILABLE = "The server's database is unavailable right now; try again in a few seconds.";
/** The server's own ceilings, with room for a loaded machine: a request must have been answered by then. */
const SLACK_MS = 10_000;

let b: Backend;
let alice: TestUser;
let stopped: number[] = [];

before(async () => {
  b = await startBackend({ workers: 2 });
  alice = await newUser(b, 'Alice');
});
after(async () => {
  resume();
  await b?.stop();
});

/** The postmaster and every process it started. */
function clusterProcesses(postmaster: number): number[] {
  const children = readdirSync('/proc').filter((p) => /^\d+$/.test(p)).flatMap((p) => {
    try {
      // The parent pid is the field after the parenthesised command name.
      const stat = readFileSync(`/proc/${p}/stat`, 'utf8');
      return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]) === postmaster ? [Number(p)] : [];
    } catch {
      return [];
    }
  });
  return [postmaster, ...children];
}

function resume(): void {
  for (const pid of stopped) process.kill(pid, 'SIGCONT');
  stopped = [];
}

const rpc = (fn: string, ms: number) => api(b, `/rest/v1/rpc/${fn}`, {
  method: 'POST', token: alice.accessToken, headers: { 'content-type': 'application/json' }, body: '{}', signal: AbortSignal.timeout(ms),
});

test('with PostgreSQL hung, every request answers 503 within the stated ceiling and /health says so; then service resumes', TEST_CEILING, async () => {
  // Every worker holds pooled connections, which will hang with their backends.
  for (let i = 0; i < 8; i++) assert.equal((await rpc('my_settings', 30_000)).status, 200);
  assert.equal((await fetch(`${b.url}/health`)).status, 200);

  stopped = clusterProcesses(b.postmasterPid());
  for (const pid of stopped) process.kill(pid, 'SIGSTOP');
  const ceiling = DB_WAIT_CEILING_MS + SLACK_MS;
  const answers = await Promise.all([
    fetch(`${b.url}/health`, { signal: AbortSignal.timeout(HEALTH_ANSWER_MS + SLACK_MS) }),
    ...Array.from({ length: 6 }, () => rpc('my_settings', ceiling)),
    api(b, '/auth/v1/token?grant_type=password', {
      method: 'POST', headers: { 'content-type': 'application/json' }, body: JSON.stringify({ email: alice.email, password: alice.password }),
      signal: AbortSignal.timeout(ceiling),
    }),
    api(b, '/storage/v1/object/list/avatars', {
      method: 'POST', token: alice.accessToken, headers: { 'content-type': 'application/json' }, body: JSON.stringify({ prefix: alice.id }),
      signal: AbortSignal.timeout(ceiling),
    }),
  ]);
  for (const res of answers) {
    const body = (await res.json()) as { message?: string };
    assert.equal(res.status, 503, `${res.url}: ${JSON.stringify(body)}`);
    assert.equal(body.message, UNAVAILABLE, res.url);
    assert.ok(Number(res.headers.get('retry-after')) >= 1, res.url);
  }

  resume();
  await eventually(async () => ((await fetch(`${b.url}/health`)).status === 200 ? true : undefined), '/health to answer 200');
  await eventually(async () => ((await rpc('my_settings', ceiling)).status === 200 ? true : undefined), 'a call served again');
});
