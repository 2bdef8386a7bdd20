-- Friend requests and the friend list.
create or replace function public.friend_request(p_addressee uuid, p_source_room_hash text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
  _existing public.friendships;
begin
  if p_addressee is null or not exists (select 1 from auth.users u where u.id = p_addressee) then
    raise exception 'User not found.';
  end if;
  if p_addressee = _uid then
    raise exception 'You can''t add yourself.';
  end if;
  perform private.assert_not_banned(_uid);
  if private.blocked_either(_uid, p_addressee) then
    raise exception 'Can''t send a friend request to this user.';
  end if;
  perform pg_advisory_xact_lock(hashtext('friendships'), hashtext(least(_uid, p_addressee)::text || greatest(_uid, p_addressee)::text));
  select * into _existing from public.friendships f
  where least(f.requester_id, f.addressee_id) = least(_uid, p_addressee)
    and greatest(f.requester_id, f.addressee_id) = greatest(_uid, p_addressee);
  if found then
    if _existing.status = 'accepted' then
      raise exception 'You''re already friends.';
    elsif _existing.requester_id = _uid then
      raise exception 'Friend request already sent.';
    end if;
    -- They asked first: asking back accepts.
    update public.friendships set status = 'accepted', accepted_at = now() where id = _existing.id;
    return;
  end if;
  if not private.take_rate_token(_uid, 'friend_request', 20, interval '1 hour') then
    raise exception 'Too many friend requests — try again later.';
  end if;
  insert into public.friendships (requester_id, addressee_id, source_room_hash)
  values (_uid, p_addressee, case when p_source_room_hash ~ '^[0-9a-f]{64}$' then p_source_room_hash end);
end
$$;

create or replace function public.friend_accept(p_friendship uuid) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  update public.friendships set status = 'accepted', accepted_at = now()
  where id = p_friendship and addressee_id = _uid and status = 'pending';
  if not found then
    raise exception 'Friend request not found.';
  end if;
end
$$;

-- The caller's friendships. Presence only of accepted friends who show it; pending requests see
-- "offline". Overrides are the caller's own towards the other (null = the general setting).
create or replace function public.list_friends()
returns table (friendship_id uuid, other_id uuid, display_name text, rel text, status text,
               my_allow_joins boolean, my_allow_invites boolean)
language sql stable security definer
set search_path = ''
as $$
  with me as (select private.require_uid() as uid),
  f as (
    select f.id, f.status as fstatus,
           case when f.requester_id = me.uid then f.addressee_id else f.requester_id end as other,
           case when f.status = 'accepted' then 'friend'
                when f.addressee_id = me.uid then 'incoming' else 'outgoing' end as rel,
           me.uid
    from public.friendships f, me
    where me.uid in (f.requester_id, f.addressee_id)
  )
  select f.id, f.other, coalesce(p.display_name, 'Unknown'), f.rel,
         case when f.fstatus = 'accepted' and p.show_status is distinct from false
              then coalesce(p.presence_status, 'offline') else 'offline' end,
         o.allow_joins, o.allow_invites
  from f
  left join private.profiles p on p.id = f.other
  left join public.friend_overrides o on o.owner_id = f.uid and o.other_id = f.other
  order by case f.rel when 'incoming' then 0 when 'outgoing' then 1 else 2 end, lower(p.display_name), f.id
$$;

revoke execute on function public.friend_request(uuid, text), public.friend_accept(uuid), public.list_friends()
  from public, anon;
grant execute on function public.friend_request(uuid, text), public.friend_accept(uuid), public.list_friends()
  to authenticated;
