-- The fold data of 20261216150000 keys more text alike: symbols that draw a Latin letter or digit
-- (🅰, 🅐, 🇦, ᴀ, ⒜, ❶) key as that letter, and the invisible format characters that names already
-- refused (interlinear annotation, Egyptian hieroglyph format controls) are removed. Everything that
-- stores a key is rebuilt from it.

-- Names: the key indexes are not unique, so two names that share a key only now (Pablo and 🅿ablo)
-- are both kept, as when names were first compared by key: nothing is renamed, and each user keeps
-- such a name until they change it. Every name written from now on is compared by the new keys.
reindex index private.profiles_display_name_keys_idx;
reindex index private.profiles_account_name_keys_idx;

-- Moderation terms: the stored key is computed again.
update public.moderation_terms set term = term;

-- Hashtags: which characters join a tag changed as well as the keys, so the hashtags of every
-- message are found again and the totals counted from them (truncate fires no row or statement
-- delete triggers: the totals start from zero and the insert adds them up).
truncate private.room_message_hashtags, private.hashtag_totals;
select private.index_hashtags_of(array_agg(m.id)) from public.room_messages m;
