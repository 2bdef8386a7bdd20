-- Public image buckets with their size and type limits (the storage service enforces them).
insert into storage.buckets (id, name, public, file_size_limit, allowed_mime_types) values
  ('avatars', 'avatars', true, 2097152, array['image/png', 'image/jpeg', 'image/webp']),
  ('emotes', 'emotes', true, 1048576, array['image/png', 'image/gif', 'image/webp', 'image/jpeg'])
on conflict (id) do update
  set public = excluded.public,
      file_size_limit = excluded.file_size_limit,
      allowed_mime_types = excluded.allowed_mime_types;

-- Free emote slots of a user; replaced once personal emotes have their own tables.
create or replace function private.emote_slots_remaining(_user uuid) returns integer
language sql stable security definer
set search_path = ''
as $$
  select greatest(private.setting_int('emote_slots_default', 0), 0)
$$;
revoke execute on function private.emote_slots_remaining(uuid) from public, anon, authenticated;
