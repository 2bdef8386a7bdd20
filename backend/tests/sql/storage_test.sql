-- Buckets: avatars only in the owner's folder under the fixed name; emotes only in the owner's
-- subscriber folder while a slot is free. Deletes come only through the storage API, which marks its
-- transaction (storage.allow_delete_query) as hosted storage does; the bucket size and type limits
-- are the storage API's own (the local server's contract tests).
\ir lib/begin.psql
select tests.create_user('alice');
select tests.create_user('bob');
create function pg_temp.put(_bucket text, _name text, _size bigint default 1000, _type text default 'image/jpeg')
returns void language sql as $$
  insert into storage.objects (bucket_id, name, owner, owner_id, metadata)
  values (_bucket, _name, auth.uid(), auth.uid()::text, jsonb_build_object('size', _size, 'mimetype', _type))
$$;

-- case: the owner uploads, replaces, lists and removes their avatar
savepoint test_case;
select tests.login('alice');
select pg_temp.put('avatars', tests.id('alice') || '/avatar.jpg');
insert into storage.objects (bucket_id, name, owner, metadata)
values ('avatars', tests.id('alice') || '/avatar.jpg', auth.uid(), '{"size": 2097152, "mimetype": "image/jpeg"}')
on conflict (bucket_id, name) do update set metadata = excluded.metadata;
select is((select count(*) from storage.objects where name like tests.id('alice') || '/%'), 1::bigint, 'listed');
select set_config('storage.allow_delete_query', 'true', true);
delete from storage.objects where bucket_id = 'avatars' and name = tests.id('alice') || '/avatar.jpg';
select is((select count(*) from storage.objects), 0::bigint, 'removed');
rollback to test_case;

-- case: avatars outside the own folder, with other names, or in sub-folders are refused
savepoint test_case;
select tests.login('bob');
select throws_like(format($$select pg_temp.put('avatars', %L)$$, tests.id('alice') || '/avatar.jpg'), '%row-level security%');
select throws_like(format($$select pg_temp.put('avatars', %L)$$, tests.id('bob') || '/evil.html'), '%row-level security%');
select throws_like(format($$select pg_temp.put('avatars', %L)$$, tests.id('bob') || '/x/avatar.jpg'), '%row-level security%');
select throws_like(format($$select pg_temp.put('avatars', %L)$$, '../' || tests.id('bob') || '/avatar.jpg'), '%row-level security%');
rollback to test_case;

-- case: a stranger cannot list, replace or remove someone's avatar; anon cannot write
savepoint test_case;
reset role;
insert into storage.objects (bucket_id, name, owner, metadata)
values ('avatars', tests.id('alice') || '/avatar.png', tests.id('alice'), '{"size": 10, "mimetype": "image/png"}');
select tests.login('bob');
select is((select count(*) from storage.objects), 0::bigint, 'no listing');
update storage.objects set metadata = '{"size": 1, "mimetype": "image/png"}';
select set_config('storage.allow_delete_query', 'true', true);
delete from storage.objects;
reset role;
select is((select metadata ->> 'size' from storage.objects), '10', 'untouched');
select tests.anon();
select throws_like(format($$select pg_temp.put('avatars', %L)$$, tests.id('alice') || '/avatar.jpg'), '%row-level security%');
rollback to test_case;

-- case: a delete that does not come through the storage API is refused, even the owner's
savepoint test_case;
select tests.login('alice');
select pg_temp.put('avatars', tests.id('alice') || '/avatar.jpg');
select throws_like(format($$delete from storage.objects where name = %L$$, tests.id('alice') || '/avatar.jpg'),
  'Direct deletion from storage tables is not allowed%');
reset role;
select throws_like('delete from storage.objects', 'Direct deletion from storage tables is not allowed%');
select throws_like('delete from storage.buckets where id = ''avatars''', 'Direct deletion from storage tables is not allowed%');
select is((select count(*) from storage.objects), 1::bigint, 'kept');
rollback to test_case;

-- case: emotes need a free slot and the own subscriber folder, and are never replaced
savepoint test_case;
select tests.login('alice');
select throws_like(format($$select pg_temp.put('emotes', %L, 10, 'image/png')$$, 'subscribers/' || tests.id('alice') || '/Wave-1.png'),
  '%row-level security%');
reset role;
update public.app_settings set value = '3' where key = 'emote_slots_default';
select tests.login('alice');
select pg_temp.put('emotes', 'subscribers/' || tests.id('alice') || '/Wave-1.png', 1048576, 'image/png');
select throws_like(format($$insert into storage.objects (bucket_id, name, metadata) values ('emotes', %L, '{"size":1,"mimetype":"image/png"}')
  on conflict (bucket_id, name) do update set metadata = excluded.metadata$$, 'subscribers/' || tests.id('alice') || '/Wave-1.png'),
  '%row-level security%');
select tests.login('bob');
select throws_like(format($$select pg_temp.put('emotes', %L, 10, 'image/png')$$, 'subscribers/' || tests.id('alice') || '/Bob-1.png'),
  '%row-level security%');
select is((select count(*) from storage.objects where bucket_id = 'emotes'), 0::bigint, 'no listing of others');
rollback to test_case;

\ir lib/end.psql
