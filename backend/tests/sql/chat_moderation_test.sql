-- Staff moderation: only staff hide, unhide and ban; hides are broadcast from the database; bans
-- stop posting and reacting and hide the author's messages from non-staff.
\ir lib/begin.psql
select tests.create_user('alice', true);
select tests.create_user('bob', true);
select tests.create_user('mod', true);
select tests.create_user('admin', true);
insert into public.staff_members (user_id, role) values (tests.id('mod'), 'moderator'), (tests.id('admin'), 'admin');
insert into public.room_messages (id, room_hash, user_id, content)
values ('00000000-0000-4000-8000-000000000001', repeat('c', 64), tests.id('alice'), 'a message');

-- case: staff_role names the caller's role and is null for others
savepoint test_case;
select tests.login('mod');
select is(public.staff_role(), 'moderator', 'staff');
select tests.login('alice');
select is(public.staff_role(), null::text, 'user');
select is((select count(*) from public.staff_members), 0::bigint, 'no staff list');
select tests.anon();
select throws_like($$select public.staff_role()$$, '%permission denied%');
rollback to test_case;

-- case: non-staff calling any admin procedure are refused and nothing changes
savepoint test_case;
select tests.login('bob');
select throws_ok(c.sql, 'Only staff can do that.')
from (values
  ($$select public.admin_hide_message('00000000-0000-4000-8000-000000000001', 'x')$$),
  ($$select public.admin_unhide_message('00000000-0000-4000-8000-000000000001')$$),
  (format($$select public.admin_set_ban(%L, true, null, 'x')$$, tests.id('alice')))) c(sql);
select tests.anon();
select throws_like($$select public.admin_hide_message('00000000-0000-4000-8000-000000000001', null)$$, '%permission denied%');
reset role;
select is((select count(*) from public.user_bans) + (select count(*) from public.room_messages where is_hidden), 0::bigint, 'unchanged');
rollback to test_case;

-- case: staff hide: stored hidden with the trimmed reason, audited, `hide` broadcast, gone for viewers
savepoint test_case;
select tests.login('mod');
select public.admin_hide_message('00000000-0000-4000-8000-000000000001', '  rude  ');
select is((select payload::text || ' ' || topic from tests.broadcasts('hide')),
  '{"id": "00000000-0000-4000-8000-000000000001"} vorlane:room:' || repeat('c', 64), 'broadcast');
select is((select hidden_reason from public.fetch_recent_messages(repeat('c', 64))), 'rude', 'staff sees reason');
select tests.login('bob');
select is((select count(*) from public.fetch_recent_messages(repeat('c', 64))), 0::bigint, 'viewer');
reset role;
select is((select action || ':' || reason from public.moderation_log), 'hide:rude', 'audit');
rollback to test_case;

-- case: staff unhide clears hidden and held state without a broadcast
savepoint test_case;
update public.room_messages set is_hidden = true, held = true, hidden_reason = 'Held for review';
select tests.login('mod');
select public.admin_unhide_message('00000000-0000-4000-8000-000000000001');
select is((select count(*) from tests.broadcasts('hide')), 0::bigint, 'no broadcast');
select tests.login('bob');
select is((select content || coalesce(hidden_reason, '') from public.fetch_recent_messages(repeat('c', 64))), 'a message', 'visible again');
rollback to test_case;

-- case: unknown and temporary message ids are "Message not found."
savepoint test_case;
select tests.login('mod');
select throws_ok($$select public.admin_hide_message('temp_1734000000000_abc', null)$$, 'Message not found.');
select throws_ok($$select public.admin_unhide_message('00000000-0000-4000-8000-00000000ffff')$$, 'Message not found.');
rollback to test_case;

-- case: staff ban a user: no more posts or reactions, messages hidden from others, audited
savepoint test_case;
select tests.login('mod');
select public.admin_set_ban(tests.id('alice'), true, null, 'spam');
select tests.login('alice');
select throws_ok($$select public.send_message(repeat('c', 64), 'hi')$$, 'You are banned from chat.');
select throws_ok($$select public.toggle_reaction('00000000-0000-4000-8000-000000000001', '👍')$$, 'You are banned from chat.');
select is((select count(*) from public.fetch_recent_messages(repeat('c', 64))), 0::bigint, 'own messages hidden');
select tests.login('mod');
select is((select ban_reason || '|' || is_hidden::text from public.fetch_recent_messages(repeat('c', 64))), 'spam|true', 'staff');
select public.admin_set_ban(tests.id('alice'), false, null, null);
select tests.login('alice');
select lives_ok($$select public.send_message(repeat('c', 64), 'hi again')$$, 'unbanned');
reset role;
select is((select string_agg(action, ',' order by id) from public.moderation_log), 'ban,unban', 'audit');
rollback to test_case;

-- case: no self-ban, no staff ban, no unknown user, no ban ending in the past
savepoint test_case;
select tests.login('mod');
select throws_ok(format($$select public.admin_set_ban(%L, true, null, null)$$, tests.id('mod')), 'You can''t ban yourself.');
select throws_ok(format($$select public.admin_set_ban(%L, true, null, null)$$, tests.id('admin')), 'Staff accounts can''t be banned.');
select throws_ok($$select public.admin_set_ban('00000000-0000-4000-8000-00000000ffff', true, null, null)$$, 'User not found.');
select throws_ok(format($$select public.admin_set_ban(%L, true, now() - interval '1 minute', null)$$, tests.id('bob')), 'A ban must end in the future.');
select throws_ok(format($$select public.admin_set_ban(%L, true, null, %L)$$, tests.id('bob'), repeat('r', 501)), 'Reason is too long (max 500).');
rollback to test_case;

\ir lib/end.psql
