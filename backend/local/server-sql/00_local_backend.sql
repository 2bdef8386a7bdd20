-- Plumbing of the local server itself; no API role can reach it.
create schema if not exists local_backend;
revoke all on schema local_backend from public;

-- Mail the server would have sent: recovery codes, e-mail change links, verification links.
create table if not exists local_backend.outbox (
  id bigserial primary key,
  recipient text not null,
  subject text not null,
  body text not null,
  created_at timestamptz not null default now()
);
