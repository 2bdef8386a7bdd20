-- Whether a user lets friends join them or invite them: a general setting per user and an optional
-- override per friend. effective_perm answers only the two users it is about.
create table public.join_perms (
  user_id uuid primary key references auth.users (id) on delete cascade,
  allow_joins boolean not null default false,
  allow_invites boolean not null default false,
  updated_at timestamptz not null default now()
);
alter table public.join_perms enable row level security;
revoke all on public.join_perms from anon, authenticated;

create table public.friend_overrides (
  owner_id uuid not null references auth.users (id) on delete cascade,
  other_id uuid not null references auth.users (id) on delete cascade,
  allow_joins boolean,
  allow_invites boolean,
  primary key (owner_id, other_id)
);
create index friend_overrides_other_id_idx on public.friend_overrides (other_id);
alter table public.friend_overrides enable row level security;
revoke all on public.friend_overrides from anon, authenticated;

-- Overrides end with the friendship.
create or replace function private.friendships_after_delete() returns trigger
language plpgsql security definer
set search_path = ''
as $$
begin
  delete from public.friend_overrides o
  where (o.owner_id = old.requester_id and o.other_id = old.addressee_id)
     or (o.owner_id = old.addressee_id and o.other_id = old.requester_id);
  return null;
end
$$;
revoke execute on function private.friendships_after_delete() from public, anon, authenticated;

create trigger friendships_after_delete
  after delete on public.friendships
  for each row execute function private.friendships_after_delete();

create or replace function public.my_join_perms()
returns table (allow_joins boolean, allow_invites boolean)
language sql stable security definer
set search_path = ''
as $$
  select coalesce(j.allow_joins, false), coalesce(j.allow_invites, false)
  from (select private.require_uid() as uid) me
  left join public.join_perms j on j.user_id = me.uid
$$;

create or replace function public.set_join_perms(p_allow_joins boolean, p_allow_invites boolean) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  insert into public.join_perms (user_id, allow_joins, allow_invites)
  values (_uid, coalesce(p_allow_joins, false), coalesce(p_allow_invites, false))
  on conflict (user_id) do update
    set allow_joins = excluded.allow_joins, allow_invites = excluded.allow_invites, updated_at = now();
end
$$;

create or replace function public.set_friend_override(p_other uuid, p_kind text, p_value boolean) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  if p_kind is null or p_kind not in ('joins', 'invites') then
    raise exception 'Invalid permission kind.';
  end if;
  if p_other is null or not private.are_friends(_uid, p_other) then
    raise exception 'You''re not friends.';
  end if;
  insert into public.friend_overrides (owner_id, other_id, allow_joins, allow_invites)
  values (_uid, p_other,
          case when p_kind = 'joins' then p_value end,
          case when p_kind = 'invites' then p_value end)
  on conflict (owner_id, other_id) do update
    set allow_joins = case when p_kind = 'joins' then p_value else public.friend_overrides.allow_joins end,
        allow_invites = case when p_kind = 'invites' then p_value else public.friend_overrides.allow_invites end;
  delete from public.friend_overrides o
  where o.owner_id = _uid and o.other_id = p_other and o.allow_joins is null and o.allow_invites is null;
end
$$;

-- Whether p_actor allows p_other the kind of action ("joins": p_other may ask to join p_actor;
-- "invites": p_other may invite p_actor). False unless the caller is one of the two.
create or replace function public.effective_perm(p_actor uuid, p_other uuid, p_kind text) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select coalesce(
    private.require_uid() in (p_actor, p_other)
    and p_kind in ('joins', 'invites')
    and private.are_friends(p_actor, p_other)
    and not private.blocked_either(p_actor, p_other)
    and coalesce(
      (select case p_kind when 'joins' then o.allow_joins else o.allow_invites end
       from public.friend_overrides o where o.owner_id = p_actor and o.other_id = p_other),
      (select case p_kind when 'joins' then j.allow_joins else j.allow_invites end
       from public.join_perms j where j.user_id = p_actor),
      false),
    false)
$$;

revoke execute on function public.my_join_perms(), public.set_join_perms(boolean, boolean),
  public.set_friend_override(uuid, text, boolean), public.effective_perm(uuid, uuid, text) from public, anon;
grant execute on function public.my_join_perms(), public.set_join_perms(boolean, boolean),
  public.set_friend_override(uuid, text, boolean), public.effective_perm(uuid, uuid, text) to authenticated;
