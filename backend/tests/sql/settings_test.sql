-- Operator tables are read-only and partly private; user settings belong to their owner only.
\ir lib/begin.psql
select tests.create_user('alice');
select tests.create_user('bob');

-- case: signed-in users read every key the interface asks for
savepoint test_case;
select tests.login('alice');
select is((select count(*) from public.app_settings where key in
  ('profile_name_change_cooldown_days', 'url_about', 'url_terms', 'url_privacy', 'url_licenses',
   'url_contact', 'latest_version', 'download_url', 'update_notes')), 9::bigint, 'public keys');
rollback to test_case;

-- case: server-side keys stay hidden and nobody but operators writes settings
savepoint test_case;
select tests.login('alice');
select is((select count(*) from public.app_settings where key = 'chat_unverified_free_posts'), 0::bigint, 'private key');
select throws_like($$update public.app_settings set value = '0'$$, '%permission denied%');
select throws_like($$insert into public.app_settings (key, value) values ('x', 'y')$$, '%permission denied%');
select throws_like($$delete from public.app_settings$$, '%permission denied%');
select tests.anon();
select throws_like($$select value from public.app_settings$$, '%permission denied%');
rollback to test_case;

-- case: url_rules are empty by default, read-only, and shown only when enabled
savepoint test_case;
select tests.login('alice');
select is((select count(*) from public.url_rules), 0::bigint, 'empty');
select throws_like($$insert into public.url_rules (kind, match_type, pattern, scope) values ('blacklist', 'exact', 'x', 'query')$$,
  '%permission denied%');
reset role;
insert into public.url_rules (kind, match_type, pattern, scope, enabled) values
  ('blacklist', 'exact', 'utm_source', 'query', true), ('whitelist', 'prefix', '/p/', 'path', false);
select tests.login('alice');
select is((select string_agg(pattern, ',') from public.url_rules), 'utm_source', 'enabled only');
select tests.anon();
select throws_like($$select * from public.url_rules$$, '%permission denied%');
rollback to test_case;

-- case: url_rules refuse unknown kinds and upper-case patterns or domains
savepoint test_case;
select throws_like($$insert into public.url_rules (kind, match_type, pattern, scope) values ('allow', 'exact', 'x', 'query')$$, '%check constraint%');
select throws_like($$insert into public.url_rules (kind, match_type, pattern, scope) values ('blacklist', 'glob', 'x', 'query')$$, '%check constraint%');
select throws_like($$insert into public.url_rules (kind, match_type, pattern, scope) values ('blacklist', 'exact', 'X', 'query')$$, '%check constraint%');
select throws_like($$insert into public.url_rules (kind, match_type, pattern, scope, domain) values ('blacklist', 'exact', 'x', 'host', null)$$, '%check constraint%');
select throws_like($$insert into public.url_rules (kind, match_type, pattern, scope, domain) values ('blacklist', 'exact', 'x', 'query', 'Shop.example')$$, '%check constraint%');
rollback to test_case;

-- case: a user saves and reads back their own settings; a second save replaces the value
savepoint test_case;
select tests.login('alice');
select public.set_my_setting('landing_page', 'https://example.org/');
select public.set_my_setting('landing_page', 'https://example.net/');
select public.set_my_setting('tabs.list', '[{"id":"a","url":"https://example.org/","title":"x"}]');
select is((select string_agg(key || '=' || value, ';' order by key) from public.my_settings()),
  'landing_page=https://example.net/;tabs.list=[{"id":"a","url":"https://example.org/","title":"x"}]', 'own rows');
rollback to test_case;

-- case: another user sees none of them and cannot touch the table
savepoint test_case;
reset role;
insert into public.user_settings (user_id, key, value) values (tests.id('alice'), 'landing_page', 'https://private.example/');
select tests.login('bob');
select is((select count(*) from public.my_settings()), 0::bigint, 'stranger rows');
select throws_like($$select * from public.user_settings$$, '%permission denied%');
select throws_like($$update public.user_settings set value = 'x'$$, '%permission denied%');
select tests.anon();
select throws_like($$select * from public.my_settings()$$, '%permission denied%');
select throws_like($$select public.set_my_setting('a', 'b')$$, '%permission denied%');
rollback to test_case;

-- case: keys, sizes and the key count are checked
savepoint test_case;
select tests.login('alice');
select throws_ok($$select public.set_my_setting('Bad Key', 'x')$$, 'Invalid setting key.');
select throws_ok($$select public.set_my_setting('x', repeat('a', 65537))$$, 'Setting is too large.');
select lives_ok($$select public.set_my_setting('x', repeat('a', 65536))$$, 'largest value');
select public.set_my_setting('k' || g, 'v') from generate_series(1, 49) g;
select throws_ok($$select public.set_my_setting('one_more', 'v')$$, 'Too many settings (max 50).');
select lives_ok($$select public.set_my_setting('k1', 'replaced')$$, 'a replacement at the cap');
rollback to test_case;

\ir lib/end.psql
