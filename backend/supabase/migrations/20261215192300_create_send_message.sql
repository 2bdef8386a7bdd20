-- Sending a room message. The stored message is broadcast to the room as `msg` from the stored row
-- and the author's current profile; a held message is stored but not broadcast. `p_reply_to`
-- (optional) names the message replied to: the live quote is built from that stored message when
-- it is visible in the same room; replies are not stored.
create or replace function private.message_payload(_message public.room_messages, _reply jsonb)
returns jsonb
language sql stable security definer
set search_path = ''
as $$
  select jsonb_build_object(
    'id', _message.id,
    'roomHash', _message.room_hash,
    'userId', _message.user_id,
    'displayName', coalesce(p.display_name, 'Unknown'),
    'avatarUrl', p.avatar_url,
    'content', _message.content,
    'createdAt', _message.created_at,
    'replyTo', _reply,
    'authorVerified', private.is_verified_user(_message.user_id),
    'authorNameColor', p.name_color_pref)
  from (select 1) one left join private.profiles p on p.id = _message.user_id
$$;
revoke execute on function private.message_payload(public.room_messages, jsonb) from public, anon, authenticated;

create or replace function public.send_message(p_room_hash text, p_content text, p_reply_to text default null)
returns table (id uuid, created_at timestamptz, hidden boolean)
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _content text := private.trim_space(coalesce(p_content, ''));
  _held boolean;
  _message public.room_messages;
  _target public.room_messages;
  _reply jsonb;
begin
  if p_room_hash is null or p_room_hash !~ '^[0-9a-f]{64}$' then
    raise exception 'Invalid room.';
  end if;
  if _content = '' then
    raise exception 'Empty message.';
  end if;
  if char_length(_content) > 2000 then
    raise exception 'Message too long (max 2000).';
  end if;
  perform private.assert_not_banned(_uid);

  -- One send per user at a time: the gate count and the rate limits below hold under concurrency.
  perform pg_advisory_xact_lock(hashtext('send_message'), hashtext(_uid::text));
  perform private.assert_gate_allows(_uid);
  if (select count(*) from public.room_messages m
      where m.user_id = _uid and m.created_at > now() - interval '10 seconds') >= 5
     or exists (select 1 from public.room_messages m
                where m.user_id = _uid and m.created_at > now() - interval '30 seconds' and m.content = _content) then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;

  _held := private.needs_review(_content);
  insert into public.room_messages (room_hash, user_id, content, is_hidden, held, hidden_reason)
  values (p_room_hash, _uid, _content, _held, _held, case when _held then 'Held for review' end)
  returning * into _message;

  if not _held then
    _target := private.find_message(p_reply_to);
    if _target.id is not null and _target.room_hash = p_room_hash and private.may_see_message(_target, false) then
      _reply := jsonb_build_object(
        'id', _target.id,
        'displayName', coalesce((select p.display_name from private.profiles p where p.id = _target.user_id), 'Unknown'),
        'content', private.utf16_left(_target.content, 120));
    end if;
    perform realtime.send(private.message_payload(_message, _reply), 'msg', 'vorlane:room:' || p_room_hash, true);
  end if;

  return query select _message.id, _message.created_at, _held;
end
$$;
revoke execute on function public.send_message(text, text, text) from public, anon;
grant execute on function public.send_message(text, text, text) to authenticated;
