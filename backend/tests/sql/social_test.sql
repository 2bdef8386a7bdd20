-- Direct messages, magnet groups and trending.
\ir lib/begin.psql
select tests.create_user('alice');
select tests.create_user('bob');
select tests.create_user('carol');
select tests.create_user('eve');
insert into public.friendships (requester_id, addressee_id, status) values
  (tests.id('alice'), tests.id('bob'), 'accepted'), (tests.id('alice'), tests.id('carol'), 'accepted');
create function pg_temp.pair(_a text, _b text) returns text language sql as $$
  select 'vorlane:pair:' || least(tests.id(_a)::text, tests.id(_b)::text) || '__' || greatest(tests.id(_a)::text, tests.id(_b)::text)
$$;

-- case: a DM is stored trimmed and read by both parties, newest first, and by nobody else
savepoint test_case;
select tests.login('alice');
select id as dm from public.send_dm(tests.id('bob'), '  hi bob  ') \gset
select public.send_dm(tests.id('bob'), 'second');
select tests.login('bob');
select is((select string_agg(content, ',') from public.fetch_dm_thread(tests.id('alice'), 200)), 'second,hi bob', 'thread');
select is((select display_name || ':' || last_content from public.list_dm_threads()), 'alice:second', 'threads');
select is((select count(*) from public.fetch_dm_thread(tests.id('alice'), 1)), 1::bigint, 'limit');
select tests.login('eve');
select is((select count(*) from public.fetch_dm_thread(tests.id('alice'), 200))
              + (select count(*) from public.list_dm_threads()), 0::bigint, 'stranger');
select throws_like($$select * from public.direct_messages$$, '%permission denied%');
rollback to test_case;

-- case: DM errors: self, unknown, empty, too long, blocked either way, banned, too fast
savepoint test_case;
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('carol'), tests.id('alice'));
select tests.login('alice');
select throws_ok(c.sql, c.expected) from (values
  (format('select public.send_dm(%L, %L)', tests.id('alice'), 'x'), 'You can''t message yourself.'),
  ($$select public.send_dm('00000000-0000-4000-8000-00000000ffff', 'x')$$, 'User not found.'),
  (format('select public.send_dm(%L, %L)', tests.id('bob'), '   '), 'Empty message.'),
  (format('select public.send_dm(%L, %L)', tests.id('bob'), repeat('x', 2001)), 'Message too long (max 2000).'),
  (format('select public.send_dm(%L, %L)', tests.id('bob'), repeat('😀', 1001)), 'Message too long (max 2000).'),
  (format('select public.send_dm(%L, %L)', tests.id('carol'), 'x'), 'You can''t message this user.')) c(sql, expected);
select public.send_dm(tests.id('bob'), 'm' || g) from generate_series(1, 10) g;
select throws_ok(format('select public.send_dm(%L, %L)', tests.id('bob'), 'eleventh'), 'You''re sending messages too fast — slow down.');
reset role;
insert into public.user_bans (user_id) values (tests.id('eve'));
select tests.login('eve');
select throws_ok(format('select public.send_dm(%L, %L)', tests.id('bob'), 'x'), 'You are banned from chat.');
rollback to test_case;

-- case: a dm notice names the sender's stored message to that friend, with its stored text and time
savepoint test_case;
select tests.login('alice');
select id as dm, created_at as dm_at from public.send_dm(tests.id('bob'), 'hello') \gset
select public.send_pair_event(tests.id('bob'), 'sys',
  jsonb_build_object('kind', 'dm', 'fromId', tests.id('alice'), 'fromName', 'x', 'dmId', :'dm', 'content', 'hello', 'at', 'whenever'));
select is((select payload - 'id' from tests.broadcasts('sys')),
  jsonb_build_object('kind', 'dm', 'fromId', tests.id('alice'), 'fromName', 'alice', 'dmId', :'dm', 'content', 'hello',
    'at', :'dm_at'::timestamptz), 'notice');
select id as to_carol from public.send_dm(tests.id('carol'), 'hi carol') \gset
select throws_ok(format('select public.send_pair_event(%L, %L, %L)', tests.id('bob'), 'sys', c.payload), c.expected)
from (values
  (jsonb_build_object('kind', 'dm', 'fromId', tests.id('alice'), 'dmId', :'dm', 'content', 'forged'), 'Message not found.'),
  (jsonb_build_object('kind', 'dm', 'fromId', tests.id('alice'), 'dmId', gen_random_uuid(), 'content', 'hello'), 'Message not found.'),
  (jsonb_build_object('kind', 'dm', 'fromId', tests.id('alice'), 'dmId', 'x', 'content', 'hello'), 'Message not found.'),
  (jsonb_build_object('kind', 'dm', 'fromId', tests.id('alice'), 'content', 'hello'), 'Message not found.'),
  (jsonb_build_object('kind', 'dm', 'fromId', tests.id('alice'), 'dmId', :'to_carol', 'content', 'hi carol'), 'Message not found.')
) c(payload, expected);
select tests.login('bob');
select throws_ok(format('select public.send_pair_event(%L, %L, %L)', tests.id('alice'), 'sys',
  jsonb_build_object('kind', 'dm', 'fromId', tests.id('bob'), 'dmId', :'dm', 'content', 'hello')), 'Message not found.');
select is((select count(*) from tests.broadcasts('sys')), 1::bigint, 'only the stored one');
rollback to test_case;

-- case: a banned user's dm notice is refused
savepoint test_case;
select tests.login('alice');
select id as dm from public.send_dm(tests.id('bob'), 'before the ban') \gset
reset role;
insert into public.user_bans (user_id) values (tests.id('alice'));
select tests.login('alice');
select throws_ok(format('select public.send_pair_event(%L, %L, %L)', tests.id('bob'), 'sys',
  jsonb_build_object('kind', 'dm', 'fromId', tests.id('alice'), 'dmId', :'dm', 'content', 'before the ban')), 'You are banned from chat.');
rollback to test_case;

-- case: groups are created, listed with members and deleted by their owner only
savepoint test_case;
select tests.login('alice');
select public.magnet_group_create('  Squad  ') as grp \gset
select public.magnet_group_add_member(:'grp', tests.id('bob'));
select public.magnet_group_add_member(:'grp', tests.id('bob'));
select is((select name || ':' || jsonb_array_length(members) || ':' || (members -> 0 ->> 'display_name') from public.magnet_groups_list()),
  'Squad:1:bob', 'list');
select tests.login('bob');
select is((select count(*) from public.magnet_groups_list()), 0::bigint, 'not the owner''s');
select throws_ok(format('select public.magnet_group_delete(%L)', :'grp'), 'Group not found.');
select throws_ok(format('select public.magnet_group_add_member(%L, %L)', :'grp', tests.id('carol')), 'Group not found.');
select throws_ok(format('select public.magnet_group_remove_member(%L, %L)', :'grp', tests.id('bob')), 'Group not found.');
select tests.login('alice');
select public.magnet_group_remove_member(:'grp', tests.id('carol'));
select public.magnet_group_delete(:'grp');
select is((select count(*) from public.magnet_groups_list()), 0::bigint, 'deleted');
rollback to test_case;

-- case: group rules: names, the group cap, friends only, members leave with the friendship
savepoint test_case;
select tests.login('alice');
select throws_ok($$select public.magnet_group_create('  ')$$, 'Group name can''t be empty.');
select throws_ok(format('select public.magnet_group_create(%L)', repeat('g', 41)), 'Group name is too long (max 40).');
select public.magnet_group_create('g' || g) from generate_series(1, 10) g;
select throws_ok($$select public.magnet_group_create('eleventh')$$, 'You can have at most 10 groups.');
select id as grp from public.magnet_groups_list() limit 1 \gset
select throws_ok(format('select public.magnet_group_add_member(%L, %L)', :'grp', tests.id('eve')), 'You can only add friends.');
select public.magnet_group_add_member(:'grp', tests.id('bob'));
select tests.login('bob');
delete from public.friendships where tests.id('alice') in (requester_id, addressee_id);
select tests.login('alice');
select is((select sum(jsonb_array_length(members)) from public.magnet_groups_list()), 0::bigint, 'left the group');
rollback to test_case;

-- case: trending counts visible hashtags case-insensitively and listed sites only
savepoint test_case;
insert into public.site_directory (room_hash, label, url) values (repeat('1', 64), 'Example', 'https://example.org/');
insert into public.room_messages (room_hash, user_id, content, is_hidden, created_at) values
  (repeat('1', 64), tests.id('alice'), '#Cats and #dogs', false, now()),
  (repeat('1', 64), tests.id('bob'), '#cats#x again', false, now()),
  (repeat('2', 64), tests.id('bob'), '#cats elsewhere', false, now() - interval '3 days'),
  (repeat('1', 64), tests.id('bob'), '#hidden', true, now()),
  (repeat('1', 64), tests.id('eve'), '#banned', false, now());
insert into public.user_bans (user_id) values (tests.id('eve'));
select tests.login('carol');
select is((select string_agg(lower(tag) || total, ',') from public.trending_hashtags(1, 25)), 'cats2,dogs1', '24h');
select is((select string_agg(lower(tag) || total, ',') from public.trending_hashtags(0, 1)), 'cats3', 'all time, limit');
select is((select string_agg(label || total, ',') from public.trending_sites(7, 25)), 'Example2', 'sites');
select tests.anon();
select throws_like($$select * from public.trending_sites(1, 25)$$, '%permission denied%');
rollback to test_case;

-- case: trending counts a tag under its normalised key, however it was written
savepoint test_case;
insert into public.room_messages (room_hash, user_id, content, created_at) values
  (repeat('1', 64), tests.id('alice'), '#Fire', now()),
  (repeat('1', 64), tests.id('bob'), '＃ｆｉｒｅ', now()),
  (repeat('1', 64), tests.id('bob'), E'#f\u0456re and #fi\u200Bre', now()),
  (repeat('1', 64), tests.id('bob'), '#water', now());
select tests.login('carol');
select is((select string_agg(tag || total, ',') from public.trending_hashtags(1, 25)), 'Fire4,water1', 'grouped');
rollback to test_case;

-- case: hiding, unhiding, holding and banning change trending at once, in a window and all time
savepoint test_case;
reset role;
insert into public.room_messages (room_hash, user_id, content) values
  (repeat('1', 64), tests.id('alice'), '#Owls #owls'), (repeat('1', 64), tests.id('bob'), '#owls');
insert into public.room_messages (room_hash, user_id, content, is_hidden, held) values
  (repeat('1', 64), tests.id('carol'), '#owls held', true, true);
create function pg_temp.owls() returns text language sql as $$
  select (select string_agg(tag || total, ',') from public.trending_hashtags(1, 100) where lower(tag) = 'owls')
      || ' ' || (select string_agg(tag || total, ',') from public.trending_hashtags(0, 100) where lower(tag) = 'owls')
$$;
select tests.login('carol');
select is(pg_temp.owls(), 'Owls3 Owls3', 'visible');
reset role;
update public.room_messages set is_hidden = true where content = '#owls';
update public.room_messages set is_hidden = false, held = false where content = '#owls held';
select tests.login('carol');
select is(pg_temp.owls(), 'Owls3 Owls3', 'one hidden, one released');
reset role;
insert into public.user_bans (user_id) values (tests.id('alice'));
select tests.login('carol');
select is(pg_temp.owls(), 'owls1 owls1', 'banned author');
reset role;
update public.user_bans set until = now() - interval '1 minute' where user_id = tests.id('alice');
select tests.login('carol');
select is(pg_temp.owls(), 'Owls3 Owls3', 'ban over');
reset role;
delete from public.room_messages where user_id = tests.id('alice');
select tests.login('carol');
select is(pg_temp.owls(), 'owls1 owls1', 'messages deleted');
rollback to test_case;

\ir lib/end.psql
