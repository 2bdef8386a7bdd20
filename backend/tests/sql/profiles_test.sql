-- Profiles: made at sign-up, private columns only on the own row, writes only to the own row,
-- server-side name, cooldown, bio and avatar rules.
\ir lib/begin.psql
select tests.create_user('alice');
select tests.create_user('bob');
update public.app_settings set value = 'http://127.0.0.1:54321' where key = 'public_storage_origin';

-- case: sign-up creates the profile from the metadata, trimmed
savepoint test_case;
insert into auth.users (id, email, raw_user_meta_data)
values (gen_random_uuid(), 'carol@example.test', '{"account_name": "  carol_a ", "display_name": " Carol  "}');
select is((select display_name || '/' || account_name from private.profiles
                 where id = tests.id('carol')), 'Carol/carol_a', 'stored names');
rollback to test_case;

-- case: sign-up with a taken account name fails with the interface's text
savepoint test_case;
select throws_ok($$insert into auth.users (id, email, raw_user_meta_data)
  values (gen_random_uuid(), 'dup@example.test', '{"account_name": "ALICE_ACCT", "display_name": "Dupe"}')$$,
  'That account name is taken.');
rollback to test_case;

-- case: sign-up with a one-character name fails with the name rule
savepoint test_case;
select throws_ok($$insert into auth.users (id, email, raw_user_meta_data)
  values (gen_random_uuid(), 'x@example.test', '{"account_name": "x", "display_name": "xx"}')$$,
  'Must be at least 2 characters.');
rollback to test_case;

-- case: an account made without names gets free ones from its e-mail address, made to fit the rule
savepoint test_case;
insert into auth.users (id, email, raw_user_meta_data) values
  (gen_random_uuid(), 'alice@elsewhere.test', '{}'), (gen_random_uuid(), 'x@elsewhere.test', '{}'),
  (gen_random_uuid(), 'a+b.c@elsewhere.test', '{"display_name": "  "}'),
  (gen_random_uuid(), repeat('long', 10) || '@elsewhere.test', '{"display_name": "Longreach"}');
select is((select string_agg(u.email || '=' || p.display_name || '/' || p.account_name, ' ' order by u.email)
                 from auth.users u join private.profiles p on p.id = u.id where u.email like '%@elsewhere.test'),
  'a+b.c@elsewhere.test=ab.c/ab.c alice@elsewhere.test=alice_2/alice '
  || repeat('long', 10) || '@elsewhere.test=Longreach/Longreach x@elsewhere.test=userx/userx', 'derived names');
rollback to test_case;

-- case: the sign-up form's name check answers the texts the form shows, for visitors too
savepoint test_case;
select tests.anon();
select is(public.name_problem(c.kind, c.name), c.expected, c.kind || ' ' || c.name) from (values
  ('account_name', 'ALICE_ACCT', 'That account name is taken.'),
  ('display_name', ' Alice ', 'That profile name is taken.'),
  ('display_name', 'x', 'Must be at least 2 characters.'),
  ('account_name', ' x ', 'Must be at least 2 characters.'),
  ('account_name', repeat('y', 33), 'Must be at most 32 characters.'),
  ('display_name', 'Fresh name', null),
  ('account_name', 'alice', null)) c(kind, name, expected);
select throws_ok($$select public.name_problem('email', 'x')$$, 'Unknown name kind.');
rollback to test_case;

-- case: the owner reads every private column of their own row
savepoint test_case;
select tests.login('alice');
select is((select account_name from public.profiles where id = tests.id('alice')), 'alice_acct', 'own account name');
select is((select count(*) from public.profiles where id = tests.id('alice')), 1::bigint, 'exactly one own row');
rollback to test_case;

-- case: a stranger sees the public name but no private column
savepoint test_case;
update private.profiles set bio = 'secret bio', name_color_pref = '#112233', presence_status = 'dnd'
  where id = tests.id('alice');
select tests.login('bob');
select is((select display_name from public.profiles where id = tests.id('alice')), 'alice', 'public name');
select is((select coalesce(account_name, bio, name_color_pref, presence_status)
                 from public.profiles where id = tests.id('alice')), null::text, 'private columns');
select is((select count(*) from public.profiles where account_name ilike 'alice%'), 0::bigint, 'no account name search');
rollback to test_case;

-- case: anon sees no profile rows and cannot update
savepoint test_case;
select tests.anon();
select is((select count(*) from public.profiles), 0::bigint, 'anon rows');
select throws_like($$update public.profiles set bio = 'x'$$, '%permission denied%');
rollback to test_case;

-- case: an update of another user's row changes nothing
savepoint test_case;
select tests.login('bob');
update public.profiles set display_name = 'Hacked', bio = 'pwned' where id = tests.id('alice');
reset role;
select is((select display_name || coalesce(bio, '') from private.profiles where id = tests.id('alice')), 'alice', 'untouched');
rollback to test_case;

-- case: the owner updates names and bio; the change time is the server's
savepoint test_case;
select tests.login('alice');
update public.profiles set display_name = ' Alicia ', profile_name_changed_at = '2001-01-01', bio = ' hi '
  where id = tests.id('alice');
reset role;
select is((select display_name || '|' || bio from private.profiles where id = tests.id('alice')), 'Alicia| hi ', 'stored');
select is((select profile_name_changed_at > now() - interval '1 minute' from private.profiles
                 where id = tests.id('alice')), true, 'server time');
rollback to test_case;

-- case: a profile name taken in another letter case is refused
savepoint test_case;
select tests.login('alice');
select throws_ok($$update public.profiles set display_name = 'BOB' where id = tests.id('alice')$$,
  'That profile name is taken.');
rollback to test_case;

-- case: a second profile name change inside the cooldown is refused with the days left
savepoint test_case;
update private.profiles set profile_name_changed_at = now() - interval '24 hours' where id = tests.id('alice');
select tests.login('alice');
select throws_ok($$update public.profiles set display_name = 'Alice Two' where id = tests.id('alice')$$,
  'You can change your profile name in 29 day(s).');
rollback to test_case;

-- case: no cooldown when the setting is 0
savepoint test_case;
update private.profiles set profile_name_changed_at = now() where id = tests.id('alice');
update public.app_settings set value = '0' where key = 'profile_name_change_cooldown_days';
select tests.login('alice');
select lives_ok($$update public.profiles set display_name = 'Alice Two' where id = tests.id('alice')$$, 'second change');
rollback to test_case;

-- case: private columns outside the update list cannot be written directly
savepoint test_case;
select tests.login('alice');
select throws_like($$update public.profiles set presence_status = 'online' where id = tests.id('alice')$$,
  '%permission denied%');
rollback to test_case;

-- case: bio over 500 code units and 33-character names are refused
savepoint test_case;
select tests.login('alice');
select throws_ok($$update public.profiles set bio = repeat('b', 501) where id = tests.id('alice')$$,
  'Bio must be at most 500 characters.');
select throws_ok($$update public.profiles set account_name = repeat('a', 33) where id = tests.id('alice')$$,
  'Must be at most 32 characters.');
select lives_ok($$update public.profiles set bio = repeat('b', 500) where id = tests.id('alice')$$, 'bio of 500');
rollback to test_case;

-- case: avatar address must be the public address of the own avatar object
savepoint test_case;
select tests.login('alice');
select lives_ok($$update public.profiles set avatar_url = 'http://127.0.0.1:54321/storage/v1/object/public/avatars/'
  || tests.id('alice') || '/avatar.jpg?v=1734000000000' where id = tests.id('alice')$$, 'own avatar');
select lives_ok($$update public.profiles set avatar_url = null where id = tests.id('alice')$$, 'no avatar');
select throws_ok(format($$update public.profiles set avatar_url = %L where id = tests.id('alice')$$,
  'https://tracker.example/pixel.png'), 'Invalid avatar address.');
select throws_ok(format($$update public.profiles set avatar_url = %L where id = tests.id('alice')$$,
  'http://127.0.0.1:54321/storage/v1/object/public/avatars/' || tests.id('bob') || '/avatar.jpg'), 'Invalid avatar address.');
select throws_ok(format($$update public.profiles set avatar_url = %L where id = tests.id('alice')$$,
  'http://127.0.0.1:54321/storage/v1/object/public/avatars/' || tests.id('alice') || '/avatar.jpg?v=1"onerror='), 'Invalid avatar address.');
rollback to test_case;

-- case: name availability compares whole names, without patterns, excluding the own row
savepoint test_case;
select tests.anon();
select is(public.name_available('account_name', ' ALICE_acct '), false, 'taken in other case');
select is(public.name_available('account_name', 'alice%'), true, 'no pattern');
select is(public.name_available('display_name', 'b_b'), true, 'underscore is literal');
select tests.login('alice');
select is(public.name_available('account_name', 'alice_acct'), true, 'own name');
rollback to test_case;

-- case: names with hidden characters or nothing visible are refused, at sign-up and on change
savepoint test_case;
create temp table hidden_names (class text, name text);
insert into hidden_names values
  ('right-to-left override', E'\u202Eevil'), ('left-to-right mark', E'al\u200Eice'),
  ('bidi isolate', E'\u2067evil\u2069'), ('zero-width space', E'ali\u200Bce'), ('soft hyphen', E'ali\u00ADce'),
  ('newline', E'ali\nce'), ('tab', E'ali\tce'), ('C1 control', E'ali\u0085ce'), ('line separator', E'ali\u2028ce'),
  ('Hangul fillers only', E'\u3164\u3164'), ('braille blanks only', E'\u2800\u2800'), ('marks only', E'\u0301\u0301\u0301');
grant select on hidden_names to authenticated;
select throws_ok(format($$insert into auth.users (id, email, raw_user_meta_data) values (gen_random_uuid(), %L, %L)$$,
  'new' || row_number() over () || '@example.test', jsonb_build_object('account_name', 'fresh_acct', 'display_name', h.name)),
  'Names can''t contain invisible or control characters.') from hidden_names h;
select tests.login('alice');
select throws_ok(format($$update public.profiles set display_name = %L where id = tests.id('alice')$$, h.name),
  'Names can''t contain invisible or control characters.') from hidden_names h;
select throws_ok(format($$update public.profiles set account_name = %L where id = tests.id('alice')$$, h.name),
  'Names can''t contain invisible or control characters.') from hidden_names h;
reset role;
select is((select display_name || '/' || account_name from private.profiles where id = tests.id('alice')),
  'alice/alice_acct', 'unchanged');
rollback to test_case;

-- case: emoji sequences and the joiners that scripts need are accepted in names
savepoint test_case;
select tests.login('alice');
select lives_ok($$update public.profiles set display_name = E'Ann \u2764\uFE0F\U0001F469\u200D\U0001F4BB' where id = tests.id('alice')$$,
  'emoji with variation selector and joiner');
select lives_ok($$update public.profiles set account_name = E'\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645' where id = tests.id('alice')$$,
  'Persian with a zero-width non-joiner');
rollback to test_case;

-- case: a look-alike of another user's name is taken, for that user's rivals and visitors alike
savepoint test_case;
update private.profiles set display_name = 'Ann Lee' where id = tests.id('alice');
select tests.login('bob');
select throws_ok(format($$update public.profiles set display_name = %L where id = tests.id('bob')$$, l.name),
  'That profile name is taken.')
from (values ('ANN LEE'), ('Аnn Lее'), ('Ａｎｎ Ｌｅｅ'), ('Ánn Lëe'), ('Ann  Lee'), (E'Ann\u00A0Lee')) l(name);
select throws_ok(format($$update public.profiles set account_name = %L where id = tests.id('bob')$$, l.name),
  'That account name is taken.')
from (values ('ALICE_ACCT'), ('аlice_acct'), ('ＡＬＩＣＥ_ａｃｃｔ'), ('AIice_acct'), ('alicе_acct')) l(name);
reset role;
select throws_ok($$insert into auth.users (id, email, raw_user_meta_data)
  values (gen_random_uuid(), 'dup@example.test', '{"account_name": "dupe_acct", "display_name": "Аnn Lее"}')$$,
  'That profile name is taken.');
select tests.anon();
select is(public.name_available('display_name', l.name), false, l.name)
from (values ('ANN LEE'), ('Аnn Lее'), ('Ａｎｎ Ｌｅｅ'), ('Ann  Lee')) l(name);
select is(public.name_available('account_name', 'AIice_acct'), false, 'capital I for l');
select is(public.name_available('display_name', 'Ann Lea'), true, 'another name');
rollback to test_case;

-- case: the owner may take a look-alike of their own name
savepoint test_case;
select tests.login('alice');
select lives_ok($$update public.profiles set display_name = 'АLICE', account_name = 'ＡＬＩＣＥ_acct' where id = tests.id('alice')$$,
  'own look-alike');
select is(public.name_available('display_name', 'alice'), true, 'own name');
rollback to test_case;

-- case: names that already share a key or hold refused characters stay usable
savepoint test_case;
alter table private.profiles disable trigger profiles_before_write;
update private.profiles set display_name = 'аlice' where id = tests.id('bob');
update private.profiles set account_name = E'alice\u200B_acct' where id = tests.id('alice');
alter table private.profiles enable trigger profiles_before_write;
select tests.login('alice');
select lives_ok($$update public.profiles set bio = 'still me' where id = tests.id('alice')$$, 'refused characters kept');
select tests.login('bob');
select lives_ok($$update public.profiles set bio = 'me too' where id = tests.id('bob')$$, 'shared key kept');
reset role;
select throws_ok($$insert into auth.users (id, email, raw_user_meta_data)
  values (gen_random_uuid(), 'third@example.test', '{"account_name": "third_acct", "display_name": "ALICE"}')$$,
  'That profile name is taken.');
rollback to test_case;

-- case: name colour accepts #rrggbb or null and nothing else
savepoint test_case;
select tests.login('alice');
select lives_ok($$select public.set_name_color_pref('#A0b1C2')$$, 'colour');
select throws_ok($$select public.set_name_color_pref('red; background:url(x)')$$, 'Invalid colour.');
select lives_ok($$select public.set_name_color_pref(null)$$, 'no colour');
select tests.anon();
select throws_like($$select public.set_name_color_pref('#000000')$$, '%permission denied%');
rollback to test_case;

\ir lib/end.psql
