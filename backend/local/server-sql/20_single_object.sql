-- A single-object answer (Accept: application/vnd.pgrst.object+json) needs exactly one row. The
-- request's own statement asks for it, so a refusal ends the request's transaction in the same
-- round trip: nothing it wrote stays. The API roles reach this schema and nothing else of the server's.
create schema if not exists local_backend_rest;
revoke all on schema local_backend_rest from public;
grant usage on schema local_backend_rest to anon, authenticated, service_role;

create or replace function local_backend_rest.one_row(n integer) returns integer
language plpgsql
as $$
begin
  if n is distinct from 1 then
    -- The server answers this state as PostgREST's PGRST116, with the count from the detail.
    raise exception using errcode = 'LB116', message = 'JSON object requested, multiple (or no) rows returned',
      detail = n::text;
  end if;
  return n;
end
$$;
revoke all on function local_backend_rest.one_row(integer) from public;
grant execute on function local_backend_rest.one_row(integer) to anon, authenticated, service_role;
