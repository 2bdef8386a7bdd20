// The platform as strict as a hosted Supabase project: migrations owned by a `postgres` that is not a
// superuser, the API roles' statement timeouts in force, realtime.messages in day partitions made
// ahead of time, no direct deletes of storage rows, auth.users without a default id.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, test } from 'node:test';
import { eventually, newUser, startBackend, type Backend, type TestUser } from './harness.ts';

let b: Backend;
let alice: TestUser;
let bob: TestUser;

before(async () => {
  // On two workers: the primary keeps the partitions, and every worker serves as strictly.
  b = await startBackend({ workers: 2 });
  [alice, bob] = [await newUser(b, 'Alice'), await newUser(b, 'Bob')];
});
after(async () => {
  await b?.stop();
});

test('the migrations were applied by a postgres role without superuser, which owns what they made', async () => {
  const r = await b.sql.query<{ superuser: boolean; foreign: string | null }>(`
    select (select rolsuper from pg_roles where rolname = 'postgres') as superuser,
           (select string_agg(distinct pg_get_userbyid(p.proowner), ',') from pg_proc p
            where p.pronamespace in ('public'::regnamespace, 'private'::regnamespace)
              and pg_get_userbyid(p.proowner) <> 'postgres') as foreign`);
  assert.deepEqual(r.rows[0], { superuser: false, foreign: null });
  await assert.rejects(b.sql.query(`insert into auth.users (email) values ('no-id@example.test')`), /null value in column "id"/);
  await assert.rejects(b.sql.query(`delete from storage.objects`), /Direct deletion from storage tables is not allowed/);
});

test('the API roles run under hosted statement timeouts, applied with the role as PostgREST does', async () => {
  await b.sql.query(`create function public.test_setting(p_name text) returns text language sql stable as 'select current_setting(p_name)'`);
  await b.sql.query(`create function public.test_sleep(p_seconds float8) returns void language sql as 'select pg_sleep(p_seconds)'`);
  const setting = async (client: TestUser['client']) =>
    eventually(async () => (await client.rpc('test_setting', { p_name: 'statement_timeout' })).data ?? undefined, 'setting');
  assert.equal(await setting(alice.client), '8s');
  assert.equal(await setting(b.client()), '3s');
  // In force, not only set: with a shorter limit a slow statement of a signed-in user is cancelled.
  await b.sql.query(`alter role authenticated set statement_timeout = '300ms'`);
  try {
    const slow = await alice.client.rpc('test_sleep', { p_seconds: 5 });
    assert.equal(slow.error?.code, '57014');
    assert.match(String(slow.error?.message), /statement timeout/);
  } finally {
    await b.sql.query(`alter role authenticated set statement_timeout = '8s'`);
  }
});

test('room broadcasts go on after midnight: the next day\'s partition is made ahead of time', async () => {
  const room = createHash('sha256').update('https://example.test/midnight').digest('hex');
  const channel = bob.client.channel(`vorlane:room:${room}`, { config: { private: true, broadcast: { self: false } } });
  const inbox: string[] = [];
  channel.on('broadcast', { event: 'msg' }, (m) => inbox.push(String(m.payload.id)));
  await new Promise<void>((ok) => channel.subscribe((s) => s === 'SUBSCRIBED' && ok()));
  // A clock a day ahead of UTC: the broadcast row of this send belongs to tomorrow's partition.
  await b.sql.query(`alter role authenticated set timezone = '<+24>-24'`);
  let id: string;
  try {
    const sent = await alice.client.rpc('send_message', { p_room_hash: room, p_content: 'just after midnight' }).single();
    assert.equal(sent.error, null);
    id = (sent.data as { id: string }).id;
  } finally {
    await b.sql.query(`alter role authenticated reset timezone`);
  }
  await eventually(async () => (inbox.includes(id) ? true : undefined), 'the msg broadcast of tomorrow');
  const part = await b.sql.query<{ part: string; tomorrow: string }>(
    `select tableoid::regclass::text as part, 'realtime.messages_' || to_char(current_date + 1, 'YYYY_MM_DD') as tomorrow
     from realtime.messages where payload ->> 'id' = $1`, [id]);
  assert.equal(part.rows[0]?.part, part.rows[0]?.tomorrow);
});
