-- Chat texts are limited in UTF-16 code units, as the interface counts them, not in code points: one
-- rule on both sides (1,000 emoji are 2,000 units; 1,001 are too long). Report reasons get a plain
-- refusal instead of the table's check-constraint message.

create or replace function private.refuse_long_message() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if private.utf16_length(new.content) > 2000 then
    raise exception 'Message too long (max 2000).';
  end if;
  return new;
end
$$;

create trigger room_messages_utf16_length before insert or update of content on public.room_messages
  for each row execute function private.refuse_long_message();
create trigger direct_messages_utf16_length before insert or update of content on public.direct_messages
  for each row execute function private.refuse_long_message();

alter table public.room_messages drop constraint room_messages_content_check,
  add constraint room_messages_content_check check (private.utf16_length(content) between 1 and 2000);
alter table public.direct_messages drop constraint direct_messages_content_check,
  add constraint direct_messages_content_check check (private.utf16_length(content) between 1 and 2000);

create or replace function private.refuse_long_report_reason() returns trigger
language plpgsql
set search_path = ''
as $$
begin
  if private.utf16_length(new.reason) > 1000 then
    raise exception 'Reason is too long (max 1000).';
  end if;
  return new;
end
$$;

create trigger reports_reason_utf16_length before insert or update of reason on public.reports
  for each row execute function private.refuse_long_report_reason();

alter table public.reports drop constraint reports_reason_check,
  add constraint reports_reason_check check (private.utf16_length(reason) between 1 and 1000);

revoke execute on function private.refuse_long_message(), private.refuse_long_report_reason() from public, anon, authenticated;
