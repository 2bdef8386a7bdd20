-- Reports of messages and users. The interface inserts them directly (no read back); the reporter
-- is always the caller, the target must exist, and reports are rate limited.
create table public.reports (
  id uuid primary key default gen_random_uuid(),
  reporter_id uuid not null default auth.uid() references auth.users (id) on delete cascade,
  target_type text not null check (target_type in ('message', 'user')),
  target_message_id uuid references public.room_messages (id) on delete set null,
  target_user_id uuid references auth.users (id) on delete cascade,
  reason text not null check (char_length(reason) between 1 and 1000),
  status text not null default 'open' check (status in ('open', 'reviewed', 'dismissed')),
  created_at timestamptz not null default now(),
  check (target_type <> 'user' or target_user_id is not null)
);
create index reports_reporter_created_idx on public.reports (reporter_id, created_at);
create index reports_status_created_idx on public.reports (status, created_at);

alter table public.reports enable row level security;

create policy "Users can file reports as themselves"
  on public.reports for insert to authenticated
  with check (reporter_id = (select auth.uid()));

-- Checks what a policy cannot say with a fixed text: the message of a message report exists, and at
-- most 10 reports per hour.
create or replace function private.reports_before_insert() returns trigger
language plpgsql security definer
set search_path = ''
as $$
begin
  if new.target_type = 'message' and (new.target_message_id is null
     or not exists (select 1 from public.room_messages m where m.id = new.target_message_id)) then
    raise exception 'Message not found.';
  end if;
  if new.target_type = 'user' and new.target_user_id = new.reporter_id then
    raise exception 'You can''t report yourself.';
  end if;
  if not private.take_rate_token(new.reporter_id, 'report', 10, interval '1 hour') then
    raise exception 'Too many reports — try again later.';
  end if;
  new.status := 'open';
  new.created_at := now();
  return new;
end
$$;
revoke execute on function private.reports_before_insert() from public, anon, authenticated;

create trigger reports_before_insert
  before insert on public.reports
  for each row execute function private.reports_before_insert();

revoke all on public.reports from anon, authenticated;
grant insert (reporter_id, target_type, target_message_id, target_user_id, reason) on public.reports to authenticated;
