// Every procedure the interface calls, at a realistic size: 50,000 accounts and 500,000 room messages
// (with hashtags, reactions, hidden messages and banned authors), friendships, direct messages and
// the trending directory. Each call is the interface's own (supabase-js rpc as a signed-in user or a
// visitor) through the local backend; p50/p99 per procedure, against the 1 s goal, and as a ratio to
// the p99 of a trivial procedure (is_verified) measured interleaved in the same run. Hosted projects
// cancel a signed-in user's statement after 8 s, which is why no procedure may come near it.
// Usage: npm run bench:procedures [-- --messages 500000 --users 50000 --calls 30]
import { createHash } from 'node:crypto';
import { parseArgs } from 'node:util';
import type { SupabaseClient } from '@supabase/supabase-js';
import { newUser, startBackend, type Backend, type TestUser } from '../test/harness.ts';

const { values } = parseArgs({
  args: process.argv.slice(2).filter((a) => a !== '--'),
  options: {
    messages: { type: 'string', default: '500000' },
    users: { type: 'string', default: '50000' },
    calls: { type: 'string', default: '30' },
  },
});
const MESSAGES = Number(values.messages);
const USERS = Number(values.users);
const CALLS = Number(values.calls);
const GOAL_P99_MS = 1000;
const ROOMS = 5000;
const BUSY_ROOM = createHash('sha256').update('https://bench.example/busy').digest('hex');

const now = (): number => performance.now();
const quantile = (sorted: number[], q: number): number => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))] ?? NaN;

async function timed(label: string, step: () => Promise<unknown>): Promise<void> {
  const t = now();
  await step();
  console.log(`  ${label}: ${((now() - t) / 1000).toFixed(1)} s`);
}

/** The data set, written as operators would (SQL as the project owner), in a few large statements. */
async function seed(b: Backend, alice: TestUser, bob: TestUser): Promise<void> {
  const q = (sql: string, params: unknown[] = []) => b.sql.query(sql, params);
  // In chunks: the profile trigger takes two advisory locks per account, held to the end of the transaction.
  await timed(`${USERS} accounts (the sign-up trigger makes each profile)`, async () => {
    for (let from = 1; from <= USERS; from += 5000) {
      await q(`insert into auth.users (id, email, raw_user_meta_data)
               select gen_random_uuid(), 'seed' || g || '@bench.test', jsonb_build_object('account_name', 'seed_a' || g, 'display_name', 'Seed ' || g)
               from generate_series($1::int, $2::int) g`, [from, Math.min(USERS, from + 4999)]);
      // Statistics as autovacuum keeps them: the taken-name check is planned on the name key index.
      await q('analyze private.profiles');
    }
  });
  await q(`create temp table seeded as select row_number() over (order by email) as n, id from auth.users where email like '%@bench.test'`);
  await q('create index on seeded (n)');
  await timed('friendships (5 per account; Alice has 200 friends, Bob among them)', async () => {
    await q(`insert into public.friendships (requester_id, addressee_id, status, accepted_at)
             select a.id, b.id, 'accepted', now() from seeded a cross join generate_series(1, 5) k join seeded b on b.n = a.n + k * 7
             on conflict do nothing`);
    await q(`insert into public.friendships (requester_id, addressee_id, status, accepted_at)
             select $1::uuid, id, 'accepted', now() from seeded where n <= 199
             union all select $1::uuid, $2::uuid, 'accepted', now()`, [alice.id, bob.id]);
  });
  await timed(`${MESSAGES} room messages in ${ROOMS} rooms over 60 days (30% with a hashtag, 1% hidden)`, () => q(
    `insert into public.room_messages (room_hash, user_id, content, created_at, is_hidden)
     select case when g % 25 = 0 then $3 else encode(extensions.digest((g % $4)::text, 'sha256'), 'hex') end,
            s.id,
            'message ' || g || case when g % 10 < 3 then ' #topic' || (g % 400) || ' and #Trend' || (g % 7) else '' end,
            now() - make_interval(secs => (g * 10.37)::bigint % (60 * 86400)),
            g % 100 = 0
     from generate_series(1::bigint, $1::bigint) g join seeded s on s.n = 1 + (g * 7919) % $2`, [MESSAGES, USERS, BUSY_ROOM, ROOMS]));
  await timed('reactions, bans, the site directory, direct messages, groups, filter words', async () => {
    await q(`insert into public.message_reactions (message_id, user_id, emoji)
             select m.id, s.id, (array['👍', '😂', '🔥'])[1 + (s.n % 3)::int]
             from (select id, row_number() over () as r from public.room_messages where room_hash = $1 limit 5000) m
             join seeded s on s.n between m.r % 1000 + 1 and m.r % 1000 + 8
             on conflict do nothing`, [BUSY_ROOM]);
    await q(`insert into public.user_bans (user_id, reason) select id, 'bench' from seeded where n % 100 = 0`);
    await q(`insert into public.site_directory (room_hash, label, url)
             select encode(extensions.digest(g::text, 'sha256'), 'hex'), 'Site ' || g, 'https://site' || g || '.example/'
             from generate_series(0, 199) g`);
    await q(`insert into public.direct_messages (sender_id, recipient_id, content, created_at)
             select case when g % 2 = 0 then $1::uuid else s.id end, case when g % 2 = 0 then s.id else $1::uuid end,
                    'dm ' || g, now() - make_interval(secs => g)
             from generate_series(1, 6000) g join seeded s on s.n = 1 + g % 300`, [alice.id]);
    await q(`insert into public.direct_messages (sender_id, recipient_id, content, created_at)
             select a.id, b.id, 'dm ' || a.n, now() - make_interval(secs => a.n)
             from seeded a join seeded b on b.n = 1 + (a.n * 31) % $1 where b.id <> a.id`, [USERS]);
    await q(`insert into public.magnet_groups (owner_id, name) select $1::uuid, 'Group ' || g from generate_series(1, 10) g`, [alice.id]);
    await q(`insert into public.magnet_group_members (group_id, member_id)
             select g.id, s.id from public.magnet_groups g join seeded s on s.n <= 20 where g.owner_id = $1::uuid`, [alice.id]);
    await q(`insert into public.filter_words (user_id, word) select $1::uuid, 'word' || g from generate_series(1, 50) g`, [alice.id]);
  });
  await timed('vacuum analyze', () => q('vacuum analyze'));
}

interface Case {
  name: string;
  call: (i: number) => PromiseLike<{ error: { message: string } | null }>;
  /** Runs before each call, outside the time measured. */
  before?: () => Promise<unknown>;
}

async function main(): Promise<void> {
  const b = await startBackend();
  try {
    console.log(`procedures at ${USERS} accounts and ${MESSAGES} room messages, ${CALLS} calls each`);
    const alice = await newUser(b, 'Alice');
    const bob = await newUser(b, 'Bob');
    // Writers are many accounts, so the per-account rate limits are not what is measured.
    const writers = await Promise.all(Array.from({ length: 10 }, (_, i) => newUser(b, `Writer${i}`)));
    await b.sql.query(`insert into public.email_verifications (user_id, verified_email, verified_at)
                       select id, email, now() from auth.users where id = any($1::uuid[])`, [[alice, bob, ...writers].map((u) => u.id)]);
    await b.sql.query(`insert into public.friendships (requester_id, addressee_id, status, accepted_at)
                       select w, $1::uuid, 'accepted', now() from unnest($2::uuid[]) w`, [bob.id, writers.map((w) => w.id)]);
    await seed(b, alice, bob);

    const ids = (await b.sql.query<{ id: string }>(
      `select m.id from public.room_messages m where m.room_hash = $1 and not m.is_hidden
         and not exists (select 1 from public.user_bans b where b.user_id = m.user_id)
       order by m.created_at desc limit 100`, [BUSY_ROOM])).rows.map((r) => r.id);
    const partner = (await b.sql.query<{ id: string }>(
      `select recipient_id as id from public.direct_messages where sender_id = $1 group by 1 order by count(*) desc limit 1`, [alice.id])).rows[0]!.id;
    const visitor: SupabaseClient = b.client();
    const a = alice.client;
    const writer = (i: number): SupabaseClient => writers[i % writers.length]!.client;
    const cases: Case[] = [
      { name: 'chat_gate_state', call: () => a.rpc('chat_gate_state') },
      { name: 'fetch_recent_messages (20,000 in the room)', call: () => a.rpc('fetch_recent_messages', { p_room_hash: BUSY_ROOM }) },
      { name: 'reactions_for_messages (100)', call: () => a.rpc('reactions_for_messages', { p_message_ids: ids }) },
      { name: 'trending_hashtags all time', call: () => a.rpc('trending_hashtags', { p_days: 0, p_limit: 25 }) },
      { name: 'trending_hashtags 7 days', call: () => a.rpc('trending_hashtags', { p_days: 7, p_limit: 25 }) },
      { name: 'trending_hashtags 24 h', call: () => a.rpc('trending_hashtags', { p_days: 1, p_limit: 25 }) },
      { name: 'trending_sites all time', call: () => a.rpc('trending_sites', { p_days: 0, p_limit: 25 }) },
      { name: 'trending_sites 7 days', call: () => a.rpc('trending_sites', { p_days: 7, p_limit: 25 }) },
      { name: 'list_friends (200)', call: () => a.rpc('list_friends') },
      { name: 'effective_perm', call: () => a.rpc('effective_perm', { p_actor: bob.id, p_other: alice.id, p_kind: 'invites' }) },
      { name: 'my_join_perms', call: () => a.rpc('my_join_perms') },
      { name: 'list_dm_threads (300 partners)', call: () => a.rpc('list_dm_threads') },
      { name: 'fetch_dm_thread (200 of 20)', call: () => a.rpc('fetch_dm_thread', { p_other: partner, p_limit: 200 }) },
      { name: 'magnet_groups_list', call: () => a.rpc('magnet_groups_list') },
      { name: 'my_filter_words', call: () => a.rpc('my_filter_words') },
      { name: 'usable_emotes', call: () => a.rpc('usable_emotes') },
      { name: 'list_my_emotes', call: () => a.rpc('list_my_emotes') },
      { name: 'my_emote_slots', call: () => a.rpc('my_emote_slots') },
      { name: 'my_settings', call: () => a.rpc('my_settings') },
      { name: 'staff_role', call: () => a.rpc('staff_role') },
      { name: 'name_available (visitor)', call: (i) => visitor.rpc('name_available', { p_kind: 'display_name', p_name: `Seed ${i * 97}` }) },
      { name: 'name_problem (visitor)', call: (i) => visitor.rpc('name_problem', { p_kind: 'account_name', p_name: `seed_a${i * 97}` }) },
      { name: 'send_message', call: (i) => writer(i).rpc('send_message', { p_room_hash: BUSY_ROOM, p_content: `bench ${i} #bench` }) },
      { name: 'toggle_reaction', call: (i) => writer(i).rpc('toggle_reaction', { p_message_id: ids[i % ids.length], p_emoji: '👍' }) },
      { name: 'send_dm', call: (i) => writer(i).rpc('send_dm', { p_recipient: bob.id, p_content: `dm ${i}` }) },
      {
        name: 'send_pair_event',
        call: (i) => writer(i).rpc('send_pair_event', {
          p_friend: bob.id, p_event: 'sys', p_payload: { kind: 'invite', fromId: writers[i % writers.length]!.id },
        }),
      },
      {
        name: 'send_private_message (200 friends)',
        call: (i) => a.rpc('send_private_message', { p_room_hash: BUSY_ROOM, p_id: `priv_${i}_b`, p_content: `psst ${i}` }),
        // Its limits (5 in 10 s, recipients a second) are not what is measured.
        before: () => b.sql.query(`with events as (delete from private.rate_events where user_id = $1)
          delete from private.recipient_allowances where user_id = $1`, [alice.id]),
      },
      { name: 'log_engagement', call: (i) => a.rpc('log_engagement', { p_kind: 'bench', p_target: String(i), p_room_hash: null, p_session: null, p_meta: {} }) },
      { name: 'set_my_status', call: (i) => a.rpc('set_my_status', { p_status: i % 2 ? 'away' : 'online' }) },
      { name: 'set_my_setting', call: (i) => a.rpc('set_my_setting', { p_key: 'bench', p_value: String(i) }) },
    ];

    const baseline: number[] = [];
    const samples = new Map<string, number[]>(cases.map((c) => [c.name, []]));
    const failures = new Map<string, string>();
    for (let i = 0; i < CALLS; i++) {
      for (const c of cases) {
        const tb = now();
        await a.rpc('is_verified');
        baseline.push(now() - tb);
        await c.before?.();
        const t = now();
        const { error } = await c.call(i);
        samples.get(c.name)!.push(now() - t);
        if (error) failures.set(c.name, error.message);
      }
    }
    const base = baseline.sort((x, y) => x - y);
    const baseP99 = quantile(base, 0.99);
    console.log(`baseline is_verified: p50 ${quantile(base, 0.5).toFixed(1)} ms, p99 ${baseP99.toFixed(1)} ms`);
    let over = 0;
    for (const c of cases) {
      const s = samples.get(c.name)!.sort((x, y) => x - y);
      const p99 = quantile(s, 0.99);
      if (p99 >= GOAL_P99_MS) over++;
      const failed = failures.get(c.name);
      console.log(`  ${c.name.padEnd(44)} p50 ${quantile(s, 0.5).toFixed(1).padStart(7)} ms  p99 ${p99.toFixed(1).padStart(7)} ms` +
        `  ${(p99 / baseP99).toFixed(1).padStart(6)}x baseline  ${p99 < GOAL_P99_MS ? 'ok' : 'OVER 1 s'}${failed ? `  (refused: ${failed})` : ''}`);
    }
    console.log(over === 0 ? `every procedure has p99 under ${GOAL_P99_MS} ms` : `${over} procedure(s) with p99 over ${GOAL_P99_MS} ms`);
  } finally {
    await b.stop();
  }
}

await main();
