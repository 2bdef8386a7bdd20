-- The word filter, usable emotes and the engagement log.
\ir lib/begin.psql
select tests.create_user('alice', true);
select tests.create_user('bob', true);
update public.app_settings set value = 'http://127.0.0.1:54321' where key = 'public_storage_origin';
create function pg_temp.emote_object(_user text, _file text) returns text language sql security definer as $$
  insert into storage.objects (bucket_id, name, owner, metadata)
  values ('emotes', 'subscribers/' || tests.id(_user) || '/' || _file, tests.id(_user), '{"size": 10, "mimetype": "image/png"}');
  select 'http://127.0.0.1:54321/storage/v1/object/public/emotes/subscribers/' || tests.id(_user) || '/' || _file
$$;

-- case: words are trimmed, lower-cased, kept in insertion order, and a repeat is no error
savepoint test_case;
select tests.login('alice');
select public.add_filter_word(w) from unnest(array['  Cat ', 'dog', 'a.b*', 'CAT']) w;
select is(array_to_string(public.my_filter_words(), ','), 'cat,dog,a.b*', 'list');
select public.remove_filter_word(' DOG ');
select public.remove_filter_word('absent');
select is(array_to_string(public.my_filter_words(), ','), 'cat,a.b*', 'after remove');
rollback to test_case;

-- case: each user sees only their own words
savepoint test_case;
select tests.login('alice');
select public.add_filter_word('secret');
select tests.login('bob');
select is(cardinality(public.my_filter_words()), 0, 'stranger');
select public.remove_filter_word('secret');
select tests.login('alice');
select is(array_to_string(public.my_filter_words(), ','), 'secret', 'untouched');
select throws_like($$select * from public.filter_words$$, '%permission denied%');
select tests.anon();
select throws_like($$select public.my_filter_words()$$, '%permission denied%');
rollback to test_case;

-- case: empty, too long and too many words are refused
savepoint test_case;
select tests.login('alice');
select throws_ok($$select public.add_filter_word('   ')$$, 'Filter word can''t be empty.');
select throws_ok($$select public.add_filter_word(E'\u200B\u00AD')$$, 'Filter word can''t be empty.');
select throws_ok(format('select public.add_filter_word(%L)', repeat('w', 65)), 'Filter word is too long (max 64).');
select public.add_filter_word('w' || g) from generate_series(1, 200) g;
select throws_ok($$select public.add_filter_word('one more')$$, 'You can filter at most 200 words.');
select lives_ok($$select public.add_filter_word('w1')$$, 'a repeat at the cap');
rollback to test_case;

-- case: emotes of owners with slots are usable by everyone; banned owners' emotes are not
savepoint test_case;
insert into public.emote_entitlements (user_id, slots) values (tests.id('alice'), 2), (tests.id('bob'), 2);
select tests.login('alice');
select public.create_my_emote('Wave', pg_temp.emote_object('alice', 'Wave-1.png'));
select tests.login('bob');
select public.create_my_emote('BobFace', pg_temp.emote_object('bob', 'BobFace-2.png'));
select is((select string_agg(code, ',' order by code) from public.usable_emotes()), 'BobFace,Wave', 'usable');
reset role;
insert into public.user_bans (user_id) values (tests.id('bob'));
select tests.login('alice');
select is((select string_agg(code, ',') from public.usable_emotes()), 'Wave', 'banned owner');
rollback to test_case;

-- case: emote codes, uniqueness, slots and image addresses are checked
savepoint test_case;
insert into public.emote_entitlements (user_id, slots) values (tests.id('alice'), 1), (tests.id('bob'), 1);
select tests.login('alice');
select public.create_my_emote('Wave', pg_temp.emote_object('alice', 'Wave-1.png'));
select is((select total || '/' || used || '/' || remaining from public.my_emote_slots()), '1/1/0', 'slots');
select tests.login('bob');
select throws_ok(c.sql, c.expected) from (values
  ($$select public.create_my_emote('x', 'u')$$, 'Code must be 2-32 letters, digits, or underscores.'),
  ($$select public.create_my_emote('no-dash', 'u')$$, 'Code must be 2-32 letters, digits, or underscores.'),
  (format('select public.create_my_emote(%L, %L)', 'Wave', pg_temp.emote_object('bob', 'Wave-3.png')), 'That code is already taken.'),
  (format('select public.create_my_emote(%L, %L)', 'Mine', 'https://tracker.example/x.png'), 'Invalid image address.'),
  (format('select public.create_my_emote(%L, %L)', 'Mine', 'http://127.0.0.1:54321/storage/v1/object/public/emotes/subscribers/' || tests.id('alice') || '/Wave-1.png'), 'Invalid image address.'),
  (format('select public.create_my_emote(%L, %L)', 'Mine', 'http://127.0.0.1:54321/storage/v1/object/public/emotes/subscribers/' || tests.id('bob') || '/Never-1.png'), 'Invalid image address.')
) c(sql, expected);
select public.create_my_emote('wave', pg_temp.emote_object('bob', 'wave-4.png'));
select throws_ok(format('select public.create_my_emote(%L, %L)', 'Another', pg_temp.emote_object('bob', 'Another-5.png')), 'All emote slots are used.');
rollback to test_case;

-- case: emotes are listed and deleted by their owner only
savepoint test_case;
insert into public.emote_entitlements (user_id, slots) values (tests.id('alice'), 1);
select tests.login('alice');
select public.create_my_emote('Wave', pg_temp.emote_object('alice', 'Wave-1.png'));
select id as emote from public.list_my_emotes() \gset
select tests.login('bob');
select is((select count(*) from public.list_my_emotes()), 0::bigint, 'stranger list');
select throws_ok(format('select public.delete_my_emote(%L)', :'emote'), 'Emote not found.');
select tests.login('alice');
select public.delete_my_emote(:'emote');
select is((select count(*) from public.list_my_emotes()), 0::bigint, 'deleted');
rollback to test_case;

-- case: engagement events are stored for the caller, malformed ones refused, excess dropped quietly
savepoint test_case;
select tests.login('alice');
select public.log_engagement('copresence_start', tests.id('bob')::text, null, null, '{"via": "goto"}');
select throws_ok(c.sql, 'Invalid engagement event.') from (values
  ($$select public.log_engagement(null, null, null, null, '{}')$$),
  ($$select public.log_engagement(repeat('k', 65), null, null, null, '{}')$$),
  ($$select public.log_engagement('k', null, 'not-a-hash', null, '{}')$$),
  ($$select public.log_engagement('k', null, null, null, '[1]')$$),
  (format($$select public.log_engagement('k', null, null, null, %L)$$, jsonb_build_object('x', repeat('m', 5000))))) c(sql);
select public.log_engagement('k', null, null, null, null) from generate_series(1, 70);
reset role;
select is((select count(*) from public.engagement_events where user_id = tests.id('alice')), 60::bigint, 'capped');
select is((select meta ->> 'via' from public.engagement_events where kind = 'copresence_start'), 'goto', 'meta');
select tests.login('alice');
select throws_like($$select * from public.engagement_events$$, '%permission denied%');
rollback to test_case;

\ir lib/end.psql
