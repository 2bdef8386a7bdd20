-- The edge functions reach the database through the REST interface with the service key, and REST
-- serves only `public`: these two procedures are theirs, for the service role alone. The caller of
-- `send-verification` is named by the function, which asked Auth whose access token it was given.
create or replace function public.issue_email_verification(p_user uuid)
returns table (status text, email text, token text)
language plpgsql security definer
set search_path = ''
as $$
declare
  _email text;
  _token text := encode(extensions.gen_random_bytes(32), 'hex');
begin
  select lower(u.email) into _email from auth.users u where u.id = p_user;
  if _email is null then
    raise exception 'Not signed in.' using errcode = '42501';
  end if;
  if private.is_verified_user(p_user) then
    return query select 'already_verified'::text, _email, null::text;
    return;
  end if;
  perform pg_advisory_xact_lock(hashtext('email_verifications'), hashtext(p_user::text));
  if exists (select 1 from public.email_verifications v
             where v.user_id = p_user and v.sent_at > now() - interval '60 seconds') then
    raise exception 'Please wait a minute before requesting another email.';
  end if;
  insert into public.email_verifications (user_id, pending_email, token_hash, sent_at)
  values (p_user, _email, encode(extensions.digest(_token, 'sha256'), 'hex'), now())
  on conflict (user_id) do update
    set pending_email = excluded.pending_email, token_hash = excluded.token_hash, sent_at = excluded.sent_at;
  return query select 'send'::text, _email, _token;
end
$$;

-- The same for the caller that the JWT claims name.
create or replace function private.issue_email_verification()
returns table (status text, email text, token text)
language sql security definer
set search_path = ''
as $$
  select * from public.issue_email_verification(private.require_uid())
$$;

create or replace function public.confirm_email_verification(p_token text) returns boolean
language sql security definer
set search_path = ''
as $$
  select private.confirm_email_verification(p_token)
$$;

revoke execute on function public.issue_email_verification(uuid), public.confirm_email_verification(text)
  from public, anon, authenticated;
grant execute on function public.issue_email_verification(uuid), public.confirm_email_verification(text)
  to service_role;
