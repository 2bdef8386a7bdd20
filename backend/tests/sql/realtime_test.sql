-- Channel rights: room topics are joinable by signed-in users, pair topics only by their two
-- friends; no topic is sendable by a client.
\ir lib/begin.psql
select tests.create_user('alice');
select tests.create_user('bob');
select tests.create_user('eve');
insert into public.friendships (requester_id, addressee_id, status) values (tests.id('alice'), tests.id('bob'), 'accepted');
create function pg_temp.pair(_a text, _b text) returns text language sql as $$
  select 'vorlane:pair:' || least(tests.id(_a)::text, tests.id(_b)::text) || '__' || greatest(tests.id(_a)::text, tests.id(_b)::text)
$$;
create temp table probes (topic text primary key, id uuid);
insert into probes select t, tests.probe_topic(t) from (values
  ('vorlane:room:' || repeat('ab', 32)), ('vorlane:room:' || repeat('AB', 32)), ('vorlane:room:abc'),
  (pg_temp.pair('alice', 'bob')), (pg_temp.pair('alice', 'eve')),
  ('vorlane:pair:' || greatest(tests.id('alice')::text, tests.id('bob')::text) || '__' || least(tests.id('alice')::text, tests.id('bob')::text))) v(t);
grant select on probes to authenticated, anon;
create function pg_temp.may_join(_topic text) returns boolean language sql as $$
  select tests.may_join((select id from probes where topic = _topic), _topic)
$$;

-- case: a signed-in user may join a room topic but not a malformed one
savepoint test_case;
select tests.login('eve');
select is(pg_temp.may_join('vorlane:room:' || repeat('ab', 32)), true, 'room');
select is(pg_temp.may_join('vorlane:room:' || repeat('AB', 32)), false, 'upper-case hash');
select is(pg_temp.may_join('vorlane:room:abc'), false, 'short hash');
rollback to test_case;

-- case: nobody may send on a room topic, not even staff
savepoint test_case;
reset role;
insert into public.staff_members (user_id, role) values (tests.id('alice'), 'admin');
select tests.login('alice');
select is(tests.may_send('vorlane:room:' || repeat('ab', 32)), false, 'staff send');
select tests.login('eve');
select is(tests.may_send('vorlane:room:' || repeat('ab', 32)), false, 'user send');
rollback to test_case;

-- case: anon may neither join nor send
savepoint test_case;
select tests.anon();
select is(pg_temp.may_join('vorlane:room:' || repeat('ab', 32)), false, 'anon join');
select is(tests.may_send('vorlane:room:' || repeat('ab', 32)), false, 'anon send');
rollback to test_case;

-- case: the two friends may join their pair topic but not send on it (the procedures publish)
savepoint test_case;
select tests.login('alice');
select is(pg_temp.may_join(pg_temp.pair('alice', 'bob')), true, 'alice join');
select is(tests.may_send(pg_temp.pair('alice', 'bob')), false, 'alice send');
select tests.login('bob');
select is(pg_temp.may_join(pg_temp.pair('alice', 'bob')), true, 'bob join');
select is(tests.may_send(pg_temp.pair('alice', 'bob')), false, 'bob send');
rollback to test_case;

-- case: a user who is not a party, a non-friend and the reversed order are refused
savepoint test_case;
select tests.login('eve');
select is(pg_temp.may_join(pg_temp.pair('alice', 'bob')), false, 'outsider join');
select is(tests.may_send(pg_temp.pair('alice', 'bob')), false, 'outsider send');
select is(pg_temp.may_join(pg_temp.pair('alice', 'eve')), false, 'not friends');
select tests.login('alice');
select is(pg_temp.may_join('vorlane:pair:' || greatest(tests.id('alice')::text, tests.id('bob')::text) || '__'
  || least(tests.id('alice')::text, tests.id('bob')::text)), false, 'reversed');
rollback to test_case;

-- case: a block ends the pair topic
savepoint test_case;
reset role;
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('bob'), tests.id('alice'));
select tests.login('alice');
select is(pg_temp.may_join(pg_temp.pair('alice', 'bob')), false, 'blocked join');
select is(tests.may_send(pg_temp.pair('alice', 'bob')), false, 'blocked send');
rollback to test_case;

\ir lib/end.psql
