-- Chat texts are limited in UTF-16 code units, as the interface counts them, not in code points: one
-- rule on both sides (1,000 emoji are 2,000 units; 1,001 are too long). Report reasons get a plain
-- refusal instead of the table's check-constraint message.

-- Arguments: the column, its limit in UTF-16 code units, and the text of the refusal.
create or replace function private.refuse_text_over_limit() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if private.utf16_length(to_jsonb(new) ->> tg_argv[0]) > tg_argv[1]::integer then
    raise exception '%', tg_argv[2];
  end if;
  return new;
end
$$;
revoke execute on function private.refuse_text_over_limit() from public, anon, authenticated;

create trigger room_messages_content_utf16_limit before insert or update of content on public.room_messages
  for each row execute function private.refuse_text_over_limit('content', '2000', 'Message too long (max 2000).');
create trigger direct_messages_content_utf16_limit before insert or update of content on public.direct_messages
  for each row execute function private.refuse_text_over_limit('content', '2000', 'Message too long (max 2000).');
create trigger reports_reason_utf16_limit before insert or update of reason on public.reports
  for each row execute function private.refuse_text_over_limit('reason', '1000', 'Reason is too long (max 1000).');

alter table public.room_messages drop constraint room_messages_content_check,
  add constraint room_messages_content_check check (private.utf16_length(content) between 1 and 2000);
alter table public.direct_messages drop constraint direct_messages_content_check,
  add constraint direct_messages_content_check check (private.utf16_length(content) between 1 and 2000);
alter table public.reports drop constraint reports_reason_check,
  add constraint reports_reason_check check (private.utf16_length(reason) between 1 and 1000);
