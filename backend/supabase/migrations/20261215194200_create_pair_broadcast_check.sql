-- Per-broadcast rule for pair topics, for a realtime server that can check each message (the
-- channel policies only decide who may join and send): the event is `sys`, the payload names the
-- sender as `fromId` and one of the known kinds. Run as the sending user.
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
    and p_payload ->> 'kind' in ('invite', 'request', 'invite_accept', 'goto', 'declined', 'dm'),
    false)
$$;
revoke execute on function private.pair_broadcast_allowed(text, text, jsonb) from public, anon;
grant execute on function private.pair_broadcast_allowed(text, text, jsonb) to authenticated;
