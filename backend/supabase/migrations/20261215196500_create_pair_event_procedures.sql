-- Pair-channel messages come from the database, as room broadcasts do. Realtime asks the channel
-- policies only when a channel is joined, never per message, so no rule on what a message says can
-- live there: clients call these procedures, which check the friendship, blocks, bans, the kind and
-- size of the message and take the sender's names from the stored profile, then publish with
-- realtime.send. No client may send on a pair topic any more.
drop policy "Friends can send on their pair topic" on realtime.messages;
drop function private.pair_broadcast_allowed(text, text, jsonb);

-- The pair's topic: both ids in ascending code-unit order, as the interface names it.
create or replace function private.pair_topic(_a uuid, _b uuid) returns text
language sql immutable
set search_path = ''
as $$
  select 'vorlane:pair:' || least(_a::text collate "C", _b::text collate "C")
      || '__' || greatest(_a::text collate "C", _b::text collate "C")
$$;

-- The caller may message _other over their pair topic: they are friends and neither blocks the other.
create or replace function private.assert_pair(_me uuid, _other uuid) returns void
language plpgsql stable security definer
set search_path = ''
as $$
begin
  if _other is null or _other = _me or not private.are_friends(_me, _other)
     or private.blocked_either(_me, _other) then
    raise exception 'You can only do that with a friend.';
  end if;
end
$$;

revoke execute on function private.pair_topic(uuid, uuid), private.assert_pair(uuid, uuid) from public, anon, authenticated;

-- One `sys` message to a friend. The published payload holds only the fields of its kind; `fromId`
-- must be the caller, `fromName` is the caller's stored profile name, and a "dm" notice carries the
-- stored direct message it names (id, text and time), which must be the caller's to this friend.
create or replace function public.send_pair_event(p_friend uuid, p_event text, p_payload jsonb) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _payload jsonb := coalesce(p_payload, 'null'::jsonb);
  _kind text;
  _dm public.direct_messages;
  _out jsonb;
begin
  perform private.assert_pair(_uid, p_friend);
  if p_event is distinct from 'sys' or jsonb_typeof(_payload) is distinct from 'object'
     or (_payload ->> 'kind') is null
     or _payload ->> 'kind' not in ('invite', 'request', 'invite_accept', 'goto', 'declined', 'dm') then
    raise exception 'Invalid message.';
  end if;
  if octet_length(_payload::text) > 16384 then
    raise exception 'Message too large.';
  end if;
  if _payload ->> 'fromId' is distinct from _uid::text then
    raise exception 'Invalid sender.';
  end if;
  if not private.take_rate_token(_uid, 'pair_event', 60, interval '1 minute') then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;
  _kind := _payload ->> 'kind';
  _out := jsonb_build_object('kind', _kind, 'fromId', _uid,
    'fromName', coalesce((select p.display_name from private.profiles p where p.id = _uid), ''));
  if _kind = 'goto' then
    if jsonb_typeof(_payload -> 'url') is distinct from 'string' then
      raise exception 'Invalid message.';
    end if;
    _out := _out || jsonb_build_object('url', _payload ->> 'url');
  elsif _kind = 'dm' then
    perform private.assert_not_banned(_uid);
    if coalesce(_payload ->> 'dmId' !~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$', true) then
      raise exception 'Message not found.';
    end if;
    select * into _dm from public.direct_messages d
    where d.id = (_payload ->> 'dmId')::uuid and d.sender_id = _uid and d.recipient_id = p_friend;
    if not found or _dm.content is distinct from _payload ->> 'content' then
      raise exception 'Message not found.';
    end if;
    _out := _out || jsonb_build_object('dmId', _dm.id, 'content', _dm.content, 'at', _dm.created_at);
  end if;
  perform realtime.send(_out, 'sys', private.pair_topic(_uid, p_friend), true);
end
$$;

-- A private-room message: one `pmsg` on the pair topic of each friend (the room hash travels in the
-- payload; nothing is stored). The author's name, avatar and colour are the stored profile's.
create or replace function public.send_private_message(p_room_hash text, p_id text, p_content text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _content text := private.trim_space(coalesce(p_content, ''));
  _payload jsonb;
  _friend uuid;
  _reached integer := 0;
begin
  if p_room_hash is null or p_room_hash !~ '^[0-9a-f]{64}$' then
    raise exception 'Invalid room.';
  end if;
  if p_id is null or p_id !~ '^priv_[0-9]{1,16}_[0-9a-z]{0,32}$' then
    raise exception 'Invalid message.';
  end if;
  if _content = '' then
    raise exception 'Empty message.';
  end if;
  if private.utf16_length(_content) > 2000 then
    raise exception 'Message too long (max 2000).';
  end if;
  perform private.assert_not_banned(_uid);
  if not private.take_rate_token(_uid, 'private_message', 5, interval '10 seconds') then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;
  select jsonb_build_object('id', p_id, 'roomHash', p_room_hash, 'userId', _uid,
           'displayName', coalesce(p.display_name, 'Unknown'), 'avatarUrl', p.avatar_url, 'content', _content,
           'createdAt', clock_timestamp(), 'authorNameColor', p.name_color_pref)
    into _payload
  from (select 1) one left join private.profiles p on p.id = _uid;
  for _friend in
    select case when f.requester_id = _uid then f.addressee_id else f.requester_id end
    from public.friendships f
    where f.status = 'accepted' and _uid in (f.requester_id, f.addressee_id)
  loop
    if not private.blocked_either(_uid, _friend) then
      perform realtime.send(_payload, 'pmsg', private.pair_topic(_uid, _friend), true);
      _reached := _reached + 1;
    end if;
  end loop;
  -- A message that reached nobody was not sent: the author is told so.
  if _reached = 0 then
    raise exception 'Private messages go to your friends only; add a friend first.';
  end if;
end
$$;

revoke execute on function public.send_pair_event(uuid, text, jsonb), public.send_private_message(text, text, text)
  from public, anon;
grant execute on function public.send_pair_event(uuid, text, jsonb), public.send_private_message(text, text, text)
  to authenticated;
