-- Schema for helpers and tables that are never served over the REST interface. API roles may call
-- the few helpers that row security policies use; everything else stays with the owner.
create schema if not exists private;
revoke all on schema private from public;
grant usage on schema private to anon, authenticated, service_role;
-- Functions are executable by PUBLIC by default in every schema; each one here is revoked and
-- granted explicitly.

-- The caller of a procedure; every procedure starts with it.
create or replace function private.require_uid() returns uuid
language plpgsql stable
set search_path = ''
as $$
declare
  _uid uuid := auth.uid();
begin
  if _uid is null then
    raise exception 'Not signed in.' using errcode = '42501';
  end if;
  return _uid;
end
$$;

-- Text lengths as the interface counts them: UTF-16 code units.
create or replace function private.utf16_length(_text text) returns integer
language sql immutable strict
set search_path = ''
as $$
  select coalesce(sum(case when ascii(c) > 65535 then 2 else 1 end), 0)::integer
  from regexp_split_to_table(_text, '') as c
$$;

-- The longest prefix of _text that fits into _units UTF-16 code units.
create or replace function private.utf16_left(_text text, _units integer) returns text
language sql immutable strict
set search_path = ''
as $$
  select string_agg(c, '' order by i)
  from (
    select c, i, sum(case when ascii(c) > 65535 then 2 else 1 end) over (order by i) as upto
    from regexp_split_to_table(_text, '') with ordinality as t(c, i)
  ) s
  where upto <= _units
$$;

-- Trims white space (ASCII and Unicode spaces, as a JavaScript trim does) at both ends.
create or replace function private.trim_space(_text text) returns text
language sql immutable strict
set search_path = ''
as $$
  select regexp_replace(_text, '^[\s\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000\ufeff]+|[\s\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000\ufeff]+$', '', 'g')
$$;

revoke execute on function private.require_uid(), private.utf16_length(text), private.utf16_left(text, integer),
  private.trim_space(text) from public, anon;
grant execute on function private.require_uid(), private.utf16_length(text), private.utf16_left(text, integer),
  private.trim_space(text) to authenticated, service_role;
