-- Channel rights. Room topics `vorlane:room:<64 hex>`: every signed-in user may join and receive;
-- nobody may send, the chat procedures broadcast from stored rows. Pair topics
-- `vorlane:pair:<lo>__<hi>` (two user ids in ascending order): only those two, when they are
-- friends and neither blocks the other, may join and send.
create or replace function private.is_room_topic(_topic text) returns boolean
language sql immutable
set search_path = ''
as $$
  select coalesce(_topic ~ '^vorlane:room:[0-9a-f]{64}$', false)
$$;

create or replace function private.may_use_pair_topic(_topic text) returns boolean
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _m text[] := regexp_match(_topic,
    '^vorlane:pair:([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})__([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})$');
  _me text := auth.uid()::text;
  _other text;
begin
  if _m is null or _me is null or not (_m[1] < _m[2]) then
    return false;
  end if;
  if _me = _m[1] then
    _other := _m[2];
  elsif _me = _m[2] then
    _other := _m[1];
  else
    return false;
  end if;
  return private.are_friends(_me::uuid, _other::uuid)
     and not private.blocked_either(_me::uuid, _other::uuid);
end
$$;

revoke execute on function private.is_room_topic(text), private.may_use_pair_topic(text) from public, anon;
grant execute on function private.is_room_topic(text), private.may_use_pair_topic(text) to authenticated;

create policy "Signed-in users can join room topics"
  on realtime.messages for select to authenticated
  using (extension = 'broadcast' and private.is_room_topic((select realtime.topic())));

create policy "Friends can join their pair topic"
  on realtime.messages for select to authenticated
  using (extension = 'broadcast' and private.may_use_pair_topic((select realtime.topic())));

create policy "Friends can send on their pair topic"
  on realtime.messages for insert to authenticated
  with check (extension = 'broadcast' and topic = (select realtime.topic())
              and private.may_use_pair_topic((select realtime.topic())));
