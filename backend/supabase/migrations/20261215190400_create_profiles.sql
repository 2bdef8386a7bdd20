-- Profiles. The rows live in private.profiles; public.profiles is the view the interface reads and
-- updates. It shows every signed-in user each profile's id, public name and avatar, and the private
-- columns (account name, bio, name colour, presence, name-change time) only on the caller's own row.
-- Visitors without a session see no rows.
create table private.profiles (
  id uuid primary key references auth.users (id) on delete cascade,
  display_name text not null,
  account_name text not null,
  bio text,
  avatar_url text,
  profile_name_changed_at timestamptz,
  name_color_pref text check (name_color_pref ~ '^#[0-9A-Fa-f]{6}$'),
  presence_status text check (presence_status in ('online', 'away', 'dnd', 'offline')),
  show_status boolean,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  check (private.utf16_length(display_name) between 2 and 32),
  check (private.utf16_length(account_name) between 2 and 32),
  check (private.utf16_length(bio) <= 500)
);
create unique index profiles_display_name_lower_key on private.profiles (lower(display_name));
create unique index profiles_account_name_lower_key on private.profiles (lower(account_name));

alter table private.profiles enable row level security;
revoke all on private.profiles from public, anon, authenticated;

-- The name rule of the interface, with its texts.
create or replace function private.check_name(_name text) returns text
language plpgsql immutable
set search_path = ''
as $$
declare
  _trimmed text := private.trim_space(coalesce(_name, ''));
  _len integer := private.utf16_length(_trimmed);
begin
  if _len < 2 then
    raise exception 'Must be at least 2 characters.';
  end if;
  if _len > 32 then
    raise exception 'Must be at most 32 characters.';
  end if;
  return _trimmed;
end
$$;

-- The public address of the user's own avatar object, optionally with "?v=<digits>".
create or replace function private.is_own_avatar_url(_url text, _user uuid) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select o <> ''
     and starts_with(_url, o || '/storage/v1/object/public/avatars/' || _user::text || '/avatar.')
     and substr(_url, char_length(o || '/storage/v1/object/public/avatars/' || _user::text || '/') + 1)
         ~ '^avatar\.(png|jpg|webp)(\?v=[0-9]{1,16})?$'
  from (select rtrim(private.setting_text('public_storage_origin', ''), '/') as o) s
$$;

revoke execute on function private.check_name(text), private.is_own_avatar_url(text, uuid) from public, anon, authenticated;

-- Enforces what the interface only pre-checks: trimmed names, unique case-insensitively with the
-- interface's texts, the name-change cooldown with the change time set here, bio length, avatar
-- address. Names are locked per lower-cased value so that two writers cannot both pass the check.
create or replace function private.profiles_before_write() returns trigger
language plpgsql security definer
set search_path = ''
as $$
declare
  _days integer;
  _left integer;
begin
  new.display_name := private.check_name(new.display_name);
  new.account_name := private.check_name(new.account_name);

  if tg_op = 'INSERT' or lower(new.display_name) <> lower(old.display_name) then
    perform pg_advisory_xact_lock(hashtext('profiles.display_name'), hashtext(lower(new.display_name)));
    if exists (select 1 from private.profiles
               where lower(display_name) = lower(new.display_name) and id <> new.id) then
      raise exception 'That profile name is taken.' using errcode = '23505';
    end if;
  end if;
  if tg_op = 'INSERT' or lower(new.account_name) <> lower(old.account_name) then
    perform pg_advisory_xact_lock(hashtext('profiles.account_name'), hashtext(lower(new.account_name)));
    if exists (select 1 from private.profiles
               where lower(account_name) = lower(new.account_name) and id <> new.id) then
      raise exception 'That account name is taken.' using errcode = '23505';
    end if;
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

create trigger profiles_before_write
  before insert or update on private.profiles
  for each row execute function private.profiles_before_write();

-- Sign-up: the profile comes from the sign-up metadata (account_name, display_name).
create or replace function private.create_profile_for_new_user() returns trigger
language plpgsql security definer
set search_path = ''
as $$
declare
  _meta jsonb := coalesce(new.raw_user_meta_data, '{}');
  _display text := coalesce(_meta ->> 'display_name', _meta ->> 'account_name', split_part(new.email, '@', 1));
  _account text := coalesce(_meta ->> 'account_name', _display);
begin
  insert into private.profiles (id, display_name, account_name) values (new.id, _display, _account);
  return new;
end
$$;
revoke execute on function private.create_profile_for_new_user() from public, anon, authenticated;

create trigger create_profile_for_new_user
  after insert on auth.users
  for each row execute function private.create_profile_for_new_user();

create view public.profiles with (security_barrier = true) as
select p.id,
       p.display_name,
       case when p.id = (select auth.uid()) then p.account_name end as account_name,
       case when p.id = (select auth.uid()) then p.bio end as bio,
       p.avatar_url,
       case when p.id = (select auth.uid()) then p.profile_name_changed_at end as profile_name_changed_at,
       case when p.id = (select auth.uid()) then p.name_color_pref end as name_color_pref,
       case when p.id = (select auth.uid()) then p.presence_status end as presence_status,
       case when p.id = (select auth.uid()) then p.show_status end as show_status
from private.profiles p
where (select auth.uid()) is not null;

-- Updates through the view change only the caller's own row and only the columns the interface
-- edits; other rows are skipped (0 rows updated), as row security would do.
create or replace function private.profiles_view_update() returns trigger
language plpgsql security definer
set search_path = ''
as $$
begin
  if old.id is distinct from auth.uid() then
    return null;
  end if;
  update private.profiles set
    display_name = new.display_name,
    account_name = coalesce(new.account_name, account_name),
    bio = new.bio,
    avatar_url = new.avatar_url
  where id = old.id;
  return new;
end
$$;
revoke execute on function private.profiles_view_update() from public, anon, authenticated;

create trigger profiles_view_update
  instead of update on public.profiles
  for each row execute function private.profiles_view_update();

revoke all on public.profiles from public, anon, authenticated;
-- Visitors may ask and get no rows (their name pre-check then finds nothing).
grant select on public.profiles to anon, authenticated;
grant update (display_name, account_name, bio, avatar_url, profile_name_changed_at) on public.profiles to authenticated;

-- Name availability without pattern matching: compares lower-cased whole names. Open to visitors for
-- the sign-up form; the unique check at write time is the real arbiter.
create or replace function public.name_available(p_kind text, p_name text) returns boolean
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _name text := lower(private.trim_space(coalesce(p_name, '')));
  _me uuid := auth.uid();
begin
  if p_kind = 'account_name' then
    return not exists (select 1 from private.profiles
                       where lower(account_name) = _name and id is distinct from _me);
  elsif p_kind = 'display_name' then
    return not exists (select 1 from private.profiles
                       where lower(display_name) = _name and id is distinct from _me);
  end if;
  raise exception 'Unknown name kind.';
end
$$;
revoke execute on function public.name_available(text, text) from public;
grant execute on function public.name_available(text, text) to anon, authenticated;

create or replace function public.set_name_color_pref(p_color text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  if p_color is not null and p_color !~ '^#[0-9A-Fa-f]{6}$' then
    raise exception 'Invalid colour.';
  end if;
  update private.profiles set name_color_pref = p_color where id = _uid;
end
$$;
revoke execute on function public.set_name_color_pref(text) from public, anon;
grant execute on function public.set_name_color_pref(text) to authenticated;
