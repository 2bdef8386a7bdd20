-- The program's own e-mail verification. `send-verification` issues a link token for the caller's
-- current address; opening the link confirms it. Only a hash of the token is stored.
create table public.email_verifications (
  user_id uuid primary key references auth.users (id) on delete cascade,
  verified_email text,
  verified_at timestamptz,
  pending_email text,
  token_hash text unique,
  sent_at timestamptz
);

alter table public.email_verifications enable row level security;
revoke all on public.email_verifications from anon, authenticated;

-- True when the caller confirmed a link for the address the account has now.
create or replace function public.is_verified() returns boolean
language sql stable security definer
set search_path = ''
as $$
  select exists (
    select 1 from public.email_verifications v join auth.users u on u.id = v.user_id
    where v.user_id = private.require_uid()
      and v.verified_at is not null
      and v.verified_email = lower(u.email))
$$;
revoke execute on function public.is_verified() from public, anon;
grant execute on function public.is_verified() to authenticated;

create or replace function private.is_verified_user(_user uuid) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select exists (
    select 1 from public.email_verifications v join auth.users u on u.id = v.user_id
    where v.user_id = _user and v.verified_at is not null and v.verified_email = lower(u.email))
$$;
revoke execute on function private.is_verified_user(uuid) from public, anon, authenticated;

-- For the `send-verification` function, run as service_role with the caller's JWT claims set, so the
-- caller is auth.uid(). Answers status 'already_verified' (no token), or 'send' with the address and
-- the token to put into the link. One e-mail per minute.
create or replace function private.issue_email_verification()
returns table (status text, email text, token text)
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _email text;
  _token text := encode(extensions.gen_random_bytes(32), 'hex');
begin
  select lower(u.email) into _email from auth.users u where u.id = _uid;
  if _email is null then
    raise exception 'Not signed in.' using errcode = '42501';
  end if;
  if private.is_verified_user(_uid) then
    return query select 'already_verified'::text, _email, null::text;
    return;
  end if;
  perform pg_advisory_xact_lock(hashtext('email_verifications'), hashtext(_uid::text));
  if exists (select 1 from public.email_verifications v
             where v.user_id = _uid and v.sent_at > now() - interval '60 seconds') then
    raise exception 'Please wait a minute before requesting another email.';
  end if;
  insert into public.email_verifications (user_id, pending_email, token_hash, sent_at)
  values (_uid, _email, encode(extensions.digest(_token, 'sha256'), 'hex'), now())
  on conflict (user_id) do update
    set pending_email = excluded.pending_email, token_hash = excluded.token_hash, sent_at = excluded.sent_at;
  return query select 'send'::text, _email, _token;
end
$$;

-- For the link landing page (no session): confirms the token when it is at most a day old and the
-- account still has the address it was sent to. Each token works once.
create or replace function private.confirm_email_verification(p_token text) returns boolean
language plpgsql security definer
set search_path = ''
as $$
declare
  _row public.email_verifications;
begin
  if p_token is null or p_token !~ '^[0-9a-f]{64}$' then
    return false;
  end if;
  select * into _row from public.email_verifications
  where token_hash = encode(extensions.digest(p_token, 'sha256'), 'hex') for update;
  if not found then
    return false;
  end if;
  update public.email_verifications set token_hash = null where user_id = _row.user_id;
  if _row.sent_at < now() - interval '24 hours'
     or _row.pending_email is distinct from (select lower(u.email) from auth.users u where u.id = _row.user_id) then
    return false;
  end if;
  update public.email_verifications
  set verified_email = _row.pending_email, verified_at = now(), pending_email = null
  where user_id = _row.user_id;
  return true;
end
$$;

revoke execute on function private.issue_email_verification(), private.confirm_email_verification(text)
  from public, anon, authenticated;
grant execute on function private.issue_email_verification(), private.confirm_email_verification(text)
  to service_role;
