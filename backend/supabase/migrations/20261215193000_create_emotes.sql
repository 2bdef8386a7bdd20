-- Personal image emotes. Codes are unique across all users (case-sensitive); every user may use
-- every emote of an owner who has slots and is not banned. Slots come from entitlements, else from
-- the `emote_slots_default` setting.
create table public.emote_entitlements (
  user_id uuid primary key references auth.users (id) on delete cascade,
  slots integer not null check (slots between 0 and 1000),
  updated_at timestamptz not null default now()
);
alter table public.emote_entitlements enable row level security;
revoke all on public.emote_entitlements from anon, authenticated;

create table public.emotes (
  id uuid primary key default gen_random_uuid(),
  owner_id uuid not null references auth.users (id) on delete cascade,
  code text not null unique check (code ~ '^[A-Za-z0-9_]{2,32}$'),
  image_url text not null,
  storage_path text not null,
  created_at timestamptz not null default now()
);
create index emotes_owner_created_idx on public.emotes (owner_id, created_at);
alter table public.emotes enable row level security;
revoke all on public.emotes from anon, authenticated;

create or replace function private.emote_slots_total(_user uuid) returns integer
language sql stable security definer
set search_path = ''
as $$
  select coalesce((select e.slots from public.emote_entitlements e where e.user_id = _user),
                  greatest(private.setting_int('emote_slots_default', 0), 0))
$$;

create or replace function private.emote_slots_remaining(_user uuid) returns integer
language sql stable security definer
set search_path = ''
as $$
  select greatest(private.emote_slots_total(_user)
                  - (select count(*) from public.emotes e where e.owner_id = _user)::integer, 0)
$$;
revoke execute on function private.emote_slots_total(uuid), private.emote_slots_remaining(uuid)
  from public, anon, authenticated;

create or replace function public.usable_emotes()
returns table (code text, image_url text)
language sql stable security definer
set search_path = ''
as $$
  select e.code, e.image_url from public.emotes e
  where private.require_uid() is not null
    and private.emote_slots_total(e.owner_id) > 0
    and not private.is_banned(e.owner_id)
  order by e.created_at, e.id
$$;

create or replace function public.my_emote_slots()
returns table (total integer, used integer, remaining integer)
language sql stable security definer
set search_path = ''
as $$
  select private.emote_slots_total(u.id),
         (select count(*) from public.emotes e where e.owner_id = u.id)::integer,
         private.emote_slots_remaining(u.id)
  from (select private.require_uid() as id) u
$$;

create or replace function public.list_my_emotes()
returns table (id uuid, code text, image_url text)
language sql stable security definer
set search_path = ''
as $$
  select e.id, e.code, e.image_url from public.emotes e
  where e.owner_id = private.require_uid()
  order by e.created_at, e.id
$$;

-- p_image_url must be the public address of an object the caller uploaded under
-- emotes/subscribers/<uid>/.
create or replace function public.create_my_emote(p_code text, p_image_url text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _prefix text := rtrim(private.setting_text('public_storage_origin', ''), '/') || '/storage/v1/object/public/emotes/';
  _path text;
begin
  if p_code is null or p_code !~ '^[A-Za-z0-9_]{2,32}$' then
    raise exception 'Code must be 2-32 letters, digits, or underscores.';
  end if;
  perform private.assert_not_banned(_uid);
  if p_image_url is null or _prefix = '/storage/v1/object/public/emotes/' or not starts_with(p_image_url, _prefix) then
    raise exception 'Invalid image address.';
  end if;
  _path := substr(p_image_url, char_length(_prefix) + 1);
  if _path !~ ('^subscribers/' || _uid::text || '/[A-Za-z0-9_]{2,32}-[0-9]{1,16}\.(png|gif|webp|jpg|jpeg)$')
     or not exists (select 1 from storage.objects o where o.bucket_id = 'emotes' and o.name = _path and o.owner = _uid) then
    raise exception 'Invalid image address.';
  end if;
  perform pg_advisory_xact_lock(hashtext('emotes.owner'), hashtext(_uid::text));
  perform pg_advisory_xact_lock(hashtext('emotes.code'), hashtext(p_code));
  if exists (select 1 from public.emotes e where e.code = p_code) then
    raise exception 'That code is already taken.';
  end if;
  if private.emote_slots_remaining(_uid) <= 0 then
    raise exception 'All emote slots are used.';
  end if;
  insert into public.emotes (owner_id, code, image_url, storage_path) values (_uid, p_code, p_image_url, _path);
end
$$;

-- The image object stays; a cleanup job may remove objects no emote names.
create or replace function public.delete_my_emote(p_id uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  delete from public.emotes e where e.id = p_id and e.owner_id = _uid;
  if not found then
    raise exception 'Emote not found.';
  end if;
end
$$;

revoke execute on function public.usable_emotes(), public.my_emote_slots(), public.list_my_emotes(),
  public.create_my_emote(text, text), public.delete_my_emote(uuid) from public, anon;
grant execute on function public.usable_emotes(), public.my_emote_slots(), public.list_my_emotes(),
  public.create_my_emote(text, text), public.delete_my_emote(uuid) to authenticated;
