-- E-mail verification: issued for the caller's current address, confirmed once by the link token.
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
select tests.login('alice');
select tests.eq(public.is_verified(), false, 'before');
select pg_temp.as_service('alice');
insert into issued select * from private.issue_email_verification();
select tests.eq((select status || ' ' || email from issued), 'send alice@example.test', 'issued');
select tests.eq(private.confirm_email_verification((select token from issued)), true, 'confirmed');
select tests.eq(private.confirm_email_verification((select token from issued)), false, 'second use');
select tests.login('alice');
select tests.eq(public.is_verified(), true, 'after');
select tests.login('bob');
select tests.eq(public.is_verified(), false, 'other user');

-- case: a second e-mail within a minute is refused; a verified user gets no token
select pg_temp.as_service('alice');
insert into issued select * from private.issue_email_verification();
select tests.throws($$select private.issue_email_verification()$$, 'Please wait a minute before requesting another email.');
reset role;
update public.email_verifications set sent_at = now() - interval '2 minutes';
select private.confirm_email_verification((select token from issued));
select pg_temp.as_service('alice');
select tests.eq((select status || coalesce(token, '-') from private.issue_email_verification()), 'already_verified-', 'verified');

-- case: changing the e-mail address ends the verification, and an old link no longer works
select pg_temp.as_service('alice');
insert into issued select * from private.issue_email_verification();
reset role;
update auth.users set email = 'alice2@example.test' where id = tests.id('alice');
select tests.eq(private.confirm_email_verification((select token from issued)), false, 'stale link');
reset role;
insert into public.email_verifications (user_id, verified_email, verified_at) values (tests.id('bob'), 'bob@example.test', now());
update auth.users set email = 'bob2@example.test' where id = tests.id('bob');
select tests.login('bob');
select tests.eq(public.is_verified(), false, 'address changed');

-- case: users cannot issue or confirm tokens themselves, nor read the table
select tests.login('alice');
select tests.throws($$select private.issue_email_verification()$$, 'permission denied');
select tests.throws($$select private.confirm_email_verification('00')$$, 'permission denied');
select tests.throws($$select * from public.email_verifications$$, 'permission denied');
select tests.anon();
select tests.throws($$select public.is_verified()$$, 'permission denied');

-- case: the stored token is a hash, and malformed tokens are refused
select pg_temp.as_service('alice');
insert into issued select * from private.issue_email_verification();
reset role;
select tests.eq((select count(*) from public.email_verifications where token_hash = (select token from issued)), 0::bigint, 'not in clear');
select tests.eq(private.confirm_email_verification('x'' or 1=1 --'), false, 'malformed');
