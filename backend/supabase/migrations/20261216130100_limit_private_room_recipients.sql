-- The private room costs one Realtime event per recipient: `send_private_message` publishes a row on
-- each friend's pair topic, and Realtime counts every message it delivers against the project's
-- events per second (Free 100/s, Pro 500/s); above that it drops the project's database broadcasts,
-- room chat included. So the author's recipients are limited per second, not their messages: each
-- account has an allowance of `private_room_recipients_per_second` rows a second, saved up for at
-- most 10 seconds. Every pair topic is joined by both friends, so a row can be delivered twice.
insert into public.app_settings (key, value, is_public) values
  -- 5 rows/s are at most 10 events/s: a tenth of the Free plan's 100/s. Pro (500/s): 25.
  ('private_room_recipients_per_second', '5', false)
on conflict (key) do nothing;

create table private.recipient_allowances (
  user_id uuid primary key references auth.users (id) on delete cascade,
  -- Rows the account may still send; below zero after a message to more friends than it had saved.
  tokens double precision not null,
  at timestamptz not null
);
alter table private.recipient_allowances enable row level security;
revoke all on private.recipient_allowances from public, anon, authenticated;

-- Takes _rows from the user's allowance and answers true, or answers false and takes nothing. A
-- message to more friends than a full allowance holds goes out from a full one and leaves a debt,
-- so every account can reach all its friends and none exceeds the rate over time.
create or replace function private.take_recipient_allowance(_user uuid, _rows integer) returns boolean
language plpgsql security definer
set search_path = ''
as $$
declare
  _rate double precision := greatest(private.setting_int('private_room_recipients_per_second', 5), 1);
  _full double precision := _rate * 10;
  _saved private.recipient_allowances;
  _elapsed double precision;
  _tokens double precision;
begin
  perform pg_advisory_xact_lock(hashtext('rate:private_room_recipients'), hashtext(_user::text));
  select * into _saved from private.recipient_allowances where user_id = _user;
  if not found then
    _tokens := _full;
  else
    _elapsed := extract(epoch from now() - _saved.at);
    -- A clock set back leaves `at` ahead: how long it has been is unknown, so the allowance is full
    -- rather than stuck until the clock catches up.
    _tokens := case when _elapsed < 0 then _full else least(_full, _saved.tokens + _rate * _elapsed) end;
  end if;
  if _tokens < least(_rows, _full) then
    return false;
  end if;
  insert into private.recipient_allowances (user_id, tokens, at) values (_user, _tokens - _rows, now())
  on conflict (user_id) do update set tokens = excluded.tokens, at = excluded.at;
  return true;
end
$$;
revoke execute on function private.take_recipient_allowance(uuid, integer) from public, anon, authenticated;

-- As before, and the recipients are counted against the author's allowance before anything goes
-- out; the limit of 5 messages in 10 seconds stays for the friends who read them.
create or replace function public.send_private_message(p_room_hash text, p_id text, p_content text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _content text := private.trim_space(coalesce(p_content, ''));
  _payload jsonb;
  _friends uuid[];
  _friend uuid;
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
  select coalesce(array_agg(o.friend), '{}') into _friends
  from (select case when f.requester_id = _uid then f.addressee_id else f.requester_id end as friend
        from public.friendships f
        where f.status = 'accepted' and _uid in (f.requester_id, f.addressee_id)) o
  where not private.blocked_either(_uid, o.friend);
  -- A message that would reach nobody is not sent: the author is told so.
  if cardinality(_friends) = 0 then
    raise exception 'Private messages go to your friends only; add a friend first.';
  end if;
  if not private.take_recipient_allowance(_uid, cardinality(_friends)) then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;
  select jsonb_build_object('id', p_id, 'roomHash', p_room_hash, 'userId', _uid,
           'displayName', coalesce(p.display_name, 'Unknown'), 'avatarUrl', p.avatar_url, 'content', _content,
           'createdAt', clock_timestamp(), 'authorNameColor', p.name_color_pref)
    into _payload
  from (select 1) one left join private.profiles p on p.id = _uid;
  foreach _friend in array _friends loop
    perform realtime.send(_payload, 'pmsg', private.pair_topic(_uid, _friend), true);
  end loop;
end
$$;
