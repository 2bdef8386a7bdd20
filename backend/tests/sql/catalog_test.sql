-- Whole-schema rules: row security everywhere, the API roles' exact rights, definer procedures
-- pinned to an empty search path.

-- case: every table of public and private has row security enabled
select tests.eq((select string_agg(n.nspname || '.' || c.relname, ',') from pg_class c join pg_namespace n on n.oid = c.relnamespace
                 where n.nspname in ('public', 'private') and c.relkind in ('r', 'p') and not c.relrowsecurity), null, 'tables without RLS');

-- case: signed-in users hold exactly the table rights the interface needs
select tests.eq((
  select string_agg(t.relname || ':' || p.priv, ',' order by t.relname, p.priv)
  from pg_class t join pg_namespace n on n.oid = t.relnamespace
  cross join unnest(array['SELECT', 'INSERT', 'UPDATE', 'DELETE', 'TRUNCATE', 'REFERENCES', 'TRIGGER']) p(priv)
  where n.nspname in ('public', 'private') and t.relkind in ('r', 'v', 'p')
    and case when has_table_privilege('authenticated', t.oid, p.priv) then true
             when p.priv in ('SELECT', 'INSERT', 'UPDATE', 'REFERENCES') then has_any_column_privilege('authenticated', t.oid, p.priv)
             else false end),
  'app_settings:SELECT,friendships:DELETE,friendships:SELECT,profiles:SELECT,profiles:UPDATE,reports:INSERT,'
  || 'staff_members:SELECT,url_rules:SELECT,user_blocks:DELETE,user_blocks:INSERT,user_blocks:SELECT', 'authenticated rights');

-- case: visitors hold no table right but reading the (for them empty) profiles view
select tests.eq((
  select string_agg(t.relname || ':' || p.priv, ',')
  from pg_class t join pg_namespace n on n.oid = t.relnamespace
  cross join unnest(array['SELECT', 'INSERT', 'UPDATE', 'DELETE', 'TRUNCATE', 'REFERENCES', 'TRIGGER']) p(priv)
  where n.nspname in ('public', 'private') and t.relkind in ('r', 'v', 'p')
    and case when has_table_privilege('anon', t.oid, p.priv) then true
             when p.priv in ('SELECT', 'INSERT', 'UPDATE', 'REFERENCES') then has_any_column_privilege('anon', t.oid, p.priv)
             else false end),
  'profiles:SELECT', 'anon rights');

-- case: visitors may call only the name check and the schema version; private procedures are closed to them
select tests.eq((select string_agg(p.proname, ',' order by p.proname) from pg_proc p join pg_namespace n on n.oid = p.pronamespace
                 where n.nspname = 'public' and has_function_privilege('anon', p.oid, 'execute')), 'name_available,name_problem,schema_version',
  'anon functions');
select tests.eq((select string_agg(p.proname, ',' order by p.proname) from pg_proc p join pg_namespace n on n.oid = p.pronamespace
                 where n.nspname = 'private' and has_function_privilege('anon', p.oid, 'execute')), null, 'anon private functions');

-- case: server-only procedures are closed to signed-in users
select tests.eq((select string_agg(p.proname, ',' order by p.proname) from pg_proc p join pg_namespace n on n.oid = p.pronamespace
                 where n.nspname = 'private' and p.prosecdef and has_function_privilege('authenticated', p.oid, 'execute')),
  'has_free_emote_slot,may_use_pair_topic', 'authenticated definer helpers');

-- case: every security definer function has an empty search path
select tests.eq((select string_agg(n.nspname || '.' || p.proname, ',') from pg_proc p join pg_namespace n on n.oid = p.pronamespace
                 where n.nspname in ('public', 'private') and p.prosecdef
                   and not coalesce('search_path=""' = any (p.proconfig), false)), null, 'definer without search_path');

-- case: without an identity no procedure answers data: each raises "Not signed in." or gives nothing
select tests.create_user('alice', true);
select tests.create_user('bob', true);
insert into public.friendships (requester_id, addressee_id, status) values (tests.id('alice'), tests.id('bob'), 'accepted');
insert into public.user_settings (user_id, key, value) values (tests.id('alice'), 'landing_page', 'https://example.org/');
insert into public.filter_words (user_id, word) values (tests.id('alice'), 'cat');
insert into public.room_messages (room_hash, user_id, content) values (repeat('a', 64), tests.id('alice'), '#tag hi');
insert into public.direct_messages (sender_id, recipient_id, content) values (tests.id('alice'), tests.id('bob'), 'dm');
insert into public.magnet_groups (owner_id, name) values (tests.id('alice'), 'g');
insert into public.emote_entitlements (user_id, slots) values (tests.id('alice'), 1);
insert into public.emotes (owner_id, code, image_url, storage_path) values (tests.id('alice'), 'Wave', 'u', 'p');
insert into public.site_directory (room_hash, label, url) values (repeat('a', 64), 'A', 'https://a.example/');
set local role authenticated;
select set_config('request.jwt.claims', '{"role": "authenticated"}', true);
do $$
declare
  _f record;
  _out jsonb;
begin
  for _f in
    select p.proname, (select string_agg('null::' || format_type(t, null), ', ') from unnest(p.proargtypes::oid[]) t) as args
    from pg_proc p join pg_namespace n on n.oid = p.pronamespace
    where n.nspname = 'public' and has_function_privilege('authenticated', p.oid, 'execute')
  loop
    begin
      execute format('select coalesce(jsonb_agg(to_jsonb(t)), ''[]'') from public.%I(%s) t', _f.proname, coalesce(_f.args, ''))
        into _out;
    exception when others then
      if sqlerrm not in ('Not signed in.', 'Unknown name kind.') then
        raise exception '% raised "%"', _f.proname, sqlerrm;
      end if;
      continue;
    end;
    if exists (select 1 from jsonb_array_elements(_out) e where e not in ('null', 'false', '[]')) then
      raise exception '% answered % without an identity', _f.proname, _out;
    end if;
  end loop;
end
$$;
