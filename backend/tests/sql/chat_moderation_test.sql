-- Staff moderation: only staff hide, unhide and ban; hides are broadcast from the database; bans
-- stop posting and reacting and hide the author's messages from non-staff.
select tests.create_user('alice', true);
select tests.create_user('bob', true);
select tests.create_user('mod', true);
select tests.create_user('admin', true);
insert into public.staff_members (user_id, role) values (tests.id('mod'), 'moderator'), (tests.id('admin'), 'admin');
insert into public.room_messages (id, room_hash, user_id, content)
values ('00000000-0000-4000-8000-000000000001', repeat('c', 64), tests.id('alice'), 'a message');

-- case: staff_role names the caller's role and is null for others
select tests.login('mod');
select tests.eq(public.staff_role(), 'moderator', 'staff');
select tests.login('alice');
select tests.eq(public.staff_role(), null::text, 'user');
select tests.eq((select count(*) from public.staff_members), 0::bigint, 'no staff list');
select tests.anon();
select tests.throws($$select public.staff_role()$$, 'permission denied');

-- case: non-staff calling any admin procedure are refused and nothing changes
select tests.login('bob');
select tests.throws(c.sql, 'Only staff can do that.')
from (values
  ($$select public.admin_hide_message('00000000-0000-4000-8000-000000000001', 'x')$$),
  ($$select public.admin_unhide_message('00000000-0000-4000-8000-000000000001')$$),
  (format($$select public.admin_set_ban(%L, true, null, 'x')$$, tests.id('alice')))) c(sql);
select tests.anon();
select tests.throws($$select public.admin_hide_message('00000000-0000-4000-8000-000000000001', null)$$, 'permission denied');
reset role;
select tests.eq((select count(*) from public.user_bans) + (select count(*) from public.room_messages where is_hidden), 0::bigint, 'unchanged');

-- case: staff hide: stored hidden with the trimmed reason, audited, `hide` broadcast, gone for viewers
select tests.login('mod');
select public.admin_hide_message('00000000-0000-4000-8000-000000000001', '  rude  ');
select tests.eq((select payload::text || ' ' || topic from tests.broadcasts('hide')),
  '{"id": "00000000-0000-4000-8000-000000000001"} vorlane:room:' || repeat('c', 64), 'broadcast');
select tests.eq((select hidden_reason from public.fetch_recent_messages(repeat('c', 64))), 'rude', 'staff sees reason');
select tests.login('bob');
select tests.eq((select count(*) from public.fetch_recent_messages(repeat('c', 64))), 0::bigint, 'viewer');
reset role;
select tests.eq((select action || ':' || reason from public.moderation_log), 'hide:rude', 'audit');

-- case: staff unhide clears hidden and held state without a broadcast
update public.room_messages set is_hidden = true, held = true, hidden_reason = 'Held for review';
select tests.login('mod');
select public.admin_unhide_message('00000000-0000-4000-8000-000000000001');
select tests.eq((select count(*) from tests.broadcasts('hide')), 0::bigint, 'no broadcast');
select tests.login('bob');
select tests.eq((select content || coalesce(hidden_reason, '') from public.fetch_recent_messages(repeat('c', 64))), 'a message', 'visible again');

-- case: unknown and temporary message ids are "Message not found."
select tests.login('mod');
select tests.throws($$select public.admin_hide_message('temp_1734000000000_abc', null)$$, 'Message not found.');
select tests.throws($$select public.admin_unhide_message('00000000-0000-4000-8000-00000000ffff')$$, 'Message not found.');

-- case: staff ban a user: no more posts or reactions, messages hidden from others, audited
select tests.login('mod');
select public.admin_set_ban(tests.id('alice'), true, null, 'spam');
select tests.login('alice');
select tests.throws($$select public.send_message(repeat('c', 64), 'hi')$$, 'You are banned from chat.');
select tests.throws($$select public.toggle_reaction('00000000-0000-4000-8000-000000000001', '👍')$$, 'You are banned from chat.');
select tests.eq((select count(*) from public.fetch_recent_messages(repeat('c', 64))), 0::bigint, 'own messages hidden');
select tests.login('mod');
select tests.eq((select ban_reason || '|' || is_hidden::text from public.fetch_recent_messages(repeat('c', 64))), 'spam|true', 'staff');
select public.admin_set_ban(tests.id('alice'), false, null, null);
select tests.login('alice');
select public.send_message(repeat('c', 64), 'hi again');
reset role;
select tests.eq((select string_agg(action, ',' order by id) from public.moderation_log), 'ban,unban', 'audit');

-- case: no self-ban, no staff ban, no unknown user, no ban ending in the past
select tests.login('mod');
select tests.throws(format($$select public.admin_set_ban(%L, true, null, null)$$, tests.id('mod')), 'You can''t ban yourself.');
select tests.throws(format($$select public.admin_set_ban(%L, true, null, null)$$, tests.id('admin')), 'Staff accounts can''t be banned.');
select tests.throws($$select public.admin_set_ban('00000000-0000-4000-8000-00000000ffff', true, null, null)$$, 'User not found.');
select tests.throws(format($$select public.admin_set_ban(%L, true, now() - interval '1 minute', null)$$, tests.id('bob')), 'A ban must end in the future.');
select tests.throws(format($$select public.admin_set_ban(%L, true, null, %L)$$, tests.id('bob'), repeat('r', 501)), 'Reason is too long (max 500).');
