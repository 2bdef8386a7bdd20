-- The newest migration applied to this database, for the project check: a project that misses the
-- newest migration file is half migrated. `supabase db push` records every migration it applies in
-- supabase_migrations.schema_migrations (the local backend's runner records its own there too), so
-- the answer follows every later migration without any of them having to do anything. Null when
-- nothing recorded any.
create or replace function public.schema_version() returns text
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _version text;
begin
  -- Read through execute: the history table is made by the tool that applies the migrations, so it
  -- may not exist when this function is created.
  if to_regclass('supabase_migrations.schema_migrations') is not null then
    execute 'select max(version collate "C") from supabase_migrations.schema_migrations' into _version;
  end if;
  return _version;
end
$$;

revoke execute on function public.schema_version() from public;
grant execute on function public.schema_version() to anon, authenticated;
