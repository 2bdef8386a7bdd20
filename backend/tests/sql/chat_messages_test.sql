-- Sending and loading room messages: validation, bans, the verification gate, rate limits, held
-- messages, broadcasts built from stored rows, and what non-staff may read.
\ir lib/begin.psql
select tests.create_user('alice', true);
select tests.create_user('bob', true);
select tests.create_user('newbie');
select tests.create_user('mod', true);
insert into public.staff_members (user_id, role) values (tests.id('mod'), 'moderator');
create function pg_temp.room(_n integer default 1) returns text language sql as $$ select repeat(to_hex(_n), 64) $$;
create function pg_temp.send(_content text, _room text default null, _reply text default null) returns uuid
language sql as $$ select id from public.send_message(coalesce(_room, pg_temp.room()), _content, _reply) $$;
grant execute on all functions in schema pg_temp to authenticated;

-- case: a stored message is answered and broadcast with the author's stored details
savepoint test_case;
update private.profiles set name_color_pref = '#123456' where id = tests.id('alice');
select tests.login('alice');
select is((select hidden from public.send_message(pg_temp.room(), '  hello room  ')), false, 'not held');
select is((select count(*) from tests.broadcasts('msg')), 1::bigint, 'one broadcast');
select is((select topic from tests.broadcasts('msg')), 'vorlane:room:' || pg_temp.room(), 'topic');
select is((select jsonb_typeof(payload -> 'replyTo') from tests.broadcasts('msg')), 'null', 'no reply');
select is((select payload ->> 'content' || '|' || (payload ->> 'userId') || '|' || (payload ->> 'displayName') || '|'
                 || (payload ->> 'authorVerified') || '|' || (payload ->> 'authorNameColor')
                 from tests.broadcasts('msg')), 'hello room|' || tests.id('alice') || '|alice|true|#123456', 'payload');
select is((select payload ->> 'id' from tests.broadcasts('msg'))::uuid,
                (select id from public.fetch_recent_messages(pg_temp.room())), 'stored id');
rollback to test_case;

-- case: invalid rooms and texts are refused with the interface's texts
savepoint test_case;
select tests.login('alice');
select throws_ok(format('select public.send_message(%L, %L)', c.room, c.content), c.expected)
from (values
  ('ABC', 'x', 'Invalid room.'),
  (upper(pg_temp.room(10)), 'x', 'Invalid room.'),
  (pg_temp.room(), E' \n\t ', 'Empty message.'),
  (pg_temp.room(), repeat('a', 2001), 'Message too long (max 2000).'),
  -- Lengths are UTF-16 code units, as the interface counts them: an emoji is two.
  (pg_temp.room(), repeat('😀', 1001), 'Message too long (max 2000).'),
  (pg_temp.room(), 'a' || repeat('😀', 1000), 'Message too long (max 2000).')) c(room, content, expected);
select lives_ok($$select pg_temp.send(repeat('😀', 1000))$$, '2000 code units of emoji');
select lives_ok($$select pg_temp.send(' ' || repeat('b', 2000) || ' ')$$, '2000 characters and spaces around them');
rollback to test_case;

-- case: a reply carries a quote of the stored message, cut to 120 code units
savepoint test_case;
select tests.login('bob');
select pg_temp.send(repeat('q', 130), null) as target \gset
select tests.login('alice');
select pg_temp.send('answer', null, :'target');
select is((select payload -> 'replyTo' ->> 'displayName' || ':' || char_length(payload -> 'replyTo' ->> 'content')
                 from tests.broadcasts('msg') where payload ->> 'content' = 'answer'), 'bob:120', 'quote');
rollback to test_case;

-- case: a reply to a message of another room or an unknown id carries no quote
savepoint test_case;
select tests.login('bob');
select pg_temp.send('elsewhere', pg_temp.room(2)) as other \gset
select tests.login('alice');
select pg_temp.send('a1', null, :'other');
select pg_temp.send('a2', null, 'temp_1734_x');
select is((select count(*) from tests.broadcasts('msg') where payload ->> 'content' in ('a1', 'a2')
                 and jsonb_typeof(payload -> 'replyTo') = 'null'), 2::bigint, 'no quotes');
rollback to test_case;

-- case: a banned user cannot send; a timed ban names its end
savepoint test_case;
insert into public.user_bans (user_id, reason) values (tests.id('bob'), 'spam');
insert into public.user_bans (user_id, until) values (tests.id('alice'), '2999-01-02 03:04+00');
select tests.login('bob');
select throws_ok($$select pg_temp.send('hi')$$, 'You are banned from chat.');
select tests.login('alice');
select throws_ok($$select pg_temp.send('hi')$$, 'You are banned from chat until 2999-01-02 03:04 UTC.');
rollback to test_case;

-- case: an expired ban no longer applies
savepoint test_case;
insert into public.user_bans (user_id, until) values (tests.id('bob'), now() - interval '1 second');
select tests.login('bob');
select lives_ok($$select pg_temp.send('back again')$$, 'after the ban');
rollback to test_case;

-- case: an unverified user gets 5 free posts, then the gate refuses
savepoint test_case;
select tests.login('newbie');
select is((select unverified_remaining from public.chat_gate_state()), 5, 'fresh');
select pg_temp.send('free ' || g, pg_temp.room(g)) from generate_series(1, 5) g;
select is((select unverified_remaining from public.chat_gate_state()), 0, 'used up');
reset role;
delete from private.rate_events;
select tests.login('newbie');
select throws_ok($$select pg_temp.send('one more', pg_temp.room(9))$$,
  'You''ve used all your free posts. Verify your email to keep chatting.');
rollback to test_case;

-- case: the gate's switches: posting off for unverified users, free for all, staff exempt
savepoint test_case;
reset role;
update public.app_settings set value = 'false' where key = 'chat_unverified_posting_enabled';
select tests.login('newbie');
select is((select unverified_posting_enabled from public.chat_gate_state()), false, 'switch');
select throws_ok($$select pg_temp.send('hi')$$, 'Verify your email to chat.');
reset role;
update public.app_settings set value = 'true' where key = 'chat_unverified_posting_enabled';
update public.app_settings set value = '0' where key = 'chat_unverified_free_posts';
update public.app_settings set value = 'true' where key = 'chat_force_free';
select tests.login('newbie');
select lives_ok($$select pg_temp.send('free for all')$$, 'free for all');
reset role;
update public.app_settings set value = 'false' where key = 'chat_force_free';
delete from public.email_verifications where user_id = tests.id('mod');
select tests.login('mod');
select lives_ok($$select pg_temp.send('staff need no verification')$$, 'staff');
rollback to test_case;

-- case: more than 5 messages in 10 seconds, or the same text again within 30 seconds, are refused
savepoint test_case;
select tests.login('alice');
select pg_temp.send('m' || g) from generate_series(1, 5) g;
select throws_ok($$select pg_temp.send('m6')$$, 'You''re sending messages too fast — slow down.');
select tests.login('bob');
select pg_temp.send('same');
select throws_ok($$select pg_temp.send(' same ', pg_temp.room(2))$$, 'You''re sending messages too fast — slow down.');
rollback to test_case;

-- case: a message with a moderation term is held: stored hidden, not broadcast, seen only by staff
savepoint test_case;
insert into public.moderation_terms (term) values ('badword');
select tests.login('alice');
select is((select hidden from public.send_message(pg_temp.room(), 'this has BadWord in it')), true, 'held');
select is((select count(*) from tests.broadcasts('msg')), 0::bigint, 'no broadcast');
select is((select count(*) from public.fetch_recent_messages(pg_temp.room())), 0::bigint, 'author no longer sees it');
select tests.login('bob');
select is((select count(*) from public.fetch_recent_messages(pg_temp.room())), 0::bigint, 'viewer');
select tests.login('mod');
select is((select is_hidden::text || '|' || hidden_reason || '|' || content from public.fetch_recent_messages(pg_temp.room())),
  'true|Held for review|this has BadWord in it', 'staff');
rollback to test_case;

-- case: the hold sees through invisible, full-width, accented and look-alike spellings of a term
savepoint test_case;
insert into public.moderation_terms (term) values ('badword');
select is(private.needs_review(e.message), e.held, e.spelling) from (values
  ('zero-width space', E'a bad\u200Bword here', true),
  ('soft hyphen', E'a bad\u00ADword here', true),
  ('word joiner and bidi override', E'a \u202Ebad\u2060word here', true),
  ('full-width letters', 'a ｂａｄｗｏｒｄ here', true),
  ('combining accents', E'a ba\u0301dwo\u0308rd here', true),
  ('precomposed accents', 'a bädwörd here', true),
  ('Cyrillic look-alike letters', E'a b\u0430dw\u043Erd here', true),
  ('Cyrillic capitals', E'a \u0412\u0410DW\u041ERD here', true),
  ('mathematical letters', E'a \U0001D41B\U0001D41A\U0001D41D\U0001D430\U0001D428\U0001D42B\U0001D41D here', true),
  ('digit zero for o', 'a badw0rd here', true),
  ('a space between the parts', 'a bad word here', false),
  ('another word', 'a goodword here', false)
) e(spelling, message, held);
rollback to test_case;

-- case: a held look-alike is stored as written and not broadcast
savepoint test_case;
insert into public.moderation_terms (term) values ('badword');
select tests.login('alice');
select is((select hidden from public.send_message(pg_temp.room(), E'  this has Ｂａｄ\u200Bw\u043Erd in it ')), true, 'held');
select is((select count(*) from tests.broadcasts('msg')), 0::bigint, 'no broadcast');
reset role;
select is((select content from public.room_messages where user_id = tests.id('alice')),
  E'this has Ｂａｄ\u200Bw\u043Erd in it', 'stored as written');
rollback to test_case;

-- case: a term of only invisible characters or marks holds nothing
savepoint test_case;
insert into public.moderation_terms (term) values (E'\u200B\u0301');
select is(private.needs_review('any message at all'), false, 'empty key');
rollback to test_case;

-- case: history is newest first, at most 100, with the author's current details
savepoint test_case;
select tests.login('alice');
reset role;
insert into public.room_messages (room_hash, user_id, content, created_at)
select pg_temp.room(), tests.id('bob'), 'old ' || g, now() - make_interval(secs => 200 - g) from generate_series(1, 120) g;
insert into public.staff_members (user_id, role) values (tests.id('bob'), 'operator');
update private.profiles set display_name = 'Bobby', avatar_url = null, name_color_pref = '#abcdef' where id = tests.id('bob');
select tests.login('alice');
select is((select count(*) from public.fetch_recent_messages(pg_temp.room())), 100::bigint, 'window');
select is((select content || '|' || display_name || '|' || author_role || '|' || author_verified::text || '|' || author_name_color
                 from public.fetch_recent_messages(pg_temp.room()) limit 1), 'old 120|Bobby|operator|true|#abcdef', 'newest first');
rollback to test_case;

-- case: non-staff never get hidden messages, banned authors' messages or reasons; staff get all of it
savepoint test_case;
reset role;
insert into public.room_messages (room_hash, user_id, content, is_hidden, hidden_reason)
values (pg_temp.room(), tests.id('alice'), 'hidden text', true, 'rude'),
       (pg_temp.room(), tests.id('bob'), 'by banned', false, null),
       (pg_temp.room(), tests.id('alice'), 'visible', false, null);
insert into public.user_bans (user_id, reason) values (tests.id('bob'), 'spammer');
select tests.login('newbie');
select is((select string_agg(content || coalesce(hidden_reason, '') || coalesce(ban_reason, '') || is_hidden::text, ',')
                 from public.fetch_recent_messages(pg_temp.room())), 'visiblefalse', 'viewer');
select tests.login('mod');
select is((select string_agg(content || '|' || coalesce(hidden_reason, '-') || '|' || coalesce(ban_reason, '-') || '|' || is_hidden::text, ',' order by content)
                 from public.fetch_recent_messages(pg_temp.room())),
  'by banned|-|spammer|true,hidden text|rude|-|true,visible|-|-|false', 'staff');
rollback to test_case;

-- case: an invalid room hash gives an empty history; anon may call none of it
savepoint test_case;
select tests.login('alice');
select is((select count(*) from public.fetch_recent_messages('x'' or true --')), 0::bigint, 'invalid');
select tests.anon();
select throws_like($$select * from public.fetch_recent_messages(repeat('a', 64))$$, '%permission denied%');
select throws_like($$select * from public.send_message(repeat('a', 64), 'x')$$, '%permission denied%');
select throws_like($$select * from public.chat_gate_state()$$, '%permission denied%');
select throws_like($$select * from public.room_messages$$, '%permission denied%');
rollback to test_case;

-- case: signed-in users cannot read or write the message table directly
savepoint test_case;
select tests.login('alice');
select throws_like($$select * from public.room_messages$$, '%permission denied%');
select throws_like(format($$insert into public.room_messages (room_hash, user_id, content) values (%L, %L, 'x')$$,
  pg_temp.room(), tests.id('alice')), '%permission denied%');
select throws_like($$select * from public.moderation_terms$$, '%permission denied%');
rollback to test_case;

\ir lib/end.psql
