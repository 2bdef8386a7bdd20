-- Names drawn with letter-like symbols (boxed, circled, parenthesized, regional indicator, small
-- capital) are the names they spell.
\ir lib/begin.psql
select tests.create_user('alice');
select tests.create_user('bob');
select tests.create_user('carol');
update private.profiles set display_name = 'Pablo', account_name = 'pablo_acct' where id = tests.id('alice');
update private.profiles set display_name = E'\U0001F17Fedro' where id = tests.id('carol');

-- case: a name spelled with letter-like symbols is taken by the name it spells
savepoint test_case;
select tests.login('bob');
select throws_like(format($$update public.profiles set display_name = %L where id = tests.id('bob')$$, l.name), '%That profile name is taken.%')
from (values (E'\U0001F17Fablo'), (E'\U0001F17F\uFE0Fablo'), (E'\U0001F15Fablo'), (E'\u1D18ablo'),
             (E'\u24ABablo'), (E'\U0001F1F5ablo')) l(name);
select throws_like($$update public.profiles set account_name = E'\U0001F17F\U0001F170\U0001F171\U0001F17B\U0001F17E_acct' where id = tests.id('bob')$$, '%That account name is taken.%');
select tests.anon();
select is(public.name_available('display_name', E'\U0001F17Fablo'), false, 'negative squared P');
rollback to test_case;

-- case: a name held in letter-like symbols takes its plain spelling
savepoint test_case;
select tests.login('bob');
select throws_like($$update public.profiles set display_name = 'Pedro' where id = tests.id('bob')$$, '%That profile name is taken.%');
rollback to test_case;

\ir lib/end.psql
