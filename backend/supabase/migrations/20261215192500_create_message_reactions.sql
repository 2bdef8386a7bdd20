-- Reactions on room messages. Toggling publishes `react` to the room; receivers reload the counts.
create table public.message_reactions (
  message_id uuid not null references public.room_messages (id) on delete cascade,
  user_id uuid not null references auth.users (id) on delete cascade,
  emoji text not null check (char_length(emoji) between 1 and 16 and emoji !~ '\s'),
  created_at timestamptz not null default now(),
  primary key (message_id, user_id, emoji)
);
create index message_reactions_user_id_idx on public.message_reactions (user_id);

alter table public.message_reactions enable row level security;
revoke all on public.message_reactions from anon, authenticated;

create or replace function public.toggle_reaction(p_message_id text, p_emoji text) returns boolean
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _message public.room_messages := private.find_message(p_message_id);
  _now_reacting boolean;
begin
  perform private.assert_not_banned(_uid);
  if _message.id is null or not private.may_see_message(_message, private.is_staff(_uid)) then
    raise exception 'Message not found.';
  end if;
  if p_emoji is null or char_length(p_emoji) not between 1 and 16 or p_emoji ~ '\s' then
    raise exception 'Invalid reaction.';
  end if;
  if not private.take_rate_token(_uid, 'reaction', 30, interval '1 minute') then
    raise exception 'You''re reacting too fast — slow down.';
  end if;

  delete from public.message_reactions r
  where r.message_id = _message.id and r.user_id = _uid and r.emoji = p_emoji;
  _now_reacting := not found;
  if _now_reacting then
    insert into public.message_reactions (message_id, user_id, emoji) values (_message.id, _uid, p_emoji);
  end if;

  if private.may_see_message(_message, false) then
    perform realtime.send(jsonb_build_object('messageId', _message.id, 'emoji', p_emoji, 'userId', _uid),
                          'react', 'vorlane:room:' || _message.room_hash, true);
  end if;
  return _now_reacting;
end
$$;
revoke execute on function public.toggle_reaction(text, text) from public, anon;
grant execute on function public.toggle_reaction(text, text) to authenticated;

-- Counts per message and emoji for the messages the caller may see, in the order of the given ids,
-- then of each emoji's first reaction. Ids that are not stored ids are skipped; at most 600 ids.
create or replace function public.reactions_for_messages(p_message_ids text[])
returns table (message_id uuid, emoji text, cnt bigint, mine boolean)
language sql stable security definer
set search_path = ''
as $$
  with me as (
    select private.require_uid() as uid, private.is_staff(private.require_uid()) as staff
  ), ids as (
    select min(i.pos) as pos, lower(i.id)::uuid as id
    from unnest(p_message_ids[1:600]) with ordinality as i(id, pos)
    where i.id ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
    group by lower(i.id)
  )
  select r.message_id, r.emoji, count(*), bool_or(r.user_id = me.uid)
  from ids
  join public.room_messages m on m.id = ids.id
  join public.message_reactions r on r.message_id = m.id
  cross join me
  where private.may_see_message(m, me.staff)
  group by ids.pos, r.message_id, r.emoji
  order by ids.pos, min(r.created_at), r.emoji
$$;
revoke execute on function public.reactions_for_messages(text[]) from public, anon;
grant execute on function public.reactions_for_messages(text[]) to authenticated;
