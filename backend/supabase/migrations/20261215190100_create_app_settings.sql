-- Operator-kept settings. Public rows are read by the interface; the others only by procedures.
create table public.app_settings (
  key text primary key check (key ~ '^[a-z0-9_]{1,64}$'),
  value text not null check (octet_length(value) <= 4096),
  is_public boolean not null default true,
  updated_at timestamptz not null default now()
);

alter table public.app_settings enable row level security;

create policy "Signed-in users can read public settings"
  on public.app_settings for select to authenticated
  using (is_public);

revoke all on public.app_settings from anon, authenticated;
grant select on public.app_settings to authenticated;

insert into public.app_settings (key, value, is_public) values
  ('profile_name_change_cooldown_days', '30', true),
  ('url_about', 'https://vorlane.app/about', true),
  ('url_terms', 'https://vorlane.app/terms', true),
  ('url_privacy', 'https://vorlane.app/privacy', true),
  ('url_licenses', 'https://vorlane.app/licenses', true),
  ('url_contact', 'https://vorlane.app/contact', true),
  ('latest_version', '0.1.0', true),
  ('download_url', 'https://vorlane.app/download', true),
  ('update_notes', '', true),
  ('chat_unverified_free_posts', '5', false),
  ('chat_unverified_posting_enabled', 'true', false),
  ('chat_force_free', 'false', false),
  ('magnet_groups_max', '10', false),
  ('magnet_group_members_max', '50', false),
  ('emote_slots_default', '0', false),
  -- Origin of this project's public storage addresses (e.g. https://<ref>.supabase.co); profile and
  -- emote image addresses must start with it. Set per deployment; empty refuses every address.
  ('public_storage_origin', '', false);

-- Setting lookup for procedures, with the default used when the row is missing or malformed.
create or replace function private.setting_text(_key text, _default text) returns text
language sql stable security definer
set search_path = ''
as $$
  select coalesce((select value from public.app_settings where key = _key), _default)
$$;

create or replace function private.setting_int(_key text, _default integer) returns integer
language sql stable security definer
set search_path = ''
as $$
  select case when v ~ '^-?[0-9]{1,9}$' then v::integer else _default end
  from (select private.setting_text(_key, '') as v) s
$$;

create or replace function private.setting_bool(_key text, _default boolean) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select case lower(v) when 'true' then true when 'false' then false else _default end
  from (select private.setting_text(_key, '') as v) s
$$;

revoke execute on function private.setting_text(text, text), private.setting_int(text, integer),
  private.setting_bool(text, boolean) from public, anon, authenticated;
