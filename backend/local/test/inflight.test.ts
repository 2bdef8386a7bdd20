// Why a call found no slot among its caller's calls in flight: they kept finishing (a flood) or
// none finished (the database is not answering them).
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { InFlight } from '../src/limits/inflight.ts';

/** A call that runs, once it has a slot, until `finish` is called. */
function held(slots: InFlight, key: string) {
  let finish = () => {};
  let began = () => {};
  const started = new Promise<void>((resolve) => { began = resolve; });
  const done = slots.run(key, 60_000, () => new Promise<void>((resolve) => { finish = resolve; began(); }));
  return { done, started, finish: () => finish() };
}

test('a call behind calls that never finish is stalled; behind calls that finish but make no room, busy', async () => {
  const slots = new InFlight(4, 1, 1); // one call in flight per caller
  const first = held(slots, 'a');
  await first.started;
  assert.deepEqual(await slots.run('a', 20, async () => 1), { noSlot: 'stalled' });

  // While it waits, the caller's calls finish, but each freed slot goes to an earlier waiter.
  const second = slots.run('a', 60_000, async () => 2);
  const late = slots.run('a', 50, async () => 3);
  first.finish();
  assert.deepEqual(await first.done, { value: undefined });
  assert.deepEqual(await second, { value: 2 });
  assert.deepEqual(await late, { value: 3 });

  const blocker = held(slots, 'a');
  await blocker.started;
  const queued = held(slots, 'a');
  const refused = slots.run('a', 200, async () => 4);
  blocker.finish();
  await queued.started;
  assert.deepEqual(await refused, { noSlot: 'busy' });
  queued.finish();
  await Promise.all([blocker.done, queued.done]);
  // Another caller never waits behind this one.
  assert.deepEqual(await slots.run('b', 20, async () => 5), { value: 5 });
});
