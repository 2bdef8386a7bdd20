-- Blocks are written by the blocker only; friendships are seen and deleted by their two parties.
\ir lib/begin.psql
select tests.create_user('alice');
select tests.create_user('bob');
select tests.create_user('eve');
insert into public.friendships (requester_id, addressee_id, status) values (tests.id('alice'), tests.id('bob'), 'accepted');

-- case: a user blocks, lists and unblocks; a repeated block is not an error
savepoint test_case;
select tests.login('alice');
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('alice'), tests.id('eve'));
select lives_ok($$insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('alice'), tests.id('eve'))$$,
  'repeated block');
select is((select count(*) from public.user_blocks), 1::bigint, 'one row');
delete from public.user_blocks where blocker_id = tests.id('alice') and blocked_id = tests.id('eve');
select is((select count(*) from public.user_blocks), 0::bigint, 'removed');
rollback to test_case;

-- case: a forged blocker_id and a self-block are refused
savepoint test_case;
select tests.login('eve');
select throws_like($$insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('alice'), tests.id('bob'))$$,
  '%row-level security%');
select throws_like($$insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('eve'), tests.id('eve'))$$,
  '%row-level security%');
rollback to test_case;

-- case: blocks are invisible and undeletable for strangers and anon
savepoint test_case;
reset role;
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('alice'), tests.id('eve'));
select tests.login('eve');
select is((select count(*) from public.user_blocks), 0::bigint, 'hidden');
delete from public.user_blocks where blocker_id = tests.id('alice');
reset role;
select is((select count(*) from public.user_blocks), 1::bigint, 'kept');
select tests.anon();
select throws_like($$select * from public.user_blocks$$, '%permission denied%');
rollback to test_case;

-- case: either party sees and deletes the friendship; strangers neither
savepoint test_case;
select tests.login('eve');
select is((select count(*) from public.friendships), 0::bigint, 'stranger sees none');
delete from public.friendships;
select tests.login('bob');
select is((select count(*) from public.friendships), 1::bigint, 'party sees it');
select throws_like($$update public.friendships set status = 'pending'$$, '%permission denied%');
select throws_like($$insert into public.friendships (requester_id, addressee_id) values (tests.id('bob'), tests.id('eve'))$$,
  '%permission denied%');
delete from public.friendships;
reset role;
select is((select count(*) from public.friendships), 0::bigint, 'deleted by addressee');
rollback to test_case;

\ir lib/end.psql
