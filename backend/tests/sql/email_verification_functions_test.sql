-- The procedures of the edge functions: only the service role may call them, and they name the
-- user by argument (the function asked Auth whose token it was given).
select tests.create_user('alice');
create temp table issued (status text, email text, token text);
grant all on issued to service_role, authenticated, anon;
create function pg_temp.as_service() returns void language plpgsql as $$
begin
  perform set_config('role', 'service_role', true);
  perform set_config('request.jwt.claims', '{"role":"service_role"}', true);
end $$;

-- case: the service role issues a link for the named user, and the link verifies that user
select pg_temp.as_service();
insert into issued select * from public.issue_email_verification(tests.id('alice'));
select tests.eq((select status || ' ' || email from issued), 'send alice@example.test', 'issued');
select tests.throws(format('select public.issue_email_verification(%L)', tests.id('alice')),
  'Please wait a minute before requesting another email.');
select tests.eq(public.confirm_email_verification((select token from issued)), true, 'confirmed');
select tests.eq(public.confirm_email_verification((select token from issued)), false, 'second use');
select tests.eq((select status from public.issue_email_verification(tests.id('alice'))), 'already_verified', 'verified');

-- case: an unknown user is not signed in
select pg_temp.as_service();
select tests.throws($$select public.issue_email_verification('00000000-0000-0000-0000-000000000000')$$, 'Not signed in.');

-- case: signed-in users and visitors may call neither
select tests.login('alice');
select tests.throws(format('select public.issue_email_verification(%L)', tests.id('alice')), 'permission denied');
select tests.throws($$select public.confirm_email_verification('00')$$, 'permission denied');
select tests.anon();
select tests.throws(format('select public.issue_email_verification(%L)', tests.id('alice')), 'permission denied');
select tests.throws($$select public.confirm_email_verification('00')$$, 'permission denied');
