-- Engagement log (e.g. following a friend's page). Insert-only, through log_engagement.
create table public.engagement_events (
  id bigint generated always as identity primary key,
  user_id uuid not null references auth.users (id) on delete cascade,
  kind text not null check (char_length(kind) between 1 and 64),
  target text check (char_length(target) <= 200),
  room_hash text check (room_hash ~ '^[0-9a-f]{64}$'),
  session text check (char_length(session) <= 200),
  meta jsonb not null default '{}' check (octet_length(meta::text) <= 4096),
  created_at timestamptz not null default now()
);
create index engagement_events_user_created_idx on public.engagement_events (user_id, created_at);

alter table public.engagement_events enable row level security;
revoke all on public.engagement_events from anon, authenticated;

-- Malformed events are refused; events beyond 60 per hour are dropped without an error.
create or replace function public.log_engagement(p_kind text, p_target text, p_room_hash text, p_session text, p_meta jsonb)
returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _meta jsonb := coalesce(p_meta, '{}');
begin
  if p_kind is null or char_length(p_kind) not between 1 and 64
     or char_length(p_target) > 200 or char_length(p_session) > 200
     or (p_room_hash is not null and p_room_hash !~ '^[0-9a-f]{64}$')
     or jsonb_typeof(_meta) <> 'object' or octet_length(_meta::text) > 4096 then
    raise exception 'Invalid engagement event.';
  end if;
  if not private.take_rate_token(_uid, 'engagement', 60, interval '1 hour') then
    return;
  end if;
  insert into public.engagement_events (user_id, kind, target, room_hash, session, meta)
  values (_uid, p_kind, p_target, p_room_hash, p_session, _meta);
end
$$;
revoke execute on function public.log_engagement(text, text, text, text, jsonb) from public, anon;
grant execute on function public.log_engagement(text, text, text, text, jsonb) to authenticated;
