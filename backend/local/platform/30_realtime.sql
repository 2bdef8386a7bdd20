-- Minimal `realtime` schema, in the shape hosted Realtime gives it. Channel rights are row security
-- on realtime.messages: a user may join a topic when the select policy shows them a bare row of the
-- topic (`topic`, `extension`, nothing else), and may send on it when the insert policy accepts one.
-- Both are asked once per channel, at join and when the client hands over a new access token, never
-- per message. realtime.topic() names the topic being checked.
create schema if not exists realtime;
grant usage on schema realtime to supabase_realtime_admin, postgres, anon, authenticated, service_role;

-- Broadcast rows, partitioned by day of `inserted_at` (UTC). A row whose day has no partition is
-- refused, so the server makes the partitions ahead (local_backend.make_message_partitions).
-- Stamped with clock_timestamp() where hosted uses now(): the rows of one transaction keep their
-- order when the catch-up after a LISTEN reconnect reads them by time.
create table if not exists realtime.messages (
  topic text not null,
  extension text not null,
  payload jsonb,
  event text,
  private boolean default false,
  updated_at timestamp without time zone not null default clock_timestamp(),
  inserted_at timestamp without time zone not null default clock_timestamp(),
  id uuid not null default gen_random_uuid(),
  primary key (id, inserted_at)
) partition by range (inserted_at);
create index if not exists messages_inserted_at_topic_index on only realtime.messages (inserted_at desc, topic)
  where extension = 'broadcast' and private is true;
-- This server's own: the catch-up after its LISTEN connection comes back reads rows by time.
create index if not exists messages_inserted_at_idx on realtime.messages (inserted_at);
alter table realtime.messages enable row level security;
alter table realtime.messages owner to supabase_realtime_admin;

grant select, insert, update on realtime.messages to postgres, anon, authenticated, service_role;
grant delete, truncate, references, trigger on realtime.messages to postgres;
grant select, insert on realtime.messages to postgres with grant option;

create or replace function realtime.topic() returns text
language sql stable
as $$
  select nullif(current_setting('realtime.topic', true), '')::text
$$;
alter function realtime.topic() owner to supabase_realtime_admin;

-- Broadcast from the database, as hosted defines it: the payload gets the row's id unless it has
-- one, and a refused or broken send is a warning, never a failure of the caller's statement. It runs
-- as the caller, so the insert policy (or the caller's bypass of row security) decides.
create or replace function realtime.send(payload jsonb, event text, topic text, private boolean default true)
returns void
language plpgsql
as $$
declare
  generated_id uuid;
  final_payload jsonb;
begin
  begin
    generated_id := gen_random_uuid();
    if payload ? 'id' then
      final_payload := payload;
    else
      final_payload := jsonb_set(payload, '{id}', to_jsonb(generated_id));
    end if;
    execute format('set local realtime.topic to %L', topic);
    insert into realtime.messages (id, payload, event, topic, private, extension)
    values (generated_id, final_payload, event, topic, private, 'broadcast');
  exception
    when others then
      raise warning 'ErrorSendingBroadcastMessage: %', sqlerrm;
  end;
end
$$;
alter function realtime.send(jsonb, text, text, boolean) owner to supabase_realtime_admin;

-- Hosted Realtime reads committed broadcast rows from the database's change stream; this server
-- relays them with NOTIFY instead. NOTIFY payloads are capped at 8000 bytes, so a large message is
-- announced without its payload and the server reads it by id.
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
