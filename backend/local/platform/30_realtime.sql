-- Minimal `realtime` schema. Channel rights are row security on realtime.messages: a user may join a
-- topic (and receive on it) when the select policy shows them a broadcast row of that topic, and may
-- send on it when the insert policy accepts one. realtime.topic() names the topic being checked.
create schema if not exists realtime;
grant usage on schema realtime to anon, authenticated, service_role;

create table if not exists realtime.messages (
  id uuid primary key default gen_random_uuid(),
  topic text not null,
  extension text not null default 'broadcast',
  event text,
  payload jsonb,
  private boolean not null default true,
  inserted_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);
create index if not exists messages_inserted_at_idx on realtime.messages (inserted_at);
alter table realtime.messages enable row level security;

grant select, insert on realtime.messages to anon, authenticated;
grant all on realtime.messages to service_role;

create or replace function realtime.topic() returns text
language sql stable
as $$
  select nullif(current_setting('realtime.topic', true), '')::text
$$;
grant execute on function realtime.topic() to anon, authenticated, service_role;

-- Broadcast from the database. Like the hosted function it never makes the caller's statement fail:
-- a refused or broken send is a warning. The insert is what the server fans out (see notify below).
create or replace function realtime.send(payload jsonb, event text, topic text, private boolean default true)
returns void
language plpgsql
as $$
begin
  begin
    perform set_config('realtime.topic', topic, true);
    insert into realtime.messages (payload, event, topic, private, extension)
    values (payload, event, topic, private, 'broadcast');
  exception
    when others then
      raise warning 'ErrorSendingBroadcastMessage: %', sqlerrm;
  end;
end
$$;
grant execute on function realtime.send(jsonb, text, text, boolean) to authenticated, service_role;

-- Every committed broadcast row is announced on channel `realtime_broadcast`. NOTIFY payloads are
-- capped at 8000 bytes, so a large message is announced without its payload and the server reads
-- it by id.
create or replace function realtime.notify_broadcast() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  _note jsonb := jsonb_build_object('id', new.id, 'topic', new.topic, 'event', new.event,
                                    'private', new.private, 'payload', new.payload);
begin
  if new.extension <> 'broadcast' then
    return null;
  end if;
  if octet_length(_note::text) > 7900 then
    _note := _note - 'payload';
  end if;
  perform pg_notify('realtime_broadcast', _note::text);
  return null;
end
$$;
revoke execute on function realtime.notify_broadcast() from public, anon, authenticated;

drop trigger if exists notify_broadcast on realtime.messages;
create trigger notify_broadcast
  after insert on realtime.messages
  for each row execute function realtime.notify_broadcast();
