-- Chat bans, set by staff through admin_set_ban. Nobody reads them directly.
create table public.user_bans (
  user_id uuid primary key references auth.users (id) on delete cascade,
  until timestamptz,
  reason text check (char_length(reason) <= 500),
  banned_by uuid references auth.users (id) on delete set null,
  created_at timestamptz not null default now()
);

alter table public.user_bans enable row level security;
revoke all on public.user_bans from anon, authenticated;

-- The user's ban when it is in force (no end, or an end still ahead), else no row.
create or replace function private.active_ban(_user uuid)
returns table (until timestamptz, reason text)
language sql stable security definer
set search_path = ''
as $$
  select b.until, b.reason from public.user_bans b
  where b.user_id = _user and (b.until is null or b.until > now())
$$;

create or replace function private.is_banned(_user uuid) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select exists (select 1 from private.active_ban(_user))
$$;

-- Refuses a banned caller with the text the interface shows.
create or replace function private.assert_not_banned(_user uuid) returns void
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _until timestamptz;
begin
  select b.until into _until from private.active_ban(_user) b;
  if found then
    if _until is null then
      raise exception 'You are banned from chat.';
    end if;
    raise exception 'You are banned from chat until %.', to_char(_until at time zone 'UTC', 'YYYY-MM-DD HH24:MI "UTC"');
  end if;
end
$$;

revoke execute on function private.active_ban(uuid), private.is_banned(uuid), private.assert_not_banned(uuid)
  from public, anon;
