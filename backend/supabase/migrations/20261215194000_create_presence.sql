-- The user's own presence and whether friends may see it (private columns of the profile).
create or replace function public.set_my_status(p_status text) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  if p_status is null or p_status not in ('online', 'away', 'dnd', 'offline') then
    raise exception 'Invalid status.';
  end if;
  update private.profiles set presence_status = p_status where id = _uid;
end
$$;

create or replace function public.set_show_status(p_show boolean) returns void
language plpgsql security definer
set search_path = ''
as $$
declare
  _uid uuid := private.require_uid();
begin
  update private.profiles set show_status = p_show where id = _uid;
end
$$;

revoke execute on function public.set_my_status(text), public.set_show_status(boolean) from public, anon;
grant execute on function public.set_my_status(text), public.set_show_status(boolean) to authenticated;
