-- Friendships: a request (pending) that the addressee accepts. Procedures write them; either party
-- may delete one (deny, cancel, remove).
create table public.friendships (
  id uuid primary key default gen_random_uuid(),
  requester_id uuid not null references auth.users (id) on delete cascade,
  addressee_id uuid not null references auth.users (id) on delete cascade,
  status text not null default 'pending' check (status in ('pending', 'accepted')),
  source_room_hash text check (source_room_hash ~ '^[0-9a-f]{64}$'),
  created_at timestamptz not null default now(),
  accepted_at timestamptz,
  check (requester_id <> addressee_id)
);
create unique index friendships_pair_key
  on public.friendships (least(requester_id, addressee_id), greatest(requester_id, addressee_id));
create index friendships_addressee_id_idx on public.friendships (addressee_id);
create index friendships_requester_id_idx on public.friendships (requester_id);

alter table public.friendships enable row level security;

create policy "Parties can read their friendships"
  on public.friendships for select to authenticated
  using ((select auth.uid()) in (requester_id, addressee_id));

create policy "Parties can delete their friendships"
  on public.friendships for delete to authenticated
  using ((select auth.uid()) in (requester_id, addressee_id));

revoke all on public.friendships from anon, authenticated;
grant select, delete on public.friendships to authenticated;

create or replace function private.are_friends(_a uuid, _b uuid) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select exists (select 1 from public.friendships
                 where least(requester_id, addressee_id) = least(_a, _b)
                   and greatest(requester_id, addressee_id) = greatest(_a, _b)
                   and status = 'accepted')
$$;
revoke execute on function private.are_friends(uuid, uuid) from public, anon;
