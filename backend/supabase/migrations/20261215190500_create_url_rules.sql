-- Address rules sent to the native side after sign-in. Operators keep them lower-cased; the table is
-- empty by default, so the built-in rules apply.
create table public.url_rules (
  id bigint generated always as identity primary key,
  position integer not null default 0,
  kind text not null check (kind in ('whitelist', 'blacklist')),
  match_type text not null check (match_type in ('exact', 'prefix')),
  pattern text not null check (pattern = lower(pattern) and pattern <> ''),
  scope text not null check (scope in ('query', 'path')),
  domain text check (domain = lower(domain)),
  enabled boolean not null default true,
  created_at timestamptz not null default now()
);
create index url_rules_enabled_position_idx on public.url_rules (enabled, position, id);

alter table public.url_rules enable row level security;

create policy "Signed-in users can read enabled rules"
  on public.url_rules for select to authenticated
  using (enabled);

revoke all on public.url_rules from anon, authenticated;
grant select on public.url_rules to authenticated;
