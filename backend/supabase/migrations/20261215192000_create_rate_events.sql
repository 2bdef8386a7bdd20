-- Recent actions per user and kind, for rate limits. Only procedures write and read it.
create table private.rate_events (
  user_id uuid not null references auth.users (id) on delete cascade,
  kind text not null,
  at timestamptz not null default now()
);
create index rate_events_user_kind_at_idx on private.rate_events (user_id, kind, at);
alter table private.rate_events enable row level security;
revoke all on private.rate_events from public, anon, authenticated;

-- Records one action and answers true, or answers false when the user already did _max of them
-- within _window. One caller per user and kind at a time, so concurrent calls cannot both pass.
create or replace function private.take_rate_token(_user uuid, _kind text, _max integer, _window interval)
returns boolean
language plpgsql security definer
set search_path = ''
as $$
begin
  perform pg_advisory_xact_lock(hashtext('rate:' || _kind), hashtext(_user::text));
  delete from private.rate_events where user_id = _user and kind = _kind and at < now() - _window;
  if (select count(*) from private.rate_events where user_id = _user and kind = _kind) >= _max then
    return false;
  end if;
  insert into private.rate_events (user_id, kind) values (_user, _kind);
  return true;
end
$$;
revoke execute on function private.take_rate_token(uuid, text, integer, interval) from public, anon, authenticated;
