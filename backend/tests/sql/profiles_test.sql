-- Profiles: made at sign-up, private columns only on the own row, writes only to the own row,
-- server-side name, cooldown, bio and avatar rules.
select tests.create_user('alice');
select tests.create_user('bob');
update public.app_settings set value = 'http://127.0.0.1:54321' where key = 'public_storage_origin';

-- case: sign-up creates the profile from the metadata, trimmed
insert into auth.users (id, email, raw_user_meta_data)
values (gen_random_uuid(), 'carol@example.test', '{"account_name": "  carol_a ", "display_name": " Carol  "}');
select tests.eq((select display_name || '/' || account_name from private.profiles
                 where id = tests.id('carol')), 'Carol/carol_a', 'stored names');

-- case: sign-up with a taken account name fails with the interface's text
select tests.throws($$insert into auth.users (id, email, raw_user_meta_data)
  values (gen_random_uuid(), 'dup@example.test', '{"account_name": "ALICE_ACCT", "display_name": "Dupe"}')$$,
  'That account name is taken.');

-- case: sign-up with a one-character name fails with the name rule
select tests.throws($$insert into auth.users (id, email, raw_user_meta_data)
  values (gen_random_uuid(), 'x@example.test', '{"account_name": "x", "display_name": "xx"}')$$,
  'Must be at least 2 characters.');

-- case: an account made without names gets free ones from its e-mail address, made to fit the rule
insert into auth.users (id, email, raw_user_meta_data) values
  (gen_random_uuid(), 'alice@elsewhere.test', '{}'), (gen_random_uuid(), 'x@elsewhere.test', '{}'),
  (gen_random_uuid(), 'a+b.c@elsewhere.test', '{"display_name": "  "}'),
  (gen_random_uuid(), repeat('long', 10) || '@elsewhere.test', '{"display_name": "Longfellow"}');
select tests.eq((select string_agg(u.email || '=' || p.display_name || '/' || p.account_name, ' ' order by u.email)
                 from auth.users u join private.profiles p on p.id = u.id where u.email like '%@elsewhere.test'),
  'a+b.c@elsewhere.test=ab.c/ab.c alice@elsewhere.test=alice_2/alice '
  || repeat('long', 10) || '@elsewhere.test=Longfellow/Longfellow x@elsewhere.test=userx/userx', 'derived names');

-- case: the sign-up form's name check answers the texts the form shows, for visitors too
select tests.anon();
select tests.eq(public.name_problem(c.kind, c.name), c.expected, c.kind || ' ' || c.name) from (values
  ('account_name', 'ALICE_ACCT', 'That account name is taken.'),
  ('display_name', ' Alice ', 'That profile name is taken.'),
  ('display_name', 'x', 'Must be at least 2 characters.'),
  ('account_name', ' x ', 'Must be at least 2 characters.'),
  ('account_name', repeat('y', 33), 'Must be at most 32 characters.'),
  ('display_name', 'Fresh name', null),
  ('account_name', 'alice', null)) c(kind, name, expected);
select tests.throws($$select public.name_problem('email', 'x')$$, 'Unknown name kind.');

-- case: the owner reads every private column of their own row
select tests.login('alice');
select tests.eq((select account_name from public.profiles where id = tests.id('alice')), 'alice_acct', 'own account name');
select tests.eq((select count(*) from public.profiles where id = tests.id('alice')), 1::bigint, 'exactly one own row');

-- case: a stranger sees the public name but no private column
update private.profiles set bio = 'secret bio', name_color_pref = '#112233', presence_status = 'dnd'
  where id = tests.id('alice');
select tests.login('bob');
select tests.eq((select display_name from public.profiles where id = tests.id('alice')), 'alice', 'public name');
select tests.eq((select coalesce(account_name, bio, name_color_pref, presence_status)
                 from public.profiles where id = tests.id('alice')), null::text, 'private columns');
select tests.eq((select count(*) from public.profiles where account_name ilike 'alice%'), 0::bigint, 'no account name search');

-- case: anon sees no profile rows and cannot update
select tests.anon();
select tests.eq((select count(*) from public.profiles), 0::bigint, 'anon rows');
select tests.throws($$update public.profiles set bio = 'x'$$, 'permission denied');

-- case: an update of another user's row changes nothing
select tests.login('bob');
update public.profiles set display_name = 'Hacked', bio = 'pwned' where id = tests.id('alice');
reset role;
select tests.eq((select display_name || coalesce(bio, '') from private.profiles where id = tests.id('alice')), 'alice', 'untouched');

-- case: the owner updates names and bio; the change time is the server's
select tests.login('alice');
update public.profiles set display_name = ' Alicia ', profile_name_changed_at = '2001-01-01', bio = ' hi '
  where id = tests.id('alice');
reset role;
select tests.eq((select display_name || '|' || bio from private.profiles where id = tests.id('alice')), 'Alicia| hi ', 'stored');
select tests.eq((select profile_name_changed_at > now() - interval '1 minute' from private.profiles
                 where id = tests.id('alice')), true, 'server time');

-- case: a profile name taken in another letter case is refused
select tests.login('alice');
select tests.throws($$update public.profiles set display_name = 'BOB' where id = tests.id('alice')$$,
  'That profile name is taken.');

-- case: a second profile name change inside the cooldown is refused with the days left
update private.profiles set profile_name_changed_at = now() - interval '24 hours' where id = tests.id('alice');
select tests.login('alice');
select tests.throws($$update public.profiles set display_name = 'Alice Two' where id = tests.id('alice')$$,
  'You can change your profile name in 29 day(s).');

-- case: no cooldown when the setting is 0
update private.profiles set profile_name_changed_at = now() where id = tests.id('alice');
update public.app_settings set value = '0' where key = 'profile_name_change_cooldown_days';
select tests.login('alice');
update public.profiles set display_name = 'Alice Two' where id = tests.id('alice');

-- case: private columns outside the update list cannot be written directly
select tests.login('alice');
select tests.throws($$update public.profiles set presence_status = 'online' where id = tests.id('alice')$$,
  'permission denied');

-- case: bio over 500 code units and 33-character names are refused
select tests.login('alice');
select tests.throws($$update public.profiles set bio = repeat('b', 501) where id = tests.id('alice')$$,
  'Bio must be at most 500 characters.');
select tests.throws($$update public.profiles set account_name = repeat('a', 33) where id = tests.id('alice')$$,
  'Must be at most 32 characters.');
update public.profiles set bio = repeat('b', 500) where id = tests.id('alice');

-- case: avatar address must be the public address of the own avatar object
select tests.login('alice');
update public.profiles set avatar_url = 'http://127.0.0.1:54321/storage/v1/object/public/avatars/'
  || tests.id('alice') || '/avatar.jpg?v=1734000000000' where id = tests.id('alice');
update public.profiles set avatar_url = null where id = tests.id('alice');
select tests.throws(format($$update public.profiles set avatar_url = %L where id = tests.id('alice')$$,
  'https://tracker.example/pixel.png'), 'Invalid avatar address.');
select tests.throws(format($$update public.profiles set avatar_url = %L where id = tests.id('alice')$$,
  'http://127.0.0.1:54321/storage/v1/object/public/avatars/' || tests.id('bob') || '/avatar.jpg'), 'Invalid avatar address.');
select tests.throws(format($$update public.profiles set avatar_url = %L where id = tests.id('alice')$$,
  'http://127.0.0.1:54321/storage/v1/object/public/avatars/' || tests.id('alice') || '/avatar.jpg?v=1"onerror='), 'Invalid avatar address.');

-- case: name availability compares whole names, without patterns, excluding the own row
select tests.anon();
select tests.eq(public.name_available('account_name', ' ALICE_acct '), false, 'taken in other case');
select tests.eq(public.name_available('account_name', 'alice%'), true, 'no pattern');
select tests.eq(public.name_available('display_name', 'b_b'), true, 'underscore is literal');
select tests.login('alice');
select tests.eq(public.name_available('account_name', 'alice_acct'), true, 'own name');

-- case: names with hidden characters or nothing visible are refused, at sign-up and on change
create temp table hidden_names (class text, name text);
insert into hidden_names values
  ('right-to-left override', E'\u202Eevil'), ('left-to-right mark', E'al\u200Eice'),
  ('bidi isolate', E'\u2067evil\u2069'), ('zero-width space', E'ali\u200Bce'), ('soft hyphen', E'ali\u00ADce'),
  ('newline', E'ali\nce'), ('tab', E'ali\tce'), ('C1 control', E'ali\u0085ce'), ('line separator', E'ali\u2028ce'),
  ('Hangul fillers only', E'\u3164\u3164'), ('braille blanks only', E'\u2800\u2800'), ('marks only', E'\u0301\u0301\u0301');
grant select on hidden_names to authenticated;
select tests.throws(format($$insert into auth.users (id, email, raw_user_meta_data) values (gen_random_uuid(), %L, %L)$$,
  'new' || row_number() over () || '@example.test', jsonb_build_object('account_name', 'fresh_acct', 'display_name', h.name)),
  'Names can''t contain invisible or control characters.') from hidden_names h;
select tests.login('alice');
select tests.throws(format($$update public.profiles set display_name = %L where id = tests.id('alice')$$, h.name),
  'Names can''t contain invisible or control characters.') from hidden_names h;
select tests.throws(format($$update public.profiles set account_name = %L where id = tests.id('alice')$$, h.name),
  'Names can''t contain invisible or control characters.') from hidden_names h;
reset role;
select tests.eq((select display_name || '/' || account_name from private.profiles where id = tests.id('alice')),
  'alice/alice_acct', 'unchanged');

-- case: emoji sequences and the joiners that scripts need are accepted in names
select tests.login('alice');
update public.profiles set display_name = E'Ann \u2764\uFE0F\U0001F469\u200D\U0001F4BB' where id = tests.id('alice');
update public.profiles set account_name = E'\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645' where id = tests.id('alice');

-- case: a look-alike of another user's name is taken, for that user's rivals and visitors alike
update private.profiles set display_name = 'Ann Lee' where id = tests.id('alice');
select tests.login('bob');
select tests.throws(format($$update public.profiles set display_name = %L where id = tests.id('bob')$$, l.name),
  'That profile name is taken.')
from (values ('ANN LEE'), ('Аnn Lее'), ('Ａｎｎ Ｌｅｅ'), ('Ánn Lëe'), ('Ann  Lee'), (E'Ann\u00A0Lee')) l(name);
select tests.throws(format($$update public.profiles set account_name = %L where id = tests.id('bob')$$, l.name),
  'That account name is taken.')
from (values ('ALICE_ACCT'), ('аlice_acct'), ('ＡＬＩＣＥ_ａｃｃｔ'), ('AIice_acct'), ('alicе_acct')) l(name);
reset role;
select tests.throws($$insert into auth.users (id, email, raw_user_meta_data)
  values (gen_random_uuid(), 'dup@example.test', '{"account_name": "dupe_acct", "display_name": "Аnn Lее"}')$$,
  'That profile name is taken.');
select tests.anon();
select tests.eq(public.name_available('display_name', l.name), false, l.name)
from (values ('ANN LEE'), ('Аnn Lее'), ('Ａｎｎ Ｌｅｅ'), ('Ann  Lee')) l(name);
select tests.eq(public.name_available('account_name', 'AIice_acct'), false, 'capital I for l');
select tests.eq(public.name_available('display_name', 'Ann Lea'), true, 'another name');

-- case: the owner may take a look-alike of their own name
select tests.login('alice');
update public.profiles set display_name = 'АLICE', account_name = 'ＡＬＩＣＥ_acct' where id = tests.id('alice');
select tests.eq(public.name_available('display_name', 'alice'), true, 'own name');

-- case: names that already share a key or hold refused characters stay usable
alter table private.profiles disable trigger profiles_before_write;
update private.profiles set display_name = 'аlice' where id = tests.id('bob');
update private.profiles set account_name = E'alice\u200B_acct' where id = tests.id('alice');
alter table private.profiles enable trigger profiles_before_write;
select tests.login('alice');
update public.profiles set bio = 'still me' where id = tests.id('alice');
select tests.login('bob');
update public.profiles set bio = 'me too' where id = tests.id('bob');
reset role;
select tests.throws($$insert into auth.users (id, email, raw_user_meta_data)
  values (gen_random_uuid(), 'third@example.test', '{"account_name": "third_acct", "display_name": "ALICE"}')$$,
  'That profile name is taken.');

-- case: name colour accepts #rrggbb or null and nothing else
select tests.login('alice');
select public.set_name_color_pref('#A0b1C2');
select tests.throws($$select public.set_name_color_pref('red; background:url(x)')$$, 'Invalid colour.');
select public.set_name_color_pref(null);
select tests.anon();
select tests.throws($$select public.set_name_color_pref('#000000')$$, 'permission denied');
