-- The normalised text keys, against the case table shared with the interface's tests.
create function pg_temp.cases(_kind text) returns table (name text, a jsonb, b jsonb) language sql as $$
  select c ->> 0, c -> 1, c -> 2 from tests.fixture_rows('normalised_text_cases', _kind) c
$$;
select tests.create_user('kim');

-- case: texts that look or read alike share a key
select tests.eq(private.fold_keys(c.a ->> 0) && private.fold_keys(c.b ->> 0), true, c.name) from pg_temp.cases('same') c;

-- case: texts that differ share no key
select tests.eq(private.fold_keys(c.a ->> 0) && private.fold_keys(c.b ->> 0), false, c.name) from pg_temp.cases('different') c;

-- case: hashtags are found on the normalised text
select tests.eq(coalesce((select jsonb_agg(t) from private.hashtags(c.a ->> 0) t), '[]'), c.b, c.name)
from pg_temp.cases('hashtags') c;

-- case: names refuse hidden characters and invisible-only text, and keep the joiners scripts need
select tests.eq(private.name_text_error(c.a ->> 0), c.b ->> 0, c.name) from pg_temp.cases('names') c;

-- case: a key is its own key under both orders, and a text's key is the keys of its parts
select tests.eq(private.fold_keys(k.key), array[k.key, k.key], c.name)
from pg_temp.cases('same') c, lateral (select private.fold_key(c.a ->> 0) as key) k;
select tests.eq(private.fold_key('Ｂａｄ' || 'Ｗｏｒｄ'), private.fold_key('Ｂａｄ') || private.fold_key('Ｗｏｒｄ'), 'concatenation');

-- case: clients cannot call the key functions directly
select tests.login('kim');
select tests.throws($$select private.fold_keys('x')$$, 'permission denied');
select tests.anon();
select tests.throws($$select private.name_text_error('x')$$, 'permission denied');
