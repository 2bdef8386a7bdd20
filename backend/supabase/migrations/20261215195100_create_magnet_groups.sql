-- Magnet groups: a user's saved squads of friends.
create table public.magnet_groups (
  id uuid primary key default gen_random_uuid(),
  owner_id uuid not null references auth.users (id) on delete cascade,
  name text not null check (char_length(name) between 1 and 40),
  created_at timestamptz not null default now()
);
create index magnet_groups_owner_created_idx on public.magnet_groups (owner_id, created_at);
alter table public.magnet_groups enable row level security;
revoke all on public.magnet_groups from anon, authenticated;

create table public.magnet_group_members (
  group_id uuid not null references public.magnet_groups (id) on delete cascade,
  member_id uuid not null references auth.users (id) on delete cascade,
  added_at timestamptz not null default now(),
  primary key (group_id, member_id)
);
create index magnet_group_members_member_idx on public.magnet_group_members (member_id);
alter table public.magnet_group_members enable row level security;
revoke all on public.magnet_group_members from anon, authenticated;

-- A friendship's end takes the two out of each other's groups.
create or replace function private.friendships_leave_groups() returns trigger
language plpgsql security definer
set search_path = ''
as $$
begin
  delete from public.magnet_group_members m using public.magnet_groups g
  where g.id = m.group_id
    and ((g.owner_id = old.requester_id and m.member_id = old.addressee_id)
      or (g.owner_id = old.addressee_id and m.member_id = old.requester_id));
  return null;
end
$$;
revoke execute on function private.friendships_leave_groups() from public, anon, authenticated;

create trigger friendships_leave_groups
  after delete on public.friendships
  for each row execute function private.friendships_leave_groups();

create or replace function public.magnet_groups_list()
returns table (id uuid, name text, created_at timestamptz, members jsonb)
language sql stable security definer
set search_path = ''
as $$
  select g.id, g.name, g.created_at,
         coalesce((select jsonb_agg(jsonb_build_object('id', m.member_id, 'display_name', coalesce(p.display_name, 'Unknown'),
                                                       'avatar_url', p.avatar_url) order by m.added_at, m.member_id)
                   from public.magnet_group_members m left join private.profiles p on p.id = m.member_id
                   where m.group_id = g.id), '[]')
  from public.magnet_groups g
  where g.owner_id = private.require_uid()
  order by g.created_at, g.id
$$;

create or replace function public.magnet_group_create(p_name text) returns uuid
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _name text := private.trim_space(coalesce(p_name, ''));
  _max integer := private.setting_int('magnet_groups_max', 10);
  _id uuid;
begin
  if _name = '' then
    raise exception 'Group name can''t be empty.';
  end if;
  if char_length(_name) > 40 then
    raise exception 'Group name is too long (max 40).';
  end if;
  perform pg_advisory_xact_lock(hashtext('magnet_groups'), hashtext(_uid::text));
  if (select count(*) from public.magnet_groups g where g.owner_id = _uid) >= _max then
    raise exception 'You can have at most % groups.', _max;
  end if;
  insert into public.magnet_groups (owner_id, name) values (_uid, _name) returning magnet_groups.id into _id;
  return _id;
end
$$;

create or replace function public.magnet_group_delete(p_group uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  delete from public.magnet_groups g where g.id = p_group and g.owner_id = _uid;
  if not found then
    raise exception 'Group not found.';
  end if;
end
$$;

create or replace function public.magnet_group_add_member(p_group uuid, p_member uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _max integer := private.setting_int('magnet_group_members_max', 50);
begin
  perform 1 from public.magnet_groups g where g.id = p_group and g.owner_id = _uid for update;
  if not found then
    raise exception 'Group not found.';
  end if;
  if p_member is null or not private.are_friends(_uid, p_member) then
    raise exception 'You can only add friends.';
  end if;
  if exists (select 1 from public.magnet_group_members m where m.group_id = p_group and m.member_id = p_member) then
    return;
  end if;
  if (select count(*) from public.magnet_group_members m where m.group_id = p_group) >= _max then
    raise exception 'A group can have at most % members.', _max;
  end if;
  insert into public.magnet_group_members (group_id, member_id) values (p_group, p_member);
end
$$;

create or replace function public.magnet_group_remove_member(p_group uuid, p_member uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  if not exists (select 1 from public.magnet_groups g where g.id = p_group and g.owner_id = _uid) then
    raise exception 'Group not found.';
  end if;
  delete from public.magnet_group_members m where m.group_id = p_group and m.member_id = p_member;
end
$$;

revoke execute on function public.magnet_groups_list(), public.magnet_group_create(text), public.magnet_group_delete(uuid),
  public.magnet_group_add_member(uuid, uuid), public.magnet_group_remove_member(uuid, uuid) from public, anon;
grant execute on function public.magnet_groups_list(), public.magnet_group_create(text), public.magnet_group_delete(uuid),
  public.magnet_group_add_member(uuid, uuid), public.magnet_group_remove_member(uuid, uuid) to authenticated;
