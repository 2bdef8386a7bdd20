-- Plumbing of the local server itself; no API role can reach it.
create schema if not exists local_backend;
revoke all on schema local_backend from public;

-- Mail the server would have sent: recovery codes, e-mail change links, verification links.
create table if not exists local_backend.outbox (
  id bigserial primary key,
  recipient text not null,
  subject text not null,
  body text not null,
  created_at timestamptz not null default now()
);

-- The day partitions of realtime.messages (UTC days) from _from for _days days, as hosted Realtime
-- makes them ahead of time; a send on a day without one would be refused and the broadcast lost.
create or replace function local_backend.make_message_partitions(_from date, _days integer) returns void
language plpgsql
set search_path = ''
as $$
declare
  _day date;
  _name text;
begin
  -- One keeper at a time (a server keeps them from one process; another one on the folder waits).
  perform pg_advisory_xact_lock(hashtext('local_backend.message_partitions'));
  for _day in select generate_series(_from, _from + (_days - 1), interval '1 day')::date loop
    _name := 'messages_' || to_char(_day, 'YYYY_MM_DD');
    if to_regclass('realtime.' || _name) is null then
      execute format('create table realtime.%I partition of realtime.messages for values from (%L) to (%L)',
                     _name, _day::timestamp, (_day + 1)::timestamp);
      execute format('alter table realtime.%I owner to supabase_realtime_admin', _name);
    end if;
  end loop;
end
$$;

-- Drops the day partitions of the days before _before: broadcast rows are a short-lived relay.
create or replace function local_backend.drop_message_partitions(_before date) returns void
language plpgsql
set search_path = ''
as $$
declare
  _part regclass;
begin
  perform pg_advisory_xact_lock(hashtext('local_backend.message_partitions'));
  for _part in
    select c.oid::regclass from pg_inherits i join pg_class c on c.oid = i.inhrelid
    where i.inhparent = 'realtime.messages'::regclass
      and c.relname ~ '^messages_[0-9]{4}_[0-9]{2}_[0-9]{2}$'
      and to_date(substr(c.relname, 10), 'YYYY_MM_DD') < _before
  loop
    execute format('drop table %s', _part);
  end loop;
end
$$;
revoke execute on function local_backend.make_message_partitions(date, integer),
  local_backend.drop_message_partitions(date) from public;
