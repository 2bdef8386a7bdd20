-- The procedures of the edge functions: only the service role may call them, and they name the
-- user by argument (the function asked Auth whose token it was given).
\ir lib/begin.psql
select tests.create_user('alice');
create temp table issued (status text, email text, token text);
grant all on issued to service_role, authenticated, anon;
create function pg_temp.as_service() returns void language plpgsql as $$
begin
  perform set_config('role', 'service_role', true);
  perform set_config('request.jwt.claims', '{"role":"service_role"}', true);
end $$;

-- case: the service role issues a link for the named user, and the link verifies that user
savepoint test_case;
select pg_temp.as_service();
insert into issued select * from public.issue_email_verification(tests.id('alice'));
select is((select status || ' ' || email from issued), 'send alice@example.test', 'issued');
select throws_like(format('select public.issue_email_verification(%L)', tests.id('alice')), '%Please wait a minute before requesting another email.%');
select is(public.confirm_email_verification((select token from issued)), true, 'confirmed');
select is(public.confirm_email_verification((select token from issued)), false, 'second use');
select is((select status from public.issue_email_verification(tests.id('alice'))), 'already_verified', 'verified');
rollback to test_case;

-- case: an unknown user is not signed in
savepoint test_case;
select pg_temp.as_service();
select throws_like($$select public.issue_email_verification('00000000-0000-0000-0000-000000000000')$$, '%Not signed in.%');
rollback to test_case;

-- case: signed-in users and visitors may call neither
savepoint test_case;
select tests.login('alice');
select throws_like(format('select public.issue_email_verification(%L)', tests.id('alice')), '%permission denied%');
select throws_like($$select public.confirm_email_verification('00')$$, '%permission denied%');
select tests.anon();
select throws_like(format('select public.issue_email_verification(%L)', tests.id('alice')), '%permission denied%');
select throws_like($$select public.confirm_email_verification('00')$$, '%permission denied%');
rollback to test_case;

\ir lib/end.psql
