-- The private room's Realtime budget: recipients per second per account, not messages; and the
-- schema version the project check reads.
select tests.create_user('alice');
select tests.create_user('bob');
select tests.create_user('f' || g) from generate_series(1, 12) g;
create function pg_temp.befriend(_a text, _b text) returns void language sql security definer as $$
  insert into public.friendships (requester_id, addressee_id, status) values (tests.id(_a), tests.id(_b), 'accepted')
$$;
create function pg_temp.send(_id text) returns text language sql as $$
  select format('select public.send_private_message(%L, %L, %L)', repeat('a', 64), _id, 'psst')
$$;
grant execute on all functions in schema pg_temp to authenticated;
-- One row a second, saved up for ten seconds: a full allowance is 10 rows.
update public.app_settings set value = '1' where key = 'private_room_recipients_per_second';

-- case: recipients are counted, not messages: with four friends the third message is refused
select pg_temp.befriend('alice', 'f' || g) from generate_series(1, 4) g;
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_' || g || '_a', 'psst') from generate_series(1, 2) g;
select tests.throws(pg_temp.send('priv_3_a'), 'You''re sending messages too fast — slow down.');
select tests.eq((select count(*) from tests.broadcasts('pmsg')), 8::bigint, 'two messages to four friends');
reset role;
select tests.eq((select tokens from private.recipient_allowances where user_id = tests.id('alice')), 2::double precision,
  'the refusal took nothing');

-- case: the allowance is per account and comes back with time
select pg_temp.befriend('alice', 'f' || g) from generate_series(1, 4) g;
select pg_temp.befriend('bob', 'f' || g) from generate_series(1, 4) g;
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_' || g || '_a', 'psst') from generate_series(1, 2) g;
select tests.throws(pg_temp.send('priv_3_a'), 'You''re sending messages too fast — slow down.');
select tests.login('bob');
select public.send_private_message(repeat('a', 64), 'priv_1_b', 'psst');
reset role;
update private.recipient_allowances set at = at - interval '2 seconds' where user_id = tests.id('alice');
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_3_a', 'psst');
select tests.eq((select count(*) from tests.broadcasts('pmsg')), 16::bigint, 'alice 3 x 4, bob 1 x 4');

-- case: more friends than a full allowance holds: one message from a full allowance, then a wait for the debt
select pg_temp.befriend('alice', 'f' || g) from generate_series(1, 12) g;
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_1_a', 'psst');
select tests.eq((select count(*) from tests.broadcasts('pmsg')), 12::bigint, 'every friend reached');
reset role;
-- 12 rows from 10 leave -2: full again after 12 seconds, not after 11.
update private.recipient_allowances set at = at - interval '11 seconds' where user_id = tests.id('alice');
select tests.login('alice');
select tests.throws(pg_temp.send('priv_2_a'), 'You''re sending messages too fast — slow down.');
reset role;
update private.recipient_allowances set at = at - interval '1 second' where user_id = tests.id('alice');
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_2_a', 'psst');
select tests.eq((select count(*) from tests.broadcasts('pmsg')), 24::bigint, 'the second message');

-- case: a clock set back does not stop an account: its allowance is full
select pg_temp.befriend('alice', 'f' || g) from generate_series(1, 10) g;
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_1_a', 'psst');
select tests.throws(pg_temp.send('priv_2_a'), 'You''re sending messages too fast — slow down.');
reset role;
update private.recipient_allowances set at = at + interval '3 hours' where user_id = tests.id('alice');
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_2_a', 'psst');

-- case: a missing or malformed setting means 5 a second (a full allowance of 50)
select pg_temp.befriend('alice', 'f' || g) from generate_series(1, 10) g;
reset role;
update public.app_settings set value = 'lots' where key = 'private_room_recipients_per_second';
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_' || g || '_a', 'psst') from generate_series(1, 5) g;
reset role;
delete from public.app_settings where key = 'private_room_recipients_per_second';
delete from private.recipient_allowances;
delete from private.rate_events;
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_' || g || '_a', 'psst') from generate_series(1, 5) g;
select tests.eq((select count(*) from tests.broadcasts('pmsg')), 100::bigint, 'five messages to ten friends, twice');

-- case: the wrong user reaches neither the allowances, their procedure nor the setting
select pg_temp.befriend('alice', 'f1');
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_1_a', 'psst');
select tests.throws(c.sql, 'permission denied') from (values
  ($$select * from private.recipient_allowances$$),
  ($$update private.recipient_allowances set tokens = 1000$$),
  ($$delete from private.recipient_allowances$$),
  (format('select private.take_recipient_allowance(%L, -1000)', tests.id('alice'))),
  ($$update public.app_settings set value = '1000000' where key = 'private_room_recipients_per_second'$$)) c(sql);
select tests.eq((select count(*) from public.app_settings where key = 'private_room_recipients_per_second'), 0::bigint,
  'the setting is not shown to users');
select tests.anon();
select tests.throws(format('select public.send_private_message(%L, %L, %L)', repeat('a', 64), 'priv_2_a', 'psst'),
  'permission denied for function send_private_message');

-- case: schema_version answers the newest recorded migration, to visitors too, and null without a record
drop schema if exists supabase_migrations cascade;
select tests.anon();
select tests.eq(public.schema_version(), null::text, 'nothing recorded');
reset role;
create schema supabase_migrations;
create table supabase_migrations.schema_migrations (version text primary key, statements text[], name text);
insert into supabase_migrations.schema_migrations (version, name) values
  ('20261215190100', 'create_app_settings'), ('20261216130000', 'create_schema_version'), ('20261215196000', 'x');
select tests.anon();
select tests.eq(public.schema_version(), '20261216130000', 'newest');
select tests.throws($$select * from supabase_migrations.schema_migrations$$, 'permission denied');
select tests.login('alice');
select tests.eq(public.schema_version(), '20261216130000', 'signed in');
