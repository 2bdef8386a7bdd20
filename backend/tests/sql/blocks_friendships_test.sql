-- Blocks are written by the blocker only; friendships are seen and deleted by their two parties.
select tests.create_user('alice');
select tests.create_user('bob');
select tests.create_user('eve');
insert into public.friendships (requester_id, addressee_id, status) values (tests.id('alice'), tests.id('bob'), 'accepted');

-- case: a user blocks, lists and unblocks; a repeated block is not an error
select tests.login('alice');
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('alice'), tests.id('eve'));
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('alice'), tests.id('eve'));
select tests.eq((select count(*) from public.user_blocks), 1::bigint, 'one row');
delete from public.user_blocks where blocker_id = tests.id('alice') and blocked_id = tests.id('eve');
select tests.eq((select count(*) from public.user_blocks), 0::bigint, 'removed');

-- case: a forged blocker_id and a self-block are refused
select tests.login('eve');
select tests.throws($$insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('alice'), tests.id('bob'))$$,
  'row-level security');
select tests.throws($$insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('eve'), tests.id('eve'))$$,
  'row-level security');

-- case: blocks are invisible and undeletable for strangers and anon
reset role;
insert into public.user_blocks (blocker_id, blocked_id) values (tests.id('alice'), tests.id('eve'));
select tests.login('eve');
select tests.eq((select count(*) from public.user_blocks), 0::bigint, 'hidden');
delete from public.user_blocks where blocker_id = tests.id('alice');
reset role;
select tests.eq((select count(*) from public.user_blocks), 1::bigint, 'kept');
select tests.anon();
select tests.throws($$select * from public.user_blocks$$, 'permission denied');

-- case: either party sees and deletes the friendship; strangers neither
select tests.login('eve');
select tests.eq((select count(*) from public.friendships), 0::bigint, 'stranger sees none');
delete from public.friendships;
select tests.login('bob');
select tests.eq((select count(*) from public.friendships), 1::bigint, 'party sees it');
select tests.throws($$update public.friendships set status = 'pending'$$, 'permission denied');
select tests.throws($$insert into public.friendships (requester_id, addressee_id) values (tests.id('bob'), tests.id('eve'))$$,
  'permission denied');
delete from public.friendships;
reset role;
select tests.eq((select count(*) from public.friendships), 0::bigint, 'deleted by addressee');
