-- Names at sign-up. GoTrue answers any error of a trigger on auth.users with 500 "Database error
-- saving new user", so the profile trigger's texts never reach the sign-up form: the form asks
-- name_problem first, which answers with the trigger's own verdict. Accounts made without names
-- (dashboard, other providers) get free names derived from their e-mail address instead of failing.

-- What keeps a name from being used at sign-up (the name rule, or taken), as the form shows it; null
-- when the name can be used. Open to visitors, like name_available.
create or replace function public.name_problem(p_kind text, p_name text) returns text
language plpgsql stable security definer
set search_path = ''
as $$
begin
  if p_kind is null or p_kind not in ('account_name', 'display_name') then
    raise exception 'Unknown name kind.';
  end if;
  begin
    perform private.check_name(p_name);
  exception when raise_exception then
    return sqlerrm;
  end;
  if not public.name_available(p_kind, p_name) then
    return case p_kind when 'account_name' then 'That account name is taken.' else 'That profile name is taken.' end;
  end if;
  return null;
end
$$;
revoke execute on function public.name_problem(text, text) from public;
grant execute on function public.name_problem(text, text) to anon, authenticated;

-- A free name of the kind made from _seed: its letters, digits, `.`, `_` and `-`, at least "user",
-- cut to the length rule, with a number added while it is taken.
create or replace function private.fallback_name(_kind text, _seed text) returns text
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _base text := left(regexp_replace(coalesce(_seed, ''), '[^A-Za-z0-9._-]', '', 'g'), 32);
  _candidate text;
  _suffix text;
begin
  if char_length(_base) < 2 then
    _base := 'user' || _base;
  end if;
  _candidate := _base;
  for _n in 2..50 loop
    if public.name_problem(_kind, _candidate) is null then
      return _candidate;
    end if;
    _suffix := '_' || _n;
    _candidate := left(_base, 32 - char_length(_suffix)) || _suffix;
  end loop;
  loop
    _candidate := 'user_' || encode(extensions.gen_random_bytes(6), 'hex');
    if public.name_problem(_kind, _candidate) is null then
      return _candidate;
    end if;
  end loop;
end
$$;
revoke execute on function private.fallback_name(text, text) from public, anon, authenticated;

-- Sign-up: the profile comes from the sign-up metadata (account_name, display_name); the names given
-- there are checked by the profile rules. A name left out is derived from the e-mail address's local
-- part (the account name from the profile name when there is one); the private account name never
-- seeds the public profile name.
create or replace function private.create_profile_for_new_user() returns trigger
language plpgsql security definer
set search_path = ''
as $$
declare
  _meta jsonb := coalesce(new.raw_user_meta_data, '{}');
  _display text := nullif(private.trim_space(coalesce(_meta ->> 'display_name', '')), '');
  _account text := nullif(private.trim_space(coalesce(_meta ->> 'account_name', '')), '');
  _local text := split_part(coalesce(new.email, ''), '@', 1);
begin
  insert into private.profiles (id, display_name, account_name)
  values (new.id, coalesce(_display, private.fallback_name('display_name', _local)),
          coalesce(_account, private.fallback_name('account_name', coalesce(_display, _local))));
  return new;
end
$$;
