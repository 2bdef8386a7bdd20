-- Per-user settings (landing page, open tabs, ...). Values hold page addresses: only the owner reads
-- them, only through the two procedures, and they are never logged.
create table public.user_settings (
  user_id uuid not null references auth.users (id) on delete cascade,
  key text not null check (key ~ '^[a-z0-9_.]{1,64}$'),
  value text not null check (octet_length(value) <= 65536),
  updated_at timestamptz not null default now(),
  primary key (user_id, key)
);

alter table public.user_settings enable row level security;
revoke all on public.user_settings from anon, authenticated;

create or replace function public.my_settings()
returns table (key text, value text)
language sql stable security definer
set search_path = ''
as $$
  select s.key, s.value from public.user_settings s
  where s.user_id = private.require_uid()
  order by s.key
$$;

create or replace function public.set_my_setting(p_key text, p_value text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  if p_key is null or p_key !~ '^[a-z0-9_.]{1,64}$' then
    raise exception 'Invalid setting key.';
  end if;
  if p_value is null then
    raise exception 'Invalid setting value.';
  end if;
  if octet_length(p_value) > 65536 then
    raise exception 'Setting is too large.';
  end if;
  -- One writer per user at a time, so the key cap holds.
  perform pg_advisory_xact_lock(hashtext('user_settings'), hashtext(_uid::text));
  if not exists (select 1 from public.user_settings where user_id = _uid and key = p_key)
     and (select count(*) from public.user_settings where user_id = _uid) >= 50 then
    raise exception 'Too many settings (max 50).';
  end if;
  insert into public.user_settings (user_id, key, value) values (_uid, p_key, p_value)
  on conflict (user_id, key) do update set value = excluded.value, updated_at = now();
end
$$;

revoke execute on function public.my_settings(), public.set_my_setting(text, text) from public, anon;
grant execute on function public.my_settings(), public.set_my_setting(text, text) to authenticated;
