-- Reports: inserted by the caller only, about an existing target, rate limited, never read back.
\ir lib/begin.psql
select tests.create_user('alice', true);
select tests.create_user('bob', true);
insert into public.room_messages (id, room_hash, user_id, content)
values ('00000000-0000-4000-8000-000000000001', repeat('e', 64), tests.id('alice'), 'reported');

-- case: message and user reports as the interface sends them
savepoint test_case;
select tests.login('bob');
insert into public.reports (reporter_id, target_type, target_message_id, reason)
values (tests.id('bob'), 'message', '00000000-0000-4000-8000-000000000001', 'No reason given');
insert into public.reports (reporter_id, target_type, target_user_id, target_message_id, reason)
values (tests.id('bob'), 'user', tests.id('alice'), '00000000-0000-4000-8000-000000000001', 'spam');
reset role;
select is((select count(*) from public.reports where reporter_id = tests.id('bob') and status = 'open'), 2::bigint, 'stored');
rollback to test_case;

-- case: a forged reporter_id is refused
savepoint test_case;
select tests.login('bob');
select throws_like(format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, 'x')$$,
  tests.id('alice'), tests.id('bob')), '%row-level security%');
rollback to test_case;

-- case: reports cannot be read, changed, or given a status by their author; anon cannot file
savepoint test_case;
select tests.login('bob');
insert into public.reports (reporter_id, target_type, target_user_id, reason) values (tests.id('bob'), 'user', tests.id('alice'), 'x');
select throws_like($$select * from public.reports$$, '%permission denied%');
select throws_like($$update public.reports set reason = 'y'$$, '%permission denied%');
select throws_like($$delete from public.reports$$, '%permission denied%');
select throws_like(format($$insert into public.reports (reporter_id, target_type, target_user_id, reason, status) values (%L, 'user', %L, 'x', 'dismissed')$$,
  tests.id('bob'), tests.id('alice')), '%permission denied%');
select tests.anon();
select throws_like(format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (null, 'user', %L, 'x')$$,
  tests.id('alice')), '%permission denied%');
rollback to test_case;

-- case: targets must exist and make sense
savepoint test_case;
select tests.login('bob');
select throws_like(c.sql, c.expected) from (values
  (format($$insert into public.reports (reporter_id, target_type, target_message_id, reason) values (%L, 'message', '00000000-0000-4000-8000-00000000ffff', 'x')$$, tests.id('bob')), 'Message not found.'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', '00000000-0000-4000-8000-00000000ffff', 'x')$$, tests.id('bob')), '%foreign key%'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, 'x')$$, tests.id('bob'), tests.id('bob')), 'You can''t report yourself.'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'thing', %L, 'x')$$, tests.id('bob'), tests.id('alice')), '%check constraint%'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, %L)$$, tests.id('bob'), tests.id('alice'), repeat('r', 1001)), 'Reason is too long (max 1000).'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, %L)$$, tests.id('bob'), tests.id('alice'), repeat('😀', 501)), 'Reason is too long (max 1000).')
) c(sql, expected);
select lives_ok($$insert into public.reports (reporter_id, target_type, target_user_id, reason)
  values (tests.id('bob'), 'user', tests.id('alice'), repeat('😀', 500))$$, '1000 code units of emoji');
rollback to test_case;

-- case: more than 10 reports an hour are refused
savepoint test_case;
select tests.login('bob');
insert into public.reports (reporter_id, target_type, target_user_id, reason)
select tests.id('bob'), 'user', tests.id('alice'), 'r' || g from generate_series(1, 10) g;
select throws_ok(format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, 'x')$$,
  tests.id('bob'), tests.id('alice')), 'Too many reports — try again later.');
rollback to test_case;

\ir lib/end.psql
