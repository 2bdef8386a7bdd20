// The limit counters on a clock of the test's own: bursts, refill, all-or-nothing takes, what a
// refusal says, and the data folder's overrides.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Counts, TokenBuckets, type Rate } from '../src/limits/buckets.ts';
import { DEFAULT_LIMITS, mergeLimits } from '../src/limits/settings.ts';

const rate: Rate = { burst: 3, perSecond: 2 };

test('a bucket gives its burst, then refills at its rate; a refusal says how long to wait', () => {
  const b = new TokenBuckets();
  const take = (n: number, at: number) => b.take([{ key: 'k', rate, n }], at);
  assert.deepEqual([take(1, 0), take(1, 0), take(1, 0)].map((v) => v.ok), [true, true, true]);
  assert.deepEqual(take(1, 0), { ok: false, retryAfterS: 1, short: [{ i: 0, ms: 500 }] });
  assert.equal(take(1, 499).ok, false);
  assert.equal(take(1, 500).ok, true);
  // Never above the burst, however long it rests.
  assert.equal(take(3, 100_000).ok, true);
  assert.equal(take(1, 100_000).ok, false);
});

test('a take of several buckets takes from all or from none', () => {
  const b = new TokenBuckets();
  const both = [{ key: 'a', rate, n: 1 }, { key: 'b', rate: { burst: 1, perSecond: 0 }, n: 1 }];
  assert.equal(b.take(both, 0).ok, true);
  const refused = b.take(both, 0);
  assert.deepEqual(refused, { ok: false, retryAfterS: 3600, short: [{ i: 1, ms: Infinity }] });
  // The refusal took nothing from `a`: two of its three are left.
  assert.equal(b.take([{ key: 'a', rate, n: 2 }], 0).ok, true);
});

test('more than a burst at once is refused even from a full bucket', () => {
  const b = new TokenBuckets();
  assert.equal(b.take([{ key: 'k', rate, n: 4 }], 0).ok, false);
  assert.equal(b.take([{ key: 'k', rate, n: 3 }], 0).ok, true);
});

test('forgetting idle buckets keeps the ones still refilling', () => {
  const b = new TokenBuckets();
  const slow: Rate = { burst: 1, perSecond: 0.001 };
  assert.equal(b.take([{ key: 'slow', rate: slow, n: 1 }], 0).ok, true);
  for (let i = 0; i <= 10_000; i++) b.take([{ key: `fast${i}`, rate, n: 1 }], 20_000);
  assert.equal(b.take([{ key: 'slow', rate: slow, n: 1 }], 20_000).ok, false);
});

test('spare tokens come out of the bucket, never beyond its share of what is left, and go back when unspent', () => {
  const b = new TokenBuckets();
  const big: Rate = { burst: 100, perSecond: 0 };
  const want = { key: 'k', rate: big, n: 1 };
  assert.deepEqual(b.take([want], 0, 4), { ok: true, spare: [24] });
  assert.deepEqual(b.take([want], 0, 4), { ok: true, spare: [18] });
  // 100 - 1 - 24 - 1 - 18 = 56 left; the spare ones go back.
  b.giveBack({ ...want, n: 42 }, 0);
  assert.equal(b.take([{ ...want, n: 98 }], 0).ok, true);
  assert.equal(b.take([want], 0).ok, false);
  // A bucket with little left gives no spare: a small limit stays exact however many ask.
  const small = new TokenBuckets();
  assert.deepEqual(small.take([{ key: 'k', rate: { burst: 6, perSecond: 0 }, n: 1 }], 0, 6), { ok: true });
});

test('counts hold up to their cap and give back', () => {
  const c = new Counts();
  assert.deepEqual([c.acquire('k', 2), c.acquire('k', 2), c.acquire('k', 2)], [true, true, false]);
  c.release('k');
  assert.equal(c.acquire('k', 2), true);
});

test('limits.json overrides single values and names what it cannot use', () => {
  const merged = mergeLimits({ rest: { account: { burst: 5, perSecond: 1 } }, connections: { address: { max: 7 } } });
  assert.deepEqual(merged.rates.rest, { account: { burst: 5, perSecond: 1 }, address: DEFAULT_LIMITS.rates.rest.address });
  assert.deepEqual(merged.caps.connections, { account: DEFAULT_LIMITS.caps.connections.account, address: { max: 7 } });
  const bad: [unknown, RegExp][] = [
    [[], /JSON object/],
    [{ rpc: {} }, /unknown limit "rpc"/],
    [{ rest: { user: {} } }, /unknown scope "user"/],
    [{ sign_ups: { account: { burst: 1, perSecond: 1 } } }, /has no account limit/],
    [{ rest: { account: { burst: 0, perSecond: 1 } } }, /burst/],
    [{ rest: { account: { burst: 1, perSecond: -1 } } }, /perSecond/],
    [{ connections: { account: { max: 'ten' } } }, /max/],
  ];
  for (const [overrides, message] of bad) assert.throws(() => mergeLimits(overrides), message, JSON.stringify(overrides));
});
