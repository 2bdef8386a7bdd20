// Each request is one transaction as its own caller: the role, the claims and the outcome of one
// request (answered, failed, refused after it ran) never reach the next request on the pooled
// connection it hands back.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { newUser, startBackend, type Backend, type TestUser } from './harness.ts';

let b: Backend;
let alice: TestUser;
let bob: TestUser;
before(async () => {
  b = await startBackend();
  alice = await newUser(b, 'Alice');
  bob = await newUser(b, 'Bob');
});
after(async () => b?.stop());

test('role and claims never outlive their request, whatever the request ended with', async () => {
  for (const [key, value] of [['a.one', '1'], ['a.two', '2']]) {
    assert.equal((await alice.client.rpc('set_my_setting', { p_key: key, p_value: value })).error, null);
  }
  const carol = await newUser(b, 'Carol');
  const blocks = [{ blocker_id: alice.id, blocked_id: bob.id }, { blocker_id: alice.id, blocked_id: carol.id }];
  assert.equal((await alice.client.from('user_blocks').insert(blocks)).error, null);
  const anon = b.client();
  const aliceRequests = [
    async () => assert.equal((await alice.client.rpc('my_settings')).data?.length, 2),
    async () => assert.equal((await alice.client.rpc('my_settings').single()).status, 406),
    async () => assert.equal((await alice.client.rpc('set_my_setting', { p_key: 'Bad Key', p_value: 'x' })).error?.message, 'Invalid setting key.'),
    async () => assert.equal((await alice.client.rpc('set_my_setting', { p_key: 'a.two', p_value: 'x' }).single()).status, 204),
    // Ran, then refused (two rows where one object was asked): the deletion must not stay.
    async () => assert.equal((await alice.client.from('user_blocks').delete().eq('blocker_id', alice.id).select().single()).status, 406),
  ];
  // Requests one after another: the pool hands the same connection from one caller to the next.
  for (let round = 0; round < 3; round++) {
    for (const aliceRequest of aliceRequests) {
      await aliceRequest();
      assert.deepEqual((await bob.client.rpc('my_settings')).data, []);
      const asAnon = await anon.rpc('my_settings');
      assert.equal(asAnon.data, null);
      assert.equal(asAnon.status, 401);
      assert.equal((await alice.client.from('user_blocks').select('blocked_id')).data?.length, 2);
    }
  }
});
