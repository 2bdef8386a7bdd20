-- The moderation hold matches on the normalised text: a term is found in a message when the term's
-- key occurs in either key of the message, so zero-width spaces, soft hyphens, full-width letters,
-- accents and look-alike letters do not hide it. The message is stored as written.
alter table public.moderation_terms
  add column term_key text generated always as (private.fold_key(term)) stored;

-- A term whose key is empty (only invisible characters or marks) would match every message.
create or replace function private.needs_review(_content text) returns boolean
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _keys text[] := private.fold_keys(_content);
begin
  return exists (select 1 from public.moderation_terms t, unnest(_keys) k
                 where t.term_key <> '' and strpos(k, t.term_key) > 0);
end
$$;
revoke execute on function private.needs_review(text) from public, anon, authenticated;
