-- Trending hashtags and sites. Only room hashes are ever counted; sites trend only when operators
-- list their room hash in the curated directory.
create table public.site_directory (
  room_hash text primary key check (room_hash ~ '^[0-9a-f]{64}$'),
  label text not null check (char_length(label) between 1 and 100),
  url text not null check (url ~ '^https?://' and char_length(url) <= 2000),
  enabled boolean not null default true,
  created_at timestamptz not null default now()
);
alter table public.site_directory enable row level security;
revoke all on public.site_directory from anon, authenticated;

-- Messages counted by trending: visible, not held, by authors who are not banned, inside the period
-- (p_days 0 = all time).
create or replace function private.trending_messages(_days integer)
returns setof public.room_messages
language sql stable security definer
set search_path = ''
as $$
  select m.* from public.room_messages m
  where not m.is_hidden
    and (coalesce(_days, 0) <= 0 or m.created_at > now() - make_interval(days => least(_days, 3650)))
    and not exists (select 1 from public.user_bans b where b.user_id = m.user_id and (b.until is null or b.until > now()))
$$;
revoke execute on function private.trending_messages(integer) from public, anon, authenticated;

create or replace function public.trending_hashtags(p_days integer, p_limit integer)
returns table (tag text, total bigint)
language plpgsql stable security definer
set search_path = ''
as $$
begin
  perform private.require_uid();
  return query
  select min(t.tag), count(*)
  from private.trending_messages(p_days) m,
       lateral (select (regexp_matches(m.content, '#([A-Za-z0-9_]{2,50})', 'g'))[1] as tag) t
  group by lower(t.tag)
  order by count(*) desc, lower(t.tag)
  limit least(greatest(coalesce(p_limit, 25), 1), 100);
end
$$;

create or replace function public.trending_sites(p_days integer, p_limit integer)
returns table (label text, url text, total bigint)
language plpgsql stable security definer
set search_path = ''
as $$
begin
  perform private.require_uid();
  return query
  select s.label, s.url, count(*)
  from private.trending_messages(p_days) m
       join public.site_directory s on s.room_hash = m.room_hash and s.enabled
  group by s.room_hash, s.label, s.url
  order by count(*) desc, s.label
  limit least(greatest(coalesce(p_limit, 25), 1), 100);
end
$$;

revoke execute on function public.trending_hashtags(integer, integer), public.trending_sites(integer, integer) from public, anon;
grant execute on function public.trending_hashtags(integer, integer), public.trending_sites(integer, integer) to authenticated;
