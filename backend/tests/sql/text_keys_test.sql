-- The normalised text keys, against the case table shared with the interface's tests.
\ir lib/begin.psql
\set doc `cat :'text_cases'/normalised_text_cases.json`
insert into tests.fixtures (name, doc) values ('normalised_text_cases', :'doc');
create function pg_temp.cases(_kind text) returns table (name text, a jsonb, b jsonb) language sql as $$
  select c ->> 0, c -> 1, c -> 2 from tests.fixture_rows('normalised_text_cases', _kind) c
$$;
select tests.create_user('kim');

-- case: texts that look or read alike share a key
savepoint test_case;
select is(private.fold_keys(c.a ->> 0) && private.fold_keys(c.b ->> 0), true, c.name) from pg_temp.cases('same') c;
rollback to test_case;

-- case: texts that differ share no key
savepoint test_case;
select is(private.fold_keys(c.a ->> 0) && private.fold_keys(c.b ->> 0), false, c.name) from pg_temp.cases('different') c;
rollback to test_case;

-- case: hashtags are found on the normalised text
savepoint test_case;
select is(coalesce((select jsonb_agg(t) from private.hashtags(c.a ->> 0) t), '[]'), c.b, c.name)
from pg_temp.cases('hashtags') c;
rollback to test_case;

-- case: names refuse hidden characters and invisible-only text, and keep the joiners scripts need
savepoint test_case;
select is(private.name_text_error(c.a ->> 0), c.b ->> 0, c.name) from pg_temp.cases('names') c;
rollback to test_case;

-- case: a key is its own key under both orders, and a text's key is the keys of its parts
savepoint test_case;
select is(private.fold_keys(k.key), array[k.key, k.key], c.name)
from pg_temp.cases('same') c, lateral (select private.fold_key(c.a ->> 0) as key) k;
select is(private.fold_key('Ｂａｄ' || 'Ｗｏｒｄ'), private.fold_key('Ｂａｄ') || private.fold_key('Ｗｏｒｄ'), 'concatenation');
rollback to test_case;

-- case: clients cannot call the key functions directly
savepoint test_case;
select tests.login('kim');
select throws_like($$select private.fold_keys('x')$$, '%permission denied%');
select tests.anon();
select throws_like($$select private.name_text_error('x')$$, '%permission denied%');
rollback to test_case;

\ir lib/end.psql
