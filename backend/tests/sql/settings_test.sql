-- Operator tables are read-only and partly private; user settings belong to their owner only.
select tests.create_user('alice');
select tests.create_user('bob');

-- case: signed-in users read every key the interface asks for
select tests.login('alice');
select tests.eq((select count(*) from public.app_settings where key in
  ('profile_name_change_cooldown_days', 'url_about', 'url_terms', 'url_privacy', 'url_licenses',
   'url_contact', 'latest_version', 'download_url', 'update_notes')), 9::bigint, 'public keys');

-- case: server-side keys stay hidden and nobody but operators writes settings
select tests.login('alice');
select tests.eq((select count(*) from public.app_settings where key = 'chat_unverified_free_posts'), 0::bigint, 'private key');
select tests.throws($$update public.app_settings set value = '0'$$, 'permission denied');
select tests.throws($$insert into public.app_settings (key, value) values ('x', 'y')$$, 'permission denied');
select tests.throws($$delete from public.app_settings$$, 'permission denied');
select tests.anon();
select tests.throws($$select value from public.app_settings$$, 'permission denied');

-- case: url_rules are empty by default, read-only, and shown only when enabled
select tests.login('alice');
select tests.eq((select count(*) from public.url_rules), 0::bigint, 'empty');
select tests.throws($$insert into public.url_rules (kind, match_type, pattern, scope) values ('blacklist', 'exact', 'x', 'query')$$,
  'permission denied');
reset role;
insert into public.url_rules (kind, match_type, pattern, scope, enabled) values
  ('blacklist', 'exact', 'utm_source', 'query', true), ('whitelist', 'prefix', '/p/', 'path', false);
select tests.login('alice');
select tests.eq((select string_agg(pattern, ',') from public.url_rules), 'utm_source', 'enabled only');
select tests.anon();
select tests.throws($$select * from public.url_rules$$, 'permission denied');

-- case: url_rules refuse unknown kinds and upper-case patterns or domains
select tests.throws($$insert into public.url_rules (kind, match_type, pattern, scope) values ('allow', 'exact', 'x', 'query')$$, 'check constraint');
select tests.throws($$insert into public.url_rules (kind, match_type, pattern, scope) values ('blacklist', 'glob', 'x', 'query')$$, 'check constraint');
select tests.throws($$insert into public.url_rules (kind, match_type, pattern, scope) values ('blacklist', 'exact', 'X', 'query')$$, 'check constraint');
select tests.throws($$insert into public.url_rules (kind, match_type, pattern, scope, domain) values ('blacklist', 'exact', 'x', 'host', null)$$, 'check constraint');
select tests.throws($$insert into public.url_rules (kind, match_type, pattern, scope, domain) values ('blacklist', 'exact', 'x', 'query', 'Shop.example')$$, 'check constraint');

-- case: a user saves and reads back their own settings; a second save replaces the value
select tests.login('alice');
select public.set_my_setting('landing_page', 'https://example.org/');
select public.set_my_setting('landing_page', 'https://example.net/');
select public.set_my_setting('tabs.list', '[{"id":"a","url":"https://example.org/","title":"x"}]');
select tests.eq((select string_agg(key || '=' || value, ';' order by key) from public.my_settings()),
  'landing_page=https://example.net/;tabs.list=[{"id":"a","url":"https://example.org/","title":"x"}]', 'own rows');

-- case: another user sees none of them and cannot touch the table
reset role;
insert into public.user_settings (user_id, key, value) values (tests.id('alice'), 'landing_page', 'https://private.example/');
select tests.login('bob');
select tests.eq((select count(*) from public.my_settings()), 0::bigint, 'stranger rows');
select tests.throws($$select * from public.user_settings$$, 'permission denied');
select tests.throws($$update public.user_settings set value = 'x'$$, 'permission denied');
select tests.anon();
select tests.throws($$select * from public.my_settings()$$, 'permission denied');
select tests.throws($$select public.set_my_setting('a', 'b')$$, 'permission denied');

-- case: keys, sizes and the key count are checked
select tests.login('alice');
select tests.throws($$select public.set_my_setting('Bad Key', 'x')$$, 'Invalid setting key.');
select tests.throws($$select public.set_my_setting('x', repeat('a', 65537))$$, 'Setting is too large.');
select public.set_my_setting('x', repeat('a', 65536));
select public.set_my_setting('k' || g, 'v') from generate_series(1, 49) g;
select tests.throws($$select public.set_my_setting('one_more', 'v')$$, 'Too many settings (max 50).');
select public.set_my_setting('k1', 'replaced');
