-- Minimal `storage` schema: bucket settings and object rows. File bytes live on disk in the server;
-- the rows are written as the requesting role so that the storage.objects policies decide.
create schema if not exists storage;
grant usage on schema storage to anon, authenticated, service_role;

create table if not exists storage.buckets (
  id text primary key,
  name text not null unique,
  owner uuid,
  public boolean not null default false,
  file_size_limit bigint,          -- bytes; null = no limit
  allowed_mime_types text[],       -- null = any type
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now()
);

create table if not exists storage.objects (
  id uuid primary key default gen_random_uuid(),
  bucket_id text not null references storage.buckets (id),
  name text not null,
  owner uuid,
  owner_id text,
  created_at timestamptz not null default now(),
  updated_at timestamptz not null default now(),
  last_accessed_at timestamptz not null default now(),
  metadata jsonb,                  -- {"size": <bytes>, "mimetype": "...", "eTag": "...", "cacheControl": "..."}
  path_tokens text[] generated always as (string_to_array(name, '/')) stored,
  version text,
  unique (bucket_id, name)
);
create index if not exists objects_bucket_name_idx on storage.objects (bucket_id, name text_pattern_ops);
alter table storage.objects enable row level security;
alter table storage.buckets enable row level security;

grant select on storage.buckets to anon, authenticated;
grant all on storage.buckets to service_role;
grant select, insert, update, delete on storage.objects to anon, authenticated;
grant all on storage.objects to service_role;

-- 'a/b/c.png' -> {a,b}
create or replace function storage.foldername(name text) returns text[]
language plpgsql immutable
as $$
declare
  _parts text[];
begin
  select string_to_array(name, '/') into _parts;
  return _parts[1 : array_length(_parts, 1) - 1];
end
$$;

-- 'a/b/c.png' -> 'c.png'
create or replace function storage.filename(name text) returns text
language plpgsql immutable
as $$
declare
  _parts text[];
begin
  select string_to_array(name, '/') into _parts;
  return _parts[array_length(_parts, 1)];
end
$$;

-- 'a/b/c.png' -> 'png'
create or replace function storage.extension(name text) returns text
language plpgsql immutable
as $$
declare
  _parts text[];
  _filename text;
begin
  select string_to_array(name, '/') into _parts;
  select _parts[array_length(_parts, 1)] into _filename;
  return reverse(split_part(reverse(_filename), '.', 1));
end
$$;

grant execute on function storage.foldername(text), storage.filename(text), storage.extension(text)
  to anon, authenticated, service_role;

-- Backstop for the bucket limits the storage server checks before it keeps any bytes: a row whose
-- metadata names a size or type the bucket refuses is never stored. Messages are the storage API's own.
create or replace function storage.enforce_bucket_limits() returns trigger
language plpgsql
security definer
set search_path = ''
as $$
declare
  _bucket storage.buckets;
  _size bigint := nullif(new.metadata ->> 'size', '')::bigint;
  _type text := lower(coalesce(new.metadata ->> 'mimetype', ''));
begin
  select * into _bucket from storage.buckets where id = new.bucket_id;
  if _bucket.file_size_limit is not null and (_size is null or _size > _bucket.file_size_limit) then
    raise exception 'The object exceeded the maximum allowed size' using errcode = '22023';
  end if;
  if _bucket.allowed_mime_types is not null and not (_type = any (_bucket.allowed_mime_types)) then
    raise exception 'mime type % is not supported', coalesce(nullif(_type, ''), '(none)') using errcode = '22023';
  end if;
  return new;
end
$$;
revoke execute on function storage.enforce_bucket_limits() from public, anon, authenticated;

drop trigger if exists enforce_bucket_limits on storage.objects;
create trigger enforce_bucket_limits
  before insert or update of bucket_id, name, metadata on storage.objects
  for each row execute function storage.enforce_bucket_limits();
