-- The room's 100 newest messages, newest first. Non-staff get only visible messages of authors who
-- are not banned, without reasons; staff get every message, with a banned author's messages marked
-- hidden and the reasons filled in.
create or replace function public.fetch_recent_messages(p_room_hash text)
returns table (
  id uuid, room_hash text, user_id uuid, display_name text, avatar_url text, content text,
  created_at timestamptz, is_hidden boolean, hidden_reason text, ban_reason text,
  author_role text, author_verified boolean, author_name_color text)
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _staff boolean := private.is_staff(private.require_uid());
begin
  if p_room_hash is null or p_room_hash !~ '^[0-9a-f]{64}$' then
    return;
  end if;
  return query
  select m.id, m.room_hash, m.user_id, coalesce(p.display_name, 'Unknown'), p.avatar_url, m.content,
         m.created_at,
         m.is_hidden or b.user_id is not null,
         case when _staff then m.hidden_reason end,
         case when _staff then b.reason end,
         s.role,
         private.is_verified_user(m.user_id),
         p.name_color_pref
  from public.room_messages m
  left join private.profiles p on p.id = m.user_id
  left join public.staff_members s on s.user_id = m.user_id
  left join public.user_bans b on b.user_id = m.user_id and (b.until is null or b.until > now())
  where m.room_hash = p_room_hash
    and (_staff or (not m.is_hidden and b.user_id is null))
  order by m.created_at desc, m.id desc
  limit 100;
end
$$;
revoke execute on function public.fetch_recent_messages(text) from public, anon;
grant execute on function public.fetch_recent_messages(text) to authenticated;
