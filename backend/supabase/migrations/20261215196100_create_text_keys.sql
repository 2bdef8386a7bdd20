-- Normalised text: the form in which rules compare what users write (the moderation hold, names,
-- hashtags), so that an invisible, full-width, accented or look-alike letter changes nothing. What
-- is stored keeps its original text; only comparisons use the keys. The interface computes the same
-- keys from the same generated data (ui/text/).

-- The two keys of a text: default-ignorables and combining marks removed, Hangul split into jamo,
-- then every code point replaced by its key (NFKC case folding and the UTS #39 confusables
-- prototype, to a fixed point). The first key folds case before the prototype, the second applies
-- the prototype first (capital look-alikes: I as l, Cyrillic EN as H). A rule matches where either
-- key matches.
-- A generic plan from the first call: the data constants are then read once per session, not once
-- per re-planned call.
create or replace function private.fold_keys(_text text) returns text[]
language plpgsql immutable strict parallel safe
set search_path = ''
set plan_cache_mode = force_generic_plan
as $$
declare
  _clean text := regexp_replace(_text, private.text_fold_removed_pattern(), '', 'g');
begin
  -- Only Hangul needs the runtime's NFD (algorithmic, the same in every Unicode version); every
  -- other decomposition is in the table. NFD can free marks again, hence the second removal.
  if _clean ~ '[\uAC00-\uD7A3]' then
    _clean := regexp_replace(normalize(_clean, nfd), private.text_fold_removed_pattern(), '', 'g');
  end if;
  return (
    select array[coalesce(string_agg(coalesce(private.text_fold_map() ->> c, c), '' order by i), ''),
                 coalesce(string_agg(coalesce(private.text_fold_capitals_map() ->> c,
                                              private.text_fold_map() ->> c, c), '' order by i), '')]
    from unnest(string_to_array(_clean, null)) with ordinality t(c, i));
end
$$;

-- The key that hashtags are grouped by and that moderation terms are stored under (case folded first).
create or replace function private.fold_key(_text text) returns text
language sql immutable strict parallel safe
set search_path = ''
as $$
  select (private.fold_keys(_text))[1]
$$;

-- The keys a name is compared by: its text keys with runs of spaces as one space and no space at
-- the ends, so that a doubled space does not make a new name.
create or replace function private.name_keys(_name text) returns text[]
language sql immutable strict parallel safe
set search_path = ''
as $$
  select array_agg(distinct btrim(regexp_replace(k, ' +', ' ', 'g'), ' '))
  from unnest(private.fold_keys(_name)) k
$$;

-- The hashtags of a text, without their hash sign, in order. A tag is made of ASCII letters, digits
-- and underscores as typed, or of characters whose key is made of them (full-width letters,
-- look-alikes), with removed code points allowed in between.
create or replace function private.hashtags(_text text) returns setof text
language sql immutable strict parallel safe
set search_path = ''
as $$
  select (regexp_matches(_text, private.hashtag_pattern(), 'g'))[1]
$$;

-- What is wrong with a name's characters, or null: bidi controls, control and format characters,
-- line breaks and default-ignorables are refused (except the joiners that scripts and emoji need),
-- and so is a name that draws nothing.
create or replace function private.name_text_error(_name text) returns text
language sql immutable strict parallel safe
set search_path = ''
as $$
  select case
    when regexp_replace(_name, private.name_allowed_joiners_pattern(), '', 'g') ~ private.name_hidden_pattern()
         or _name !~ private.name_visible_pattern()
      then 'Names can''t contain invisible or control characters.'
  end
$$;

revoke execute on function private.fold_keys(text), private.fold_key(text), private.name_keys(text),
  private.hashtags(text), private.name_text_error(text) from public, anon, authenticated;
-- Operators add moderation terms as service_role; their stored key is computed on insert.
grant execute on function private.fold_keys(text), private.fold_key(text) to service_role;
