-- The e-mail verification gate of the room chat: unverified users get a number of free posts.
create or replace function private.gate_state(_user uuid)
returns table (force_free boolean, unverified_posting_enabled boolean, unverified_remaining integer)
language sql stable security definer
set search_path = ''
as $$
  select private.setting_bool('chat_force_free', false),
         private.setting_bool('chat_unverified_posting_enabled', true),
         greatest(private.setting_int('chat_unverified_free_posts', 5)
                  - (select count(*) from public.room_messages m where m.user_id = _user)::integer, 0)
$$;
revoke execute on function private.gate_state(uuid) from public, anon, authenticated;

create or replace function public.chat_gate_state()
returns table (force_free boolean, unverified_posting_enabled boolean, unverified_remaining integer)
language sql stable security definer
set search_path = ''
as $$
  select * from private.gate_state(private.require_uid())
$$;
revoke execute on function public.chat_gate_state() from public, anon;
grant execute on function public.chat_gate_state() to authenticated;

-- Refuses a post the gate does not allow, with the same arithmetic as chat_gate_state.
create or replace function private.assert_gate_allows(_user uuid) returns void
language plpgsql stable security definer
set search_path = ''
as $$
declare
  _gate record;
begin
  if private.is_staff(_user) or private.is_verified_user(_user) then
    return;
  end if;
  select * into _gate from private.gate_state(_user);
  if not _gate.unverified_posting_enabled then
    raise exception 'Verify your email to chat.';
  end if;
  if not _gate.force_free and _gate.unverified_remaining <= 0 then
    raise exception 'You''ve used all your free posts. Verify your email to keep chatting.';
  end if;
end
$$;
revoke execute on function private.assert_gate_allows(uuid) from public, anon, authenticated;
