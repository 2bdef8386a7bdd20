-- Room chat messages. Read and written only through the chat procedures, so hidden, held and
-- banned-author content never reaches anyone but staff.
create table public.room_messages (
  id uuid primary key default gen_random_uuid(),
  room_hash text not null check (room_hash ~ '^[0-9a-f]{64}$'),
  user_id uuid not null references auth.users (id) on delete cascade,
  content text not null check (char_length(content) between 1 and 2000),
  created_at timestamptz not null default now(),
  is_hidden boolean not null default false,
  held boolean not null default false,     -- stored for review, never shown to others yet
  hidden_reason text check (char_length(hidden_reason) <= 500),
  hidden_by uuid references auth.users (id) on delete set null,
  hidden_at timestamptz,
  check (not held or is_hidden)
);
create index room_messages_room_created_idx on public.room_messages (room_hash, created_at desc);
create index room_messages_user_created_idx on public.room_messages (user_id, created_at desc);

alter table public.room_messages enable row level security;
revoke all on public.room_messages from anon, authenticated;

-- Terms that hold a message for review, kept by operators (lower case).
create table public.moderation_terms (
  term text primary key check (term = lower(term) and char_length(term) between 1 and 100),
  created_at timestamptz not null default now()
);
alter table public.moderation_terms enable row level security;
revoke all on public.moderation_terms from anon, authenticated;

create or replace function private.needs_review(_content text) returns boolean
language sql stable security definer
set search_path = ''
as $$
  select exists (select 1 from public.moderation_terms t where position(t.term in lower(_content)) > 0)
$$;

-- Whether a viewer may see a message: staff see every message, others only visible messages of
-- authors who are not banned.
create or replace function private.may_see_message(_message public.room_messages, _viewer_is_staff boolean)
returns boolean
language sql stable security definer
set search_path = ''
as $$
  select _viewer_is_staff or (not _message.is_hidden and not private.is_banned(_message.user_id))
$$;

-- The stored message named by a text id, or no row for anything that is not a stored id.
create or replace function private.find_message(_id text) returns public.room_messages
language sql stable security definer
set search_path = ''
as $$
  select m.* from public.room_messages m
  where _id ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' and m.id = _id::uuid
$$;

revoke execute on function private.needs_review(text), private.may_see_message(public.room_messages, boolean),
  private.find_message(text) from public, anon, authenticated;
