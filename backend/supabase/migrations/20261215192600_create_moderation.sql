-- Staff moderation: hide and unhide messages, ban users. Every action leaves an audit row.
create table public.moderation_log (
  id bigint generated always as identity primary key,
  actor_id uuid references auth.users (id) on delete set null,
  action text not null check (action in ('hide', 'unhide', 'ban', 'unban')),
  message_id uuid,
  target_user_id uuid,
  reason text,
  created_at timestamptz not null default now()
);
create index moderation_log_created_at_idx on public.moderation_log (created_at);

alter table public.moderation_log enable row level security;
revoke all on public.moderation_log from anon, authenticated;

create or replace function private.require_staff() returns uuid
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  if not private.is_staff(_uid) then
    raise exception 'Only staff can do that.' using errcode = '42501';
  end if;
  return _uid;
end
$$;

-- A reason as stored: trimmed, empty means none, at most 500 characters.
create or replace function private.clean_reason(_reason text) returns text
language plpgsql immutable
set search_path = ''
as $$
declare
  _clean text := nullif(private.trim_space(coalesce(_reason, '')), '');
begin
  if char_length(_clean) > 500 then
    raise exception 'Reason is too long (max 500).';
  end if;
  return _clean;
end
$$;
revoke execute on function private.require_staff(), private.clean_reason(text) from public, anon, authenticated;

-- Hides a message and tells the room (`hide`), so viewers drop it at once.
create or replace function public.admin_hide_message(p_message_id text, p_reason text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_staff();
  _message public.room_messages := private.find_message(p_message_id);
  _reason text := private.clean_reason(p_reason);
begin
  if _message.id is null then
    raise exception 'Message not found.';
  end if;
  update public.room_messages
  set is_hidden = true, held = false, hidden_reason = _reason, hidden_by = _uid, hidden_at = now()
  where id = _message.id;
  insert into public.moderation_log (actor_id, action, message_id, target_user_id, reason)
  values (_uid, 'hide', _message.id, _message.user_id, _reason);
  perform realtime.send(jsonb_build_object('id', _message.id), 'hide', 'vorlane:room:' || _message.room_hash, true);
end
$$;

-- Shows a hidden or held message again; others see it at their next history load.
create or replace function public.admin_unhide_message(p_message_id text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_staff();
  _message public.room_messages := private.find_message(p_message_id);
begin
  if _message.id is null then
    raise exception 'Message not found.';
  end if;
  update public.room_messages
  set is_hidden = false, held = false, hidden_reason = null, hidden_by = null, hidden_at = null
  where id = _message.id;
  insert into public.moderation_log (actor_id, action, message_id, target_user_id)
  values (_uid, 'unhide', _message.id, _message.user_id);
end
$$;

-- Bans (until p_until, or without end when null) or lifts a ban. Never the caller, never staff.
create or replace function public.admin_set_ban(p_user_id uuid, p_banned boolean, p_until timestamptz, p_reason text)
returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_staff();
  _reason text := private.clean_reason(p_reason);
begin
  if p_user_id is null or not exists (select 1 from auth.users u where u.id = p_user_id) then
    raise exception 'User not found.';
  end if;
  if p_user_id = _uid then
    raise exception 'You can''t ban yourself.';
  end if;
  if private.is_staff(p_user_id) then
    raise exception 'Staff accounts can''t be banned.';
  end if;
  if coalesce(p_banned, false) then
    if p_until is not null and p_until <= now() then
      raise exception 'A ban must end in the future.';
    end if;
    insert into public.user_bans (user_id, until, reason, banned_by) values (p_user_id, p_until, _reason, _uid)
    on conflict (user_id) do update
      set until = excluded.until, reason = excluded.reason, banned_by = excluded.banned_by, created_at = now();
    insert into public.moderation_log (actor_id, action, target_user_id, reason) values (_uid, 'ban', p_user_id, _reason);
  else
    delete from public.user_bans where user_id = p_user_id;
    insert into public.moderation_log (actor_id, action, target_user_id, reason) values (_uid, 'unban', p_user_id, _reason);
  end if;
end
$$;

revoke execute on function public.admin_hide_message(text, text), public.admin_unhide_message(text),
  public.admin_set_ban(uuid, boolean, timestamptz, text) from public, anon;
grant execute on function public.admin_hide_message(text, text), public.admin_unhide_message(text),
  public.admin_set_ban(uuid, boolean, timestamptz, text) to authenticated;
