-- Each user's personal word filter (masked in their own chat only).
create table public.filter_words (
  user_id uuid not null references auth.users (id) on delete cascade,
  word text not null check (char_length(word) between 1 and 64),
  position bigint generated always as identity,
  created_at timestamptz not null default now(),
  primary key (user_id, word)
);

alter table public.filter_words enable row level security;
revoke all on public.filter_words from anon, authenticated;

create or replace function private.clean_filter_word(_word text) returns text
language plpgsql immutable
set search_path = ''
as $$
declare
  _clean text := lower(private.trim_space(coalesce(_word, '')));
begin
  if _clean = '' then
    raise exception 'Filter word can''t be empty.';
  end if;
  if char_length(_clean) > 64 then
    raise exception 'Filter word is too long (max 64).';
  end if;
  return _clean;
end
$$;
revoke execute on function private.clean_filter_word(text) from public, anon, authenticated;

-- The caller's words in the order they were added.
create or replace function public.my_filter_words() returns text[]
language sql stable security definer
set search_path = ''
as $$
  select coalesce(array_agg(f.word order by f.position), '{}')
  from public.filter_words f where f.user_id = private.require_uid()
$$;

-- Adding a word that is already there is not an error.
create or replace function public.add_filter_word(p_word text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _word text := private.clean_filter_word(p_word);
begin
  perform pg_advisory_xact_lock(hashtext('filter_words'), hashtext(_uid::text));
  if exists (select 1 from public.filter_words f where f.user_id = _uid and f.word = _word) then
    return;
  end if;
  if (select count(*) from public.filter_words f where f.user_id = _uid) >= 200 then
    raise exception 'You can filter at most 200 words.';
  end if;
  insert into public.filter_words (user_id, word) values (_uid, _word);
end
$$;

-- Removing a word that is not there is not an error.
create or replace function public.remove_filter_word(p_word text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  delete from public.filter_words f
  where f.user_id = _uid and f.word = lower(private.trim_space(coalesce(p_word, '')));
end
$$;

revoke execute on function public.my_filter_words(), public.add_filter_word(text), public.remove_filter_word(text)
  from public, anon;
grant execute on function public.my_filter_words(), public.add_filter_word(text), public.remove_filter_word(text)
  to authenticated;
