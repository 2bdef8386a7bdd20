-- Helpers for the rule tests. They run as whoever calls them (security invoker), so a call made after
-- tests.login() is checked as that user.
create schema if not exists tests;
grant usage on schema tests to anon, authenticated, service_role;

-- Case tables shared with the interface's tests (loaded by run.sh from tests/text/).
create table tests.fixtures (name text primary key, doc jsonb not null);
grant select on tests.fixtures to anon, authenticated, service_role;

-- The rows of one table of a fixture; a missing or empty table is an error, never a silent pass.
create or replace function tests.fixture_rows(_name text, _table text) returns setof jsonb
language plpgsql stable
as $$
declare
  _rows jsonb := (select doc -> _table from tests.fixtures where name = _name);
begin
  if jsonb_typeof(_rows) is distinct from 'array' or jsonb_array_length(_rows) = 0 then
    raise exception 'fixture %: no table %', _name, _table;
  end if;
  return query select jsonb_array_elements(_rows);
end
$$;

-- Creates an auth user (the sign-up trigger makes the profile) and returns its id.
create or replace function tests.create_user(_name text, _verified boolean default false) returns uuid
language plpgsql
as $$
declare
  _id uuid;
begin
  insert into auth.users (id, email, raw_user_meta_data, email_confirmed_at)
  values (gen_random_uuid(), _name || '@example.test',
          jsonb_build_object('account_name', _name || '_acct', 'display_name', _name),
          now())
  returning id into _id;
  if _verified then
    insert into public.email_verifications (user_id, verified_email, verified_at)
    values (_id, _name || '@example.test', now())
    on conflict (user_id) do update set verified_email = excluded.verified_email,
                                        verified_at = excluded.verified_at;
  end if;
  return _id;
end
$$;

create or replace function tests.id(_name text) returns uuid
language sql stable security definer
as $$
  select id from auth.users
  where email = _name || '@example.test' or raw_user_meta_data ->> 'account_name' = _name || '_acct'
  order by email = _name || '@example.test' desc limit 1
$$;

-- Act as a signed-in user for the rest of the transaction.
create or replace function tests.login(_name text) returns void
language plpgsql
as $$
declare
  _id uuid := tests.id(_name);
begin
  if _id is null then
    raise exception 'no test user %', _name;
  end if;
  perform set_config('role', 'authenticated', true);
  perform set_config('request.jwt.claims',
    jsonb_build_object('sub', _id, 'role', 'authenticated', 'aud', 'authenticated',
                       'email', _name || '@example.test')::text, true);
end
$$;

-- Act as a visitor holding only the publishable key.
create or replace function tests.anon() returns void
language plpgsql
as $$
begin
  perform set_config('role', 'anon', true);
  perform set_config('request.jwt.claims', '{"role": "anon"}', true);
end
$$;

-- Runs a statement and requires it to fail with a message containing _expected.
create or replace function tests.throws(_sql text, _expected text) returns void
language plpgsql
as $$
begin
  begin
    execute _sql;
  exception when others then
    if position(_expected in sqlerrm) = 0 then
      raise exception 'expected error containing "%", got "%" from: %', _expected, sqlerrm, _sql;
    end if;
    return;
  end;
  raise exception 'expected error "%", but it succeeded: %', _expected, _sql;
end
$$;

create or replace function tests.eq(_actual anycompatible, _expected anycompatible, _what text) returns void
language plpgsql
as $$
begin
  if _actual is distinct from _expected then
    raise exception '%: expected %, got %', _what, _expected, _actual;
  end if;
end
$$;

-- Channel rights as hosted Realtime asks them, once per channel: the server stores a bare row of the
-- topic, then the user may read it (join) and/or insert one (send). No event or payload is shown.
create or replace function tests.probe_topic(_topic text) returns uuid
language sql
as $$
  insert into realtime.messages (topic, extension) values (_topic, 'broadcast') returning id
$$;

create or replace function tests.may_join(_probe uuid, _topic text) returns boolean
language plpgsql
as $$
begin
  perform set_config('realtime.topic', _topic, true);
  return exists (select 1 from realtime.messages where id = _probe);
end
$$;

create or replace function tests.may_send(_topic text) returns boolean
language plpgsql
as $$
begin
  perform set_config('realtime.topic', _topic, true);
  insert into realtime.messages (topic, extension) values (_topic, 'broadcast');
  return true;
exception when insufficient_privilege then
  return false;
end
$$;
grant execute on all functions in schema tests to anon, authenticated, service_role;

-- Broadcasts published so far in this transaction (probe rows left out), for any caller.
create or replace function tests.broadcasts(_event text) returns setof realtime.messages
language sql stable security definer
as $$ select * from realtime.messages where event = _event order by inserted_at, id $$;
grant execute on function tests.broadcasts(text) to anon, authenticated, service_role;
