-- Staff accounts, kept by operators (SQL / service role). No procedure grants a role.
create table public.staff_members (
  user_id uuid primary key references auth.users (id) on delete cascade,
  role text not null check (role in ('superadmin', 'admin', 'moderator', 'operator')),
  created_at timestamptz not null default now()
);

alter table public.staff_members enable row level security;

create policy "Staff members can read their own membership"
  on public.staff_members for select to authenticated
  using (user_id = (select auth.uid()));

revoke all on public.staff_members from anon, authenticated;
grant select on public.staff_members to authenticated;

-- The caller's role, or null. Runs as the caller: the policy shows only their own row.
create or replace function public.staff_role() returns text
language sql stable security invoker
set search_path = ''
as $$
  select role from public.staff_members where user_id = (select auth.uid())
$$;

revoke execute on function public.staff_role() from public, anon;
grant execute on function public.staff_role() to authenticated;

create or replace function private.is_staff(_user uuid) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select exists (select 1 from public.staff_members where user_id = _user)
$$;
revoke execute on function private.is_staff(uuid) from public, anon;
