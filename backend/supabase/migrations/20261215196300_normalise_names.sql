-- Names that impersonate or hide: account and profile names refuse bidi controls, control and
-- format characters, line breaks, default-ignorables and names that draw nothing; a name is taken
-- when any of its keys equals a key of another user's name (look-alike copies, letter case,
-- invisible characters, doubled spaces).
--
-- Existing rows are kept as they are: the key indexes are not unique, so rows that already share a
-- key (or hold characters now refused) do not stop this migration, and the rules apply to every name
-- written from now on. A user keeps such a name until they change it.
--
-- Every name write looks its keys up, so the indexes keep no pending list: with GIN's fast update,
-- each lookup also scans up to 4 MB of unmerged entries, and a sign-up took 30 ms instead of 0.6 ms
-- once a few thousand accounts existed.
create index profiles_display_name_keys_idx on private.profiles using gin (private.name_keys(display_name))
  with (fastupdate = off);
create index profiles_account_name_keys_idx on private.profiles using gin (private.name_keys(account_name))
  with (fastupdate = off);

-- The name rule: trimmed, 2 to 32 UTF-16 units, and no hidden characters. Every check of a new
-- name (the profile trigger, the sign-up pre-check) goes through it.
create or replace function private.check_name(_name text) returns text
language plpgsql immutable
set search_path = ''
as $$
declare
  _trimmed text := private.trim_space(coalesce(_name, ''));
  _len integer := private.utf16_length(_trimmed);
  _error text;
begin
  if _len < 2 then
    raise exception 'Must be at least 2 characters.';
  end if;
  if _len > 32 then
    raise exception 'Must be at most 32 characters.';
  end if;
  _error := private.name_text_error(_trimmed);
  if _error is not null then
    raise exception '%', _error;
  end if;
  return _trimmed;
end
$$;

-- Whether a name of the kind is held by a user other than _id.
create or replace function private.name_held_by_other(_kind text, _name text, _id uuid) returns boolean
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _keys text[] := private.name_keys(_name);
begin
  if _kind = 'account_name' then
    return exists (select 1 from private.profiles p
                   where private.name_keys(p.account_name) && _keys and p.id is distinct from _id);
  elsif _kind = 'display_name' then
    return exists (select 1 from private.profiles p
                   where private.name_keys(p.display_name) && _keys and p.id is distinct from _id);
  end if;
  raise exception 'Unknown name kind.';
end
$$;

-- Claims a name for _id: takes a lock per key (in one order, so two writers cannot deadlock or both
-- pass), then refuses a name that another user holds.
create or replace function private.claim_name(_kind text, _name text, _id uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
begin
  perform pg_advisory_xact_lock(hashtext('profiles.' || _kind), hashtext(k))
  from unnest(private.name_keys(_name)) k order by k;
  if private.name_held_by_other(_kind, _name, _id) then
    raise exception '%', case _kind when 'account_name' then 'That account name is taken.'
                                    else 'That profile name is taken.' end
      using errcode = '23505';
  end if;
end
$$;

revoke execute on function private.check_name(text), private.name_held_by_other(text, text, uuid),
  private.claim_name(text, text, uuid) from public, anon, authenticated;

-- As before, with the name rule applied to new and changed names only (a name kept is never refused
-- by a rule that came after it) and the taken check by key.
create or replace function private.profiles_before_write() returns trigger
language plpgsql security definer
set search_path = ''
as $$
declare
  _days integer;
  _left integer;
begin
  if tg_op = 'INSERT' or new.display_name is distinct from old.display_name then
    new.display_name := private.check_name(new.display_name);
  end if;
  if tg_op = 'INSERT' or new.account_name is distinct from old.account_name then
    new.account_name := private.check_name(new.account_name);
  end if;
  if tg_op = 'INSERT' or private.name_keys(new.display_name) is distinct from private.name_keys(old.display_name) then
    perform private.claim_name('display_name', new.display_name, new.id);
  end if;
  if tg_op = 'INSERT' or private.name_keys(new.account_name) is distinct from private.name_keys(old.account_name) then
    perform private.claim_name('account_name', new.account_name, new.id);
  end if;

  if tg_op = 'INSERT' then
    new.profile_name_changed_at := null;
  elsif new.display_name is distinct from old.display_name then
    _days := private.setting_int('profile_name_change_cooldown_days', 30);
    if _days > 0 and old.profile_name_changed_at is not null
       and old.profile_name_changed_at + make_interval(days => _days) > now() then
      _left := ceil(extract(epoch from (old.profile_name_changed_at + make_interval(days => _days) - now())) / 86400);
      raise exception 'You can change your profile name in % day(s).', _left;
    end if;
    new.profile_name_changed_at := now();
  end if;

  if private.utf16_length(new.bio) > 500 then
    raise exception 'Bio must be at most 500 characters.';
  end if;
  if new.avatar_url is not null and (tg_op = 'INSERT' or new.avatar_url is distinct from old.avatar_url)
     and not private.is_own_avatar_url(new.avatar_url, new.id) then
    raise exception 'Invalid avatar address.';
  end if;
  new.updated_at := now();
  return new;
end
$$;
revoke execute on function private.profiles_before_write() from public, anon, authenticated;

-- Name availability by key: whole names, no patterns, the caller's own row excluded.
create or replace function public.name_available(p_kind text, p_name text) returns boolean
language plpgsql stable security definer
set search_path = ''
as $$
begin
  if p_kind not in ('account_name', 'display_name') then
    raise exception 'Unknown name kind.';
  end if;
  return not private.name_held_by_other(p_kind, private.trim_space(coalesce(p_name, '')), auth.uid());
end
$$;
revoke execute on function public.name_available(text, text) from public;
grant execute on function public.name_available(text, text) to anon, authenticated;
