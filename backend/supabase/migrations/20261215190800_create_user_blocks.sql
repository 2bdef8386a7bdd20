-- Blocks between users. The interface writes them directly; a repeated block is skipped quietly.
create table public.user_blocks (
  blocker_id uuid not null references auth.users (id) on delete cascade,
  blocked_id uuid not null references auth.users (id) on delete cascade,
  created_at timestamptz not null default now(),
  primary key (blocker_id, blocked_id),
  check (blocker_id <> blocked_id)
);
create index user_blocks_blocked_id_idx on public.user_blocks (blocked_id);

alter table public.user_blocks enable row level security;

create policy "Users can read their own blocks"
  on public.user_blocks for select to authenticated
  using (blocker_id = (select auth.uid()));

create policy "Users can block others as themselves"
  on public.user_blocks for insert to authenticated
  with check (blocker_id = (select auth.uid()) and blocked_id <> (select auth.uid()));

create policy "Users can remove their own blocks"
  on public.user_blocks for delete to authenticated
  using (blocker_id = (select auth.uid()));

-- A second block of the same user is not an error: the row is already there.
create or replace function private.user_blocks_skip_duplicate() returns trigger
language plpgsql security definer
set search_path = ''
as $$
begin
  if exists (select 1 from public.user_blocks where blocker_id = new.blocker_id and blocked_id = new.blocked_id) then
    return null;
  end if;
  return new;
end
$$;
revoke execute on function private.user_blocks_skip_duplicate() from public, anon, authenticated;

create trigger user_blocks_skip_duplicate
  before insert on public.user_blocks
  for each row execute function private.user_blocks_skip_duplicate();

revoke all on public.user_blocks from anon, authenticated;
grant select, insert, delete on public.user_blocks to authenticated;

create or replace function private.blocked_either(_a uuid, _b uuid) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select exists (select 1 from public.user_blocks
                 where (blocker_id = _a and blocked_id = _b) or (blocker_id = _b and blocked_id = _a))
$$;
revoke execute on function private.blocked_either(uuid, uuid) from public, anon;
