-- Roles as a hosted Supabase project has them. The cluster's bootstrap superuser is supabase_admin;
-- `postgres` is the project owner's role, without superuser, and every migration is applied as it.
-- The server connects as supabase_admin for its own plumbing (auth, channel probes, storage reads,
-- broadcast relay) and as `authenticator` for requests, switched to anon|authenticated|service_role.
do $$
begin
  if (select rolname from pg_roles where oid = 10) <> 'supabase_admin' then
    raise exception 'the bootstrap superuser must be supabase_admin (this cluster''s is %)',
      (select rolname from pg_roles where oid = 10);
  end if;
  if not exists (select 1 from pg_roles where rolname = 'postgres') then
    create role postgres;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'anon') then
    create role anon nologin noinherit;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'authenticated') then
    create role authenticated nologin noinherit;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'service_role') then
    create role service_role nologin noinherit bypassrls;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'authenticator') then
    -- No password: it is reachable only through the local socket, never over TCP with a built-in secret.
    create role authenticator login noinherit;
  end if;
  -- Owners of the platform's own tables (their services log in as them on hosted projects).
  if not exists (select 1 from pg_roles where rolname = 'supabase_auth_admin') then
    create role supabase_auth_admin nologin noinherit;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'supabase_storage_admin') then
    create role supabase_storage_admin nologin noinherit;
  end if;
  if not exists (select 1 from pg_roles where rolname = 'supabase_realtime_admin') then
    create role supabase_realtime_admin nologin noinherit;
  end if;
end
$$;

alter role postgres nosuperuser createdb createrole login replication bypassrls;
grant anon, authenticated, service_role to authenticator;
-- As on hosted projects, the owner may act as the API roles (`set role authenticated`).
grant anon, authenticated, service_role to postgres;
-- Hosted projects let `postgres` write policies on storage.objects and realtime.messages (a grant of
-- the supautils extension); membership in the two owner roles stands in for that grant here.
grant supabase_storage_admin, supabase_realtime_admin to postgres;

-- Hosted statement timeouts of the API roles. PostgREST applies a role's settings when it switches
-- to it, and so does this server; the login role's own setting holds for the whole connection.
alter role anon set statement_timeout = '3s';
alter role authenticated set statement_timeout = '8s';
alter role authenticator set statement_timeout = '8s';

-- The project database and its `public` schema belong to `postgres`.
alter database postgres owner to postgres;
grant all on database postgres to postgres;

-- Extensions live in their own schema, as on hosted projects (migrations write extensions.digest(...)).
create schema if not exists extensions;
create extension if not exists pgcrypto with schema extensions;
grant usage on schema extensions to postgres, anon, authenticated, service_role;

-- Hosted projects grant everything in `public` to the API roles by default and leave the gate to row
-- security and to explicit revokes; the local cluster does the same so the migrations are tested
-- against the same starting point.
grant usage on schema public to anon, authenticated, service_role;
alter default privileges for role postgres in schema public grant all on tables to anon, authenticated, service_role;
alter default privileges for role postgres in schema public grant all on sequences to anon, authenticated, service_role;
alter default privileges for role postgres in schema public grant all on functions to anon, authenticated, service_role;
