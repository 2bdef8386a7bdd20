-- E-mail verification: issued for the caller's current address, confirmed once by the link token.
\ir lib/begin.psql
select tests.create_user('alice');
select tests.create_user('bob');
create temp table issued (status text, email text, token text);
grant all on issued to service_role, authenticated;
create function pg_temp.as_service(_name text) returns void language plpgsql as $$
begin
  perform set_config('role', 'service_role', true);
  perform set_config('request.jwt.claims', json_build_object('sub', tests.id(_name), 'role', 'service_role')::text, true);
end $$;

-- case: a new user is not verified; the confirmed link verifies them
savepoint test_case;
select tests.login('alice');
select is(public.is_verified(), false, 'before');
select pg_temp.as_service('alice');
insert into issued select * from private.issue_email_verification();
select is((select status || ' ' || email from issued), 'send alice@example.test', 'issued');
select is(private.confirm_email_verification((select token from issued)), true, 'confirmed');
select is(private.confirm_email_verification((select token from issued)), false, 'second use');
select tests.login('alice');
select is(public.is_verified(), true, 'after');
select tests.login('bob');
select is(public.is_verified(), false, 'other user');
rollback to test_case;

-- case: a second e-mail within a minute is refused; a verified user gets no token
savepoint test_case;
select pg_temp.as_service('alice');
insert into issued select * from private.issue_email_verification();
select throws_ok($$select private.issue_email_verification()$$, 'Please wait a minute before requesting another email.');
reset role;
update public.email_verifications set sent_at = now() - interval '2 minutes';
select private.confirm_email_verification((select token from issued));
select pg_temp.as_service('alice');
select is((select status || coalesce(token, '-') from private.issue_email_verification()), 'already_verified-', 'verified');
rollback to test_case;

-- case: changing the e-mail address ends the verification, and an old link no longer works
savepoint test_case;
select pg_temp.as_service('alice');
insert into issued select * from private.issue_email_verification();
reset role;
update auth.users set email = 'alice2@example.test' where id = tests.id('alice');
select is(private.confirm_email_verification((select token from issued)), false, 'stale link');
reset role;
insert into public.email_verifications (user_id, verified_email, verified_at) values (tests.id('bob'), 'bob@example.test', now());
update auth.users set email = 'bob2@example.test' where id = tests.id('bob');
select tests.login('bob');
select is(public.is_verified(), false, 'address changed');
rollback to test_case;

-- case: users cannot issue or confirm tokens themselves, nor read the table
savepoint test_case;
select tests.login('alice');
select throws_like($$select private.issue_email_verification()$$, '%permission denied%');
select throws_like($$select private.confirm_email_verification('00')$$, '%permission denied%');
select throws_like($$select * from public.email_verifications$$, '%permission denied%');
select tests.anon();
select throws_like($$select public.is_verified()$$, '%permission denied%');
rollback to test_case;

-- case: the stored token is a hash, and malformed tokens are refused
savepoint test_case;
select pg_temp.as_service('alice');
insert into issued select * from private.issue_email_verification();
reset role;
select is((select count(*) from public.email_verifications where token_hash = (select token from issued)), 0::bigint, 'not in clear');
select is(private.confirm_email_verification('x'' or 1=1 --'), false, 'malformed');
rollback to test_case;

\ir lib/end.psql
