-- Object rules. avatars: `<uid>/avatar.<png|jpg|webp>`, only by its owner (upload with overwrite,
-- list, remove). emotes: `subscribers/<uid>/<file>`, added by its owner while a slot is free, never
-- replaced, removed by its owner. Public reads go by address, outside these rules.
create or replace function private.is_own_avatar_path(_name text) returns boolean
language sql stable
set search_path = ''
as $$
  select array_length(storage.foldername(_name), 1) = 1
     and (storage.foldername(_name))[1] = (select auth.uid())::text
     and storage.filename(_name) ~ '^avatar\.(png|jpg|webp)$'
$$;

create or replace function private.is_own_emote_path(_name text) returns boolean
language sql stable
set search_path = ''
as $$
  select array_length(storage.foldername(_name), 1) = 2
     and (storage.foldername(_name))[1] = 'subscribers'
     and (storage.foldername(_name))[2] = (select auth.uid())::text
     and storage.filename(_name) ~ '^[A-Za-z0-9_]{2,32}-[0-9]{1,16}\.(png|gif|webp|jpg|jpeg)$'
$$;

create or replace function private.has_free_emote_slot() returns boolean
language sql stable security definer
set search_path = ''
as $$
  select private.emote_slots_remaining(auth.uid()) > 0
$$;

revoke execute on function private.is_own_avatar_path(text), private.is_own_emote_path(text),
  private.has_free_emote_slot() from public, anon;
grant execute on function private.is_own_avatar_path(text), private.is_own_emote_path(text),
  private.has_free_emote_slot() to authenticated;

create policy "Users can read their own avatar objects"
  on storage.objects for select to authenticated
  using (bucket_id = 'avatars' and private.is_own_avatar_path(name));

create policy "Users can upload their own avatar"
  on storage.objects for insert to authenticated
  with check (bucket_id = 'avatars' and private.is_own_avatar_path(name));

create policy "Users can replace their own avatar"
  on storage.objects for update to authenticated
  using (bucket_id = 'avatars' and private.is_own_avatar_path(name))
  with check (bucket_id = 'avatars' and private.is_own_avatar_path(name));

create policy "Users can remove their own avatar"
  on storage.objects for delete to authenticated
  using (bucket_id = 'avatars' and private.is_own_avatar_path(name));

create policy "Users can read their own emote objects"
  on storage.objects for select to authenticated
  using (bucket_id = 'emotes' and private.is_own_emote_path(name));

create policy "Users with a free slot can upload an emote"
  on storage.objects for insert to authenticated
  with check (bucket_id = 'emotes' and private.is_own_emote_path(name) and private.has_free_emote_slot());

create policy "Users can remove their own emote objects"
  on storage.objects for delete to authenticated
  using (bucket_id = 'emotes' and private.is_own_emote_path(name));
