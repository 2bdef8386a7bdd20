-- Direct messages between two users, readable only by the two, through the procedures.
create table public.direct_messages (
  id uuid primary key default gen_random_uuid(),
  sender_id uuid not null references auth.users (id) on delete cascade,
  recipient_id uuid not null references auth.users (id) on delete cascade,
  content text not null check (char_length(content) between 1 and 2000),
  created_at timestamptz not null default clock_timestamp(),   -- distinct times keep a thread in order
  check (sender_id <> recipient_id)
);
create index direct_messages_pair_created_idx
  on public.direct_messages (least(sender_id, recipient_id), greatest(sender_id, recipient_id), created_at desc);
create index direct_messages_recipient_idx on public.direct_messages (recipient_id, created_at desc);
create index direct_messages_sender_idx on public.direct_messages (sender_id, created_at desc);

alter table public.direct_messages enable row level security;
revoke all on public.direct_messages from anon, authenticated;

create or replace function public.send_dm(p_recipient uuid, p_content text)
returns table (id uuid, created_at timestamptz)
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _content text := private.trim_space(coalesce(p_content, ''));
  _message public.direct_messages;
begin
  if p_recipient is null or not exists (select 1 from auth.users u where u.id = p_recipient) then
    raise exception 'User not found.';
  end if;
  if p_recipient = _uid then
    raise exception 'You can''t message yourself.';
  end if;
  if _content = '' then
    raise exception 'Empty message.';
  end if;
  if char_length(_content) > 2000 then
    raise exception 'Message too long (max 2000).';
  end if;
  perform private.assert_not_banned(_uid);
  if private.blocked_either(_uid, p_recipient) then
    raise exception 'You can''t message this user.';
  end if;
  if not private.take_rate_token(_uid, 'dm', 10, interval '1 minute') then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;
  insert into public.direct_messages (sender_id, recipient_id, content) values (_uid, p_recipient, _content)
  returning * into _message;
  return query select _message.id, _message.created_at;
end
$$;

-- The caller's newest messages with p_other, newest first, at most p_limit (1-200).
create or replace function public.fetch_dm_thread(p_other uuid, p_limit integer)
returns table (id uuid, sender_id uuid, recipient_id uuid, content text, created_at timestamptz)
language sql stable security definer
set search_path = ''
as $$
  select d.id, d.sender_id, d.recipient_id, d.content, d.created_at
  from public.direct_messages d, (select private.require_uid() as uid) me
  where least(d.sender_id, d.recipient_id) = least(me.uid, p_other)
    and greatest(d.sender_id, d.recipient_id) = greatest(me.uid, p_other)
    and me.uid <> p_other
  order by d.created_at desc, d.id desc
  limit least(greatest(coalesce(p_limit, 200), 1), 200)
$$;

-- One row per conversation partner, newest conversation first.
create or replace function public.list_dm_threads()
returns table (other_id uuid, display_name text, avatar_url text, last_content text, last_at timestamptz)
language sql stable security definer
set search_path = ''
as $$
  with me as (select private.require_uid() as uid),
  latest as (
    select distinct on (other) other, d.content, d.created_at
    from (select d.*, case when d.sender_id = me.uid then d.recipient_id else d.sender_id end as other
          from public.direct_messages d, me
          where me.uid in (d.sender_id, d.recipient_id)) d
    order by other, d.created_at desc, d.id desc
  )
  select l.other, coalesce(p.display_name, 'Unknown'), p.avatar_url, l.content, l.created_at
  from latest l left join private.profiles p on p.id = l.other
  order by l.created_at desc, l.other
$$;

revoke execute on function public.send_dm(uuid, text), public.fetch_dm_thread(uuid, integer), public.list_dm_threads()
  from public, anon;
grant execute on function public.send_dm(uuid, text), public.fetch_dm_thread(uuid, integer), public.list_dm_threads()
  to authenticated;

-- A "dm" notice on a pair topic must name a stored message from the sender to the other party
-- with the same text.
create or replace function private.pair_broadcast_allowed(p_topic text, p_event text, p_payload jsonb) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select coalesce(
    private.may_use_pair_topic(p_topic)
    and p_event = 'sys'
    and jsonb_typeof(p_payload) = 'object'
    and octet_length(p_payload::text) <= 16384
    and p_payload ->> 'fromId' = auth.uid()::text
    and p_payload ->> 'kind' in ('invite', 'request', 'invite_accept', 'goto', 'declined', 'dm')
    and (p_payload ->> 'kind' <> 'dm' or exists (
      select 1 from public.direct_messages d
      where p_payload ->> 'dmId' ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
        and d.id = (p_payload ->> 'dmId')::uuid
        and d.sender_id = auth.uid()
        and p_topic like '%' || d.recipient_id::text || '%'
        and d.content = p_payload ->> 'content')),
    false)
$$;
