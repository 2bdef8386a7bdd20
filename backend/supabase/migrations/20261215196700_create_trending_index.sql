-- Trending at scale. Matching every message's text on each call took seconds at 500,000 messages,
-- near the statement timeout hosted projects give signed-in users. Now:
-- - an index of the hashtags written (one row per hashtag, kept by triggers: new messages add their
--   hashtags, hiding or unhiding a message flips them) serves the windows of days by time;
-- - running totals per tag of the visible hashtags serve "all time"; what banned authors wrote is
--   taken off at read time from the index (bans end by themselves, so they are never counted in);
-- - sites count the messages of the directory's rooms only, by a covering room index.
-- A tag is counted under its normalised key (private.fold_key), as written in the index.

create table private.room_message_hashtags (
  id bigint generated always as identity primary key,
  message_id uuid not null references public.room_messages (id) on delete cascade,
  user_id uuid not null,
  created_at timestamptz not null,
  visible boolean not null,
  tag text not null,
  tag_key text not null
);
create index room_message_hashtags_message_idx on private.room_message_hashtags (message_id);
create index room_message_hashtags_visible_created_idx on private.room_message_hashtags (created_at) include (tag_key, tag, user_id)
  where visible;
create index room_message_hashtags_visible_user_idx on private.room_message_hashtags (user_id) include (tag_key)
  where visible;
create index room_message_hashtags_visible_tag_idx on private.room_message_hashtags (tag_key, tag collate "C") include (user_id)
  where visible;
alter table private.room_message_hashtags enable row level security;
revoke all on private.room_message_hashtags from public, anon, authenticated;

-- Visible hashtags per tag, every author.
create table private.hashtag_totals (
  tag_key text primary key,
  total bigint not null
);
alter table private.hashtag_totals enable row level security;
revoke all on private.hashtag_totals from public, anon, authenticated;

-- Adds what one statement changed to the totals, tags in key order so that two writers never wait
-- for each other's rows in opposite orders.
create or replace function private.count_hashtags(_delta jsonb) returns void
language sql security definer
set search_path = ''
as $$
  insert into private.hashtag_totals as t (tag_key, total)
  select d.key, d.value::bigint
  from jsonb_each_text(_delta) d
  order by d.key collate "C"
  on conflict (tag_key) do update set total = t.total + excluded.total
$$;

create or replace function private.total_hashtags() returns trigger
language plpgsql security definer
set search_path = ''
as $$
declare
  _delta jsonb;
begin
  if tg_op = 'INSERT' then
    select jsonb_object_agg(tag_key, n) into _delta
    from (select tag_key, count(*) as n from new_rows where visible group by tag_key) c;
  elsif tg_op = 'DELETE' then
    select jsonb_object_agg(tag_key, -n) into _delta
    from (select tag_key, count(*) as n from old_rows where visible group by tag_key) c;
  else
    select jsonb_object_agg(tag_key, n) into _delta
    from (select o.tag_key, sum(case when n.visible then 1 else -1 end) as n
          from old_rows o join new_rows n on n.id = o.id
          where o.visible is distinct from n.visible
          group by o.tag_key) c;
  end if;
  if _delta is not null then
    perform private.count_hashtags(_delta);
  end if;
  return null;
end
$$;

create trigger total_hashtags_insert after insert on private.room_message_hashtags
  referencing new table as new_rows for each statement execute function private.total_hashtags();
create trigger total_hashtags_update after update on private.room_message_hashtags
  referencing old table as old_rows new table as new_rows for each statement execute function private.total_hashtags();
create trigger total_hashtags_delete after delete on private.room_message_hashtags
  referencing old table as old_rows for each statement execute function private.total_hashtags();

-- Indexes the hashtags of the given messages; each distinct spelling is keyed once, not each
-- occurrence.
create or replace function private.index_hashtags_of(_ids uuid[]) returns void
language sql security definer
set search_path = ''
as $$
  with tags as (
    select m.id, m.user_id, m.created_at, not m.is_hidden as visible, h.tag
    from public.room_messages m, lateral private.hashtags(m.content) h(tag)
    where m.id = any(_ids)),
  keys as (
    select d.tag, private.fold_key(d.tag) as tag_key from (select distinct tag from tags) d)
  insert into private.room_message_hashtags (message_id, user_id, created_at, visible, tag, tag_key)
  select t.id, t.user_id, t.created_at, t.visible, t.tag, k.tag_key
  from tags t join keys k on k.tag = t.tag
$$;

-- Per statement, so that a bulk load indexes its messages in one statement too.
create or replace function private.index_message_hashtags() returns trigger
language plpgsql security definer
set search_path = ''
as $$
begin
  if tg_op = 'INSERT' then
    perform private.index_hashtags_of(array_agg(m.id)) from new_messages m;
  else
    update private.room_message_hashtags h set visible = not n.is_hidden
    from new_messages n join old_messages o on o.id = n.id
    where h.message_id = n.id and n.is_hidden is distinct from o.is_hidden;
  end if;
  return null;
end
$$;
revoke execute on function private.index_message_hashtags(), private.index_hashtags_of(uuid[]), private.total_hashtags(),
  private.count_hashtags(jsonb) from public, anon, authenticated;

create trigger index_message_hashtags_insert after insert on public.room_messages
  referencing new table as new_messages for each statement execute function private.index_message_hashtags();
create trigger index_message_hashtags_update after update on public.room_messages
  referencing old table as old_messages new table as new_messages for each statement execute function private.index_message_hashtags();

select private.index_hashtags_of(array_agg(m.id)) from public.room_messages m;

create or replace function public.trending_hashtags(p_days integer, p_limit integer)
returns table (tag text, total bigint)
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _limit integer := least(greatest(coalesce(p_limit, 25), 1), 100);
begin
  perform private.require_uid();
  if coalesce(p_days, 0) <= 0 then
    -- Shown as the first spelling in code-unit order of a hashtag that counts, as for the windows.
    return query
    with banned as (
      select h.tag_key, count(*) as n
      from public.user_bans b join private.room_message_hashtags h on h.user_id = b.user_id and h.visible
      where b.until is null or b.until > now()
      group by h.tag_key),
    top as (
      select t.tag_key, t.total - coalesce(banned.n, 0) as total
      from private.hashtag_totals t left join banned on banned.tag_key = t.tag_key
      where t.total - coalesce(banned.n, 0) > 0
      order by 2 desc, t.tag_key
      limit _limit)
    select (select h.tag from private.room_message_hashtags h
            where h.tag_key = top.tag_key and h.visible
              and not exists (select 1 from public.user_bans b where b.user_id = h.user_id and (b.until is null or b.until > now()))
            order by h.tag collate "C" limit 1),
           top.total
    from top
    order by top.total desc, top.tag_key;
    return;
  end if;
  return query
  select min(t.tag collate "C"), count(*)
  from private.room_message_hashtags t
  where t.visible
    and t.created_at > now() - make_interval(days => least(p_days, 3650))
    and not exists (select 1 from public.user_bans b where b.user_id = t.user_id and (b.until is null or b.until > now()))
  group by t.tag_key
  order by count(*) desc, t.tag_key
  limit _limit;
end
$$;

-- Sites: the visible messages of the directory's rooms, read from the room index alone.
create index room_messages_visible_room_created_idx on public.room_messages (room_hash, created_at) include (user_id)
  where not is_hidden;

create or replace function public.trending_sites(p_days integer, p_limit integer)
returns table (label text, url text, total bigint)
language plpgsql stable security definer
set search_path = ''
as $$
begin
  perform private.require_uid();
  return query
  select s.label, s.url, count(*)
  from public.site_directory s
  join public.room_messages m on m.room_hash = s.room_hash
  where s.enabled
    and not m.is_hidden
    and (coalesce(p_days, 0) <= 0 or m.created_at > now() - make_interval(days => least(p_days, 3650)))
    and not exists (select 1 from public.user_bans b where b.user_id = m.user_id and (b.until is null or b.until > now()))
  group by s.room_hash, s.label, s.url
  order by count(*) desc, s.label
  limit least(greatest(coalesce(p_limit, 25), 1), 100);
end
$$;

drop function private.trending_messages(integer);
