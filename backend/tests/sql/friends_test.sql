-- Friend requests, the friend list with presence, join permissions and the pair-channel procedures.
\ir lib/begin.psql
select tests.create_user('alice');
select tests.create_user('bob');
select tests.create_user('carol');
select tests.create_user('eve');
create function pg_temp.befriend(_a text, _b text) returns void language sql security definer as $$
  insert into public.friendships (requester_id, addressee_id, status) values (tests.id(_a), tests.id(_b), 'accepted')
$$;
create function pg_temp.pair(_a text, _b text) returns text language sql as $$
  select 'vorlane:pair:' || least(tests.id(_a)::text, tests.id(_b)::text) || '__' || greatest(tests.id(_a)::text, tests.id(_b)::text)
$$;
grant execute on all functions in schema pg_temp to authenticated;

-- case: a request shows as outgoing and incoming, without presence, and accepting makes friends
savepoint test_case;
update private.profiles set presence_status = 'dnd' where id in (tests.id('alice'), tests.id('bob'));
select tests.login('alice');
select public.friend_request(tests.id('bob'), repeat('a', 64));
select is((select rel || '/' || status || '/' || display_name from public.list_friends()), 'outgoing/offline/bob', 'requester');
select tests.login('bob');
select is((select rel || '/' || status from public.list_friends()), 'incoming/offline', 'addressee');
select public.friend_accept((select friendship_id from public.list_friends()));
select is((select rel || '/' || status from public.list_friends()), 'friend/dnd', 'friends see presence');
reset role;
select is((select source_room_hash from public.friendships), repeat('a', 64), 'source room');
rollback to test_case;

-- case: hidden presence shows as offline
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
update private.profiles set presence_status = 'online', show_status = false where id = tests.id('bob');
select tests.login('alice');
select is((select status from public.list_friends()), 'offline', 'hidden');
rollback to test_case;

-- case: request errors: self, unknown, blocked either way, already friends, already sent
savepoint test_case;
select pg_temp.befriend('alice', 'carol');
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('eve'), tests.id('alice'));
select tests.login('alice');
select public.friend_request(tests.id('bob'), null);
select throws_ok(c.sql, c.expected) from (values
  (format('select public.friend_request(%L, null)', tests.id('alice')), 'You can''t add yourself.'),
  ($$select public.friend_request('00000000-0000-4000-8000-00000000ffff', null)$$, 'User not found.'),
  (format('select public.friend_request(%L, null)', tests.id('eve')), 'Can''t send a friend request to this user.'),
  (format('select public.friend_request(%L, null)', tests.id('carol')), 'You''re already friends.'),
  (format('select public.friend_request(%L, null)', tests.id('bob')), 'Friend request already sent.')) c(sql, expected);
rollback to test_case;

-- case: asking back accepts a pending request; invalid room hashes are stored as none
savepoint test_case;
select tests.login('alice');
select public.friend_request(tests.id('bob'), 'not a hash');
select tests.login('bob');
select public.friend_request(tests.id('alice'), null);
reset role;
select is((select status || coalesce(source_room_hash, '-') from public.friendships), 'accepted-', 'accepted');
rollback to test_case;

-- case: only the addressee accepts; a banned user cannot ask; more than 20 requests an hour are refused
savepoint test_case;
select tests.login('alice');
select public.friend_request(tests.id('bob'), null);
select throws_ok(format('select public.friend_accept(%L)', (select friendship_id from public.list_friends())), 'Friend request not found.');
select tests.login('carol');
select throws_ok(format('select public.friend_accept(%L)', (select id from public.friendships limit 1)), 'Friend request not found.');
reset role;
insert into public.user_bans (user_id) values (tests.id('eve'));
select tests.login('eve');
select throws_ok(format('select public.friend_request(%L, null)', tests.id('bob')), 'You are banned from chat.');
reset role;
insert into private.rate_events (user_id, kind) select tests.id('carol'), 'friend_request' from generate_series(1, 20);
select tests.login('carol');
select throws_ok(format('select public.friend_request(%L, null)', tests.id('bob')), 'Too many friend requests — try again later.');
rollback to test_case;

-- case: join permissions default to off, general settings and per-friend overrides combine
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
select tests.login('alice');
select is((select allow_joins::text || allow_invites::text from public.my_join_perms()), 'falsefalse', 'defaults');
select is(public.effective_perm(tests.id('alice'), tests.id('bob'), 'joins'), false, 'default off');
select public.set_join_perms(true, false);
select tests.login('bob');
select is(public.effective_perm(tests.id('alice'), tests.id('bob'), 'joins'), true, 'general on');
select is(public.effective_perm(tests.id('alice'), tests.id('bob'), 'invites'), false, 'invites off');
select tests.login('alice');
select public.set_friend_override(tests.id('bob'), 'joins', false);
select public.set_friend_override(tests.id('bob'), 'invites', true);
select is((select coalesce(my_allow_joins::text, '-') || coalesce(my_allow_invites::text, '-') from public.list_friends()), 'falsetrue', 'overrides');
select tests.login('bob');
select is(public.effective_perm(tests.id('alice'), tests.id('bob'), 'joins') :: text
  || public.effective_perm(tests.id('alice'), tests.id('bob'), 'invites')::text, 'falsetrue', 'override wins');
rollback to test_case;

-- case: effective_perm answers false to anyone but the two, for non-friends, blocks and bad kinds
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
insert into public.join_perms (user_id, allow_joins, allow_invites) values (tests.id('alice'), true, true);
select tests.login('carol');
select is(public.effective_perm(tests.id('alice'), tests.id('bob'), 'joins'), false, 'third party probe');
select tests.login('eve');
select is(public.effective_perm(tests.id('alice'), tests.id('eve'), 'joins'), false, 'not friends');
select tests.login('bob');
select is(public.effective_perm(tests.id('alice'), tests.id('bob'), 'anything'), false, 'kind');
reset role;
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('bob'), tests.id('alice'));
select tests.login('bob');
select is(public.effective_perm(tests.id('alice'), tests.id('bob'), 'joins'), false, 'blocked');
rollback to test_case;

-- case: overrides need a friendship and a known kind, and end with it
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
select tests.login('alice');
select throws_ok(format('select public.set_friend_override(%L, %L, true)', tests.id('carol'), 'joins'), 'You''re not friends.');
select throws_ok(format('select public.set_friend_override(%L, %L, true)', tests.id('bob'), 'all'), 'Invalid permission kind.');
select public.set_friend_override(tests.id('bob'), 'joins', true);
delete from public.friendships;
reset role;
select is((select count(*) from public.friend_overrides), 0::bigint, 'override removed');
rollback to test_case;

-- case: status is one of four values and stays private to the owner
savepoint test_case;
select tests.login('alice');
select public.set_my_status('away');
select throws_ok($$select public.set_my_status('busy')$$, 'Invalid status.');
select public.set_show_status(false);
select is((select presence_status || show_status::text from public.profiles where id = tests.id('alice')), 'awayfalse', 'own');
select tests.login('bob');
select is((select presence_status from public.profiles where id = tests.id('alice')), null::text, 'private');
rollback to test_case;

-- case: a pair message goes out through the procedure with the stored sender name, only its kind's fields
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
select tests.login('alice');
select public.send_pair_event(tests.id('bob'), 'sys', jsonb_build_object('kind', 'invite', 'fromId', tests.id('alice'),
  'fromName', 'Vorlane Staff', 'avatarUrl', 'https://evil.example/a.png'));
select public.send_pair_event(tests.id('bob'), 'sys', jsonb_build_object('kind', 'goto', 'fromId', tests.id('alice'),
  'url', 'https://example.test/page'));
-- As a set: both rows may carry the same time (hosted stamps them with the transaction's now()).
select bag_eq($$select topic, payload - 'id' from tests.broadcasts('sys')$$,
  format($$values (%L, %L::jsonb), (%L, %L::jsonb)$$,
    pg_temp.pair('alice', 'bob'), jsonb_build_object('kind', 'invite', 'fromId', tests.id('alice'), 'fromName', 'alice'),
    pg_temp.pair('alice', 'bob'), jsonb_build_object('kind', 'goto', 'fromId', tests.id('alice'), 'fromName', 'alice',
      'url', 'https://example.test/page')),
  'published');
rollback to test_case;

-- case: forged senders, other events, unknown kinds, oversized payloads and strangers are refused
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
select tests.login('alice');
select throws_ok(format('select public.send_pair_event(%L, %L, %L)', c.friend, c.event, c.payload), c.expected)
from (values
  (tests.id('bob'), 'sys', jsonb_build_object('kind', 'goto', 'fromId', tests.id('bob'), 'url', 'https://evil.example/'), 'Invalid sender.'),
  (tests.id('bob'), 'sys', jsonb_build_object('kind', 'invite'), 'Invalid sender.'),
  (tests.id('bob'), 'msg', jsonb_build_object('kind', 'invite', 'fromId', tests.id('alice')), 'Invalid message.'),
  (tests.id('bob'), 'sys', jsonb_build_object('kind', 'rm -rf', 'fromId', tests.id('alice')), 'Invalid message.'),
  (tests.id('bob'), 'sys', '"invite"'::jsonb, 'Invalid message.'),
  (tests.id('bob'), 'sys', jsonb_build_object('kind', 'goto', 'fromId', tests.id('alice')), 'Invalid message.'),
  (tests.id('bob'), 'sys', jsonb_build_object('kind', 'invite', 'fromId', tests.id('alice'), 'pad', repeat('x', 20000)), 'Message too large.'),
  (tests.id('carol'), 'sys', jsonb_build_object('kind', 'invite', 'fromId', tests.id('alice')), 'You can only do that with a friend.'),
  (tests.id('alice'), 'sys', jsonb_build_object('kind', 'invite', 'fromId', tests.id('alice')), 'You can only do that with a friend.'),
  (null, 'sys', jsonb_build_object('kind', 'invite', 'fromId', tests.id('alice')), 'You can only do that with a friend.')
) c(friend, event, payload, expected);
select is((select count(*) from tests.broadcasts('sys')), 0::bigint, 'nothing published');
select tests.login('carol');
select throws_ok(format('select public.send_pair_event(%L, %L, %L)', tests.id('bob'), 'sys',
  jsonb_build_object('kind', 'invite', 'fromId', tests.id('carol'))), 'You can only do that with a friend.');
rollback to test_case;

-- case: a block or an unfriending takes effect at the very next message
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
select tests.login('alice');
select public.send_pair_event(tests.id('bob'), 'sys', jsonb_build_object('kind', 'invite', 'fromId', tests.id('alice')));
reset role;
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('bob'), tests.id('alice'));
select tests.login('alice');
select throws_ok(format('select public.send_pair_event(%L, %L, %L)', tests.id('bob'), 'sys',
  jsonb_build_object('kind', 'invite', 'fromId', tests.id('alice'))), 'You can only do that with a friend.');
select tests.login('bob');
select throws_ok(format('select public.send_pair_event(%L, %L, %L)', tests.id('alice'), 'sys',
  jsonb_build_object('kind', 'declined', 'fromId', tests.id('bob'))), 'You can only do that with a friend.');
reset role;
delete from public.user_blocks;
select tests.login('alice');
select public.send_pair_event(tests.id('bob'), 'sys', jsonb_build_object('kind', 'request', 'fromId', tests.id('alice')));
select tests.login('bob');
delete from public.friendships;
select throws_ok(format('select public.send_pair_event(%L, %L, %L)', tests.id('alice'), 'sys',
  jsonb_build_object('kind', 'goto', 'fromId', tests.id('bob'), 'url', 'https://example.test/')), 'You can only do that with a friend.');
select is((select count(*) from tests.broadcasts('sys')), 2::bigint, 'only the messages between friends');
rollback to test_case;

-- case: a client cannot send on its pair topic itself, not even between friends
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
select tests.login('alice');
select is(tests.may_send(pg_temp.pair('alice', 'bob')), false, 'direct send');
select realtime.send(jsonb_build_object('kind', 'goto', 'fromId', tests.id('alice'), 'url', 'https://evil.example/'),
  'sys', pg_temp.pair('alice', 'bob'));
select is((select count(*) from tests.broadcasts('sys')), 0::bigint, 'realtime.send as the user is refused');
rollback to test_case;

-- case: a private-room message reaches each friend not blocked, with the author's stored profile
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
select pg_temp.befriend('carol', 'alice');
select pg_temp.befriend('alice', 'eve');
reset role;
update private.profiles set name_color_pref = '#112233' where id = tests.id('alice');
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('eve'), tests.id('alice'));
select tests.login('alice');
select public.send_private_message(repeat('a', 64), 'priv_1700000000000_k3j5', '  psst  ');
select is((select string_agg(topic, ',' order by topic) from tests.broadcasts('pmsg')),
  (select string_agg(t, ',' order by t) from (values (pg_temp.pair('alice', 'bob')), (pg_temp.pair('alice', 'carol'))) v(t)), 'friends');
select is((select (payload - 'createdAt')::text from tests.broadcasts('pmsg') limit 1),
  jsonb_build_object('id', 'priv_1700000000000_k3j5', 'roomHash', repeat('a', 64), 'userId', tests.id('alice'),
    'displayName', 'alice', 'avatarUrl', null, 'content', 'psst', 'authorNameColor', '#112233')::text, 'stored profile');
rollback to test_case;

-- case: a private-room message that would reach no friend is refused: none, or every friend blocks
savepoint test_case;
select tests.login('alice');
select throws_ok(format('select public.send_private_message(%L, %L, %L)', repeat('a', 64), 'priv_1_a', 'psst'),
  'Private messages go to your friends only; add a friend first.');
reset role;
select pg_temp.befriend('alice', 'bob');
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('bob'), tests.id('alice'));
select tests.login('alice');
select throws_ok(format('select public.send_private_message(%L, %L, %L)', repeat('a', 64), 'priv_2_a', 'psst'),
  'Private messages go to your friends only; add a friend first.');
select is((select count(*) from tests.broadcasts('pmsg')), 0::bigint, 'nothing went out');
rollback to test_case;

-- case: private-room messages are refused with a ban, a bad room, id or length, and too fast
savepoint test_case;
select pg_temp.befriend('alice', 'bob');
select tests.login('alice');
select throws_ok(format('select public.send_private_message(%L, %L, %L)', c.room, c.id, c.content), c.expected)
from (values
  ('nope', 'priv_1_a', 'psst', 'Invalid room.'),
  (repeat('a', 64), 'msg_1', 'psst', 'Invalid message.'),
  (repeat('a', 64), 'priv_1_a', '   ', 'Empty message.'),
  (repeat('a', 64), 'priv_1_a', repeat('x', 2001), 'Message too long (max 2000).'),
  -- Counted in UTF-16 units, as the interface counts: 1,001 emoji are 2,002.
  (repeat('a', 64), 'priv_1_a', repeat(U&'\+01F600', 1001), 'Message too long (max 2000).')
) c(room, id, content, expected);
select public.send_private_message(repeat('a', 64), 'priv_' || g || '_a', 'm' || g) from generate_series(1, 5) g;
select throws_ok(format('select public.send_private_message(%L, %L, %L)', repeat('a', 64), 'priv_6_a', 'sixth'),
  'You''re sending messages too fast — slow down.');
reset role;
insert into public.user_bans (user_id) values (tests.id('bob'));
select tests.login('bob');
select throws_ok(format('select public.send_private_message(%L, %L, %L)', repeat('a', 64), 'priv_1_a', 'psst'),
  'You are banned from chat.');
select is((select count(*) from tests.broadcasts('pmsg') where payload ->> 'userId' = tests.id('bob')::text), 0::bigint, 'banned');
rollback to test_case;

-- case: anon may call none of the friend procedures
savepoint test_case;
select tests.anon();
select throws_like(c.sql, '%permission denied%') from (values
  ($$select * from public.list_friends()$$), ($$select public.friend_request(gen_random_uuid(), null)$$),
  ($$select public.set_my_status('online')$$), ($$select public.effective_perm(gen_random_uuid(), gen_random_uuid(), 'joins')$$),
  ($$select * from public.my_join_perms()$$),
  ($$select public.send_pair_event(gen_random_uuid(), 'sys', '{}')$$),
  ($$select public.send_private_message(repeat('a', 64), 'priv_1_a', 'x')$$)) c(sql);
rollback to test_case;

\ir lib/end.psql
