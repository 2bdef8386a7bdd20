-- Reports: inserted by the caller only, about an existing target, rate limited, never read back.
select tests.create_user('alice', true);
select tests.create_user('bob', true);
insert into public.room_messages (id, room_hash, user_id, content)
values ('00000000-0000-4000-8000-000000000001', repeat('e', 64), tests.id('alice'), 'reported');

-- case: message and user reports as the interface sends them
select tests.login('bob');
insert into public.reports (reporter_id, target_type, target_message_id, reason)
values (tests.id('bob'), 'message', '00000000-0000-4000-8000-000000000001', 'No reason given');
insert into public.reports (reporter_id, target_type, target_user_id, target_message_id, reason)
values (tests.id('bob'), 'user', tests.id('alice'), '00000000-0000-4000-8000-000000000001', 'spam');
reset role;
select tests.eq((select count(*) from public.reports where reporter_id = tests.id('bob') and status = 'open'), 2::bigint, 'stored');

-- case: a forged reporter_id is refused
select tests.login('bob');
select tests.throws(format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, 'x')$$,
  tests.id('alice'), tests.id('bob')), 'row-level security');

-- case: reports cannot be read, changed, or given a status by their author; anon cannot file
select tests.login('bob');
insert into public.reports (reporter_id, target_type, target_user_id, reason) values (tests.id('bob'), 'user', tests.id('alice'), 'x');
select tests.throws($$select * from public.reports$$, 'permission denied');
select tests.throws($$update public.reports set reason = 'y'$$, 'permission denied');
select tests.throws($$delete from public.reports$$, 'permission denied');
select tests.throws(format($$insert into public.reports (reporter_id, target_type, target_user_id, reason, status) values (%L, 'user', %L, 'x', 'dismissed')$$,
  tests.id('bob'), tests.id('alice')), 'permission denied');
select tests.anon();
select tests.throws(format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (null, 'user', %L, 'x')$$,
  tests.id('alice')), 'permission denied');

-- case: targets must exist and make sense
select tests.login('bob');
select tests.throws(c.sql, c.expected) from (values
  (format($$insert into public.reports (reporter_id, target_type, target_message_id, reason) values (%L, 'message', '00000000-0000-4000-8000-00000000ffff', 'x')$$, tests.id('bob')), 'Message not found.'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', '00000000-0000-4000-8000-00000000ffff', 'x')$$, tests.id('bob')), 'foreign key'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, 'x')$$, tests.id('bob'), tests.id('bob')), 'You can''t report yourself.'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'thing', %L, 'x')$$, tests.id('bob'), tests.id('alice')), 'check constraint'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, %L)$$, tests.id('bob'), tests.id('alice'), repeat('r', 1001)), 'Reason is too long (max 1000).'),
  (format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, %L)$$, tests.id('bob'), tests.id('alice'), repeat('😀', 501)), 'Reason is too long (max 1000).')
) c(sql, expected);
insert into public.reports (reporter_id, target_type, target_user_id, reason) values (tests.id('bob'), 'user', tests.id('alice'), repeat('😀', 500));

-- case: more than 10 reports an hour are refused
select tests.login('bob');
insert into public.reports (reporter_id, target_type, target_user_id, reason)
select tests.id('bob'), 'user', tests.id('alice'), 'r' || g from generate_series(1, 10) g;
select tests.throws(format($$insert into public.reports (reporter_id, target_type, target_user_id, reason) values (%L, 'user', %L, 'x')$$,
  tests.id('bob'), tests.id('alice')), 'Too many reports — try again later.');
