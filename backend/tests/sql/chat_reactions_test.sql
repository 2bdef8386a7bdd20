-- Reactions: toggled by visible-message viewers, counted per emoji, broadcast as `react`.
\ir lib/begin.psql
select tests.create_user('alice', true);
select tests.create_user('bob', true);
select tests.create_user('mod', true);
insert into public.staff_members (user_id, role) values (tests.id('mod'), 'moderator');
insert into public.room_messages (id, room_hash, user_id, content, is_hidden, created_at) values
  ('00000000-0000-4000-8000-000000000001', repeat('d', 64), tests.id('alice'), 'first', false, now() - interval '2 minutes'),
  ('00000000-0000-4000-8000-000000000002', repeat('d', 64), tests.id('alice'), 'second', false, now() - interval '1 minute'),
  ('00000000-0000-4000-8000-000000000003', repeat('d', 64), tests.id('alice'), 'hidden', true, now());

-- case: toggling adds and removes the caller's reaction and broadcasts each change
savepoint test_case;
select tests.login('bob');
select is(public.toggle_reaction('00000000-0000-4000-8000-000000000001', '👍'), true, 'on');
select is(public.toggle_reaction('00000000-0000-4000-8000-000000000001', '👍'), false, 'off');
select is((select count(*) from tests.broadcasts('react')), 2::bigint, 'broadcasts');
select is((select payload ->> 'userId' || '|' || (payload ->> 'emoji') || '|' || topic from tests.broadcasts('react') limit 1),
  tests.id('bob') || '|👍|vorlane:room:' || repeat('d', 64), 'payload');
rollback to test_case;

-- case: counts, mine, and a stable order by message then first reaction
savepoint test_case;
select tests.login('alice');
select public.toggle_reaction('00000000-0000-4000-8000-000000000002', '🔥');
select public.toggle_reaction('00000000-0000-4000-8000-000000000001', '❤️');
select tests.login('bob');
select public.toggle_reaction('00000000-0000-4000-8000-000000000001', '👀');
select public.toggle_reaction('00000000-0000-4000-8000-000000000001', '❤️');
select is((select string_agg(right(message_id::text, 1) || emoji || cnt || mine::text, ',')
  from public.reactions_for_messages(array['00000000-0000-4000-8000-000000000001', 'temp_1_x', 'nonsense',
                                           '00000000-0000-4000-8000-000000000002', '00000000-0000-4000-8000-000000000003'])),
  '1❤️2true,1👀1true,2🔥1false', 'map');
select is((select count(*) from public.reactions_for_messages('{}')), 0::bigint, 'empty list');
rollback to test_case;

-- case: hidden and unknown messages are "Message not found." for non-staff; staff may react silently
savepoint test_case;
select tests.login('bob');
select throws_ok(format('select public.toggle_reaction(%L, %L)', c.id, '👍'), 'Message not found.')
from (values ('00000000-0000-4000-8000-000000000003'), ('temp_1734000000000_x'), ('00000000-0000-4000-8000-00000000ffff'), ('')) c(id);
select tests.login('mod');
select is(public.toggle_reaction('00000000-0000-4000-8000-000000000003', '👍'), true, 'staff');
select is((select count(*) from tests.broadcasts('react')), 0::bigint, 'not announced');
select tests.login('bob');
select is((select count(*) from public.reactions_for_messages(array['00000000-0000-4000-8000-000000000003'])), 0::bigint, 'not shown');
rollback to test_case;

-- case: emoji must be 1-16 characters without white space
savepoint test_case;
select tests.login('bob');
select throws_ok(format('select public.toggle_reaction(%L, %L)', '00000000-0000-4000-8000-000000000001', e), 'Invalid reaction.')
from unnest(array['', 'a b', repeat('x', 17), E'\n']) e;
rollback to test_case;

-- case: more than 30 reactions a minute are refused
savepoint test_case;
select tests.login('bob');
select public.toggle_reaction('00000000-0000-4000-8000-000000000001', 'e' || g) from generate_series(1, 30) g;
select throws_ok($$select public.toggle_reaction('00000000-0000-4000-8000-000000000001', 'e31')$$, 'You''re reacting too fast — slow down.');
rollback to test_case;

-- case: anon and direct table access are refused
savepoint test_case;
select tests.anon();
select throws_like($$select public.toggle_reaction('00000000-0000-4000-8000-000000000001', '👍')$$, '%permission denied%');
select throws_like($$select * from public.reactions_for_messages('{}')$$, '%permission denied%');
select tests.login('bob');
select throws_like($$select * from public.message_reactions$$, '%permission denied%');
rollback to test_case;

\ir lib/end.psql
