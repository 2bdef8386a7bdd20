-- The private room travels on the pair topics: a `pmsg` to each friend, carrying its room hash.
-- It is never stored; the per-broadcast rule checks that the sender names themselves, the room hash
-- is well formed, the text is within the chat limit, and the sender is not banned.
create or replace function private.pair_broadcast_allowed(p_topic text, p_event text, p_payload jsonb) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select coalesce(
    private.may_use_pair_topic(p_topic)
    and jsonb_typeof(p_payload) = 'object'
    and octet_length(p_payload::text) <= 16384
    and case p_event
      when 'sys' then
        p_payload ->> 'fromId' = auth.uid()::text
        and p_payload ->> 'kind' in ('invite', 'request', 'invite_accept', 'goto', 'declined', 'dm')
        and (p_payload ->> 'kind' <> 'dm' or exists (
          select 1 from public.direct_messages d
          where p_payload ->> 'dmId' ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
            and d.id = (p_payload ->> 'dmId')::uuid
            and d.sender_id = auth.uid()
            and strpos(p_topic, d.recipient_id::text) > 0
            and d.content = p_payload ->> 'content'))
      when 'pmsg' then
        p_payload ->> 'userId' = auth.uid()::text
        and coalesce(p_payload ->> 'roomHash' ~ '^[0-9a-f]{64}$', false)
        and char_length(coalesce(p_payload ->> 'content', '')) between 1 and 2000
        and not private.is_banned(auth.uid())
      else false
    end,
    false)
$$;
