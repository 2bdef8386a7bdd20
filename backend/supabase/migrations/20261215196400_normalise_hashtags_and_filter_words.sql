-- Hashtags and filter words on the normalised text. Trending counts a tag under its key, whichever
-- way it was written (#Fire, #ｆｉｒｅ, #fіre with a Cyrillic і), and shows one of its spellings.
-- Each distinct spelling is keyed once, not each occurrence.
create or replace function public.trending_hashtags(p_days integer, p_limit integer)
returns table (tag text, total bigint)
language plpgsql stable security definer
set search_path = ''
as $$
begin
  perform private.require_uid();
  return query
  with spellings as (
    select t.tag, count(*) as n
    from private.trending_messages(p_days) m, lateral private.hashtags(m.content) t(tag)
    group by t.tag
  )
  select min(s.tag), sum(s.n)::bigint
  from (select sp.tag, sp.n, private.fold_key(sp.tag) as tag_key from spellings sp) s
  group by s.tag_key
  order by sum(s.n) desc, s.tag_key
  limit least(greatest(coalesce(p_limit, 25), 1), 100);
end
$$;
revoke execute on function public.trending_hashtags(integer, integer) from public, anon;
grant execute on function public.trending_hashtags(integer, integer) to authenticated;

-- Filter words are matched by the interface on the same keys; a word whose key is empty (only
-- invisible characters or marks) would match nothing there, so it is refused as empty.
create or replace function private.clean_filter_word(_word text) returns text
language plpgsql immutable
set search_path = ''
as $$
declare
  _clean text := lower(private.trim_space(coalesce(_word, '')));
begin
  if _clean = '' or private.fold_key(_clean) = '' then
    raise exception 'Filter word can''t be empty.';
  end if;
  if char_length(_clean) > 64 then
    raise exception 'Filter word is too long (max 64).';
  end if;
  return _clean;
end
$$;
revoke execute on function private.clean_filter_word(text) from public, anon, authenticated;
