-- Made by backend/supabase/tools/make-schema.sh from migrations/: do not edit, run it again.
--
-- PostgreSQL database dump
--



SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

--
-- Name: private; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA private;


--
-- Name: public; Type: SCHEMA; Schema: -; Owner: -
--

CREATE SCHEMA public;


--
-- Name: SCHEMA public; Type: COMMENT; Schema: -; Owner: -
--

COMMENT ON SCHEMA public IS 'standard public schema';


--
-- Name: active_ban(uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.active_ban(_user uuid) RETURNS TABLE(until timestamp with time zone, reason text)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select b.until, b.reason from public.user_bans b
  where b.user_id = _user and (b.until is null or b.until > now())
$$;


--
-- Name: are_friends(uuid, uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.are_friends(_a uuid, _b uuid) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select exists (select 1 from public.friendships
                 where least(requester_id, addressee_id) = least(_a, _b)
                   and greatest(requester_id, addressee_id) = greatest(_a, _b)
                   and status = 'accepted')
$$;


--
-- Name: assert_gate_allows(uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.assert_gate_allows(_user uuid) RETURNS void
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _gate record;
begin
  if private.is_staff(_user) or private.is_verified_user(_user) then
    return;
  end if;
  select * into _gate from private.gate_state(_user);
  if not _gate.unverified_posting_enabled then
    raise exception 'Verify your email to chat.';
  end if;
  if not _gate.force_free and _gate.unverified_remaining <= 0 then
    raise exception 'You''ve used all your free posts. Verify your email to keep chatting.';
  end if;
end
$$;


--
-- Name: assert_not_banned(uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.assert_not_banned(_user uuid) RETURNS void
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _until timestamptz;
begin
  select b.until into _until from private.active_ban(_user) b;
  if found then
    if _until is null then
      raise exception 'You are banned from chat.';
    end if;
    raise exception 'You are banned from chat until %.', to_char(_until at time zone 'UTC', 'YYYY-MM-DD HH24:MI "UTC"');
  end if;
end
$$;


--
-- Name: assert_pair(uuid, uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.assert_pair(_me uuid, _other uuid) RETURNS void
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  if _other is null or _other = _me or not private.are_friends(_me, _other)
     or private.blocked_either(_me, _other) then
    raise exception 'You can only do that with a friend.';
  end if;
end
$$;


--
-- Name: blocked_either(uuid, uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.blocked_either(_a uuid, _b uuid) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select exists (select 1 from public.user_blocks
                 where (blocker_id = _a and blocked_id = _b) or (blocker_id = _b and blocked_id = _a))
$$;


--
-- Name: check_name(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.check_name(_name text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    SET search_path TO ''
    AS $$
declare
  _trimmed text := private.trim_space(coalesce(_name, ''));
  _len integer := private.utf16_length(_trimmed);
  _error text;
begin
  if _len < 2 then
    raise exception 'Must be at least 2 characters.';
  end if;
  if _len > 32 then
    raise exception 'Must be at most 32 characters.';
  end if;
  _error := private.name_text_error(_trimmed);
  if _error is not null then
    raise exception '%', _error;
  end if;
  return _trimmed;
end
$$;


--
-- Name: claim_name(text, text, uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.claim_name(_kind text, _name text, _id uuid) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  perform pg_advisory_xact_lock(hashtext('profiles.' || _kind), hashtext(k))
  from unnest(private.name_keys(_name)) k order by k;
  if private.name_held_by_other(_kind, _name, _id) then
    raise exception '%', case _kind when 'account_name' then 'That account name is taken.'
                                    else 'That profile name is taken.' end
      using errcode = '23505';
  end if;
end
$$;


--
-- Name: clean_filter_word(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.clean_filter_word(_word text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    SET search_path TO ''
    AS $$
declare
  _clean text := lower(private.trim_space(coalesce(_word, '')));
begin
  if _clean = '' or private.fold_key(_clean) = '' then
    raise exception 'Filter word can''t be empty.';
  end if;
  if char_length(_clean) > 64 then
    raise exception 'Filter word is too long (max 64).';
  end if;
  return _clean;
end
$$;


--
-- Name: clean_reason(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.clean_reason(_reason text) RETURNS text
    LANGUAGE plpgsql IMMUTABLE
    SET search_path TO ''
    AS $$
declare
  _clean text := nullif(private.trim_space(coalesce(_reason, '')), '');
begin
  if char_length(_clean) > 500 then
    raise exception 'Reason is too long (max 500).';
  end if;
  return _clean;
end
$$;


--
-- Name: confirm_email_verification(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.confirm_email_verification(p_token text) RETURNS boolean
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _row public.email_verifications;
begin
  if p_token is null or p_token !~ '^[0-9a-f]{64}$' then
    return false;
  end if;
  select * into _row from public.email_verifications
  where token_hash = encode(extensions.digest(p_token, 'sha256'), 'hex') for update;
  if not found then
    return false;
  end if;
  update public.email_verifications set token_hash = null where user_id = _row.user_id;
  if _row.sent_at < now() - interval '24 hours'
     or _row.pending_email is distinct from (select lower(u.email) from auth.users u where u.id = _row.user_id) then
    return false;
  end if;
  update public.email_verifications
  set verified_email = _row.pending_email, verified_at = now(), pending_email = null
  where user_id = _row.user_id;
  return true;
end
$_$;


--
-- Name: count_hashtags(jsonb); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.count_hashtags(_delta jsonb) RETURNS void
    LANGUAGE sql SECURITY DEFINER
    SET search_path TO ''
    AS $$
  insert into private.hashtag_totals as t (tag_key, total)
  select d.key, d.value::bigint
  from jsonb_each_text(_delta) d
  order by d.key collate "C"
  on conflict (tag_key) do update set total = t.total + excluded.total
$$;


--
-- Name: create_profile_for_new_user(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.create_profile_for_new_user() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _meta jsonb := coalesce(new.raw_user_meta_data, '{}');
  _display text := nullif(private.trim_space(coalesce(_meta ->> 'display_name', '')), '');
  _account text := nullif(private.trim_space(coalesce(_meta ->> 'account_name', '')), '');
  _local text := split_part(coalesce(new.email, ''), '@', 1);
begin
  insert into private.profiles (id, display_name, account_name)
  values (new.id, coalesce(_display, private.fallback_name('display_name', _local)),
          coalesce(_account, private.fallback_name('account_name', coalesce(_display, _local))));
  return new;
end
$$;


--
-- Name: emote_slots_remaining(uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.emote_slots_remaining(_user uuid) RETURNS integer
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select greatest(private.emote_slots_total(_user)
                  - (select count(*) from public.emotes e where e.owner_id = _user)::integer, 0)
$$;


--
-- Name: emote_slots_total(uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.emote_slots_total(_user uuid) RETURNS integer
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select coalesce((select e.slots from public.emote_entitlements e where e.user_id = _user),
                  greatest(private.setting_int('emote_slots_default', 0), 0))
$$;


--
-- Name: fallback_name(text, text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.fallback_name(_kind text, _seed text) RETURNS text
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _base text := left(regexp_replace(coalesce(_seed, ''), '[^A-Za-z0-9._-]', '', 'g'), 32);
  _candidate text;
  _suffix text;
begin
  if char_length(_base) < 2 then
    _base := 'user' || _base;
  end if;
  _candidate := _base;
  for _n in 2..50 loop
    if public.name_problem(_kind, _candidate) is null then
      return _candidate;
    end if;
    _suffix := '_' || _n;
    _candidate := left(_base, 32 - char_length(_suffix)) || _suffix;
  end loop;
  loop
    _candidate := 'user_' || encode(extensions.gen_random_bytes(6), 'hex');
    if public.name_problem(_kind, _candidate) is null then
      return _candidate;
    end if;
  end loop;
end
$$;


--
-- Name: utf16_length(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.utf16_length(_text text) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT
    SET search_path TO ''
    AS $$
  select coalesce(sum(case when ascii(c) > 65535 then 2 else 1 end), 0)::integer
  from regexp_split_to_table(_text, '') as c
$$;


SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: room_messages; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.room_messages (
    id uuid DEFAULT gen_random_uuid() NOT NULL,
    room_hash text NOT NULL,
    user_id uuid NOT NULL,
    content text NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    is_hidden boolean DEFAULT false NOT NULL,
    held boolean DEFAULT false NOT NULL,
    hidden_reason text,
    hidden_by uuid,
    hidden_at timestamp with time zone,
    CONSTRAINT room_messages_check CHECK (((NOT held) OR is_hidden)),
    CONSTRAINT room_messages_content_check CHECK (((private.utf16_length(content) >= 1) AND (private.utf16_length(content) <= 2000))),
    CONSTRAINT room_messages_hidden_reason_check CHECK ((char_length(hidden_reason) <= 500)),
    CONSTRAINT room_messages_room_hash_check CHECK ((room_hash ~ '^[0-9a-f]{64}$'::text))
);


--
-- Name: find_message(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.find_message(_id text) RETURNS public.room_messages
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $_$
  select m.* from public.room_messages m
  where _id ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$' and m.id = _id::uuid
$_$;


--
-- Name: fold_key(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.fold_key(_text text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    SET search_path TO ''
    AS $$
  select (private.fold_keys(_text))[1]
$$;


--
-- Name: fold_keys(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.fold_keys(_text text) RETURNS text[]
    LANGUAGE plpgsql IMMUTABLE STRICT PARALLEL SAFE
    SET search_path TO ''
    SET plan_cache_mode TO 'force_generic_plan'
    AS $$
declare
  _clean text := regexp_replace(_text, private.text_fold_removed_pattern(), '', 'g');
begin
  -- Only Hangul needs the runtime's NFD (algorithmic, the same in every Unicode version); every
  -- other decomposition is in the table. NFD can free marks again, hence the second removal.
  if _clean ~ '[\uAC00-\uD7A3]' then
    _clean := regexp_replace(normalize(_clean, nfd), private.text_fold_removed_pattern(), '', 'g');
  end if;
  return (
    select array[coalesce(string_agg(coalesce(private.text_fold_map() ->> c, c), '' order by i), ''),
                 coalesce(string_agg(coalesce(private.text_fold_capitals_map() ->> c,
                                              private.text_fold_map() ->> c, c), '' order by i), '')]
    from unnest(string_to_array(_clean, null)) with ordinality t(c, i));
end
$$;


--
-- Name: friendships_after_delete(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.friendships_after_delete() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  delete from public.friend_overrides o
  where (o.owner_id = old.requester_id and o.other_id = old.addressee_id)
     or (o.owner_id = old.addressee_id and o.other_id = old.requester_id);
  return null;
end
$$;


--
-- Name: friendships_leave_groups(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.friendships_leave_groups() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  delete from public.magnet_group_members m using public.magnet_groups g
  where g.id = m.group_id
    and ((g.owner_id = old.requester_id and m.member_id = old.addressee_id)
      or (g.owner_id = old.addressee_id and m.member_id = old.requester_id));
  return null;
end
$$;


--
-- Name: gate_state(uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.gate_state(_user uuid) RETURNS TABLE(force_free boolean, unverified_posting_enabled boolean, unverified_remaining integer)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select private.setting_bool('chat_force_free', false),
         private.setting_bool('chat_unverified_posting_enabled', true),
         greatest(private.setting_int('chat_unverified_free_posts', 5)
                  - (select count(*) from public.room_messages m where m.user_id = _user)::integer, 0)
$$;


--
-- Name: has_free_emote_slot(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.has_free_emote_slot() RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select private.emote_slots_remaining(auth.uid()) > 0
$$;


--
-- Name: hashtag_pattern(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.hashtag_pattern() RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ select '[\u0023\uFE5F\uFF03]((?:[\u00AD\u0300-\u036F\u0483-\u0489\u0591-\u05BD\u05BF\u05C1\u05C2\u05C4\u05C5\u05C7\u0610-\u061A\u061C\u064B-\u065F\u0670\u06D6-\u06DC\u06DF-\u06E4\u06E7\u06E8\u06EA-\u06ED\u0711\u0730-\u074A\u07A6-\u07B0\u07EB-\u07F3\u07FD\u0816-\u0819\u081B-\u0823\u0825-\u0827\u0829-\u082D\u0859-\u085B\u0898-\u089F\u08CA-\u08E1\u08E3-\u0902\u093A\u093C\u0941-\u0948\u094D\u0951-\u0957\u0962\u0963\u0981\u09BC\u09C1-\u09C4\u09CD\u09E2\u09E3\u09FE\u0A01\u0A02\u0A3C\u0A41\u0A42\u0A47\u0A48\u0A4B-\u0A4D\u0A51\u0A70\u0A71\u0A75\u0A81\u0A82\u0ABC\u0AC1-\u0AC5\u0AC7\u0AC8\u0ACD\u0AE2\u0AE3\u0AFA-\u0AFF\u0B01\u0B3C\u0B3F\u0B41-\u0B44\u0B4D\u0B55\u0B56\u0B62\u0B63\u0B82\u0BC0\u0BCD\u0C00\u0C04\u0C3C\u0C3E-\u0C40\u0C46-\u0C48\u0C4A-\u0C4D\u0C55\u0C56\u0C62\u0C63\u0C81\u0CBC\u0CBF\u0CC6\u0CCC\u0CCD\u0CE2\u0CE3\u0D00\u0D01\u0D3B\u0D3C\u0D41-\u0D44\u0D4D\u0D62\u0D63\u0D81\u0DCA\u0DD2-\u0DD4\u0DD6\u0E31\u0E34-\u0E3A\u0E47-\u0E4E\u0EB1\u0EB4-\u0EBC\u0EC8-\u0ECE\u0F18\u0F19\u0F35\u0F37\u0F39\u0F71-\u0F7E\u0F80-\u0F84\u0F86\u0F87\u0F8D-\u0F97\u0F99-\u0FBC\u0FC6\u102D-\u1030\u1032-\u1037\u1039\u103A\u103D\u103E\u1058\u1059\u105E-\u1060\u1071-\u1074\u1082\u1085\u1086\u108D\u109D\u115F\u1160\u135D-\u135F\u1712-\u1715\u1732-\u1734\u1752\u1753\u1772\u1773\u17B4\u17B5\u17B7-\u17BD\u17C6\u17C9-\u17D3\u17DD\u180B-\u180F\u1885\u1886\u18A9\u1920-\u1922\u1927\u1928\u1932\u1939-\u193B\u1A17\u1A18\u1A1B\u1A56\u1A58-\u1A5E\u1A60\u1A62\u1A65-\u1A6C\u1A73-\u1A7C\u1A7F\u1AB0-\u1ACE\u1B00-\u1B03\u1B34\u1B36-\u1B3A\u1B3C\u1B42\u1B44\u1B6B-\u1B73\u1B80\u1B81\u1BA2-\u1BA5\u1BA8-\u1BAD\u1BE6\u1BE8\u1BE9\u1BED\u1BEF-\u1BF3\u1C2C-\u1C33\u1C36\u1C37\u1CD0-\u1CD2\u1CD4-\u1CE0\u1CE2-\u1CE8\u1CED\u1CF4\u1CF8\u1CF9\u1DC0-\u1DFF\u200B-\u200F\u202A-\u202E\u2060-\u206F\u20D0-\u20F0\u2CEF-\u2CF1\u2D7F\u2DE0-\u2DFF\u302A-\u302F\u3099\u309A\u3164\uA66F-\uA672\uA674-\uA67D\uA69E\uA69F\uA6F0\uA6F1\uA802\uA806\uA80B\uA825\uA826\uA82C\uA8C4\uA8C5\uA8E0-\uA8F1\uA8FF\uA926-\uA92D\uA947-\uA951\uA953\uA980-\uA982\uA9B3\uA9B6-\uA9B9\uA9BC\uA9BD\uA9C0\uA9E5\uAA29-\uAA2E\uAA31\uAA32\uAA35\uAA36\uAA43\uAA4C\uAA7C\uAAB0\uAAB2-\uAAB4\uAAB7\uAAB8\uAABE\uAABF\uAAC1\uAAEC\uAAED\uAAF6\uABE5\uABE8\uABED\uFB1E\uFE00-\uFE0F\uFE20-\uFE2F\uFEFF\uFFA0\uFFF0-\uFFF8\U000101FD\U000102E0\U00010376-\U0001037A\U00010A01-\U00010A03\U00010A05\U00010A06\U00010A0C-\U00010A0F\U00010A38-\U00010A3A\U00010A3F\U00010AE5\U00010AE6\U00010D24-\U00010D27\U00010EAB\U00010EAC\U00010EFD-\U00010EFF\U00010F46-\U00010F50\U00010F82-\U00010F85\U00011001\U00011038-\U00011046\U00011070\U00011073\U00011074\U0001107F-\U00011081\U000110B3-\U000110B6\U000110B9\U000110BA\U000110C2\U00011100-\U00011102\U00011127-\U0001112B\U0001112D-\U00011134\U00011173\U00011180\U00011181\U000111B6-\U000111BE\U000111C0\U000111C9-\U000111CC\U000111CF\U0001122F-\U00011231\U00011234-\U00011237\U0001123E\U00011241\U000112DF\U000112E3-\U000112EA\U00011300\U00011301\U0001133B\U0001133C\U00011340\U0001134D\U00011366-\U0001136C\U00011370-\U00011374\U00011438-\U0001143F\U00011442-\U00011444\U00011446\U0001145E\U000114B3-\U000114B8\U000114BA\U000114BF\U000114C0\U000114C2\U000114C3\U000115B2-\U000115B5\U000115BC\U000115BD\U000115BF\U000115C0\U000115DC\U000115DD\U00011633-\U0001163A\U0001163D\U0001163F\U00011640\U000116AB\U000116AD\U000116B0-\U000116B7\U0001171D-\U0001171F\U00011722-\U00011725\U00011727-\U0001172B\U0001182F-\U00011837\U00011839\U0001183A\U0001193B-\U0001193E\U00011943\U000119D4-\U000119D7\U000119DA\U000119DB\U000119E0\U00011A01-\U00011A0A\U00011A33-\U00011A38\U00011A3B-\U00011A3E\U00011A47\U00011A51-\U00011A56\U00011A59-\U00011A5B\U00011A8A-\U00011A96\U00011A98\U00011A99\U00011C30-\U00011C36\U00011C38-\U00011C3D\U00011C3F\U00011C92-\U00011CA7\U00011CAA-\U00011CB0\U00011CB2\U00011CB3\U00011CB5\U00011CB6\U00011D31-\U00011D36\U00011D3A\U00011D3C\U00011D3D\U00011D3F-\U00011D45\U00011D47\U00011D90\U00011D91\U00011D95\U00011D97\U00011EF3\U00011EF4\U00011F00\U00011F01\U00011F36-\U00011F3A\U00011F40-\U00011F42\U00013440\U00013447-\U00013455\U00016AF0-\U00016AF4\U00016B30-\U00016B36\U00016F4F\U00016F8F-\U00016F92\U00016FE4\U00016FF0\U00016FF1\U0001BC9D\U0001BC9E\U0001BCA0-\U0001BCA3\U0001CF00-\U0001CF2D\U0001CF30-\U0001CF46\U0001D165-\U0001D169\U0001D16D-\U0001D182\U0001D185-\U0001D18B\U0001D1AA-\U0001D1AD\U0001D242-\U0001D244\U0001DA00-\U0001DA36\U0001DA3B-\U0001DA6C\U0001DA75\U0001DA84\U0001DA9B-\U0001DA9F\U0001DAA1-\U0001DAAF\U0001E000-\U0001E006\U0001E008-\U0001E018\U0001E01B-\U0001E021\U0001E023\U0001E024\U0001E026-\U0001E02A\U0001E08F\U0001E130-\U0001E136\U0001E2AE\U0001E2EC-\U0001E2EF\U0001E4EC-\U0001E4EF\U0001E8D0-\U0001E8D6\U0001E944-\U0001E94A\U000E0000-\U000E0FFF]*[\u0030-\u0039\u0041-\u005A\u005F\u0061-\u007A\u00A2\u00A5\u00AA\u00B2\u00B3\u00B9\u00BA\u00C0-\u00CF\u00D1-\u00DD\u00DF-\u00EF\u00F1-\u00F6\u00F8-\u00FD\u00FF-\u0137\u0139-\u013E\u0141-\u0148\u014C-\u0183\u0189-\u018D\u0191-\u0194\u0196-\u019A\u019C\u019E-\u01A1\u01A4\u01A5\u01AC\u01AD\u01AF\u01B0\u01B2-\u01B6\u01BB-\u01BD\u01C0\u01C1\u01C4-\u01DC\u01DE-\u01ED\u01F0-\u01F5\u01F8-\u021B\u021E-\u0220\u0222-\u0233\u023B-\u023D\u0243\u0246-\u0249\u024C-\u024F\u0251\u0253\u0256\u0257\u0260\u0261\u0263\u0266\u0268-\u026B\u026D\u026F\u0271\u0273\u0275\u027C\u027D\u0282\u028B\u028F\u0290\u02A0\u02A3\u02A6\u02AA\u02AB\u02B0-\u02B3\u02B7\u02B8\u02E0-\u02E3\u037F\u0386\u0389\u038A\u038C\u038E\u0390-\u0393\u0397-\u0399\u039D\u039F\u03A1\u03A3\u03A5\u03AA-\u03AC\u03AE-\u03B3\u03B7-\u03B9\u03BD\u03BF\u03C1-\u03C3\u03C5\u03CA-\u03CD\u03D0-\u03D4\u03DA\u03DB\u03F1-\u03F4\u03F9\u0400\u0401\u0403\u0405-\u0408\u040B\u040E\u0410\u0411\u0413\u0415\u041E\u0420\u0421\u0423\u0425\u0430\u0431\u0433\u0435\u043E\u0440\u0441\u0443\u0445\u0450\u0451\u0453\u0455-\u0458\u045B\u045E\u0460-\u0463\u0472-\u0477\u047C\u047D\u048C\u048D\u0492\u0493\u04AA\u04AB\u04AE-\u04B1\u04BA-\u04C0\u04CF-\u04D7\u04E6-\u04EB\u04EE-\u04F3\u0500\u0501\u051A-\u051D\u0531\u0533\u0536\u0540\u0548\u054C\u054D\u0551\u0554\u0555\u0561\u0563\u0566\u0570\u0578\u057C\u057D\u0581\u0584\u0585\u05C0\u05D5\u05D8\u05DF\u05E1\u05F0\u0622\u0623\u0625\u0627\u0647\u0661\u0665\u0667\u0673\u06BE\u06C0-\u06C2\u06D5\u06F1\u06F5\u06F7\u06FF\u07C0\u07CA\u07FA\u0966\u09E6\u09EA\u09ED\u0A66\u0A67\u0A6A\u0AE6\u0B03\u0B20\u0B66\u0B68\u0BE6\u0C02\u0C66\u0C82\u0CE6\u0D02\u0D20\u0D66\u0D6D\u0D82\u0E50\u0ED0\u101D\u1040\u10E7\u10FF\u1200\u1260\u12D0\u13A0-\u13A2\u13A5\u13A9-\u13AC\u13B1\u13B3\u13B7\u13BB\u13BD\u13BE\u13C0\u13C2\u13C3\u13C7\u13CC\u13CE\u13CF\u13D2\u13D4\u13D5\u13D9\u13DA\u13DE\u13DF\u13E2\u13E6\u13E7\u13EB\u13EE\u13F0\u13F2-\u13F4\u13F8\u13FA-\u13FC\u142F\u144C\u144E\u146D\u146F\u1472\u1473\u148D\u14A5\u14AA\u14BF\u1541\u157C\u157D\u1587\u15AF\u15B4\u15C5\u15DE\u15EA\u15EF\u15F0\u15F7\u166D\u166E\u16B7\u16C1\u16D5\u16D6\u1C82\u1C83\u1C87\u1CA7\u1CBF\u1D04\u1D0F\u1D11\u1D1C\u1D20-\u1D22\u1D26\u1D2C-\u1D2E\u1D30\u1D31\u1D33-\u1D3A\u1D3C-\u1D43\u1D45\u1D47-\u1D49\u1D4D\u1D4F\u1D50\u1D52\u1D56-\u1D58\u1D5A\u1D5B\u1D5D\u1D5E\u1D62-\u1D68\u1D6B\u1D6E-\u1D70\u1D72\u1D74-\u1D76\u1D7B-\u1D7E\u1D83\u1D8C\u1D9C\u1DA0\u1DA2\u1DA4-\u1DA7\u1DA9\u1DAC\u1DAF\u1DB1\u1DB3\u1DB8\u1DB9\u1DBB\u1DBC\u1DBF\u1E00-\u1E99\u1E9B\u1E9D\u1E9E\u1EA0-\u1EF9\u1EFE-\u1F0F\u1F20-\u1F45\u1F48-\u1F4D\u1F50-\u1F57\u1F59\u1F5B\u1F5D\u1F5F\u1F70\u1F71\u1F74-\u1F7B\u1F80-\u1F9F\u1FB0-\u1FB4\u1FB6-\u1FBC\u1FBE\u1FC2-\u1FC4\u1FC6\u1FC7\u1FCA-\u1FCC\u1FD0-\u1FD3\u1FD6-\u1FDB\u1FE0-\u1FEC\u1FF8\u1FF9\u2016\u2070\u2071\u2074-\u2079\u207F-\u2089\u2090-\u2093\u2095-\u209C\u20A1\u20A5\u20A8\u20A9\u20AB\u20AD\u20AE\u20B6\u20BD\u2102\u210A-\u2113\u2115\u2116\u2119-\u211D\u2120-\u2122\u2124\u2128\u212A-\u2131\u2133\u2134\u2139\u213B\u213D\u213E\u2145-\u2149\u2160-\u217F\u221E\u2223-\u2226\u2228-\u222A\u2296\u229D\u22A4\u22C1-\u22C3\u22FF\u2361\u236C\u2373\u2374\u2376\u2378\u237A\u23E8\u23FD\u2460-\u2473\u24B6-\u24EA\u2573\u27D9\u292B\u292C\u2A2F\u2A30\u2C62-\u2C64\u2C6D\u2C6E\u2C7C\u2C7D\u2C84\u2C85\u2C9E\u2C9F\u2CA2-\u2CA5\u2D31\u2D38\u2D39\u2D41\u2D4F\u2D54\u2D55\u2D5D\u3007\u3250-\u325F\u32B1-\u32BF\u32CC-\u32CF\u3371-\u337A\u3380\u3381\u3383-\u338B\u338E-\u3394\u3396-\u339A\u339C-\u33A6\u33A9-\u33AD\u33B0\u33B1\u33B3-\u33B5\u33B7-\u33BB\u33BD-\u33BF\u33C3-\u33C5\u33C8-\u33D7\u33D9-\u33DD\u33FF\uA4D0-\uA4D4\uA4D6\uA4D7\uA4D9\uA4DA\uA4DC\uA4DD\uA4DF-\uA4E3\uA4E6\uA4E7\uA4EA-\uA4EC\uA4EE\uA4F0\uA4F2-\uA4F5\uA646\uA647\uA694\uA695\uA698\uA699\uA6DF\uA6EF\uA731-\uA73D\uA74A\uA74B\uA74E\uA74F\uA760\uA761\uA777\uA798\uA799\uA79E\uA79F\uA7AA\uA7AC\uA7AE\uA7B4\uA7B5\uA7C5\uA7F2-\uA7F4\uA7F8\uA7F9\uAB32\uAB35\uAB3D\uAB3E\uAB47\uAB48\uAB4E\uAB52\uAB5A\uAB5E\uAB5F\uAB63\uAB70-\uAB72\uAB75\uAB79-\uAB7C\uAB81\uAB83\uAB87\uAB8B\uAB8D\uAB8E\uAB90\uAB92\uAB93\uAB97\uAB9C\uAB9E\uAB9F\uABA2\uABA4\uABA5\uABA9\uABAA\uABAE\uABAF\uABB2\uABB6\uABB7\uABBB\uABBE\uFB00-\uFB06\uFB35\uFB38\uFB41\uFB4B\uFBA4-\uFBAD\uFCD9\uFD3C\uFD3D\uFE33\uFE34\uFE4D-\uFE4F\uFE81-\uFE84\uFE87\uFE88\uFE8D\uFE8E\uFEE9-\uFEEC\uFF10-\uFF19\uFF21-\uFF3A\uFF3F\uFF41-\uFF5A\uFF5C\uFFE0\uFFE5\uFFE6\U0001018E\U00010196-\U00010199\U00010282\U00010286\U00010287\U0001028A\U00010290\U00010292\U00010295-\U00010297\U000102A0-\U000102A2\U000102A5\U000102AB\U000102B0-\U000102B2\U000102B4\U000102CF\U000102F5\U00010301\U00010302\U00010309\U00010311\U00010315\U00010317\U0001031A\U00010320\U00010322\U00010404\U00010415\U00010420\U0001042C\U0001043D\U00010448\U000104C2\U000104CE\U000104EA\U000104F6\U00010513\U00010516\U00010518\U0001051C\U0001051D\U00010525-\U00010527\U00010783\U00010785\U00010787\U0001078B\U0001078C\U00010793\U00010795\U00010799\U0001079A\U000107A2\U000107A5\U000107A8\U000107AC\U000107B2\U000107B6\U000107B7\U000114C5\U000114D0\U00011700\U00011706\U0001170A\U0001170E\U0001170F\U000118A0-\U000118A4\U000118A6\U000118A8\U000118AA\U000118AC\U000118B5-\U000118B8\U000118BC\U000118C0-\U000118C4\U000118C6\U000118C8\U000118CA\U000118CC\U000118D5-\U000118D8\U000118DC\U000118E0\U000118E3\U000118E5\U000118E6\U000118E9\U000118EC\U000118EF\U000118F2\U00016F07\U00016F08\U00016F0A\U00016F16\U00016F28\U00016F35\U00016F3A\U00016F3B\U00016F40\U00016F42\U00016F43\U0001D206\U0001D20D\U0001D212\U0001D213\U0001D216\U0001D21A\U0001D222\U0001D22A\U0001D245\U0001D400-\U0001D454\U0001D456-\U0001D49C\U0001D49E\U0001D49F\U0001D4A2\U0001D4A5\U0001D4A6\U0001D4A9-\U0001D4AC\U0001D4AE-\U0001D4B9\U0001D4BB\U0001D4BD-\U0001D4C3\U0001D4C5-\U0001D505\U0001D507-\U0001D50A\U0001D50D-\U0001D514\U0001D516-\U0001D51C\U0001D51E-\U0001D539\U0001D53B-\U0001D53E\U0001D540-\U0001D544\U0001D546\U0001D54A-\U0001D550\U0001D552-\U0001D6A4\U0001D6A8-\U0001D6AA\U0001D6AE-\U0001D6B0\U0001D6B4\U0001D6B6\U0001D6B8-\U0001D6BA\U0001D6BC\U0001D6C2-\U0001D6C4\U0001D6C8-\U0001D6CA\U0001D6CE\U0001D6D0\U0001D6D2-\U0001D6D4\U0001D6D6\U0001D6DD\U0001D6E0\U0001D6E2-\U0001D6E4\U0001D6E8-\U0001D6EA\U0001D6EE\U0001D6F0\U0001D6F2-\U0001D6F4\U0001D6F6\U0001D6FC-\U0001D6FE\U0001D702-\U0001D704\U0001D708\U0001D70A\U0001D70C-\U0001D70E\U0001D710\U0001D717\U0001D71A\U0001D71C-\U0001D71E\U0001D722-\U0001D724\U0001D728\U0001D72A\U0001D72C-\U0001D72E\U0001D730\U0001D736-\U0001D738\U0001D73C-\U0001D73E\U0001D742\U0001D744\U0001D746-\U0001D748\U0001D74A\U0001D751\U0001D754\U0001D756-\U0001D758\U0001D75C-\U0001D75E\U0001D762\U0001D764\U0001D766-\U0001D768\U0001D76A\U0001D770-\U0001D772\U0001D776-\U0001D778\U0001D77C\U0001D77E\U0001D780-\U0001D782\U0001D784\U0001D78B\U0001D78E\U0001D790-\U0001D792\U0001D796-\U0001D798\U0001D79C\U0001D79E\U0001D7A0-\U0001D7A2\U0001D7A4\U0001D7AA-\U0001D7AC\U0001D7B0-\U0001D7B2\U0001D7B6\U0001D7B8\U0001D7BA-\U0001D7BC\U0001D7BE\U0001D7C5\U0001D7C8\U0001D7CE-\U0001D7FF\U0001E030\U0001E031\U0001E033\U0001E035\U0001E03C\U0001E03E\U0001E03F\U0001E041\U0001E043\U0001E04C-\U0001E052\U0001E054\U0001E056\U0001E05C\U0001E05E\U0001E05F\U0001E061\U0001E068\U0001E069\U0001E06B\U0001E06D\U0001E8C7\U0001E8CB\U0001EE00\U0001EE24\U0001EE64\U0001EE80\U0001EE84\U0001F12B-\U0001F12E\U0001F130-\U0001F14F\U0001F16A-\U0001F16C\U0001F16E\U0001F190\U0001F700\U0001F707\U0001F708\U0001F714\U0001F74C\U0001F75C\U0001F768\U0001F76B\U0001F76C\U0001FBF0-\U0001FBF9]){2,50}[\u00AD\u0300-\u036F\u0483-\u0489\u0591-\u05BD\u05BF\u05C1\u05C2\u05C4\u05C5\u05C7\u0610-\u061A\u061C\u064B-\u065F\u0670\u06D6-\u06DC\u06DF-\u06E4\u06E7\u06E8\u06EA-\u06ED\u0711\u0730-\u074A\u07A6-\u07B0\u07EB-\u07F3\u07FD\u0816-\u0819\u081B-\u0823\u0825-\u0827\u0829-\u082D\u0859-\u085B\u0898-\u089F\u08CA-\u08E1\u08E3-\u0902\u093A\u093C\u0941-\u0948\u094D\u0951-\u0957\u0962\u0963\u0981\u09BC\u09C1-\u09C4\u09CD\u09E2\u09E3\u09FE\u0A01\u0A02\u0A3C\u0A41\u0A42\u0A47\u0A48\u0A4B-\u0A4D\u0A51\u0A70\u0A71\u0A75\u0A81\u0A82\u0ABC\u0AC1-\u0AC5\u0AC7\u0AC8\u0ACD\u0AE2\u0AE3\u0AFA-\u0AFF\u0B01\u0B3C\u0B3F\u0B41-\u0B44\u0B4D\u0B55\u0B56\u0B62\u0B63\u0B82\u0BC0\u0BCD\u0C00\u0C04\u0C3C\u0C3E-\u0C40\u0C46-\u0C48\u0C4A-\u0C4D\u0C55\u0C56\u0C62\u0C63\u0C81\u0CBC\u0CBF\u0CC6\u0CCC\u0CCD\u0CE2\u0CE3\u0D00\u0D01\u0D3B\u0D3C\u0D41-\u0D44\u0D4D\u0D62\u0D63\u0D81\u0DCA\u0DD2-\u0DD4\u0DD6\u0E31\u0E34-\u0E3A\u0E47-\u0E4E\u0EB1\u0EB4-\u0EBC\u0EC8-\u0ECE\u0F18\u0F19\u0F35\u0F37\u0F39\u0F71-\u0F7E\u0F80-\u0F84\u0F86\u0F87\u0F8D-\u0F97\u0F99-\u0FBC\u0FC6\u102D-\u1030\u1032-\u1037\u1039\u103A\u103D\u103E\u1058\u1059\u105E-\u1060\u1071-\u1074\u1082\u1085\u1086\u108D\u109D\u115F\u1160\u135D-\u135F\u1712-\u1715\u1732-\u1734\u1752\u1753\u1772\u1773\u17B4\u17B5\u17B7-\u17BD\u17C6\u17C9-\u17D3\u17DD\u180B-\u180F\u1885\u1886\u18A9\u1920-\u1922\u1927\u1928\u1932\u1939-\u193B\u1A17\u1A18\u1A1B\u1A56\u1A58-\u1A5E\u1A60\u1A62\u1A65-\u1A6C\u1A73-\u1A7C\u1A7F\u1AB0-\u1ACE\u1B00-\u1B03\u1B34\u1B36-\u1B3A\u1B3C\u1B42\u1B44\u1B6B-\u1B73\u1B80\u1B81\u1BA2-\u1BA5\u1BA8-\u1BAD\u1BE6\u1BE8\u1BE9\u1BED\u1BEF-\u1BF3\u1C2C-\u1C33\u1C36\u1C37\u1CD0-\u1CD2\u1CD4-\u1CE0\u1CE2-\u1CE8\u1CED\u1CF4\u1CF8\u1CF9\u1DC0-\u1DFF\u200B-\u200F\u202A-\u202E\u2060-\u206F\u20D0-\u20F0\u2CEF-\u2CF1\u2D7F\u2DE0-\u2DFF\u302A-\u302F\u3099\u309A\u3164\uA66F-\uA672\uA674-\uA67D\uA69E\uA69F\uA6F0\uA6F1\uA802\uA806\uA80B\uA825\uA826\uA82C\uA8C4\uA8C5\uA8E0-\uA8F1\uA8FF\uA926-\uA92D\uA947-\uA951\uA953\uA980-\uA982\uA9B3\uA9B6-\uA9B9\uA9BC\uA9BD\uA9C0\uA9E5\uAA29-\uAA2E\uAA31\uAA32\uAA35\uAA36\uAA43\uAA4C\uAA7C\uAAB0\uAAB2-\uAAB4\uAAB7\uAAB8\uAABE\uAABF\uAAC1\uAAEC\uAAED\uAAF6\uABE5\uABE8\uABED\uFB1E\uFE00-\uFE0F\uFE20-\uFE2F\uFEFF\uFFA0\uFFF0-\uFFF8\U000101FD\U000102E0\U00010376-\U0001037A\U00010A01-\U00010A03\U00010A05\U00010A06\U00010A0C-\U00010A0F\U00010A38-\U00010A3A\U00010A3F\U00010AE5\U00010AE6\U00010D24-\U00010D27\U00010EAB\U00010EAC\U00010EFD-\U00010EFF\U00010F46-\U00010F50\U00010F82-\U00010F85\U00011001\U00011038-\U00011046\U00011070\U00011073\U00011074\U0001107F-\U00011081\U000110B3-\U000110B6\U000110B9\U000110BA\U000110C2\U00011100-\U00011102\U00011127-\U0001112B\U0001112D-\U00011134\U00011173\U00011180\U00011181\U000111B6-\U000111BE\U000111C0\U000111C9-\U000111CC\U000111CF\U0001122F-\U00011231\U00011234-\U00011237\U0001123E\U00011241\U000112DF\U000112E3-\U000112EA\U00011300\U00011301\U0001133B\U0001133C\U00011340\U0001134D\U00011366-\U0001136C\U00011370-\U00011374\U00011438-\U0001143F\U00011442-\U00011444\U00011446\U0001145E\U000114B3-\U000114B8\U000114BA\U000114BF\U000114C0\U000114C2\U000114C3\U000115B2-\U000115B5\U000115BC\U000115BD\U000115BF\U000115C0\U000115DC\U000115DD\U00011633-\U0001163A\U0001163D\U0001163F\U00011640\U000116AB\U000116AD\U000116B0-\U000116B7\U0001171D-\U0001171F\U00011722-\U00011725\U00011727-\U0001172B\U0001182F-\U00011837\U00011839\U0001183A\U0001193B-\U0001193E\U00011943\U000119D4-\U000119D7\U000119DA\U000119DB\U000119E0\U00011A01-\U00011A0A\U00011A33-\U00011A38\U00011A3B-\U00011A3E\U00011A47\U00011A51-\U00011A56\U00011A59-\U00011A5B\U00011A8A-\U00011A96\U00011A98\U00011A99\U00011C30-\U00011C36\U00011C38-\U00011C3D\U00011C3F\U00011C92-\U00011CA7\U00011CAA-\U00011CB0\U00011CB2\U00011CB3\U00011CB5\U00011CB6\U00011D31-\U00011D36\U00011D3A\U00011D3C\U00011D3D\U00011D3F-\U00011D45\U00011D47\U00011D90\U00011D91\U00011D95\U00011D97\U00011EF3\U00011EF4\U00011F00\U00011F01\U00011F36-\U00011F3A\U00011F40-\U00011F42\U00013440\U00013447-\U00013455\U00016AF0-\U00016AF4\U00016B30-\U00016B36\U00016F4F\U00016F8F-\U00016F92\U00016FE4\U00016FF0\U00016FF1\U0001BC9D\U0001BC9E\U0001BCA0-\U0001BCA3\U0001CF00-\U0001CF2D\U0001CF30-\U0001CF46\U0001D165-\U0001D169\U0001D16D-\U0001D182\U0001D185-\U0001D18B\U0001D1AA-\U0001D1AD\U0001D242-\U0001D244\U0001DA00-\U0001DA36\U0001DA3B-\U0001DA6C\U0001DA75\U0001DA84\U0001DA9B-\U0001DA9F\U0001DAA1-\U0001DAAF\U0001E000-\U0001E006\U0001E008-\U0001E018\U0001E01B-\U0001E021\U0001E023\U0001E024\U0001E026-\U0001E02A\U0001E08F\U0001E130-\U0001E136\U0001E2AE\U0001E2EC-\U0001E2EF\U0001E4EC-\U0001E4EF\U0001E8D0-\U0001E8D6\U0001E944-\U0001E94A\U000E0000-\U000E0FFF]*)'::text $$;


--
-- Name: hashtags(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.hashtags(_text text) RETURNS SETOF text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    SET search_path TO ''
    AS $$
  select (regexp_matches(_text, private.hashtag_pattern(), 'g'))[1]
$$;


--
-- Name: index_hashtags_of(uuid[]); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.index_hashtags_of(_ids uuid[]) RETURNS void
    LANGUAGE sql SECURITY DEFINER
    SET search_path TO ''
    AS $$
  with tags as (
    select m.id, m.user_id, m.created_at, not m.is_hidden as visible, h.tag
    from public.room_messages m, lateral private.hashtags(m.content) h(tag)
    where m.id = any(_ids)),
  keys as (
    select d.tag, private.fold_key(d.tag) as tag_key from (select distinct tag from tags) d)
  insert into private.room_message_hashtags (message_id, user_id, created_at, visible, tag, tag_key)
  select t.id, t.user_id, t.created_at, t.visible, t.tag, k.tag_key
  from tags t join keys k on k.tag = t.tag
$$;


--
-- Name: index_message_hashtags(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.index_message_hashtags() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  if tg_op = 'INSERT' then
    perform private.index_hashtags_of(array_agg(m.id)) from new_messages m;
  else
    update private.room_message_hashtags h set visible = not n.is_hidden
    from new_messages n join old_messages o on o.id = n.id
    where h.message_id = n.id and n.is_hidden is distinct from o.is_hidden;
  end if;
  return null;
end
$$;


--
-- Name: is_banned(uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.is_banned(_user uuid) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select exists (select 1 from private.active_ban(_user))
$$;


--
-- Name: is_own_avatar_path(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.is_own_avatar_path(_name text) RETURNS boolean
    LANGUAGE sql STABLE
    SET search_path TO ''
    AS $_$
  select array_length(storage.foldername(_name), 1) = 1
     and (storage.foldername(_name))[1] = (select auth.uid())::text
     and storage.filename(_name) ~ '^avatar\.(png|jpg|webp)$'
$_$;


--
-- Name: is_own_avatar_url(text, uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.is_own_avatar_url(_url text, _user uuid) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $_$
  select o <> ''
     and starts_with(_url, o || '/storage/v1/object/public/avatars/' || _user::text || '/avatar.')
     and substr(_url, char_length(o || '/storage/v1/object/public/avatars/' || _user::text || '/') + 1)
         ~ '^avatar\.(png|jpg|webp)(\?v=[0-9]{1,16})?$'
  from (select rtrim(private.setting_text('public_storage_origin', ''), '/') as o) s
$_$;


--
-- Name: is_own_emote_path(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.is_own_emote_path(_name text) RETURNS boolean
    LANGUAGE sql STABLE
    SET search_path TO ''
    AS $_$
  select array_length(storage.foldername(_name), 1) = 2
     and (storage.foldername(_name))[1] = 'subscribers'
     and (storage.foldername(_name))[2] = (select auth.uid())::text
     and storage.filename(_name) ~ '^[A-Za-z0-9_]{2,32}-[0-9]{1,16}\.(png|gif|webp|jpg|jpeg)$'
$_$;


--
-- Name: is_room_topic(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.is_room_topic(_topic text) RETURNS boolean
    LANGUAGE sql IMMUTABLE
    SET search_path TO ''
    AS $_$
  select coalesce(_topic ~ '^vorlane:room:[0-9a-f]{64}$', false)
$_$;


--
-- Name: is_staff(uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.is_staff(_user uuid) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select exists (select 1 from public.staff_members where user_id = _user)
$$;


--
-- Name: is_verified_user(uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.is_verified_user(_user uuid) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select exists (
    select 1 from public.email_verifications v join auth.users u on u.id = v.user_id
    where v.user_id = _user and v.verified_at is not null and v.verified_email = lower(u.email))
$$;


--
-- Name: issue_email_verification(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.issue_email_verification() RETURNS TABLE(status text, email text, token text)
    LANGUAGE sql SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select * from public.issue_email_verification(private.require_uid())
$$;


--
-- Name: may_see_message(public.room_messages, boolean); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.may_see_message(_message public.room_messages, _viewer_is_staff boolean) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select _viewer_is_staff or (not _message.is_hidden and not private.is_banned(_message.user_id))
$$;


--
-- Name: may_use_pair_topic(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.may_use_pair_topic(_topic text) RETURNS boolean
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _m text[] := regexp_match(_topic,
    '^vorlane:pair:([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})__([0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12})$');
  _me text := auth.uid()::text;
  _other text;
begin
  if _m is null or _me is null or not (_m[1] < _m[2]) then
    return false;
  end if;
  if _me = _m[1] then
    _other := _m[2];
  elsif _me = _m[2] then
    _other := _m[1];
  else
    return false;
  end if;
  return private.are_friends(_me::uuid, _other::uuid)
     and not private.blocked_either(_me::uuid, _other::uuid);
end
$_$;


--
-- Name: message_payload(public.room_messages, jsonb); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.message_payload(_message public.room_messages, _reply jsonb) RETURNS jsonb
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select jsonb_build_object(
    'id', _message.id,
    'roomHash', _message.room_hash,
    'userId', _message.user_id,
    'displayName', coalesce(p.display_name, 'Unknown'),
    'avatarUrl', p.avatar_url,
    'content', _message.content,
    'createdAt', _message.created_at,
    'replyTo', _reply,
    'authorVerified', private.is_verified_user(_message.user_id),
    'authorNameColor', p.name_color_pref)
  from (select 1) one left join private.profiles p on p.id = _message.user_id
$$;


--
-- Name: name_allowed_joiners_pattern(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.name_allowed_joiners_pattern() RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ select '(?<=[\u094D\u09CD\u0A4D\u0ACD\u0B4D\u0BCD\u0C4D\u0CCD\u0D3B\u0D3C\u0D4D\u0DCA\u0E3A\u0EBA\u0F84\u1039\u103A\u1714\u1715\u1734\u17D2\u1A60\u1B44\u1BAA\u1BAB\u1BF2\u1BF3\u2D7F\uA806\uA82C\uA8C4\uA953\uA9C0\uAAF6\uABED\U00010A3F\U00011046\U00011070\U0001107F\U000110B9\U00011133\U00011134\U000111C0\U00011235\U000112EA\U0001134D\U00011442\U000114C2\U000115BF\U0001163F\U000116B6\U0001172B\U00011839\U0001193D\U0001193E\U000119E0\U00011A34\U00011A47\U00011A99\U00011C3F\U00011D44\U00011D45\U00011D97\U00011F41\U00011F42])[\u200C\u200D]|(?<=[\u0620\u0626\u0628\u062A-\u062E\u0633-\u063F\u0641-\u0647\u0649\u064A\u066E\u066F\u0678-\u0687\u069A-\u06BF\u06C1\u06C2\u06CC\u06CE\u06D0\u06D1\u06FA-\u06FC\u06FF\u0712-\u0714\u071A-\u071D\u071F-\u0727\u0729\u072B\u072D\u072E\u074E-\u0758\u075C-\u076A\u076D-\u0770\u0772\u0775-\u0777\u077A-\u077F\u07CA-\u07EA\u0841-\u0845\u0848\u084A-\u0853\u0855\u0860\u0862-\u0865\u0868\u0886\u0889-\u088D\u08A0-\u08A9\u08AF\u08B0\u08B3-\u08B8\u08BA-\u08C8\u1807\u1820-\u1878\u1887-\u18A8\u18AA\uA840-\uA872\U00010AC0-\U00010AC4\U00010ACD\U00010AD3-\U00010ADC\U00010ADE-\U00010AE0\U00010AEB-\U00010AEE\U00010B80\U00010B82\U00010B86-\U00010B88\U00010B8A\U00010B8B\U00010B8D\U00010B90\U00010BAD\U00010BAE\U00010D00-\U00010D21\U00010D23\U00010F30-\U00010F32\U00010F34-\U00010F44\U00010F51-\U00010F53\U00010F70-\U00010F73\U00010F76-\U00010F81\U00010FB0\U00010FB2\U00010FB3\U00010FB8\U00010FBB\U00010FBC\U00010FBE\U00010FBF\U00010FC1\U00010FC4\U00010FCA\U00010FCB\U0001E900-\U0001E943][\u00AD\u0300-\u036F\u0483-\u0489\u0591-\u05BD\u05BF\u05C1\u05C2\u05C4\u05C5\u05C7\u0610-\u061A\u061C\u064B-\u065F\u0670\u06D6-\u06DC\u06DF-\u06E4\u06E7\u06E8\u06EA-\u06ED\u070F\u0711\u0730-\u074A\u07A6-\u07B0\u07EB-\u07F3\u07FD\u0816-\u0819\u081B-\u0823\u0825-\u0827\u0829-\u082D\u0859-\u085B\u0898-\u089F\u08CA-\u08E1\u08E3-\u0902\u093A\u093C\u0941-\u0948\u094D\u0951-\u0957\u0962\u0963\u0981\u09BC\u09C1-\u09C4\u09CD\u09E2\u09E3\u09FE\u0A01\u0A02\u0A3C\u0A41\u0A42\u0A47\u0A48\u0A4B-\u0A4D\u0A51\u0A70\u0A71\u0A75\u0A81\u0A82\u0ABC\u0AC1-\u0AC5\u0AC7\u0AC8\u0ACD\u0AE2\u0AE3\u0AFA-\u0AFF\u0B01\u0B3C\u0B3F\u0B41-\u0B44\u0B4D\u0B55\u0B56\u0B62\u0B63\u0B82\u0BC0\u0BCD\u0C00\u0C04\u0C3C\u0C3E-\u0C40\u0C46-\u0C48\u0C4A-\u0C4D\u0C55\u0C56\u0C62\u0C63\u0C81\u0CBC\u0CBF\u0CC6\u0CCC\u0CCD\u0CE2\u0CE3\u0D00\u0D01\u0D3B\u0D3C\u0D41-\u0D44\u0D4D\u0D62\u0D63\u0D81\u0DCA\u0DD2-\u0DD4\u0DD6\u0E31\u0E34-\u0E3A\u0E47-\u0E4E\u0EB1\u0EB4-\u0EBC\u0EC8-\u0ECE\u0F18\u0F19\u0F35\u0F37\u0F39\u0F71-\u0F7E\u0F80-\u0F84\u0F86\u0F87\u0F8D-\u0F97\u0F99-\u0FBC\u0FC6\u102D-\u1030\u1032-\u1037\u1039\u103A\u103D\u103E\u1058\u1059\u105E-\u1060\u1071-\u1074\u1082\u1085\u1086\u108D\u109D\u135D-\u135F\u1712-\u1714\u1732\u1733\u1752\u1753\u1772\u1773\u17B4\u17B5\u17B7-\u17BD\u17C6\u17C9-\u17D3\u17DD\u180B-\u180D\u180F\u1885\u1886\u18A9\u1920-\u1922\u1927\u1928\u1932\u1939-\u193B\u1A17\u1A18\u1A1B\u1A56\u1A58-\u1A5E\u1A60\u1A62\u1A65-\u1A6C\u1A73-\u1A7C\u1A7F\u1AB0-\u1ACE\u1B00-\u1B03\u1B34\u1B36-\u1B3A\u1B3C\u1B42\u1B6B-\u1B73\u1B80\u1B81\u1BA2-\u1BA5\u1BA8\u1BA9\u1BAB-\u1BAD\u1BE6\u1BE8\u1BE9\u1BED\u1BEF-\u1BF1\u1C2C-\u1C33\u1C36\u1C37\u1CD0-\u1CD2\u1CD4-\u1CE0\u1CE2-\u1CE8\u1CED\u1CF4\u1CF8\u1CF9\u1DC0-\u1DFF\u200B\u200E\u200F\u202A-\u202E\u2060-\u2064\u206A-\u206F\u20D0-\u20F0\u2CEF-\u2CF1\u2D7F\u2DE0-\u2DFF\u302A-\u302D\u3099\u309A\uA66F-\uA672\uA674-\uA67D\uA69E\uA69F\uA6F0\uA6F1\uA802\uA806\uA80B\uA825\uA826\uA82C\uA8C4\uA8C5\uA8E0-\uA8F1\uA8FF\uA926-\uA92D\uA947-\uA951\uA980-\uA982\uA9B3\uA9B6-\uA9B9\uA9BC\uA9BD\uA9E5\uAA29-\uAA2E\uAA31\uAA32\uAA35\uAA36\uAA43\uAA4C\uAA7C\uAAB0\uAAB2-\uAAB4\uAAB7\uAAB8\uAABE\uAABF\uAAC1\uAAEC\uAAED\uAAF6\uABE5\uABE8\uABED\uFB1E\uFE00-\uFE0F\uFE20-\uFE2F\uFEFF\uFFF9-\uFFFB\U000101FD\U000102E0\U00010376-\U0001037A\U00010A01-\U00010A03\U00010A05\U00010A06\U00010A0C-\U00010A0F\U00010A38-\U00010A3A\U00010A3F\U00010AE5\U00010AE6\U00010D24-\U00010D27\U00010EAB\U00010EAC\U00010EFD-\U00010EFF\U00010F46-\U00010F50\U00010F82-\U00010F85\U00011001\U00011038-\U00011046\U00011070\U00011073\U00011074\U0001107F-\U00011081\U000110B3-\U000110B6\U000110B9\U000110BA\U000110C2\U00011100-\U00011102\U00011127-\U0001112B\U0001112D-\U00011134\U00011173\U00011180\U00011181\U000111B6-\U000111BE\U000111C9-\U000111CC\U000111CF\U0001122F-\U00011231\U00011234\U00011236\U00011237\U0001123E\U00011241\U000112DF\U000112E3-\U000112EA\U00011300\U00011301\U0001133B\U0001133C\U00011340\U00011366-\U0001136C\U00011370-\U00011374\U00011438-\U0001143F\U00011442-\U00011444\U00011446\U0001145E\U000114B3-\U000114B8\U000114BA\U000114BF\U000114C0\U000114C2\U000114C3\U000115B2-\U000115B5\U000115BC\U000115BD\U000115BF\U000115C0\U000115DC\U000115DD\U00011633-\U0001163A\U0001163D\U0001163F\U00011640\U000116AB\U000116AD\U000116B0-\U000116B5\U000116B7\U0001171D-\U0001171F\U00011722-\U00011725\U00011727-\U0001172B\U0001182F-\U00011837\U00011839\U0001183A\U0001193B\U0001193C\U0001193E\U00011943\U000119D4-\U000119D7\U000119DA\U000119DB\U000119E0\U00011A01-\U00011A0A\U00011A33-\U00011A38\U00011A3B-\U00011A3E\U00011A47\U00011A51-\U00011A56\U00011A59-\U00011A5B\U00011A8A-\U00011A96\U00011A98\U00011A99\U00011C30-\U00011C36\U00011C38-\U00011C3D\U00011C3F\U00011C92-\U00011CA7\U00011CAA-\U00011CB0\U00011CB2\U00011CB3\U00011CB5\U00011CB6\U00011D31-\U00011D36\U00011D3A\U00011D3C\U00011D3D\U00011D3F-\U00011D45\U00011D47\U00011D90\U00011D91\U00011D95\U00011D97\U00011EF3\U00011EF4\U00011F00\U00011F01\U00011F36-\U00011F3A\U00011F40\U00011F42\U00013430-\U00013440\U00013447-\U00013455\U00016AF0-\U00016AF4\U00016B30-\U00016B36\U00016F4F\U00016F8F-\U00016F92\U00016FE4\U0001BC9D\U0001BC9E\U0001BCA0-\U0001BCA3\U0001CF00-\U0001CF2D\U0001CF30-\U0001CF46\U0001D167-\U0001D169\U0001D173-\U0001D182\U0001D185-\U0001D18B\U0001D1AA-\U0001D1AD\U0001D242-\U0001D244\U0001DA00-\U0001DA36\U0001DA3B-\U0001DA6C\U0001DA75\U0001DA84\U0001DA9B-\U0001DA9F\U0001DAA1-\U0001DAAF\U0001E000-\U0001E006\U0001E008-\U0001E018\U0001E01B-\U0001E021\U0001E023\U0001E024\U0001E026-\U0001E02A\U0001E08F\U0001E130-\U0001E136\U0001E2AE\U0001E2EC-\U0001E2EF\U0001E4EC-\U0001E4EF\U0001E8D0-\U0001E8D6\U0001E944-\U0001E94B\U000E0001\U000E0020-\U000E007F\U000E0100-\U000E01EF]*)\u200C(?=[\u00AD\u0300-\u036F\u0483-\u0489\u0591-\u05BD\u05BF\u05C1\u05C2\u05C4\u05C5\u05C7\u0610-\u061A\u061C\u064B-\u065F\u0670\u06D6-\u06DC\u06DF-\u06E4\u06E7\u06E8\u06EA-\u06ED\u070F\u0711\u0730-\u074A\u07A6-\u07B0\u07EB-\u07F3\u07FD\u0816-\u0819\u081B-\u0823\u0825-\u0827\u0829-\u082D\u0859-\u085B\u0898-\u089F\u08CA-\u08E1\u08E3-\u0902\u093A\u093C\u0941-\u0948\u094D\u0951-\u0957\u0962\u0963\u0981\u09BC\u09C1-\u09C4\u09CD\u09E2\u09E3\u09FE\u0A01\u0A02\u0A3C\u0A41\u0A42\u0A47\u0A48\u0A4B-\u0A4D\u0A51\u0A70\u0A71\u0A75\u0A81\u0A82\u0ABC\u0AC1-\u0AC5\u0AC7\u0AC8\u0ACD\u0AE2\u0AE3\u0AFA-\u0AFF\u0B01\u0B3C\u0B3F\u0B41-\u0B44\u0B4D\u0B55\u0B56\u0B62\u0B63\u0B82\u0BC0\u0BCD\u0C00\u0C04\u0C3C\u0C3E-\u0C40\u0C46-\u0C48\u0C4A-\u0C4D\u0C55\u0C56\u0C62\u0C63\u0C81\u0CBC\u0CBF\u0CC6\u0CCC\u0CCD\u0CE2\u0CE3\u0D00\u0D01\u0D3B\u0D3C\u0D41-\u0D44\u0D4D\u0D62\u0D63\u0D81\u0DCA\u0DD2-\u0DD4\u0DD6\u0E31\u0E34-\u0E3A\u0E47-\u0E4E\u0EB1\u0EB4-\u0EBC\u0EC8-\u0ECE\u0F18\u0F19\u0F35\u0F37\u0F39\u0F71-\u0F7E\u0F80-\u0F84\u0F86\u0F87\u0F8D-\u0F97\u0F99-\u0FBC\u0FC6\u102D-\u1030\u1032-\u1037\u1039\u103A\u103D\u103E\u1058\u1059\u105E-\u1060\u1071-\u1074\u1082\u1085\u1086\u108D\u109D\u135D-\u135F\u1712-\u1714\u1732\u1733\u1752\u1753\u1772\u1773\u17B4\u17B5\u17B7-\u17BD\u17C6\u17C9-\u17D3\u17DD\u180B-\u180D\u180F\u1885\u1886\u18A9\u1920-\u1922\u1927\u1928\u1932\u1939-\u193B\u1A17\u1A18\u1A1B\u1A56\u1A58-\u1A5E\u1A60\u1A62\u1A65-\u1A6C\u1A73-\u1A7C\u1A7F\u1AB0-\u1ACE\u1B00-\u1B03\u1B34\u1B36-\u1B3A\u1B3C\u1B42\u1B6B-\u1B73\u1B80\u1B81\u1BA2-\u1BA5\u1BA8\u1BA9\u1BAB-\u1BAD\u1BE6\u1BE8\u1BE9\u1BED\u1BEF-\u1BF1\u1C2C-\u1C33\u1C36\u1C37\u1CD0-\u1CD2\u1CD4-\u1CE0\u1CE2-\u1CE8\u1CED\u1CF4\u1CF8\u1CF9\u1DC0-\u1DFF\u200B\u200E\u200F\u202A-\u202E\u2060-\u2064\u206A-\u206F\u20D0-\u20F0\u2CEF-\u2CF1\u2D7F\u2DE0-\u2DFF\u302A-\u302D\u3099\u309A\uA66F-\uA672\uA674-\uA67D\uA69E\uA69F\uA6F0\uA6F1\uA802\uA806\uA80B\uA825\uA826\uA82C\uA8C4\uA8C5\uA8E0-\uA8F1\uA8FF\uA926-\uA92D\uA947-\uA951\uA980-\uA982\uA9B3\uA9B6-\uA9B9\uA9BC\uA9BD\uA9E5\uAA29-\uAA2E\uAA31\uAA32\uAA35\uAA36\uAA43\uAA4C\uAA7C\uAAB0\uAAB2-\uAAB4\uAAB7\uAAB8\uAABE\uAABF\uAAC1\uAAEC\uAAED\uAAF6\uABE5\uABE8\uABED\uFB1E\uFE00-\uFE0F\uFE20-\uFE2F\uFEFF\uFFF9-\uFFFB\U000101FD\U000102E0\U00010376-\U0001037A\U00010A01-\U00010A03\U00010A05\U00010A06\U00010A0C-\U00010A0F\U00010A38-\U00010A3A\U00010A3F\U00010AE5\U00010AE6\U00010D24-\U00010D27\U00010EAB\U00010EAC\U00010EFD-\U00010EFF\U00010F46-\U00010F50\U00010F82-\U00010F85\U00011001\U00011038-\U00011046\U00011070\U00011073\U00011074\U0001107F-\U00011081\U000110B3-\U000110B6\U000110B9\U000110BA\U000110C2\U00011100-\U00011102\U00011127-\U0001112B\U0001112D-\U00011134\U00011173\U00011180\U00011181\U000111B6-\U000111BE\U000111C9-\U000111CC\U000111CF\U0001122F-\U00011231\U00011234\U00011236\U00011237\U0001123E\U00011241\U000112DF\U000112E3-\U000112EA\U00011300\U00011301\U0001133B\U0001133C\U00011340\U00011366-\U0001136C\U00011370-\U00011374\U00011438-\U0001143F\U00011442-\U00011444\U00011446\U0001145E\U000114B3-\U000114B8\U000114BA\U000114BF\U000114C0\U000114C2\U000114C3\U000115B2-\U000115B5\U000115BC\U000115BD\U000115BF\U000115C0\U000115DC\U000115DD\U00011633-\U0001163A\U0001163D\U0001163F\U00011640\U000116AB\U000116AD\U000116B0-\U000116B5\U000116B7\U0001171D-\U0001171F\U00011722-\U00011725\U00011727-\U0001172B\U0001182F-\U00011837\U00011839\U0001183A\U0001193B\U0001193C\U0001193E\U00011943\U000119D4-\U000119D7\U000119DA\U000119DB\U000119E0\U00011A01-\U00011A0A\U00011A33-\U00011A38\U00011A3B-\U00011A3E\U00011A47\U00011A51-\U00011A56\U00011A59-\U00011A5B\U00011A8A-\U00011A96\U00011A98\U00011A99\U00011C30-\U00011C36\U00011C38-\U00011C3D\U00011C3F\U00011C92-\U00011CA7\U00011CAA-\U00011CB0\U00011CB2\U00011CB3\U00011CB5\U00011CB6\U00011D31-\U00011D36\U00011D3A\U00011D3C\U00011D3D\U00011D3F-\U00011D45\U00011D47\U00011D90\U00011D91\U00011D95\U00011D97\U00011EF3\U00011EF4\U00011F00\U00011F01\U00011F36-\U00011F3A\U00011F40\U00011F42\U00013430-\U00013440\U00013447-\U00013455\U00016AF0-\U00016AF4\U00016B30-\U00016B36\U00016F4F\U00016F8F-\U00016F92\U00016FE4\U0001BC9D\U0001BC9E\U0001BCA0-\U0001BCA3\U0001CF00-\U0001CF2D\U0001CF30-\U0001CF46\U0001D167-\U0001D169\U0001D173-\U0001D182\U0001D185-\U0001D18B\U0001D1AA-\U0001D1AD\U0001D242-\U0001D244\U0001DA00-\U0001DA36\U0001DA3B-\U0001DA6C\U0001DA75\U0001DA84\U0001DA9B-\U0001DA9F\U0001DAA1-\U0001DAAF\U0001E000-\U0001E006\U0001E008-\U0001E018\U0001E01B-\U0001E021\U0001E023\U0001E024\U0001E026-\U0001E02A\U0001E08F\U0001E130-\U0001E136\U0001E2AE\U0001E2EC-\U0001E2EF\U0001E4EC-\U0001E4EF\U0001E8D0-\U0001E8D6\U0001E944-\U0001E94B\U000E0001\U000E0020-\U000E007F\U000E0100-\U000E01EF]*[\u0620\u0622-\u063F\u0641-\u064A\u066E\u066F\u0671-\u0673\u0675-\u06D3\u06D5\u06EE\u06EF\u06FA-\u06FC\u06FF\u0710\u0712-\u072F\u074D-\u077F\u07CA-\u07EA\u0840-\u0858\u0860\u0862-\u0865\u0867-\u086A\u0870-\u0882\u0886\u0889-\u088E\u08A0-\u08AC\u08AE-\u08C8\u1807\u1820-\u1878\u1887-\u18A8\u18AA\uA840-\uA871\U00010AC0-\U00010AC5\U00010AC7\U00010AC9\U00010ACA\U00010ACE-\U00010AD6\U00010AD8-\U00010AE1\U00010AE4\U00010AEB-\U00010AEF\U00010B80-\U00010B91\U00010BA9-\U00010BAE\U00010D01-\U00010D23\U00010F30-\U00010F44\U00010F51-\U00010F54\U00010F70-\U00010F81\U00010FB0\U00010FB2-\U00010FB6\U00010FB8-\U00010FBF\U00010FC1-\U00010FC4\U00010FC9\U00010FCA\U0001E900-\U0001E943])|(?<=[\u0023\u002A\u0030-\u0039\u00A9\u00AE\u203C\u2049\u2122\u2139\u2194-\u2199\u21A9\u21AA\u231A\u231B\u2328\u23CF\u23E9-\u23F3\u23F8-\u23FA\u24C2\u25AA\u25AB\u25B6\u25C0\u25FB-\u25FE\u2600-\u2604\u260E\u2611\u2614\u2615\u2618\u261D\u2620\u2622\u2623\u2626\u262A\u262E\u262F\u2638-\u263A\u2640\u2642\u2648-\u2653\u265F\u2660\u2663\u2665\u2666\u2668\u267B\u267E\u267F\u2692-\u2697\u2699\u269B\u269C\u26A0\u26A1\u26A7\u26AA\u26AB\u26B0\u26B1\u26BD\u26BE\u26C4\u26C5\u26C8\u26CE\u26CF\u26D1\u26D3\u26D4\u26E9\u26EA\u26F0-\u26F5\u26F7-\u26FA\u26FD\u2702\u2705\u2708-\u270D\u270F\u2712\u2714\u2716\u271D\u2721\u2728\u2733\u2734\u2744\u2747\u274C\u274E\u2753-\u2755\u2757\u2763\u2764\u2795-\u2797\u27A1\u27B0\u27BF\u2934\u2935\u2B05-\u2B07\u2B1B\u2B1C\u2B50\u2B55\u3030\u303D\u3297\u3299\U0001F004\U0001F0CF\U0001F170\U0001F171\U0001F17E\U0001F17F\U0001F18E\U0001F191-\U0001F19A\U0001F1E6-\U0001F1FF\U0001F201\U0001F202\U0001F21A\U0001F22F\U0001F232-\U0001F23A\U0001F250\U0001F251\U0001F300-\U0001F321\U0001F324-\U0001F393\U0001F396\U0001F397\U0001F399-\U0001F39B\U0001F39E-\U0001F3F0\U0001F3F3-\U0001F3F5\U0001F3F7-\U0001F4FD\U0001F4FF-\U0001F53D\U0001F549-\U0001F54E\U0001F550-\U0001F567\U0001F56F\U0001F570\U0001F573-\U0001F57A\U0001F587\U0001F58A-\U0001F58D\U0001F590\U0001F595\U0001F596\U0001F5A4\U0001F5A5\U0001F5A8\U0001F5B1\U0001F5B2\U0001F5BC\U0001F5C2-\U0001F5C4\U0001F5D1-\U0001F5D3\U0001F5DC-\U0001F5DE\U0001F5E1\U0001F5E3\U0001F5E8\U0001F5EF\U0001F5F3\U0001F5FA-\U0001F64F\U0001F680-\U0001F6C5\U0001F6CB-\U0001F6D2\U0001F6D5-\U0001F6D7\U0001F6DC-\U0001F6E5\U0001F6E9\U0001F6EB\U0001F6EC\U0001F6F0\U0001F6F3-\U0001F6FC\U0001F7E0-\U0001F7EB\U0001F7F0\U0001F90C-\U0001F93A\U0001F93C-\U0001F945\U0001F947-\U0001F9FF\U0001FA70-\U0001FA7C\U0001FA80-\U0001FA88\U0001FA90-\U0001FABD\U0001FABF-\U0001FAC5\U0001FACE-\U0001FADB\U0001FAE0-\U0001FAE8\U0001FAF0-\U0001FAF8][\U0001F3FB-\U0001F3FF]?)[\uFE0E\uFE0F]|(?<=[\u0023\u002A\u0030-\u0039\u00A9\u00AE\u203C\u2049\u2122\u2139\u2194-\u2199\u21A9\u21AA\u231A\u231B\u2328\u23CF\u23E9-\u23F3\u23F8-\u23FA\u24C2\u25AA\u25AB\u25B6\u25C0\u25FB-\u25FE\u2600-\u2604\u260E\u2611\u2614\u2615\u2618\u261D\u2620\u2622\u2623\u2626\u262A\u262E\u262F\u2638-\u263A\u2640\u2642\u2648-\u2653\u265F\u2660\u2663\u2665\u2666\u2668\u267B\u267E\u267F\u2692-\u2697\u2699\u269B\u269C\u26A0\u26A1\u26A7\u26AA\u26AB\u26B0\u26B1\u26BD\u26BE\u26C4\u26C5\u26C8\u26CE\u26CF\u26D1\u26D3\u26D4\u26E9\u26EA\u26F0-\u26F5\u26F7-\u26FA\u26FD\u2702\u2705\u2708-\u270D\u270F\u2712\u2714\u2716\u271D\u2721\u2728\u2733\u2734\u2744\u2747\u274C\u274E\u2753-\u2755\u2757\u2763\u2764\u2795-\u2797\u27A1\u27B0\u27BF\u2934\u2935\u2B05-\u2B07\u2B1B\u2B1C\u2B50\u2B55\u3030\u303D\u3297\u3299\U0001F004\U0001F0CF\U0001F170\U0001F171\U0001F17E\U0001F17F\U0001F18E\U0001F191-\U0001F19A\U0001F1E6-\U0001F1FF\U0001F201\U0001F202\U0001F21A\U0001F22F\U0001F232-\U0001F23A\U0001F250\U0001F251\U0001F300-\U0001F321\U0001F324-\U0001F393\U0001F396\U0001F397\U0001F399-\U0001F39B\U0001F39E-\U0001F3F0\U0001F3F3-\U0001F3F5\U0001F3F7-\U0001F4FD\U0001F4FF-\U0001F53D\U0001F549-\U0001F54E\U0001F550-\U0001F567\U0001F56F\U0001F570\U0001F573-\U0001F57A\U0001F587\U0001F58A-\U0001F58D\U0001F590\U0001F595\U0001F596\U0001F5A4\U0001F5A5\U0001F5A8\U0001F5B1\U0001F5B2\U0001F5BC\U0001F5C2-\U0001F5C4\U0001F5D1-\U0001F5D3\U0001F5DC-\U0001F5DE\U0001F5E1\U0001F5E3\U0001F5E8\U0001F5EF\U0001F5F3\U0001F5FA-\U0001F64F\U0001F680-\U0001F6C5\U0001F6CB-\U0001F6D2\U0001F6D5-\U0001F6D7\U0001F6DC-\U0001F6E5\U0001F6E9\U0001F6EB\U0001F6EC\U0001F6F0\U0001F6F3-\U0001F6FC\U0001F7E0-\U0001F7EB\U0001F7F0\U0001F90C-\U0001F93A\U0001F93C-\U0001F945\U0001F947-\U0001F9FF\U0001FA70-\U0001FA7C\U0001FA80-\U0001FA88\U0001FA90-\U0001FABD\U0001FABF-\U0001FAC5\U0001FACE-\U0001FADB\U0001FAE0-\U0001FAE8\U0001FAF0-\U0001FAF8][\U0001F3FB-\U0001F3FF]?[\uFE0E\uFE0F]?)\u200D(?=[\u0023\u002A\u0030-\u0039\u00A9\u00AE\u203C\u2049\u2122\u2139\u2194-\u2199\u21A9\u21AA\u231A\u231B\u2328\u23CF\u23E9-\u23F3\u23F8-\u23FA\u24C2\u25AA\u25AB\u25B6\u25C0\u25FB-\u25FE\u2600-\u2604\u260E\u2611\u2614\u2615\u2618\u261D\u2620\u2622\u2623\u2626\u262A\u262E\u262F\u2638-\u263A\u2640\u2642\u2648-\u2653\u265F\u2660\u2663\u2665\u2666\u2668\u267B\u267E\u267F\u2692-\u2697\u2699\u269B\u269C\u26A0\u26A1\u26A7\u26AA\u26AB\u26B0\u26B1\u26BD\u26BE\u26C4\u26C5\u26C8\u26CE\u26CF\u26D1\u26D3\u26D4\u26E9\u26EA\u26F0-\u26F5\u26F7-\u26FA\u26FD\u2702\u2705\u2708-\u270D\u270F\u2712\u2714\u2716\u271D\u2721\u2728\u2733\u2734\u2744\u2747\u274C\u274E\u2753-\u2755\u2757\u2763\u2764\u2795-\u2797\u27A1\u27B0\u27BF\u2934\u2935\u2B05-\u2B07\u2B1B\u2B1C\u2B50\u2B55\u3030\u303D\u3297\u3299\U0001F004\U0001F0CF\U0001F170\U0001F171\U0001F17E\U0001F17F\U0001F18E\U0001F191-\U0001F19A\U0001F1E6-\U0001F1FF\U0001F201\U0001F202\U0001F21A\U0001F22F\U0001F232-\U0001F23A\U0001F250\U0001F251\U0001F300-\U0001F321\U0001F324-\U0001F393\U0001F396\U0001F397\U0001F399-\U0001F39B\U0001F39E-\U0001F3F0\U0001F3F3-\U0001F3F5\U0001F3F7-\U0001F4FD\U0001F4FF-\U0001F53D\U0001F549-\U0001F54E\U0001F550-\U0001F567\U0001F56F\U0001F570\U0001F573-\U0001F57A\U0001F587\U0001F58A-\U0001F58D\U0001F590\U0001F595\U0001F596\U0001F5A4\U0001F5A5\U0001F5A8\U0001F5B1\U0001F5B2\U0001F5BC\U0001F5C2-\U0001F5C4\U0001F5D1-\U0001F5D3\U0001F5DC-\U0001F5DE\U0001F5E1\U0001F5E3\U0001F5E8\U0001F5EF\U0001F5F3\U0001F5FA-\U0001F64F\U0001F680-\U0001F6C5\U0001F6CB-\U0001F6D2\U0001F6D5-\U0001F6D7\U0001F6DC-\U0001F6E5\U0001F6E9\U0001F6EB\U0001F6EC\U0001F6F0\U0001F6F3-\U0001F6FC\U0001F7E0-\U0001F7EB\U0001F7F0\U0001F90C-\U0001F93A\U0001F93C-\U0001F945\U0001F947-\U0001F9FF\U0001FA70-\U0001FA7C\U0001FA80-\U0001FA88\U0001FA90-\U0001FABD\U0001FABF-\U0001FAC5\U0001FACE-\U0001FADB\U0001FAE0-\U0001FAE8\U0001FAF0-\U0001FAF8])'::text $$;


--
-- Name: name_held_by_other(text, text, uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.name_held_by_other(_kind text, _name text, _id uuid) RETURNS boolean
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _keys text[] := private.name_keys(_name);
begin
  if _kind = 'account_name' then
    return exists (select 1 from private.profiles p
                   where private.name_keys(p.account_name) && _keys and p.id is distinct from _id);
  elsif _kind = 'display_name' then
    return exists (select 1 from private.profiles p
                   where private.name_keys(p.display_name) && _keys and p.id is distinct from _id);
  end if;
  raise exception 'Unknown name kind.';
end
$$;


--
-- Name: name_hidden_pattern(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.name_hidden_pattern() RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ select '[\u0000-\u001F\u007F-\u009F\u00AD\u034F\u0600-\u0605\u061C\u06DD\u070F\u0890\u0891\u08E2\u115F\u1160\u17B4\u17B5\u180B-\u180F\u200B-\u200F\u2028-\u202E\u2060-\u206F\u3164\uFE00-\uFE0F\uFEFF\uFFA0\uFFF0-\uFFFB\U000110BD\U000110CD\U00013430-\U0001343F\U0001BCA0-\U0001BCA3\U0001D173-\U0001D17A\U000E0000-\U000E0FFF]'::text $$;


--
-- Name: name_keys(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.name_keys(_name text) RETURNS text[]
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    SET search_path TO ''
    AS $$
  select array_agg(distinct btrim(regexp_replace(k, ' +', ' ', 'g'), ' '))
  from unnest(private.fold_keys(_name)) k
$$;


--
-- Name: name_text_error(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.name_text_error(_name text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    SET search_path TO ''
    AS $$
  select case
    when regexp_replace(_name, private.name_allowed_joiners_pattern(), '', 'g') ~ private.name_hidden_pattern()
         or _name !~ private.name_visible_pattern()
      then 'Names can''t contain invisible or control characters.'
  end
$$;


--
-- Name: name_visible_pattern(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.name_visible_pattern() RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ select '[^\u0000-\u0020\u007F-\u00A0\u00AD\u0300-\u036F\u0483-\u0489\u0591-\u05BD\u05BF\u05C1\u05C2\u05C4\u05C5\u05C7\u0600-\u0605\u0610-\u061A\u061C\u064B-\u065F\u0670\u06D6-\u06DD\u06DF-\u06E4\u06E7\u06E8\u06EA-\u06ED\u070F\u0711\u0730-\u074A\u07A6-\u07B0\u07EB-\u07F3\u07FD\u0816-\u0819\u081B-\u0823\u0825-\u0827\u0829-\u082D\u0859-\u085B\u0890\u0891\u0898-\u089F\u08CA-\u0902\u093A\u093C\u0941-\u0948\u094D\u0951-\u0957\u0962\u0963\u0981\u09BC\u09C1-\u09C4\u09CD\u09E2\u09E3\u09FE\u0A01\u0A02\u0A3C\u0A41\u0A42\u0A47\u0A48\u0A4B-\u0A4D\u0A51\u0A70\u0A71\u0A75\u0A81\u0A82\u0ABC\u0AC1-\u0AC5\u0AC7\u0AC8\u0ACD\u0AE2\u0AE3\u0AFA-\u0AFF\u0B01\u0B3C\u0B3F\u0B41-\u0B44\u0B4D\u0B55\u0B56\u0B62\u0B63\u0B82\u0BC0\u0BCD\u0C00\u0C04\u0C3C\u0C3E-\u0C40\u0C46-\u0C48\u0C4A-\u0C4D\u0C55\u0C56\u0C62\u0C63\u0C81\u0CBC\u0CBF\u0CC6\u0CCC\u0CCD\u0CE2\u0CE3\u0D00\u0D01\u0D3B\u0D3C\u0D41-\u0D44\u0D4D\u0D62\u0D63\u0D81\u0DCA\u0DD2-\u0DD4\u0DD6\u0E31\u0E34-\u0E3A\u0E47-\u0E4E\u0EB1\u0EB4-\u0EBC\u0EC8-\u0ECE\u0F18\u0F19\u0F35\u0F37\u0F39\u0F71-\u0F7E\u0F80-\u0F84\u0F86\u0F87\u0F8D-\u0F97\u0F99-\u0FBC\u0FC6\u102D-\u1030\u1032-\u1037\u1039\u103A\u103D\u103E\u1058\u1059\u105E-\u1060\u1071-\u1074\u1082\u1085\u1086\u108D\u109D\u115F\u1160\u135D-\u135F\u1680\u1712-\u1714\u1732\u1733\u1752\u1753\u1772\u1773\u17B4\u17B5\u17B7-\u17BD\u17C6\u17C9-\u17D3\u17DD\u180B-\u180F\u1885\u1886\u18A9\u1920-\u1922\u1927\u1928\u1932\u1939-\u193B\u1A17\u1A18\u1A1B\u1A56\u1A58-\u1A5E\u1A60\u1A62\u1A65-\u1A6C\u1A73-\u1A7C\u1A7F\u1AB0-\u1ACE\u1B00-\u1B03\u1B34\u1B36-\u1B3A\u1B3C\u1B42\u1B6B-\u1B73\u1B80\u1B81\u1BA2-\u1BA5\u1BA8\u1BA9\u1BAB-\u1BAD\u1BE6\u1BE8\u1BE9\u1BED\u1BEF-\u1BF1\u1C2C-\u1C33\u1C36\u1C37\u1CD0-\u1CD2\u1CD4-\u1CE0\u1CE2-\u1CE8\u1CED\u1CF4\u1CF8\u1CF9\u1DC0-\u1DFF\u2000-\u200F\u2028-\u202F\u205F-\u206F\u20D0-\u20F0\u2800\u2CEF-\u2CF1\u2D7F\u2DE0-\u2DFF\u3000\u302A-\u302D\u3099\u309A\u3164\uA66F-\uA672\uA674-\uA67D\uA69E\uA69F\uA6F0\uA6F1\uA802\uA806\uA80B\uA825\uA826\uA82C\uA8C4\uA8C5\uA8E0-\uA8F1\uA8FF\uA926-\uA92D\uA947-\uA951\uA980-\uA982\uA9B3\uA9B6-\uA9B9\uA9BC\uA9BD\uA9E5\uAA29-\uAA2E\uAA31\uAA32\uAA35\uAA36\uAA43\uAA4C\uAA7C\uAAB0\uAAB2-\uAAB4\uAAB7\uAAB8\uAABE\uAABF\uAAC1\uAAEC\uAAED\uAAF6\uABE5\uABE8\uABED\uFB1E\uFE00-\uFE0F\uFE20-\uFE2F\uFEFF\uFFA0\uFFF0-\uFFFB\U000101FD\U000102E0\U00010376-\U0001037A\U00010A01-\U00010A03\U00010A05\U00010A06\U00010A0C-\U00010A0F\U00010A38-\U00010A3A\U00010A3F\U00010AE5\U00010AE6\U00010D24-\U00010D27\U00010EAB\U00010EAC\U00010EFD-\U00010EFF\U00010F46-\U00010F50\U00010F82-\U00010F85\U00011001\U00011038-\U00011046\U00011070\U00011073\U00011074\U0001107F-\U00011081\U000110B3-\U000110B6\U000110B9\U000110BA\U000110BD\U000110C2\U000110CD\U00011100-\U00011102\U00011127-\U0001112B\U0001112D-\U00011134\U00011173\U00011180\U00011181\U000111B6-\U000111BE\U000111C9-\U000111CC\U000111CF\U0001122F-\U00011231\U00011234\U00011236\U00011237\U0001123E\U00011241\U000112DF\U000112E3-\U000112EA\U00011300\U00011301\U0001133B\U0001133C\U00011340\U00011366-\U0001136C\U00011370-\U00011374\U00011438-\U0001143F\U00011442-\U00011444\U00011446\U0001145E\U000114B3-\U000114B8\U000114BA\U000114BF\U000114C0\U000114C2\U000114C3\U000115B2-\U000115B5\U000115BC\U000115BD\U000115BF\U000115C0\U000115DC\U000115DD\U00011633-\U0001163A\U0001163D\U0001163F\U00011640\U000116AB\U000116AD\U000116B0-\U000116B5\U000116B7\U0001171D-\U0001171F\U00011722-\U00011725\U00011727-\U0001172B\U0001182F-\U00011837\U00011839\U0001183A\U0001193B\U0001193C\U0001193E\U00011943\U000119D4-\U000119D7\U000119DA\U000119DB\U000119E0\U00011A01-\U00011A0A\U00011A33-\U00011A38\U00011A3B-\U00011A3E\U00011A47\U00011A51-\U00011A56\U00011A59-\U00011A5B\U00011A8A-\U00011A96\U00011A98\U00011A99\U00011C30-\U00011C36\U00011C38-\U00011C3D\U00011C3F\U00011C92-\U00011CA7\U00011CAA-\U00011CB0\U00011CB2\U00011CB3\U00011CB5\U00011CB6\U00011D31-\U00011D36\U00011D3A\U00011D3C\U00011D3D\U00011D3F-\U00011D45\U00011D47\U00011D90\U00011D91\U00011D95\U00011D97\U00011EF3\U00011EF4\U00011F00\U00011F01\U00011F36-\U00011F3A\U00011F40\U00011F42\U00013430-\U00013440\U00013447-\U00013455\U00016AF0-\U00016AF4\U00016B30-\U00016B36\U00016F4F\U00016F8F-\U00016F92\U00016FE4\U0001BC9D\U0001BC9E\U0001BCA0-\U0001BCA3\U0001CF00-\U0001CF2D\U0001CF30-\U0001CF46\U0001D159\U0001D167-\U0001D169\U0001D173-\U0001D182\U0001D185-\U0001D18B\U0001D1AA-\U0001D1AD\U0001D242-\U0001D244\U0001DA00-\U0001DA36\U0001DA3B-\U0001DA6C\U0001DA75\U0001DA84\U0001DA9B-\U0001DA9F\U0001DAA1-\U0001DAAF\U0001E000-\U0001E006\U0001E008-\U0001E018\U0001E01B-\U0001E021\U0001E023\U0001E024\U0001E026-\U0001E02A\U0001E08F\U0001E130-\U0001E136\U0001E2AE\U0001E2EC-\U0001E2EF\U0001E4EC-\U0001E4EF\U0001E8D0-\U0001E8D6\U0001E944-\U0001E94A\U000E0000-\U000E0FFF]'::text $$;


--
-- Name: needs_review(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.needs_review(_content text) RETURNS boolean
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _keys text[] := private.fold_keys(_content);
begin
  return exists (select 1 from public.moderation_terms t, unnest(_keys) k
                 where t.term_key <> '' and strpos(k, t.term_key) > 0);
end
$$;


--
-- Name: pair_topic(uuid, uuid); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.pair_topic(_a uuid, _b uuid) RETURNS text
    LANGUAGE sql IMMUTABLE
    SET search_path TO ''
    AS $$
  select 'vorlane:pair:' || least(_a::text collate "C", _b::text collate "C")
      || '__' || greatest(_a::text collate "C", _b::text collate "C")
$$;


--
-- Name: profiles_before_write(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.profiles_before_write() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _days integer;
  _left integer;
begin
  if tg_op = 'INSERT' or new.display_name is distinct from old.display_name then
    new.display_name := private.check_name(new.display_name);
  end if;
  if tg_op = 'INSERT' or new.account_name is distinct from old.account_name then
    new.account_name := private.check_name(new.account_name);
  end if;
  if tg_op = 'INSERT' or private.name_keys(new.display_name) is distinct from private.name_keys(old.display_name) then
    perform private.claim_name('display_name', new.display_name, new.id);
  end if;
  if tg_op = 'INSERT' or private.name_keys(new.account_name) is distinct from private.name_keys(old.account_name) then
    perform private.claim_name('account_name', new.account_name, new.id);
  end if;

  if tg_op = 'INSERT' then
    new.profile_name_changed_at := null;
  elsif new.display_name is distinct from old.display_name then
    _days := private.setting_int('profile_name_change_cooldown_days', 30);
    if _days > 0 and old.profile_name_changed_at is not null
       and old.profile_name_changed_at + make_interval(days => _days) > now() then
      _left := ceil(extract(epoch from (old.profile_name_changed_at + make_interval(days => _days) - now())) / 86400);
      raise exception 'You can change your profile name in % day(s).', _left;
    end if;
    new.profile_name_changed_at := now();
  end if;

  if private.utf16_length(new.bio) > 500 then
    raise exception 'Bio must be at most 500 characters.';
  end if;
  if new.avatar_url is not null and (tg_op = 'INSERT' or new.avatar_url is distinct from old.avatar_url)
     and not private.is_own_avatar_url(new.avatar_url, new.id) then
    raise exception 'Invalid avatar address.';
  end if;
  new.updated_at := now();
  return new;
end
$$;


--
-- Name: profiles_view_update(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.profiles_view_update() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  if old.id is distinct from auth.uid() then
    return null;
  end if;
  update private.profiles set
    display_name = new.display_name,
    account_name = coalesce(new.account_name, account_name),
    bio = new.bio,
    avatar_url = new.avatar_url
  where id = old.id;
  return new;
end
$$;


--
-- Name: refuse_text_over_limit(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.refuse_text_over_limit() RETURNS trigger
    LANGUAGE plpgsql
    SET search_path TO ''
    AS $$
begin
  if private.utf16_length(to_jsonb(new) ->> tg_argv[0]) > tg_argv[1]::integer then
    raise exception '%', tg_argv[2];
  end if;
  return new;
end
$$;


--
-- Name: reports_before_insert(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.reports_before_insert() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  if new.target_type = 'message' and (new.target_message_id is null
     or not exists (select 1 from public.room_messages m where m.id = new.target_message_id)) then
    raise exception 'Message not found.';
  end if;
  if new.target_type = 'user' and new.target_user_id = new.reporter_id then
    raise exception 'You can''t report yourself.';
  end if;
  if not private.take_rate_token(new.reporter_id, 'report', 10, interval '1 hour') then
    raise exception 'Too many reports — try again later.';
  end if;
  new.status := 'open';
  new.created_at := now();
  return new;
end
$$;


--
-- Name: require_staff(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.require_staff() RETURNS uuid
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  if not private.is_staff(_uid) then
    raise exception 'Only staff can do that.' using errcode = '42501';
  end if;
  return _uid;
end
$$;


--
-- Name: require_uid(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.require_uid() RETURNS uuid
    LANGUAGE plpgsql STABLE
    SET search_path TO ''
    AS $$
declare
  _uid uuid := auth.uid();
begin
  if _uid is null then
    raise exception 'Not signed in.' using errcode = '42501';
  end if;
  return _uid;
end
$$;


--
-- Name: setting_bool(text, boolean); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.setting_bool(_key text, _default boolean) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select case lower(v) when 'true' then true when 'false' then false else _default end
  from (select private.setting_text(_key, '') as v) s
$$;


--
-- Name: setting_int(text, integer); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.setting_int(_key text, _default integer) RETURNS integer
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $_$
  select case when v ~ '^-?[0-9]{1,9}$' then v::integer else _default end
  from (select private.setting_text(_key, '') as v) s
$_$;


--
-- Name: setting_text(text, text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.setting_text(_key text, _default text) RETURNS text
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select coalesce((select value from public.app_settings where key = _key), _default)
$$;


--
-- Name: take_rate_token(uuid, text, integer, interval); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.take_rate_token(_user uuid, _kind text, _max integer, _window interval) RETURNS boolean
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  perform pg_advisory_xact_lock(hashtext('rate:' || _kind), hashtext(_user::text));
  delete from private.rate_events where user_id = _user and kind = _kind and at < now() - _window;
  if (select count(*) from private.rate_events where user_id = _user and kind = _kind) >= _max then
    return false;
  end if;
  insert into private.rate_events (user_id, kind) values (_user, _kind);
  return true;
end
$$;


--
-- Name: take_recipient_allowance(uuid, integer); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.take_recipient_allowance(_user uuid, _rows integer) RETURNS boolean
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _rate double precision := greatest(private.setting_int('private_room_recipients_per_second', 5), 1);
  _full double precision := _rate * 10;
  _saved private.recipient_allowances;
  _elapsed double precision;
  _tokens double precision;
begin
  perform pg_advisory_xact_lock(hashtext('rate:private_room_recipients'), hashtext(_user::text));
  select * into _saved from private.recipient_allowances where user_id = _user;
  if not found then
    _tokens := _full;
  else
    _elapsed := extract(epoch from now() - _saved.at);
    -- A clock set back leaves `at` ahead: how long it has been is unknown, so the allowance is full
    -- rather than stuck until the clock catches up.
    _tokens := case when _elapsed < 0 then _full else least(_full, _saved.tokens + _rate * _elapsed) end;
  end if;
  if _tokens < least(_rows, _full) then
    return false;
  end if;
  insert into private.recipient_allowances (user_id, tokens, at) values (_user, _tokens - _rows, now())
  on conflict (user_id) do update set tokens = excluded.tokens, at = excluded.at;
  return true;
end
$$;


--
-- Name: text_fold_capitals_map(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.text_fold_capitals_map() RETURNS jsonb
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ select '{
"I":"l",
"\u00cc":"l",
"\u00cd":"l",
"\u00ce":"l",
"\u00cf":"l",
"\u00d0":"d",
"\u0128":"l",
"\u012a":"l",
"\u012c":"l",
"\u012e":"l",
"\u0130":"l",
"\u0132":"lj",
"\u0181":"\u0027b",
"\u0184":"b",
"\u0187":"c\u0027",
"\u018a":"\u0027d",
"\u0193":"g\u0027",
"\u0196":"l",
"\u0197":"l",
"\u0198":"k\u0027",
"\u019d":"n",
"\u01a4":"\u0027p",
"\u01a6":"r",
"\u01a7":"2",
"\u01ac":"\u0027t",
"\u01ae":"t",
"\u01b3":"\u0027y",
"\u01b7":"3",
"\u01bc":"5",
"\u01cf":"l",
"\u01ee":"3",
"\u0208":"l",
"\u020a":"l",
"\u021c":"3",
"\u023e":"t",
"\u0241":"?",
"\u0244":"u",
"\u0370":"\u2c76",
"\u0388":"e",
"\u0389":"h",
"\u038a":"l",
"\u038e":"y",
"\u0392":"b",
"\u0395":"e",
"\u0396":"z",
"\u0397":"h",
"\u0399":"l",
"\u039a":"k",
"\u039b":"\u028c",
"\u039c":"rn",
"\u039d":"n",
"\u03a3":"\u0283",
"\u03a4":"t",
"\u03a5":"y",
"\u03a7":"x",
"\u03aa":"l",
"\u03ab":"y",
"\u03d2":"y",
"\u03d3":"y",
"\u03d4":"y",
"\u03dc":"f",
"\u03e8":"2",
"\u03f9":"\u0283",
"\u03fa":"rn",
"\u0403":"y",
"\u0406":"l",
"\u0407":"l",
"\u040c":"k",
"\u0411":"b",
"\u0412":"b",
"\u0413":"y",
"\u0417":"3",
"\u041a":"k",
"\u041b":"\u028c",
"\u041c":"rn",
"\u041d":"h",
"\u0422":"t",
"\u042b":"bl",
"\u042c":"b",
"\u042e":"lo",
"\u0490":"y\u0027",
"\u0492":"y",
"\u0498":"3",
"\u049a":"k",
"\u049e":"k",
"\u04a2":"h",
"\u04ac":"t",
"\u04b2":"x",
"\u04c0":"l",
"\u04c5":"\u028c",
"\u04c7":"h",
"\u04c9":"h",
"\u04cd":"rn",
"\u04de":"3",
"\u04e0":"3",
"\u04f8":"bl",
"\u050a":"\u0195",
"\u050c":"g",
"\u053b":"\u12ae",
"\u0544":"\u1206",
"\u054a":"\u1323",
"\u054c":"\u1261",
"\u054f":"s",
"\u0553":"\u0278",
"\u10a0":"\ua787",
"\u13fb":"\u0262",
"\u13fc":"\u0299",
"\u1d35":"l",
"\u1e2c":"l",
"\u1e2e":"l",
"\u1ec8":"l",
"\u1eca":"l",
"\u1f18":"e",
"\u1f19":"e",
"\u1f1a":"e",
"\u1f1b":"e",
"\u1f1c":"e",
"\u1f1d":"e",
"\u1f28":"h",
"\u1f29":"h",
"\u1f2a":"h",
"\u1f2b":"h",
"\u1f2c":"h",
"\u1f2d":"h",
"\u1f2e":"h",
"\u1f2f":"h",
"\u1f38":"l",
"\u1f39":"l",
"\u1f3a":"l",
"\u1f3b":"l",
"\u1f3c":"l",
"\u1f3d":"l",
"\u1f3e":"l",
"\u1f3f":"l",
"\u1f59":"y",
"\u1f5b":"y",
"\u1f5d":"y",
"\u1f5f":"y",
"\u1f98":"h",
"\u1f99":"h",
"\u1f9a":"h",
"\u1f9b":"h",
"\u1f9c":"h",
"\u1f9d":"h",
"\u1f9e":"h",
"\u1f9f":"h",
"\u1fc8":"e",
"\u1fc9":"e",
"\u1fca":"h",
"\u1fcb":"h",
"\u1fcc":"h",
"\u1fd8":"l",
"\u1fd9":"l",
"\u1fda":"l",
"\u1fdb":"l",
"\u1fe8":"y",
"\u1fe9":"y",
"\u1fea":"y",
"\u1feb":"y",
"\u2110":"l",
"\u2111":"l",
"\u2160":"l",
"\u2161":"ll",
"\u2162":"lll",
"\u2163":"lv",
"\u2165":"vl",
"\u2166":"vll",
"\u2167":"vlll",
"\u2168":"lx",
"\u216a":"xl",
"\u216b":"xll",
"\u24be":"l",
"\u2c67":"h",
"\u2c69":"k",
"\u2c84":"y",
"\u2c86":"\u1e9f",
"\u2c8e":"h",
"\u2c92":"l",
"\u2c94":"k",
"\u2c96":"\u03bb",
"\u2c98":"rn",
"\u2c9a":"n",
"\u2ca0":"\u03c0",
"\u2ca6":"t",
"\u2ca8":"y",
"\u2cac":"x",
"\u2cae":"\u03c8",
"\u2cb4":"<\u00b7",
"\u2cba":"-",
"\u2cc6":"/",
"\u2cca":"9",
"\u2ccc":"3",
"\u2cd0":"l",
"\u2cd2":"6",
"\u2cdc":"\u03ed",
"\u337a":"lu",
"\ua644":"2",
"\ua650":"\u02c9bl",
"\ua668":"\u0298",
"\ua69a":"\ud800\udea8",
"\ua728":"t3",
"\ua740":"k",
"\ua75a":"2",
"\ua76a":"3",
"\ua76e":"9",
"\ua79e":"\ua4e4",
"\ua7ab":"3",
"\ua7b1":"\ua4d5",
"\ua7b2":"j",
"\ua7b3":"x",
"\ua7b4":"b",
"\uab70":"\u1d05",
"\uab71":"\u0280",
"\uab72":"\u1d1b",
"\uab74":"o",
"\uab7a":"\u1d00",
"\uab7b":"\u1d0a",
"\uab7c":"\u1d07",
"\uab7e":"\u0242",
"\uab81":"r",
"\uab87":"\u028d",
"\uab8b":"\u029c",
"\uab90":"\u0262",
"\uab9f":"\u0185",
"\uaba2":"\u0280",
"\uabae":"\u029f",
"\uabb2":"\u1d18",
"\uabb6":"\u0138",
"\uff29":"l",
"\ud801\udc11":"\ua4f6",
"\ud801\udc1b":"l",
"\ud801\udc1f":"\u0252",
"\ud801\udcb4":"r",
"\ud801\udcbc":"\u04c4",
"\ud801\udcc3":"\u0298",
"\ud801\udcc4":"\u00fe",
"\ud801\udccd":"h",
"\ud801\udcd0":"\u16e6",
"\ud801\udcd2":"7",
"\ud806\udca3":"l",
"\ud806\udca4":"y",
"\ud806\udca6":"e",
"\ud806\udca8":"\u2207",
"\ud806\udca9":"z",
"\ud806\udcae":"e",
"\ud806\udcaf":"4",
"\ud806\udcb2":"l",
"\ud806\udcb5":"o",
"\ud806\udcb7":"\u16dc",
"\ud806\udcbb":"5",
"\ud806\udcbc":"t",
"\ud835\udc08":"l",
"\ud835\udc3c":"l",
"\ud835\udc70":"l",
"\ud835\udcd8":"l",
"\ud835\udd40":"l",
"\ud835\udd74":"l",
"\ud835\udda8":"l",
"\ud835\udddc":"l",
"\ud835\ude10":"l",
"\ud835\ude44":"l",
"\ud835\ude78":"l",
"\ud835\udea9":"b",
"\ud835\udeac":"e",
"\ud835\udead":"z",
"\ud835\udeae":"h",
"\ud835\udeb0":"l",
"\ud835\udeb1":"k",
"\ud835\udeb2":"\u028c",
"\ud835\udeb3":"rn",
"\ud835\udeb4":"n",
"\ud835\udeba":"\u0283",
"\ud835\udebb":"t",
"\ud835\udebc":"y",
"\ud835\udebe":"x",
"\ud835\udee3":"b",
"\ud835\udee6":"e",
"\ud835\udee7":"z",
"\ud835\udee8":"h",
"\ud835\udeea":"l",
"\ud835\udeeb":"k",
"\ud835\udeec":"\u028c",
"\ud835\udeed":"rn",
"\ud835\udeee":"n",
"\ud835\udef4":"\u0283",
"\ud835\udef5":"t",
"\ud835\udef6":"y",
"\ud835\udef8":"x",
"\ud835\udf1d":"b",
"\ud835\udf20":"e",
"\ud835\udf21":"z",
"\ud835\udf22":"h",
"\ud835\udf24":"l",
"\ud835\udf25":"k",
"\ud835\udf26":"\u028c",
"\ud835\udf27":"rn",
"\ud835\udf28":"n",
"\ud835\udf2e":"\u0283",
"\ud835\udf2f":"t",
"\ud835\udf30":"y",
"\ud835\udf32":"x",
"\ud835\udf57":"b",
"\ud835\udf5a":"e",
"\ud835\udf5b":"z",
"\ud835\udf5c":"h",
"\ud835\udf5e":"l",
"\ud835\udf5f":"k",
"\ud835\udf60":"\u028c",
"\ud835\udf61":"rn",
"\ud835\udf62":"n",
"\ud835\udf68":"\u0283",
"\ud835\udf69":"t",
"\ud835\udf6a":"y",
"\ud835\udf6c":"x",
"\ud835\udf91":"b",
"\ud835\udf94":"e",
"\ud835\udf95":"z",
"\ud835\udf96":"h",
"\ud835\udf98":"l",
"\ud835\udf99":"k",
"\ud835\udf9a":"\u028c",
"\ud835\udf9b":"rn",
"\ud835\udf9c":"n",
"\ud835\udfa2":"\u0283",
"\ud835\udfa3":"t",
"\ud835\udfa4":"y",
"\ud835\udfa6":"x",
"\ud835\udfca":"f",
"\ud83c\udd18":"(l)",
"\ud83c\udd38":"l"
}'::jsonb $$;


--
-- Name: text_fold_map(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.text_fold_map() RETURNS jsonb
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $_$ select '{
"\u0022":"\u0027\u0027",
"%":"o/o",
"0":"o",
"1":"l",
"A":"a",
"B":"b",
"C":"c",
"D":"d",
"E":"e",
"F":"f",
"G":"g",
"H":"h",
"I":"i",
"J":"j",
"K":"k",
"L":"l",
"M":"rn",
"N":"n",
"O":"o",
"P":"p",
"Q":"q",
"R":"r",
"S":"s",
"T":"t",
"U":"u",
"V":"v",
"W":"w",
"X":"x",
"Y":"y",
"Z":"z",
"`":"\u0027",
"m":"rn",
"|":"l",
"\u00a0":" ",
"\u00a2":"c",
"\u00a5":"y",
"\u00a8":" ",
"\u00aa":"a",
"\u00af":" ",
"\u00b2":"2",
"\u00b3":"3",
"\u00b4":" ",
"\u00b5":"\u03bc",
"\u00b8":" ",
"\u00b9":"l",
"\u00ba":"o",
"\u00bc":"l/4",
"\u00bd":"l/2",
"\u00be":"3/4",
"\u00c0":"a",
"\u00c1":"a",
"\u00c2":"a",
"\u00c3":"a",
"\u00c4":"a",
"\u00c5":"a",
"\u00c6":"ae",
"\u00c7":"c",
"\u00c8":"e",
"\u00c9":"e",
"\u00ca":"e",
"\u00cb":"e",
"\u00cc":"i",
"\u00cd":"i",
"\u00ce":"i",
"\u00cf":"i",
"\u00d0":"\u2202",
"\u00d1":"n",
"\u00d2":"o",
"\u00d3":"o",
"\u00d4":"o",
"\u00d5":"o",
"\u00d6":"o",
"\u00d7":"x",
"\u00d8":"o",
"\u00d9":"u",
"\u00da":"u",
"\u00db":"u",
"\u00dc":"u",
"\u00dd":"y",
"\u00de":"\u00fe",
"\u00df":"ss",
"\u00e0":"a",
"\u00e1":"a",
"\u00e2":"a",
"\u00e3":"a",
"\u00e4":"a",
"\u00e5":"a",
"\u00e6":"ae",
"\u00e7":"c",
"\u00e8":"e",
"\u00e9":"e",
"\u00ea":"e",
"\u00eb":"e",
"\u00ec":"i",
"\u00ed":"i",
"\u00ee":"i",
"\u00ef":"i",
"\u00f0":"\u2202",
"\u00f1":"n",
"\u00f2":"o",
"\u00f3":"o",
"\u00f4":"o",
"\u00f5":"o",
"\u00f6":"o",
"\u00f8":"o",
"\u00f9":"u",
"\u00fa":"u",
"\u00fb":"u",
"\u00fc":"u",
"\u00fd":"y",
"\u00ff":"y",
"\u0100":"a",
"\u0101":"a",
"\u0102":"a",
"\u0103":"a",
"\u0104":"a",
"\u0105":"a",
"\u0106":"c",
"\u0107":"c",
"\u0108":"c",
"\u0109":"c",
"\u010a":"c",
"\u010b":"c",
"\u010c":"c",
"\u010d":"c",
"\u010e":"d",
"\u010f":"d",
"\u0110":"d",
"\u0111":"d",
"\u0112":"e",
"\u0113":"e",
"\u0114":"e",
"\u0115":"e",
"\u0116":"e",
"\u0117":"e",
"\u0118":"e",
"\u0119":"e",
"\u011a":"e",
"\u011b":"e",
"\u011c":"g",
"\u011d":"g",
"\u011e":"g",
"\u011f":"g",
"\u0120":"g",
"\u0121":"g",
"\u0122":"g",
"\u0123":"g",
"\u0124":"h",
"\u0125":"h",
"\u0126":"h",
"\u0127":"h",
"\u0128":"i",
"\u0129":"i",
"\u012a":"i",
"\u012b":"i",
"\u012c":"i",
"\u012d":"i",
"\u012e":"i",
"\u012f":"i",
"\u0130":"i",
"\u0131":"i",
"\u0132":"ij",
"\u0133":"ij",
"\u0134":"j",
"\u0135":"j",
"\u0136":"k",
"\u0137":"k",
"\u0139":"l",
"\u013a":"l",
"\u013b":"l",
"\u013c":"l",
"\u013d":"l",
"\u013e":"l",
"\u013f":"l\u00b7",
"\u0140":"l\u00b7",
"\u0141":"l",
"\u0142":"l",
"\u0143":"n",
"\u0144":"n",
"\u0145":"n",
"\u0146":"n",
"\u0147":"n",
"\u0148":"n",
"\u0149":"\u0027n",
"\u014a":"\u014b",
"\u014c":"o",
"\u014d":"o",
"\u014e":"o",
"\u014f":"o",
"\u0150":"o",
"\u0151":"o",
"\u0152":"oe",
"\u0153":"oe",
"\u0154":"r",
"\u0155":"r",
"\u0156":"r",
"\u0157":"r",
"\u0158":"r",
"\u0159":"r",
"\u015a":"s",
"\u015b":"s",
"\u015c":"s",
"\u015d":"s",
"\u015e":"s",
"\u015f":"s",
"\u0160":"s",
"\u0161":"s",
"\u0162":"t",
"\u0163":"t",
"\u0164":"t",
"\u0165":"t",
"\u0166":"t",
"\u0167":"t",
"\u0168":"u",
"\u0169":"u",
"\u016a":"u",
"\u016b":"u",
"\u016c":"u",
"\u016d":"u",
"\u016e":"u",
"\u016f":"u",
"\u0170":"u",
"\u0171":"u",
"\u0172":"u",
"\u0173":"u",
"\u0174":"w",
"\u0175":"w",
"\u0176":"y",
"\u0177":"y",
"\u0178":"y",
"\u0179":"z",
"\u017a":"z",
"\u017b":"z",
"\u017c":"z",
"\u017d":"z",
"\u017e":"z",
"\u017f":"s",
"\u0180":"b",
"\u0181":"b",
"\u0182":"b",
"\u0183":"b",
"\u0184":"\u0185",
"\u0186":"\u0254",
"\u0187":"\u0188",
"\u0189":"d",
"\u018a":"d",
"\u018b":"d",
"\u018c":"d",
"\u018d":"g",
"\u018e":"\u01dd",
"\u018f":"\u01dd",
"\u0190":"\ua793",
"\u0191":"f",
"\u0192":"f",
"\u0193":"g",
"\u0194":"y",
"\u0196":"i",
"\u0197":"i",
"\u0198":"k",
"\u0199":"k",
"\u019a":"l",
"\u019c":"w",
"\u019d":"\u0272",
"\u019e":"n",
"\u019f":"o",
"\u01a0":"o",
"\u01a1":"o",
"\u01a2":"\u01a3",
"\u01a4":"p",
"\u01a5":"p",
"\u01a6":"\u0280",
"\u01a7":"\u01a8",
"\u01a9":"\u0283",
"\u01ac":"t",
"\u01ad":"t",
"\u01ae":"\u0288",
"\u01af":"u",
"\u01b0":"u",
"\u01b1":"\u028a",
"\u01b2":"u",
"\u01b3":"y",
"\u01b4":"y",
"\u01b5":"z",
"\u01b6":"z",
"\u01b7":"\u021d",
"\u01b8":"\u01b9",
"\u01bb":"2",
"\u01bc":"s",
"\u01bd":"s",
"\u01bf":"\u00fe",
"\u01c0":"l",
"\u01c1":"ll",
"\u01c3":"!",
"\u01c4":"dz",
"\u01c5":"dz",
"\u01c6":"dz",
"\u01c7":"lj",
"\u01c8":"lj",
"\u01c9":"lj",
"\u01ca":"nj",
"\u01cb":"nj",
"\u01cc":"nj",
"\u01cd":"a",
"\u01ce":"a",
"\u01cf":"i",
"\u01d0":"i",
"\u01d1":"o",
"\u01d2":"o",
"\u01d3":"u",
"\u01d4":"u",
"\u01d5":"u",
"\u01d6":"u",
"\u01d7":"u",
"\u01d8":"u",
"\u01d9":"u",
"\u01da":"u",
"\u01db":"u",
"\u01dc":"u",
"\u01de":"a",
"\u01df":"a",
"\u01e0":"a",
"\u01e1":"a",
"\u01e2":"ae",
"\u01e3":"ae",
"\u01e4":"g",
"\u01e5":"g",
"\u01e6":"g",
"\u01e7":"g",
"\u01e8":"k",
"\u01e9":"k",
"\u01ea":"o",
"\u01eb":"o",
"\u01ec":"o",
"\u01ed":"o",
"\u01ee":"\u021d",
"\u01ef":"\u021d",
"\u01f0":"j",
"\u01f1":"dz",
"\u01f2":"dz",
"\u01f3":"dz",
"\u01f4":"g",
"\u01f5":"g",
"\u01f6":"\u0195",
"\u01f7":"\u00fe",
"\u01f8":"n",
"\u01f9":"n",
"\u01fa":"a",
"\u01fb":"a",
"\u01fc":"ae",
"\u01fd":"ae",
"\u01fe":"o",
"\u01ff":"o",
"\u0200":"a",
"\u0201":"a",
"\u0202":"a",
"\u0203":"a",
"\u0204":"e",
"\u0205":"e",
"\u0206":"e",
"\u0207":"e",
"\u0208":"i",
"\u0209":"i",
"\u020a":"i",
"\u020b":"i",
"\u020c":"o",
"\u020d":"o",
"\u020e":"o",
"\u020f":"o",
"\u0210":"r",
"\u0211":"r",
"\u0212":"r",
"\u0213":"r",
"\u0214":"u",
"\u0215":"u",
"\u0216":"u",
"\u0217":"u",
"\u0218":"s",
"\u0219":"s",
"\u021a":"t",
"\u021b":"t",
"\u021c":"\u021d",
"\u021e":"h",
"\u021f":"h",
"\u0220":"n",
"\u0222":"8",
"\u0223":"8",
"\u0224":"z",
"\u0225":"z",
"\u0226":"a",
"\u0227":"a",
"\u0228":"e",
"\u0229":"e",
"\u022a":"o",
"\u022b":"o",
"\u022c":"o",
"\u022d":"o",
"\u022e":"o",
"\u022f":"o",
"\u0230":"o",
"\u0231":"o",
"\u0232":"y",
"\u0233":"y",
"\u023a":"\u2c65",
"\u023b":"c",
"\u023c":"c",
"\u023d":"l",
"\u023e":"\u2c66",
"\u0241":"\u0242",
"\u0243":"b",
"\u0244":"\u0289",
"\u0245":"\u028c",
"\u0246":"e",
"\u0247":"e",
"\u0248":"j",
"\u0249":"j",
"\u024a":"\u024b",
"\u024c":"r",
"\u024d":"r",
"\u024e":"y",
"\u024f":"y",
"\u0251":"a",
"\u0253":"b",
"\u0256":"d",
"\u0257":"d",
"\u0259":"\u01dd",
"\u025a":"\u01dd\u02de",
"\u025b":"\ua793",
"\u0260":"g",
"\u0261":"g",
"\u0263":"y",
"\u0266":"h",
"\u0268":"i",
"\u0269":"i",
"\u026a":"i",
"\u026b":"l",
"\u026d":"l",
"\u026e":"l\u021d",
"\u026f":"w",
"\u0271":"rn",
"\u0273":"n",
"\u0275":"o",
"\u0276":"o\u1d07",
"\u027c":"r",
"\u027d":"r",
"\u0282":"s",
"\u028b":"u",
"\u028f":"y",
"\u0290":"z",
"\u0292":"\u021d",
"\u0294":"?",
"\u02a0":"q",
"\u02a3":"dz",
"\u02a4":"d\u021d",
"\u02a5":"d\u0291",
"\u02a6":"ts",
"\u02a7":"t\u0283",
"\u02a8":"t\u0255",
"\u02a9":"f\u014b",
"\u02aa":"ls",
"\u02ab":"lz",
"\u02b0":"h",
"\u02b1":"h",
"\u02b2":"j",
"\u02b3":"r",
"\u02b4":"\u0279",
"\u02b5":"\u027b",
"\u02b6":"\u0281",
"\u02b7":"w",
"\u02b8":"y",
"\u02b9":"\u0027",
"\u02ba":"\u0027\u0027",
"\u02bb":"\u0027",
"\u02bc":"\u0027",
"\u02bd":"\u0027",
"\u02be":"\u0027",
"\u02bf":"\u0559",
"\u02c2":"<",
"\u02c3":">",
"\u02c4":"^",
"\u02c6":"^",
"\u02c8":"\u0027",
"\u02ca":"\u0027",
"\u02cb":"\u0027",
"\u02d0":":",
"\u02d3":"\u0559",
"\u02d7":"-",
"\u02d8":" ",
"\u02d9":" ",
"\u02da":" ",
"\u02db":" ",
"\u02dc":" ",
"\u02dd":" ",
"\u02e0":"y",
"\u02e1":"l",
"\u02e2":"s",
"\u02e3":"x",
"\u02e4":"\u0295",
"\u02ee":"\u0027\u0027",
"\u02f4":"\u0027",
"\u02f6":"\u0027\u0027",
"\u02f8":":",
"\u02fb":"\u02ea",
"\u0370":"\u0371",
"\u0372":"\u0373",
"\u0374":"\u0027",
"\u0375":"\u02cf",
"\u0376":"\u1d0e",
"\u0377":"\u1d0e",
"\u037a":" ",
"\u037b":"\u0254",
"\u037d":"\ua73f",
"\u037e":";",
"\u037f":"j",
"\u0384":" ",
"\u0385":" ",
"\u0386":"a",
"\u0387":"\u00b7",
"\u0388":"\ua793",
"\u0389":"n",
"\u038a":"i",
"\u038c":"o",
"\u038e":"u",
"\u038f":"\u03c9",
"\u0390":"i",
"\u0391":"a",
"\u0392":"ss",
"\u0393":"y",
"\u0394":"\u1e9f",
"\u0395":"\ua793",
"\u0396":"\u03b6",
"\u0397":"n",
"\u0398":"o",
"\u0399":"i",
"\u039a":"\u0138",
"\u039b":"\u03bb",
"\u039c":"\u03bc",
"\u039d":"v",
"\u039e":"\u03be",
"\u039f":"o",
"\u03a0":"\u03c0",
"\u03a1":"p",
"\u03a3":"o",
"\u03a4":"\u1d1b",
"\u03a5":"u",
"\u03a6":"\u0278",
"\u03a7":"\u03c7",
"\u03a8":"\u03c8",
"\u03a9":"\u03c9",
"\u03aa":"i",
"\u03ab":"u",
"\u03ac":"a",
"\u03ad":"\ua793",
"\u03ae":"n",
"\u03af":"i",
"\u03b0":"u",
"\u03b1":"a",
"\u03b2":"ss",
"\u03b3":"y",
"\u03b4":"\u1e9f",
"\u03b5":"\ua793",
"\u03b7":"n",
"\u03b8":"o",
"\u03b9":"i",
"\u03ba":"\u0138",
"\u03bd":"v",
"\u03bf":"o",
"\u03c1":"p",
"\u03c2":"o",
"\u03c3":"o",
"\u03c4":"\u1d1b",
"\u03c5":"u",
"\u03c6":"\u0278",
"\u03ca":"i",
"\u03cb":"u",
"\u03cc":"o",
"\u03cd":"u",
"\u03ce":"\u03c9",
"\u03cf":"\u03d7",
"\u03d0":"ss",
"\u03d1":"o",
"\u03d2":"u",
"\u03d3":"u",
"\u03d4":"u",
"\u03d5":"\u0278",
"\u03d6":"\u03c0",
"\u03d8":"\u03d9",
"\u03da":"o",
"\u03db":"o",
"\u03dc":"\u03dd",
"\u03de":"\u03df",
"\u03e0":"\u03e1",
"\u03e2":"\u03e3",
"\u03e4":"\u03e5",
"\u03e6":"\u03e7",
"\u03e8":"\u01a8",
"\u03e9":"\u01a8",
"\u03ea":"\u03eb",
"\u03ec":"\u03ed",
"\u03ee":"\u03ef",
"\u03f0":"\u0138",
"\u03f1":"p",
"\u03f2":"o",
"\u03f3":"j",
"\u03f4":"o",
"\u03f5":"\ua793",
"\u03f7":"\u00fe",
"\u03f8":"\u00fe",
"\u03f9":"o",
"\u03fa":"\u03fb",
"\u03fd":"\u0254",
"\u03fe":"\u037c",
"\u03ff":"\ua73f",
"\u0400":"e",
"\u0401":"e",
"\u0402":"\u0452",
"\u0403":"r",
"\u0404":"\ua793",
"\u0405":"s",
"\u0406":"i",
"\u0407":"i",
"\u0408":"j",
"\u0409":"\u0459",
"\u040a":"\u045a",
"\u040b":"h",
"\u040c":"\u0138",
"\u040d":"\u1d0e",
"\u040e":"y",
"\u040f":"\u045f",
"\u0410":"a",
"\u0411":"6",
"\u0412":"\u0299",
"\u0413":"r",
"\u0414":"\u0434",
"\u0415":"e",
"\u0416":"\u0436",
"\u0417":"\u025c",
"\u0418":"\u1d0e",
"\u0419":"\u1d0e",
"\u041a":"\u0138",
"\u041b":"\u043b",
"\u041c":"\u028d",
"\u041d":"\u029c",
"\u041e":"o",
"\u041f":"\u03c0",
"\u0420":"p",
"\u0421":"c",
"\u0422":"\u1d1b",
"\u0423":"y",
"\u0424":"\u0278",
"\u0425":"x",
"\u0426":"\u0446",
"\u0427":"\u0447",
"\u0428":"\u0448",
"\u0429":"\u0449",
"\u042a":"\u02c9b",
"\u042b":"\u0185i",
"\u042c":"\u0185",
"\u042d":"\u044d",
"\u042e":"\u044e",
"\u042f":"\u1d19",
"\u0430":"a",
"\u0431":"6",
"\u0432":"\u0299",
"\u0433":"r",
"\u0435":"e",
"\u0437":"\u025c",
"\u0438":"\u1d0e",
"\u0439":"\u1d0e",
"\u043a":"\u0138",
"\u043c":"\u028d",
"\u043d":"\u029c",
"\u043e":"o",
"\u043f":"\u03c0",
"\u0440":"p",
"\u0441":"c",
"\u0442":"\u1d1b",
"\u0443":"y",
"\u0444":"\u0278",
"\u0445":"x",
"\u044a":"\u02c9b",
"\u044b":"\u0185i",
"\u044c":"\u0185",
"\u044f":"\u1d19",
"\u0450":"e",
"\u0451":"e",
"\u0453":"r",
"\u0454":"\ua793",
"\u0455":"s",
"\u0456":"i",
"\u0457":"i",
"\u0458":"j",
"\u045b":"h",
"\u045c":"\u0138",
"\u045d":"\u1d0e",
"\u045e":"y",
"\u0460":"w",
"\u0461":"w",
"\u0462":"b",
"\u0463":"b",
"\u0464":"\u0465",
"\u0466":"\u0467",
"\u0468":"\u0469",
"\u046a":"\u046b",
"\u046c":"\u046d",
"\u046e":"\u046f",
"\u0470":"\u03c8",
"\u0471":"\u03c8",
"\u0472":"o",
"\u0473":"o",
"\u0474":"v",
"\u0475":"v",
"\u0476":"v",
"\u0477":"v",
"\u0478":"\u0479",
"\u047a":"\u047b",
"\u047c":"w",
"\u047d":"w",
"\u047e":"\u047f",
"\u0480":"\u0481",
"\u048a":"\u1d0e",
"\u048b":"\u1d0e",
"\u048c":"b",
"\u048d":"b",
"\u048e":"\u048f",
"\u0490":"r\u0027",
"\u0491":"r\u0027",
"\u0492":"r",
"\u0493":"r",
"\u0494":"\u0495",
"\u0496":"\u0436",
"\u0497":"\u0436",
"\u0498":"\u025c",
"\u0499":"\u025c",
"\u049a":"\u0138",
"\u049b":"\u0138",
"\u049c":"\u049d",
"\u049e":"\u0138",
"\u049f":"\u0138",
"\u04a0":"\u04a1",
"\u04a2":"\u029c",
"\u04a3":"\u029c",
"\u04a4":"\u04a5",
"\u04a6":"\u04a7",
"\u04a8":"\u04a9",
"\u04aa":"c",
"\u04ab":"c",
"\u04ac":"\u1d1b",
"\u04ad":"\u1d1b",
"\u04ae":"y",
"\u04af":"y",
"\u04b0":"y",
"\u04b1":"y",
"\u04b2":"\u04b3",
"\u04b4":"\u04b5",
"\u04b6":"\u04b7",
"\u04b8":"\u04b9",
"\u04ba":"h",
"\u04bb":"h",
"\u04bc":"e",
"\u04bd":"e",
"\u04be":"e",
"\u04bf":"e",
"\u04c0":"i",
"\u04c1":"\u0436",
"\u04c2":"\u0436",
"\u04c3":"\u04c4",
"\u04c5":"\u043b",
"\u04c6":"\u043b",
"\u04c7":"\u029c",
"\u04c8":"\u029c",
"\u04c9":"\u029c",
"\u04ca":"\u029c",
"\u04cb":"\u04b7",
"\u04cc":"\u04b7",
"\u04cd":"\u028d",
"\u04ce":"\u028d",
"\u04cf":"i",
"\u04d0":"a",
"\u04d1":"a",
"\u04d2":"a",
"\u04d3":"a",
"\u04d4":"ae",
"\u04d5":"ae",
"\u04d6":"e",
"\u04d7":"e",
"\u04d8":"\u01dd",
"\u04d9":"\u01dd",
"\u04da":"\u01dd",
"\u04db":"\u01dd",
"\u04dc":"\u0436",
"\u04dd":"\u0436",
"\u04de":"\u025c",
"\u04df":"\u025c",
"\u04e0":"\u021d",
"\u04e1":"\u021d",
"\u04e2":"\u1d0e",
"\u04e3":"\u1d0e",
"\u04e4":"\u1d0e",
"\u04e5":"\u1d0e",
"\u04e6":"o",
"\u04e7":"o",
"\u04e8":"o",
"\u04e9":"o",
"\u04ea":"o",
"\u04eb":"o",
"\u04ec":"\u044d",
"\u04ed":"\u044d",
"\u04ee":"y",
"\u04ef":"y",
"\u04f0":"y",
"\u04f1":"y",
"\u04f2":"y",
"\u04f3":"y",
"\u04f4":"\u0447",
"\u04f5":"\u0447",
"\u04f6":"\u04f7",
"\u04f8":"\u0185i",
"\u04f9":"\u0185i",
"\u04fa":"\u04fb",
"\u04fc":"\u04fd",
"\u04fe":"\u04ff",
"\u0500":"d",
"\u0501":"d",
"\u0502":"\u0503",
"\u0504":"\u0505",
"\u0506":"\u0507",
"\u0508":"\u0509",
"\u050a":"\u050b",
"\u050c":"\u0262",
"\u050d":"\u0262",
"\u050e":"\u050f",
"\u0510":"\ua793",
"\u0511":"\ua793",
"\u0512":"\u0513",
"\u0514":"\u0515",
"\u0516":"\u0517",
"\u0518":"\u0519",
"\u051a":"q",
"\u051b":"q",
"\u051c":"w",
"\u051d":"w",
"\u051e":"\u051f",
"\u0520":"\u0521",
"\u0522":"\u0523",
"\u0524":"\u0525",
"\u0526":"\u0527",
"\u0528":"\u0529",
"\u052a":"\u052b",
"\u052c":"\u052d",
"\u052e":"\u052f",
"\u0531":"w",
"\u0532":"\u0562",
"\u0533":"q",
"\u0534":"\u0564",
"\u0535":"\u0565",
"\u0536":"q",
"\u0537":"\u0567",
"\u0538":"\u0568",
"\u0539":"\u0569",
"\u053a":"\u056a",
"\u053b":"\u056b",
"\u053c":"\u056c",
"\u053d":"\u056d",
"\u053e":"\u1e9f",
"\u053f":"\u056f",
"\u0540":"h",
"\u0541":"\u0571",
"\u0542":"\u0572",
"\u0543":"\u0573",
"\u0544":"\u0574",
"\u0545":"\u0237",
"\u0546":"\u0576",
"\u0547":"\u0577",
"\u0548":"n",
"\u0549":"\u0579",
"\u054a":"\u0270",
"\u054b":"\u057b",
"\u054c":"n",
"\u054d":"u",
"\u054e":"\u057e",
"\u054f":"\u057f",
"\u0550":"\u0580",
"\u0551":"g",
"\u0552":"\u0582",
"\u0553":"\u0583",
"\u0554":"f",
"\u0555":"o",
"\u0556":"\u0586",
"\u055a":"\u0027",
"\u055d":"\u0027",
"\u0561":"w",
"\u0563":"q",
"\u0566":"q",
"\u056e":"\u1e9f",
"\u0570":"h",
"\u0575":"\u0237",
"\u0578":"n",
"\u057a":"\u0270",
"\u057c":"n",
"\u057d":"u",
"\u0581":"g",
"\u0584":"f",
"\u0585":"o",
"\u0587":"\u0565\u0582",
"\u0589":":",
"\u05c0":"l",
"\u05c3":":",
"\u05d5":"l",
"\u05d8":"v",
"\u05d9":"\u0027",
"\u05df":"l",
"\u05e1":"o",
"\u05f0":"ll",
"\u05f1":"l\u0027",
"\u05f2":"\u0027\u0027",
"\u05f3":"\u0027",
"\u05f4":"\u0027\u0027",
"\u0609":"o/oo",
"\u060a":"o/ooo",
"\u060d":",",
"\u060f":"\u0639",
"\u0622":"l",
"\u0623":"l",
"\u0624":"\u0648",
"\u0625":"l",
"\u0626":"\u0649",
"\u0627":"l",
"\u062b":"\u0649",
"\u0634":"\u0633",
"\u063d":"\u0649",
"\u063f":"\u0649",
"\u0647":"o",
"\u064a":"\u0649",
"\u0660":".",
"\u0661":"l",
"\u0665":"o",
"\u0667":"v",
"\u0668":"\u028c",
"\u066a":"o/o",
"\u066b":",",
"\u066c":"\u060c",
"\u066d":"*",
"\u066e":"\u0649",
"\u066f":"\u06a1",
"\u0672":"l\u0674",
"\u0673":"l",
"\u0675":"l\u0674",
"\u0676":"\u0648\u0674",
"\u0677":"\u0648\u0674",
"\u0678":"\u0649\u0674",
"\u0679":"\u0649",
"\u067e":"\u0649",
"\u0681":"\u062d",
"\u0685":"\u062d",
"\u0688":"\u062f",
"\u068b":"\u068a",
"\u068e":"\u062f",
"\u0691":"\u0631",
"\u0692":"\u0631",
"\u0698":"\u0631",
"\u069e":"\u0635",
"\u069f":"\u0637",
"\u06a4":"\u06a1",
"\u06a7":"\u0641",
"\u06a8":"\u06a1",
"\u06a9":"\u0643",
"\u06aa":"\u0643",
"\u06ad":"\u0643",
"\u06b4":"\u06af",
"\u06b5":"\u0644",
"\u06b7":"\u0644",
"\u06ba":"\u0649",
"\u06bb":"\u0649",
"\u06bd":"\u0649",
"\u06be":"o",
"\u06c0":"o",
"\u06c1":"o",
"\u06c2":"o",
"\u06c3":"\u0629",
"\u06c6":"\u0648",
"\u06c7":"\u0648",
"\u06c8":"\u0648",
"\u06c9":"\u0648",
"\u06cb":"\u0648",
"\u06cc":"\u0649",
"\u06ce":"\u0649",
"\u06d0":"\u067b",
"\u06d1":"\u0649",
"\u06d2":"\u0649",
"\u06d3":"\u0649",
"\u06d4":"-",
"\u06d5":"o",
"\u06ee":"\u062f",
"\u06ef":"\u0631",
"\u06f0":".",
"\u06f1":"l",
"\u06f2":"\u0662",
"\u06f3":"\u0663",
"\u06f4":"\u0664",
"\u06f5":"o",
"\u06f6":"\u0666",
"\u06f7":"v",
"\u06f8":"\u028c",
"\u06f9":"\u0669",
"\u06fd":"\u0621",
"\u06fe":"\u0645",
"\u06ff":"o",
"\u0701":".",
"\u0702":".",
"\u0703":":",
"\u0704":":",
"\u0751":"\u0628",
"\u0756":"\u0649",
"\u0762":"\u06ac",
"\u0763":"\u0643",
"\u0767":"\u0754",
"\u0768":"\u0646",
"\u0769":"\u0646",
"\u076c":"\u0631",
"\u0771":"\u0697",
"\u0772":"\u062d",
"\u077e":"\u0633",
"\u07c0":"o",
"\u07ca":"l",
"\u07f4":"\u0027",
"\u07f5":"\u0027",
"\u07fa":"_",
"\u08a1":"\u0628",
"\u08a4":"\u06a2",
"\u08a7":"\u0645",
"\u08a8":"\u0649",
"\u08a9":"\u0754",
"\u08ae":"\u062f",
"\u08af":"\u0635",
"\u08b0":"\u06af",
"\u08b1":"\u0648",
"\u08b2":"\u0632",
"\u08b6":"\u0628",
"\u08b7":"\u0649",
"\u08b9":"\u0631",
"\u08ba":"\u0649",
"\u08bb":"\u06a1",
"\u08bc":"\u06a1",
"\u08bd":"\u0649",
"\u0903":":",
"\u0904":"\u0905",
"\u0906":"\u0905\u093e",
"\u0908":"\u0930\u0907",
"\u090d":"\u090f",
"\u090e":"\u090f",
"\u0910":"\u090f",
"\u0911":"\u0905\u0949",
"\u0912":"\u0905\u093e",
"\u0913":"\u0905\u093e",
"\u0914":"\u0905\u093e",
"\u0929":"\u0928",
"\u0931":"\u0930",
"\u0934":"\u0933",
"\u0958":"\u0915",
"\u0959":"\u0916",
"\u095a":"\u0917",
"\u095b":"\u091c",
"\u095c":"\u0921",
"\u095d":"\u0922",
"\u095e":"\u092b",
"\u095f":"\u092f",
"\u0965":"\u0964\u0964",
"\u0966":"o",
"\u0967":"\u0669",
"\u097d":"?",
"\u0986":"\u0985\u09be",
"\u09cb":"\u09c7\u09be",
"\u09cc":"\u09c7\u09d7",
"\u09dc":"\u09a1",
"\u09dd":"\u09a2",
"\u09df":"\u09af",
"\u09e0":"\u098b",
"\u09e1":"\u098b",
"\u09e6":"o",
"\u09ea":"8",
"\u09ed":"9",
"\u0a03":"\u0983",
"\u0a06":"\u0a05\u0a3e",
"\u0a07":"\u0a72\u0a3f",
"\u0a08":"\u0a72\u0a40",
"\u0a09":"\u0a73",
"\u0a0a":"\u0a73",
"\u0a0f":"\u0a72",
"\u0a10":"\u0a05",
"\u0a14":"\u0a05",
"\u0a33":"\u0a32",
"\u0a36":"\u0a38",
"\u0a59":"\u0a16",
"\u0a5a":"\u0a17",
"\u0a5b":"\u0a1c",
"\u0a5e":"\u0a2b",
"\u0a66":"o",
"\u0a67":"9",
"\u0a6a":"8",
"\u0a83":":",
"\u0a86":"\u0a85\u0abe",
"\u0a8d":"\u0a85",
"\u0a8f":"\u0a85",
"\u0a90":"\u0a85",
"\u0a91":"\u0a85\u0abe",
"\u0a93":"\u0a85\u0abe",
"\u0a94":"\u0a85\u0abe",
"\u0abd":"\u093d",
"\u0ae6":"o",
"\u0ae8":"\u0968",
"\u0ae9":"\u0969",
"\u0aea":"\u096a",
"\u0aee":"\u096e",
"\u0af0":"\u0970",
"\u0b03":"8",
"\u0b06":"\u0b05\u0b3e",
"\u0b20":"o",
"\u0b48":"\u0b47",
"\u0b4b":"\u0b47\u0b3e",
"\u0b4c":"\u0b47\u0b57",
"\u0b5c":"\u0b21",
"\u0b5d":"\u0b22",
"\u0b66":"o",
"\u0b68":"9",
"\u0b8a":"\u0b89\u0bb3",
"\u0b94":"\u0b92\u0bb3",
"\u0b9c":"\u0b90",
"\u0bb0":"\u0b88",
"\u0bbe":"\u0b88",
"\u0bc8":"\u0ba9",
"\u0bca":"\u0bc6\u0b88",
"\u0bcb":"\u0bc7\u0b88",
"\u0bcc":"\u0bc6\u0bb3",
"\u0bd7":"\u0bb3",
"\u0be6":"o",
"\u0be7":"\u0b95",
"\u0be8":"\u0b89",
"\u0bea":"\u0b9a",
"\u0beb":"\u0b88\u0bc1",
"\u0bec":"\u0b9a\u0bc1",
"\u0bed":"\u0b8e",
"\u0bee":"\u0b85",
"\u0bf0":"\u0baf",
"\u0bf2":"\u0b9a\u0bc2",
"\u0bf4":"\u0bae",
"\u0bf5":"\u0bf3",
"\u0bf7":"\u0b8e\u0bb5",
"\u0bf8":"\u0bb7",
"\u0bfa":"\u0ba8",
"\u0c02":"o",
"\u0c03":"\u0983",
"\u0c13":"\u0c12",
"\u0c14":"\u0c12",
"\u0c20":"\u0c30",
"\u0c22":"\u0c21",
"\u0c25":"\u0c27",
"\u0c2d":"\u0c2c",
"\u0c2e":"\u0c35\u0c41",
"\u0c37":"\u0c35",
"\u0c39":"\u0c35",
"\u0c42":"\u0c41",
"\u0c44":"\u0c43",
"\u0c60":"\u0c0b",
"\u0c61":"\u0c0c",
"\u0c66":"o",
"\u0c82":"o",
"\u0c83":"\u0983",
"\u0c85":"\u0c05",
"\u0c86":"\u0c06",
"\u0c87":"\u0c07",
"\u0c92":"\u0c12",
"\u0c93":"\u0c12",
"\u0c94":"\u0c12",
"\u0c9c":"\u0c1c",
"\u0c9e":"\u0c1e",
"\u0ca3":"\u0c23",
"\u0caf":"\u0c2f",
"\u0cb1":"\u0c31",
"\u0cb2":"\u0c32",
"\u0cc0":"\u0cd5",
"\u0cc7":"\u0cd5",
"\u0cc8":"\u0cd6",
"\u0cca":"\u0cc2",
"\u0ccb":"\u0cc2\u0cd5",
"\u0ce1":"\u0c8c\u0cbe",
"\u0ce6":"o",
"\u0ce7":"\u0c67",
"\u0ce8":"\u0c68",
"\u0cef":"\u0c6f",
"\u0d02":"o",
"\u0d03":"\u0983",
"\u0d08":"\u0d07\u0d57",
"\u0d09":"\u0b89",
"\u0d0a":"\u0b89\u0d57",
"\u0d0c":"\u0d28",
"\u0d10":"\u0d0e\u0d46",
"\u0d13":"\u0d12\u0d3e",
"\u0d14":"\u0d12\u0d57",
"\u0d19":"\u0d28",
"\u0d1c":"\u0b90",
"\u0d20":"o",
"\u0d23":"\u0ba3",
"\u0d31":"\u0d30",
"\u0d34":"\u0bb4",
"\u0d36":"\u0bb6",
"\u0d3a":"\u0b9f\u0bbf",
"\u0d3f":"\u0bbf",
"\u0d40":"\u0bbf",
"\u0d48":"\u0d46\u0d46",
"\u0d4a":"\u0d46\u0d3e",
"\u0d4b":"\u0d47\u0d3e",
"\u0d4c":"\u0d46\u0d57",
"\u0d4e":"\u0971",
"\u0d5a":"\u0d28\u0d2e",
"\u0d5f":"o\u0d30o",
"\u0d61":"\u0d1e",
"\u0d66":"o",
"\u0d6a":"\u0d30",
"\u0d6b":"\u0d26\u0d30",
"\u0d6c":"\u0d28\u0d28",
"\u0d6d":"9",
"\u0d6e":"\u0d35\u0d30",
"\u0d6f":"\u0d28",
"\u0d76":"\u0d39\u0d2e",
"\u0d79":"\u0d28",
"\u0d7b":"\u0d28",
"\u0d7c":"\u0d30",
"\u0d82":"o",
"\u0d83":"\u0983",
"\u0dda":"\u0dd9",
"\u0ddc":"\u0dd9\u0dcf",
"\u0ddd":"\u0dd9\u0dcf",
"\u0dde":"\u0dd9\u0ddf",
"\u0de9":"\u0de8\u0dcf",
"\u0dea":"\u0da2",
"\u0deb":"\u0daf",
"\u0def":"\u0de8",
"\u0e03":"\u0e02",
"\u0e0b":"\u0e0a",
"\u0e0f":"\u0e0e",
"\u0e14":"\u0e04",
"\u0e15":"\u0e04",
"\u0e17":"\u0e11",
"\u0e21":"\u0e06",
"\u0e26":"\u0e20",
"\u0e33":"\u0e32",
"\u0e41":"\u0e40\u0e40",
"\u0e45":"\u0e32",
"\u0e50":"o",
"\u0e88":"\u0e08",
"\u0e8d":"\u0e22",
"\u0e9a":"\u0e1a",
"\u0e9b":"\u0e1b",
"\u0e9d":"\u0e1d",
"\u0e9e":"\u0e1e",
"\u0e9f":"\u0e1f",
"\u0eb3":"\u0eb2",
"\u0ed0":"o",
"\u0edc":"\u0eab\u0e99",
"\u0edd":"\u0eab\u0ea1",
"\u0f00":"\u0f68",
"\u0f02":"\u0f60\u0f7f",
"\u0f03":"\u0f60\u0f14",
"\u0f0c":"\u0f0b",
"\u0f0e":"\u0f0d\u0f0d",
"\u0f1b":"\u0f1a\u0f1a",
"\u0f1e":"\u0f1d\u0f1d",
"\u0f1f":"\u0f1a\u0f1d",
"\u0f43":"\u0f42",
"\u0f4d":"\u0f4c",
"\u0f52":"\u0f51",
"\u0f57":"\u0f56",
"\u0f5c":"\u0f5b",
"\u0f69":"\u0f40",
"\u0f6a":"\u0f62",
"\u0fce":"\u0f1d\u0f1a",
"\u0fd5":"\u5350",
"\u0fd6":"\u534d",
"\u1000":"\u1002\u102c",
"\u1010":"o\u102c",
"\u101d":"o",
"\u101f":"\u1015\u102c",
"\u1026":"\u1025",
"\u1029":"\u101e\u103c",
"\u102a":"\u101e\u103c\u1031\u102c",
"\u1038":"\u0983",
"\u1040":"o",
"\u104b":"\u104a\u104a",
"\u1065":"\u1041",
"\u1066":"\u1015",
"\u106f":"\u1015\u102c",
"\u1070":"\u1003",
"\u107e":"\u107d",
"\u1081":"\u1002",
"\u109e":"\u1083",
"\u10a0":"\u2d00",
"\u10a1":"\u2d01",
"\u10a2":"\u2d02",
"\u10a3":"\u2d03",
"\u10a4":"\u2d04",
"\u10a5":"\u2d05",
"\u10a6":"\u2d06",
"\u10a7":"\u2d07",
"\u10a8":"\u2d08",
"\u10a9":"\u2d09",
"\u10aa":"\u2d0a",
"\u10ab":"\u2d0b",
"\u10ac":"\u2d0c",
"\u10ad":"\u2d0d",
"\u10ae":"\u2d0e",
"\u10af":"\u2d0f",
"\u10b0":"\u2d10",
"\u10b1":"\u2d11",
"\u10b2":"\u2d12",
"\u10b3":"\u2d13",
"\u10b4":"\u2d14",
"\u10b5":"\u2d15",
"\u10b6":"\u2d16",
"\u10b7":"\u2d17",
"\u10b8":"\u2d18",
"\u10b9":"\u2d19",
"\u10ba":"\u2d1a",
"\u10bb":"\u2d1b",
"\u10bc":"\u2d1c",
"\u10bd":"\u2d1d",
"\u10be":"\u2d1e",
"\u10bf":"\u2d1f",
"\u10c0":"\u2d20",
"\u10c1":"\u2d21",
"\u10c2":"\u2d22",
"\u10c3":"\u2d23",
"\u10c4":"\u2d24",
"\u10c5":"\u2d25",
"\u10c7":"\u2d27",
"\u10cd":"\u2d2d",
"\u10e7":"y",
"\u10f3":"\u021d",
"\u10fc":"\u10dc",
"\u10ff":"o",
"\u1101":"\u1100\u1100",
"\u1104":"\u1103\u1103",
"\u1108":"\u1107\u1107",
"\u110a":"\u1109\u1109",
"\u110d":"\u110c\u110c",
"\u1113":"\u1102\u1100",
"\u1114":"\u1102\u1102",
"\u1115":"\u1102\u1103",
"\u1116":"\u1102\u1107",
"\u1117":"\u1103\u1100",
"\u1118":"\u1105\u1102",
"\u1119":"\u1105\u1105",
"\u111a":"\u1105\u1112",
"\u111b":"\u1105\u110b",
"\u111c":"\u1106\u1107",
"\u111d":"\u1106\u110b",
"\u111e":"\u1107\u1100",
"\u111f":"\u1107\u1102",
"\u1120":"\u1107\u1103",
"\u1121":"\u1107\u1109",
"\u1122":"\u1107\u1109\u1100",
"\u1123":"\u1107\u1109\u1103",
"\u1124":"\u1107\u1109\u1107",
"\u1125":"\u1107\u1109\u1109",
"\u1126":"\u1107\u1109\u110c",
"\u1127":"\u1107\u110c",
"\u1128":"\u1107\u110e",
"\u1129":"\u1107\u1110",
"\u112a":"\u1107\u1111",
"\u112b":"\u1107\u110b",
"\u112c":"\u1107\u1107\u110b",
"\u112d":"\u1109\u1100",
"\u112e":"\u1109\u1102",
"\u112f":"\u1109\u1103",
"\u1130":"\u1109\u1105",
"\u1131":"\u1109\u1106",
"\u1132":"\u1109\u1107",
"\u1133":"\u1109\u1107\u1100",
"\u1134":"\u1109\u1109\u1109",
"\u1135":"\u1109\u110b",
"\u1136":"\u1109\u110c",
"\u1137":"\u1109\u110e",
"\u1138":"\u1109\u110f",
"\u1139":"\u1109\u1110",
"\u113a":"\u1109\u1111",
"\u113b":"\u1105\u1112",
"\u113d":"\u113c\u113c",
"\u113f":"\u113e\u113e",
"\u1141":"\u110b\u1100",
"\u1142":"\u110b\u1103",
"\u1143":"\u110b\u1106",
"\u1144":"\u110b\u1107",
"\u1145":"\u110b\u1109",
"\u1146":"\u110b\u1140",
"\u1147":"\u110b\u110b",
"\u1148":"\u110b\u110c",
"\u1149":"\u110b\u110e",
"\u114a":"\u110b\u1110",
"\u114b":"\u110b\u1111",
"\u114d":"\u110c\u110b",
"\u114f":"\u114e\u114e",
"\u1151":"\u1150\u1150",
"\u1152":"\u110e\u110f",
"\u1153":"\u110e\u1112",
"\u1156":"\u1111\u1107",
"\u1157":"\u1111\u110b",
"\u1158":"\u1112\u1112",
"\u115a":"\u1100\u1103",
"\u115b":"\u1102\u1109",
"\u115c":"\u1102\u110c",
"\u115d":"\u1102\u1112",
"\u115e":"\u1103\u1105",
"\u1162":"\u1161\u4e28",
"\u1164":"\u1163\u4e28",
"\u1166":"\u1165\u4e28",
"\u1168":"\u1167\u4e28",
"\u116a":"\u1169\u1161",
"\u116b":"\u1169\u1161\u4e28",
"\u116c":"\u1169\u4e28",
"\u116f":"\u116e\u1165",
"\u1170":"\u116e\u1165\u4e28",
"\u1171":"\u116e\u4e28",
"\u1173":"\u30fc",
"\u1174":"\u30fc\u4e28",
"\u1175":"\u4e28",
"\u1176":"\u1161\u1169",
"\u1177":"\u1161\u116e",
"\u1178":"\u1163\u1169",
"\u1179":"\u1163\u116d",
"\u117a":"\u1165\u1169",
"\u117b":"\u1165\u116e",
"\u117c":"\u1165\u30fc",
"\u117d":"\u1167\u1169",
"\u117e":"\u1167\u116e",
"\u117f":"\u1169\u1165",
"\u1180":"\u1169\u1165\u4e28",
"\u1181":"\u1169\u1167\u4e28",
"\u1182":"\u1169\u1169",
"\u1183":"\u1169\u116e",
"\u1184":"\u116d\u1163",
"\u1185":"\u116d\u1163\u4e28",
"\u1186":"\u116d\u1163",
"\u1187":"\u116d\u1169",
"\u1188":"\u116d\u4e28",
"\u1189":"\u116e\u1161",
"\u118a":"\u116e\u1161\u4e28",
"\u118b":"\u116e\u1165\u30fc",
"\u118c":"\u116e\u1167\u4e28",
"\u118d":"\u116e\u116e",
"\u118e":"\u1172\u1161",
"\u118f":"\u1172\u1165",
"\u1190":"\u1172\u1165\u4e28",
"\u1191":"\u1172\u1167",
"\u1192":"\u1172\u1167\u4e28",
"\u1193":"\u1172\u116e",
"\u1194":"\u1172\u4e28",
"\u1195":"\u30fc\u116e",
"\u1196":"\u30fc\u30fc",
"\u1197":"\u30fc\u4e28\u116e",
"\u1198":"\u4e28\u1161",
"\u1199":"\u4e28\u1163",
"\u119a":"\u4e28\u1169",
"\u119b":"\u4e28\u116e",
"\u119c":"\u4e28\u30fc",
"\u119d":"\u4e28\u119e",
"\u119f":"\u119e\u1165",
"\u11a0":"\u119e\u116e",
"\u11a1":"\u119e\u4e28",
"\u11a2":"\u119e\u119e",
"\u11a3":"\u1161\u30fc",
"\u11a4":"\u1163\u116e",
"\u11a5":"\u1167\u1163",
"\u11a6":"\u1169\u1163",
"\u11a7":"\u1169\u1163\u4e28",
"\u11a8":"\u1100",
"\u11a9":"\u1100\u1100",
"\u11aa":"\u1100\u1109",
"\u11ab":"\u1102",
"\u11ac":"\u1102\u110c",
"\u11ad":"\u1102\u1112",
"\u11ae":"\u1103",
"\u11af":"\u1105",
"\u11b0":"\u1105\u1100",
"\u11b1":"\u1105\u1106",
"\u11b2":"\u1105\u1107",
"\u11b3":"\u1105\u1109",
"\u11b4":"\u1105\u1110",
"\u11b5":"\u1105\u1111",
"\u11b6":"\u1105\u1112",
"\u11b7":"\u1106",
"\u11b8":"\u1107",
"\u11b9":"\u1107\u1109",
"\u11ba":"\u1109",
"\u11bb":"\u1109\u1109",
"\u11bc":"\u110b",
"\u11bd":"\u110c",
"\u11be":"\u110e",
"\u11bf":"\u110f",
"\u11c0":"\u1110",
"\u11c1":"\u1111",
"\u11c2":"\u1112",
"\u11c3":"\u1100\u1105",
"\u11c4":"\u1100\u1109\u1100",
"\u11c5":"\u1102\u1100",
"\u11c6":"\u1102\u1103",
"\u11c7":"\u1102\u1109",
"\u11c8":"\u1102\u1140",
"\u11c9":"\u1102\u1110",
"\u11ca":"\u1103\u1100",
"\u11cb":"\u1103\u1105",
"\u11cc":"\u1105\u1100\u1109",
"\u11cd":"\u1105\u1102",
"\u11ce":"\u1105\u1103",
"\u11cf":"\u1105\u1103\u1112",
"\u11d0":"\u1105\u1105",
"\u11d1":"\u1105\u1106\u1100",
"\u11d2":"\u1105\u1106\u1109",
"\u11d3":"\u1105\u1107\u1109",
"\u11d4":"\u1105\u1107\u1112",
"\u11d5":"\u1105\u1107\u110b",
"\u11d6":"\u1105\u1109\u1109",
"\u11d7":"\u1105\u1140",
"\u11d8":"\u1105\u110f",
"\u11d9":"\u1105\u1159",
"\u11da":"\u1106\u1100",
"\u11db":"\u1106\u1105",
"\u11dc":"\u1106\u1107",
"\u11dd":"\u1106\u1109",
"\u11de":"\u1106\u1109\u1109",
"\u11df":"\u1106\u1140",
"\u11e0":"\u1106\u110e",
"\u11e1":"\u1106\u1112",
"\u11e2":"\u1106\u110b",
"\u11e3":"\u1107\u1105",
"\u11e4":"\u1107\u1111",
"\u11e5":"\u1107\u1112",
"\u11e6":"\u1107\u110b",
"\u11e7":"\u1109\u1100",
"\u11e8":"\u1109\u1103",
"\u11e9":"\u1109\u1105",
"\u11ea":"\u1109\u1107",
"\u11eb":"\u1140",
"\u11ec":"\u110b\u1100",
"\u11ed":"\u110b\u1100\u1100",
"\u11ee":"\u110b\u110b",
"\u11ef":"\u110b\u110f",
"\u11f0":"\u114c",
"\u11f1":"\u110b\u1109",
"\u11f2":"\u110b\u1140",
"\u11f3":"\u1111\u1107",
"\u11f4":"\u1111\u110b",
"\u11f5":"\u1112\u1102",
"\u11f6":"\u1112\u1105",
"\u11f7":"\u1112\u1106",
"\u11f8":"\u1112\u1107",
"\u11f9":"\u1159",
"\u11fa":"\u1100\u1102",
"\u11fb":"\u1100\u1107",
"\u11fc":"\u1100\u110e",
"\u11fd":"\u1100\u110f",
"\u11fe":"\u1100\u1112",
"\u11ff":"\u1102\u1102",
"\u1200":"u",
"\u1223":"\u0270",
"\u1240":"\u0278",
"\u1260":"n",
"\u1294":"\u0571",
"\u12d0":"o",
"\u13a0":"d",
"\u13a1":"r",
"\u13a2":"t",
"\u13a4":"o\u0027",
"\u13a5":"i",
"\u13a8":"\u2c76",
"\u13a9":"y",
"\u13aa":"a",
"\u13ab":"j",
"\u13ac":"e",
"\u13ae":"?",
"\u13b0":"\u2c76",
"\u13b1":"y",
"\u13b3":"w",
"\u13b7":"rn",
"\u13bb":"h",
"\u13bd":"y",
"\u13be":"o",
"\u13bf":"\u01ab",
"\u13c0":"g",
"\u13c2":"h",
"\u13c3":"z",
"\u13c7":"w",
"\u13cb":"\ua793",
"\u13cc":"u",
"\u13ce":"4",
"\u13cf":"b",
"\u13d2":"r",
"\u13d4":"w",
"\u13d5":"s",
"\u13d9":"v",
"\u13da":"s",
"\u13de":"l",
"\u13df":"c",
"\u13e2":"p",
"\u13e6":"k",
"\u13e7":"d",
"\u13eb":"o",
"\u13ee":"6",
"\u13f0":"ss",
"\u13f2":"h",
"\u13f3":"g",
"\u13f4":"b",
"\u13f8":"ss",
"\u13f9":"\u13f1",
"\u13fa":"h",
"\u13fb":"g",
"\u13fc":"b",
"\u13fd":"\u13f5",
"\u1400":"=",
"\u1403":"\u1e9f",
"\u140c":"\u00b7\u1401",
"\u140d":"\u1401\u00b7",
"\u140e":"\u00b7\u1e9f",
"\u140f":"\u1e9f\u00b7",
"\u1410":"\u00b7\u1404",
"\u1411":"\u1404\u00b7",
"\u1412":"\u00b7\u1405",
"\u1413":"\u1405\u00b7",
"\u1414":"\u00b7\u1406",
"\u1415":"\u1406\u00b7",
"\u1417":"\u00b7\u140a",
"\u1418":"\u140a\u00b7",
"\u1419":"\u00b7\u140b",
"\u141a":"\u140b\u00b7",
"\u1427":"\u00b7",
"\u142b":"\u1401\u1420",
"\u142c":"\u1e9f\u1420",
"\u142d":"\u1405\u1420",
"\u142e":"\u140a\u1420",
"\u142f":"v",
"\u1431":"\u028c",
"\u1433":">",
"\u1437":"\u00b7>",
"\u1438":"<",
"\u143a":"\u00b7v",
"\u143b":"v\u00b7",
"\u143c":"\u00b7\u028c",
"\u143d":"\u028c\u00b7",
"\u143e":"\u00b7\u1432",
"\u143f":"\u1432\u00b7",
"\u1440":"\u00b7>",
"\u1441":">\u00b7",
"\u1442":"\u00b7\u1434",
"\u1443":"\u1434\u00b7",
"\u1444":"\u00b7<",
"\u1445":"<\u00b7",
"\u1446":"\u00b7\u1439",
"\u1447":"\u1439\u00b7",
"\u144a":"\u0027",
"\u144c":"u",
"\u144e":"n",
"\u1454":"\u00b7\u1450",
"\u1457":"\u00b7u",
"\u1458":"u\u00b7",
"\u1459":"\u00b7n",
"\u145a":"n\u00b7",
"\u145b":"\u00b7\u144f",
"\u145c":"\u144f\u00b7",
"\u145d":"\u00b7\u1450",
"\u145e":"\u1450\u00b7",
"\u145f":"\u00b7\u1451",
"\u1460":"\u1451\u00b7",
"\u1461":"\u00b7\u1455",
"\u1462":"\u1455\u00b7",
"\u1463":"\u00b7\u1456",
"\u1464":"\u1456\u00b7",
"\u1467":"u\u0027",
"\u1468":"n\u0027",
"\u1469":"\u1450\u0027",
"\u146a":"\u1455\u0027",
"\u146d":"p",
"\u146f":"d",
"\u1472":"b",
"\u1473":"b",
"\u1474":"\u00b7\u146b",
"\u1475":"\u146b\u00b7",
"\u1476":"\u00b7p",
"\u1477":"p\u00b7",
"\u1478":"\u00b7\u146e",
"\u1479":"\u146e\u00b7",
"\u147a":"\u00b7d",
"\u147b":"d\u00b7",
"\u147c":"\u00b7\u1470",
"\u147d":"\u1470\u00b7",
"\u147e":"\u00b7b",
"\u147f":"b\u00b7",
"\u1480":"\u00b7b",
"\u1481":"b\u00b7",
"\u1485":"\u146b\u0027",
"\u1486":"p\u0027",
"\u1487":"d\u0027",
"\u1488":"b\u0027",
"\u148d":"j",
"\u1492":"\u00b7\u1489",
"\u1493":"\u1489\u00b7",
"\u1494":"\u00b7\u148b",
"\u1495":"\u148b\u00b7",
"\u1496":"\u00b7\u148c",
"\u1497":"\u148c\u00b7",
"\u1498":"\u00b7j",
"\u1499":"j\u00b7",
"\u149a":"\u00b7\u148e",
"\u149b":"\u148e\u00b7",
"\u149c":"\u00b7\u1490",
"\u149d":"\u1490\u00b7",
"\u149e":"\u00b7\u1491",
"\u149f":"\u1491\u00b7",
"\u14a5":"y",
"\u14aa":"l",
"\u14ac":"\u00b7\u14a3",
"\u14ad":"\u14a3\u00b7",
"\u14ae":"\u00b7y",
"\u14af":"y\u00b7",
"\u14b0":"\u00b7\u14a6",
"\u14b1":"\u14a6\u00b7",
"\u14b2":"\u00b7\u14a7",
"\u14b3":"\u14a7\u00b7",
"\u14b4":"\u00b7\u14a8",
"\u14b5":"\u14a8\u00b7",
"\u14b6":"\u00b7l",
"\u14b7":"l\u00b7",
"\u14b8":"\u00b7\u14ab",
"\u14b9":"\u14ab\u00b7",
"\u14bf":"2",
"\u14c9":"\u00b7\u14c0",
"\u14ca":"\u14c0\u00b7",
"\u14cb":"\u00b7\u14c7",
"\u14cc":"\u14c7\u00b7",
"\u14cd":"\u00b7\u14c8",
"\u14ce":"\u14c8\u00b7",
"\u14d1":"\u1421",
"\u14dc":"\u00b7\u14d3",
"\u14dd":"\u14d3\u00b7",
"\u14de":"\u00b7\u14d5",
"\u14df":"\u14d5\u00b7",
"\u14e0":"\u00b7\u14d6",
"\u14e1":"\u14d6\u00b7",
"\u14e2":"\u00b7\u14d7",
"\u14e3":"\u14d7\u00b7",
"\u14e4":"\u00b7\u14d8",
"\u14e5":"\u14d8\u00b7",
"\u14e6":"\u00b7\u14da",
"\u14e7":"\u14da\u00b7",
"\u14e8":"\u00b7\u14db",
"\u14e9":"\u14db\u00b7",
"\u14f6":"\u00b7\u14ed",
"\u14f7":"\u14ed\u00b7",
"\u14f8":"\u00b7\u14ef",
"\u14f9":"\u14ef\u00b7",
"\u14fa":"\u00b7\u14f0",
"\u14fb":"\u14f0\u00b7",
"\u14fc":"\u00b7\u14f1",
"\u14fd":"\u14f1\u00b7",
"\u14fe":"\u00b7\u14f2",
"\u14ff":"\u14f2\u00b7",
"\u1500":"\u00b7\u14f4",
"\u1501":"\u14f4\u00b7",
"\u1502":"\u00b7\u14f5",
"\u1503":"\u14f5\u00b7",
"\u150c":"\u150b<",
"\u150d":"\u150b\u1455",
"\u150e":"\u150bb",
"\u150f":"\u150b\u1490",
"\u1517":"\u00b7\u1510",
"\u1518":"\u1510\u00b7",
"\u1519":"\u00b7\u1511",
"\u151a":"\u1511\u00b7",
"\u151b":"\u00b7\u1512",
"\u151c":"\u1512\u00b7",
"\u151d":"\u00b7\u1513",
"\u151e":"\u1513\u00b7",
"\u151f":"\u00b7\u1514",
"\u1520":"\u1514\u00b7",
"\u1521":"\u00b7\u1515",
"\u1522":"\u1515\u00b7",
"\u1523":"\u00b7\u1516",
"\u1524":"\u1516\u00b7",
"\u152f":"\u00b74",
"\u1530":"4\u00b7",
"\u1531":"\u00b7\u1528",
"\u1532":"\u1528\u00b7",
"\u1533":"\u00b7\u1529",
"\u1534":"\u1529\u00b7",
"\u1535":"\u00b7\u152a",
"\u1536":"\u152a\u00b7",
"\u1537":"\u00b7\u152b",
"\u1538":"\u152b\u00b7",
"\u1539":"\u00b7\u152d",
"\u153a":"\u152d\u00b7",
"\u153b":"\u00b7\u152e",
"\u153c":"\u152e\u00b7",
"\u1540":"\u1429",
"\u1541":"x",
"\u154e":"\u00b7\u154c",
"\u154f":"\u154c\u00b7",
"\u155b":"\u00b7\u155a",
"\u155c":"\u155a\u00b7",
"\u1568":"\u00b7\u1567",
"\u1569":"\u1567\u00b7",
"\u1577":"\u1e9f",
"\u157c":"h",
"\u157d":"x",
"\u157e":"\u1550\u146c",
"\u157f":"\u1550p",
"\u1580":"\u1550\u146e",
"\u1581":"\u1550d",
"\u1582":"\u1550\u1470",
"\u1583":"\u1550b",
"\u1584":"\u1550b",
"\u1585":"\u1550\u1483",
"\u1587":"r",
"\u158e":"\u1595\u148a",
"\u158f":"\u1595\u148b",
"\u1590":"\u1595\u148c",
"\u1591":"\u1595j",
"\u1592":"\u1595\u148e",
"\u1593":"\u1595\u1490",
"\u1594":"\u1595\u1491",
"\u15af":"b",
"\u15b4":"f",
"\u15b5":"\u214e",
"\u15b7":"\ua7fb",
"\u15c4":"\u0250",
"\u15c5":"a",
"\u15de":"d",
"\u15ea":"d",
"\u15ef":"w",
"\u15f0":"rn",
"\u15f7":"b",
"\u1602":"\u1490",
"\u1603":"\u1489",
"\u1604":"\u14d3",
"\u1607":"\u14da",
"\u1622":"\u1543",
"\u1623":"\u1546",
"\u1624":"\u154a",
"\u162e":"\u028a",
"\u162f":"\u03c9",
"\u1634":"\u028a",
"\u1635":"\u03c9",
"\u166d":"x",
"\u166e":"x",
"\u166f":"\u1550\u146b",
"\u1670":"\u1595\u1489",
"\u1671":"\u1596\u148b",
"\u1672":"\u1596\u148c",
"\u1673":"\u1596j",
"\u1674":"\u1596\u148e",
"\u1675":"\u1596\u1490",
"\u1676":"\u1596\u1491",
"\u1677":"\u15a7\u00b7",
"\u1678":"\u15a8\u00b7",
"\u1679":"\u15a9\u00b7",
"\u167a":"\u15aa\u00b7",
"\u167b":"\u15ab\u00b7",
"\u167c":"\u15ac\u00b7",
"\u167d":"\u15ad\u00b7",
"\u1680":" ",
"\u16b2":"<",
"\u16b7":"x",
"\u16c1":"l",
"\u16c2":"\u16bd",
"\u16cc":"\u0027",
"\u16d5":"k",
"\u16d6":"rn",
"\u16d8":"\u03c8",
"\u16e1":"\u16bc",
"\u16eb":"\u00b7",
"\u16ec":":",
"\u16ed":"+",
"\u16f0":"\u0278",
"\u1735":"/",
"\u17a3":"\u17a2",
"\u17d4":"\u0e2f",
"\u17d5":"\u0e5a",
"\u17d9":"\u0e4f",
"\u17da":"\u0e5b",
"\u1803":":",
"\u1809":":",
"\u1855":"\u1835",
"\u1896":"\u185c",
"\u18b3":"\u00b7\u18b1",
"\u18b6":"\u00b7\u18b4",
"\u18b9":"\u00b7\u18b8",
"\u18c2":"\u00b7\u18c0",
"\u18c6":"\u00b7\u14c2",
"\u18c7":"\u14c2\u00b7",
"\u18c8":"\u00b7\u14c3",
"\u18c9":"\u14c3\u00b7",
"\u18ca":"\u00b7\u14c4",
"\u18cb":"\u14c4\u00b7",
"\u18cc":"\u00b7\u14c5",
"\u18cd":"\u14c5\u00b7",
"\u18ce":"\u00b7\u1543",
"\u18cf":"\u00b7\u1546",
"\u18d0":"\u00b7\u1547",
"\u18d1":"\u00b7\u1548",
"\u18d2":"\u00b7\u1549",
"\u18d3":"\u00b7\u154b",
"\u18db":"\u18f5",
"\u18dc":"\u18df\u141e",
"\u18dd":"\u141e\u18df",
"\u18e0":"\u1543\u00b7",
"\u18e3":"\u155e\u00b7",
"\u18e4":"\u1566\u00b7",
"\u18e5":"\u156b\u00b7",
"\u18e8":"\u1586\u00b7",
"\u18ea":"\u1597\u00b7",
"\u18ed":"w\u00b7",
"\u18f0":"\u15f4\u00b7",
"\u18f2":"\u161b\u00b7",
"\u19d0":"\u199e",
"\u19d1":"\u19b1",
"\u1a80":"\u1a45",
"\u1a90":"\u1a45",
"\u1aa9":"\u1aa8\u1aa8",
"\u1aab":"\u1aaa\u1aa8",
"\u1b06":"\u1b05\u1b35",
"\u1b08":"\u1b07\u1b35",
"\u1b0a":"\u1b09\u1b35",
"\u1b0c":"\u1b0b\u1b35",
"\u1b0e":"\u1b0d\u1b35",
"\u1b12":"\u1b11\u1b35",
"\u1b3b":"\u1b35",
"\u1b3d":"\u1b35",
"\u1b40":"\u1b3e\u1b35",
"\u1b41":"\u1b3f\u1b35",
"\u1b43":"\u1b35",
"\u1b52":"\u1b0d",
"\u1b53":"\u1b11",
"\u1b58":"\u1b28",
"\u1b5c":"\u1b50",
"\u1b5f":"\u1b5e\u1b5e",
"\u1c3c":"\u1c3b\u1c3b",
"\u1c7f":"\u1c7e\u1c7e",
"\u1c80":"\u0299",
"\u1c81":"\u0434",
"\u1c82":"o",
"\u1c83":"c",
"\u1c84":"\u1d1b",
"\u1c85":"\u1d1b",
"\u1c86":"\u02c9b",
"\u1c87":"b",
"\u1c88":"\ua64b",
"\u1c90":"\u10d0",
"\u1c91":"\u10d1",
"\u1c92":"\u10d2",
"\u1c93":"\u10d3",
"\u1c94":"\u10d4",
"\u1c95":"\u10d5",
"\u1c96":"\u10d6",
"\u1c97":"\u10d7",
"\u1c98":"\u10d8",
"\u1c99":"\u10d9",
"\u1c9a":"\u10da",
"\u1c9b":"\u10db",
"\u1c9c":"\u10dc",
"\u1c9d":"\u10dd",
"\u1c9e":"\u10de",
"\u1c9f":"\u10df",
"\u1ca0":"\u10e0",
"\u1ca1":"\u10e1",
"\u1ca2":"\u10e2",
"\u1ca3":"\u10e3",
"\u1ca4":"\u10e4",
"\u1ca5":"\u10e5",
"\u1ca6":"\u10e6",
"\u1ca7":"y",
"\u1ca8":"\u10e8",
"\u1ca9":"\u10e9",
"\u1caa":"\u10ea",
"\u1cab":"\u10eb",
"\u1cac":"\u10ec",
"\u1cad":"\u10ed",
"\u1cae":"\u10ee",
"\u1caf":"\u10ef",
"\u1cb0":"\u10f0",
"\u1cb1":"\u10f1",
"\u1cb2":"\u10f2",
"\u1cb3":"\u021d",
"\u1cb4":"\u10f4",
"\u1cb5":"\u10f5",
"\u1cb6":"\u10f6",
"\u1cb7":"\u10f7",
"\u1cb8":"\u10f8",
"\u1cb9":"\u10f9",
"\u1cba":"\u10fa",
"\u1cbd":"\u10fd",
"\u1cbe":"\u10fe",
"\u1cbf":"o",
"\u1cd3":"\u0027\u0027",
"\u1d04":"c",
"\u1d08":"\u025c",
"\u1d0b":"\u0138",
"\u1d0d":"\u028d",
"\u1d0f":"o",
"\u1d10":"\u0254",
"\u1d11":"o",
"\u1d14":"\u01ddo",
"\u1d1c":"u",
"\u1d20":"v",
"\u1d21":"w",
"\u1d22":"z",
"\u1d24":"\u01a8",
"\u1d26":"r",
"\u1d27":"\u028c",
"\u1d28":"\u03c0",
"\u1d29":"\u1d18",
"\u1d2b":"\u043b",
"\u1d2c":"a",
"\u1d2d":"ae",
"\u1d2e":"b",
"\u1d30":"d",
"\u1d31":"e",
"\u1d32":"\u01dd",
"\u1d33":"g",
"\u1d34":"h",
"\u1d35":"i",
"\u1d36":"j",
"\u1d37":"k",
"\u1d38":"l",
"\u1d39":"rn",
"\u1d3a":"n",
"\u1d3c":"o",
"\u1d3d":"8",
"\u1d3e":"p",
"\u1d3f":"r",
"\u1d40":"t",
"\u1d41":"u",
"\u1d42":"w",
"\u1d43":"a",
"\u1d44":"\u0250",
"\u1d45":"a",
"\u1d46":"\u1d02",
"\u1d47":"b",
"\u1d48":"d",
"\u1d49":"e",
"\u1d4a":"\u01dd",
"\u1d4b":"\ua793",
"\u1d4c":"\u025c",
"\u1d4d":"g",
"\u1d4f":"k",
"\u1d50":"rn",
"\u1d51":"\u014b",
"\u1d52":"o",
"\u1d53":"\u0254",
"\u1d54":"\u1d16",
"\u1d55":"\u1d17",
"\u1d56":"p",
"\u1d57":"t",
"\u1d58":"u",
"\u1d59":"\u1d1d",
"\u1d5a":"w",
"\u1d5b":"v",
"\u1d5c":"\u1d25",
"\u1d5d":"ss",
"\u1d5e":"y",
"\u1d5f":"\u1e9f",
"\u1d60":"\u0278",
"\u1d61":"\u03c7",
"\u1d62":"i",
"\u1d63":"r",
"\u1d64":"u",
"\u1d65":"v",
"\u1d66":"ss",
"\u1d67":"y",
"\u1d68":"p",
"\u1d69":"\u0278",
"\u1d6a":"\u03c7",
"\u1d6b":"ue",
"\u1d6e":"f",
"\u1d6f":"rn",
"\u1d70":"n",
"\u1d72":"r",
"\u1d73":"\u027e",
"\u1d74":"s",
"\u1d75":"t",
"\u1d76":"z",
"\u1d78":"\u029c",
"\u1d7b":"i",
"\u1d7c":"i",
"\u1d7d":"p",
"\u1d7e":"u",
"\u1d7f":"\u028a",
"\u1d83":"g",
"\u1d8c":"y",
"\u1d90":"\u024b",
"\u1d9b":"\u0252",
"\u1d9c":"c",
"\u1d9d":"\u0255",
"\u1d9e":"\u2202",
"\u1d9f":"\u025c",
"\u1da0":"f",
"\u1da1":"\u025f",
"\u1da2":"g",
"\u1da3":"\u0265",
"\u1da4":"i",
"\u1da5":"i",
"\u1da6":"i",
"\u1da7":"i",
"\u1da8":"\u029d",
"\u1da9":"l",
"\u1daa":"\u1d85",
"\u1dab":"\u029f",
"\u1dac":"rn",
"\u1dad":"\u0270",
"\u1dae":"\u0272",
"\u1daf":"n",
"\u1db0":"\u0274",
"\u1db1":"o",
"\u1db2":"\u0278",
"\u1db3":"s",
"\u1db4":"\u0283",
"\u1db5":"\u01ab",
"\u1db6":"\u0289",
"\u1db7":"\u028a",
"\u1db8":"u",
"\u1db9":"u",
"\u1dba":"\u028c",
"\u1dbb":"z",
"\u1dbc":"z",
"\u1dbd":"\u0291",
"\u1dbe":"\u021d",
"\u1dbf":"o",
"\u1e00":"a",
"\u1e01":"a",
"\u1e02":"b",
"\u1e03":"b",
"\u1e04":"b",
"\u1e05":"b",
"\u1e06":"b",
"\u1e07":"b",
"\u1e08":"c",
"\u1e09":"c",
"\u1e0a":"d",
"\u1e0b":"d",
"\u1e0c":"d",
"\u1e0d":"d",
"\u1e0e":"d",
"\u1e0f":"d",
"\u1e10":"d",
"\u1e11":"d",
"\u1e12":"d",
"\u1e13":"d",
"\u1e14":"e",
"\u1e15":"e",
"\u1e16":"e",
"\u1e17":"e",
"\u1e18":"e",
"\u1e19":"e",
"\u1e1a":"e",
"\u1e1b":"e",
"\u1e1c":"e",
"\u1e1d":"e",
"\u1e1e":"f",
"\u1e1f":"f",
"\u1e20":"g",
"\u1e21":"g",
"\u1e22":"h",
"\u1e23":"h",
"\u1e24":"h",
"\u1e25":"h",
"\u1e26":"h",
"\u1e27":"h",
"\u1e28":"h",
"\u1e29":"h",
"\u1e2a":"h",
"\u1e2b":"h",
"\u1e2c":"i",
"\u1e2d":"i",
"\u1e2e":"i",
"\u1e2f":"i",
"\u1e30":"k",
"\u1e31":"k",
"\u1e32":"k",
"\u1e33":"k",
"\u1e34":"k",
"\u1e35":"k",
"\u1e36":"l",
"\u1e37":"l",
"\u1e38":"l",
"\u1e39":"l",
"\u1e3a":"l",
"\u1e3b":"l",
"\u1e3c":"l",
"\u1e3d":"l",
"\u1e3e":"rn",
"\u1e3f":"rn",
"\u1e40":"rn",
"\u1e41":"rn",
"\u1e42":"rn",
"\u1e43":"rn",
"\u1e44":"n",
"\u1e45":"n",
"\u1e46":"n",
"\u1e47":"n",
"\u1e48":"n",
"\u1e49":"n",
"\u1e4a":"n",
"\u1e4b":"n",
"\u1e4c":"o",
"\u1e4d":"o",
"\u1e4e":"o",
"\u1e4f":"o",
"\u1e50":"o",
"\u1e51":"o",
"\u1e52":"o",
"\u1e53":"o",
"\u1e54":"p",
"\u1e55":"p",
"\u1e56":"p",
"\u1e57":"p",
"\u1e58":"r",
"\u1e59":"r",
"\u1e5a":"r",
"\u1e5b":"r",
"\u1e5c":"r",
"\u1e5d":"r",
"\u1e5e":"r",
"\u1e5f":"r",
"\u1e60":"s",
"\u1e61":"s",
"\u1e62":"s",
"\u1e63":"s",
"\u1e64":"s",
"\u1e65":"s",
"\u1e66":"s",
"\u1e67":"s",
"\u1e68":"s",
"\u1e69":"s",
"\u1e6a":"t",
"\u1e6b":"t",
"\u1e6c":"t",
"\u1e6d":"t",
"\u1e6e":"t",
"\u1e6f":"t",
"\u1e70":"t",
"\u1e71":"t",
"\u1e72":"u",
"\u1e73":"u",
"\u1e74":"u",
"\u1e75":"u",
"\u1e76":"u",
"\u1e77":"u",
"\u1e78":"u",
"\u1e79":"u",
"\u1e7a":"u",
"\u1e7b":"u",
"\u1e7c":"v",
"\u1e7d":"v",
"\u1e7e":"v",
"\u1e7f":"v",
"\u1e80":"w",
"\u1e81":"w",
"\u1e82":"w",
"\u1e83":"w",
"\u1e84":"w",
"\u1e85":"w",
"\u1e86":"w",
"\u1e87":"w",
"\u1e88":"w",
"\u1e89":"w",
"\u1e8a":"x",
"\u1e8b":"x",
"\u1e8c":"x",
"\u1e8d":"x",
"\u1e8e":"y",
"\u1e8f":"y",
"\u1e90":"z",
"\u1e91":"z",
"\u1e92":"z",
"\u1e93":"z",
"\u1e94":"z",
"\u1e95":"z",
"\u1e96":"h",
"\u1e97":"t",
"\u1e98":"w",
"\u1e99":"y",
"\u1e9a":"a\u0027",
"\u1e9b":"s",
"\u1e9d":"f",
"\u1e9e":"ss",
"\u1ea0":"a",
"\u1ea1":"a",
"\u1ea2":"a",
"\u1ea3":"a",
"\u1ea4":"a",
"\u1ea5":"a",
"\u1ea6":"a",
"\u1ea7":"a",
"\u1ea8":"a",
"\u1ea9":"a",
"\u1eaa":"a",
"\u1eab":"a",
"\u1eac":"a",
"\u1ead":"a",
"\u1eae":"a",
"\u1eaf":"a",
"\u1eb0":"a",
"\u1eb1":"a",
"\u1eb2":"a",
"\u1eb3":"a",
"\u1eb4":"a",
"\u1eb5":"a",
"\u1eb6":"a",
"\u1eb7":"a",
"\u1eb8":"e",
"\u1eb9":"e",
"\u1eba":"e",
"\u1ebb":"e",
"\u1ebc":"e",
"\u1ebd":"e",
"\u1ebe":"e",
"\u1ebf":"e",
"\u1ec0":"e",
"\u1ec1":"e",
"\u1ec2":"e",
"\u1ec3":"e",
"\u1ec4":"e",
"\u1ec5":"e",
"\u1ec6":"e",
"\u1ec7":"e",
"\u1ec8":"i",
"\u1ec9":"i",
"\u1eca":"i",
"\u1ecb":"i",
"\u1ecc":"o",
"\u1ecd":"o",
"\u1ece":"o",
"\u1ecf":"o",
"\u1ed0":"o",
"\u1ed1":"o",
"\u1ed2":"o",
"\u1ed3":"o",
"\u1ed4":"o",
"\u1ed5":"o",
"\u1ed6":"o",
"\u1ed7":"o",
"\u1ed8":"o",
"\u1ed9":"o",
"\u1eda":"o",
"\u1edb":"o",
"\u1edc":"o",
"\u1edd":"o",
"\u1ede":"o",
"\u1edf":"o",
"\u1ee0":"o",
"\u1ee1":"o",
"\u1ee2":"o",
"\u1ee3":"o",
"\u1ee4":"u",
"\u1ee5":"u",
"\u1ee6":"u",
"\u1ee7":"u",
"\u1ee8":"u",
"\u1ee9":"u",
"\u1eea":"u",
"\u1eeb":"u",
"\u1eec":"u",
"\u1eed":"u",
"\u1eee":"u",
"\u1eef":"u",
"\u1ef0":"u",
"\u1ef1":"u",
"\u1ef2":"y",
"\u1ef3":"y",
"\u1ef4":"y",
"\u1ef5":"y",
"\u1ef6":"y",
"\u1ef7":"y",
"\u1ef8":"y",
"\u1ef9":"y",
"\u1efa":"\u1efb",
"\u1efc":"\u1efd",
"\u1efe":"y",
"\u1eff":"y",
"\u1f00":"a",
"\u1f01":"a",
"\u1f02":"a",
"\u1f03":"a",
"\u1f04":"a",
"\u1f05":"a",
"\u1f06":"a",
"\u1f07":"a",
"\u1f08":"a",
"\u1f09":"a",
"\u1f0a":"a",
"\u1f0b":"a",
"\u1f0c":"a",
"\u1f0d":"a",
"\u1f0e":"a",
"\u1f0f":"a",
"\u1f10":"\ua793",
"\u1f11":"\ua793",
"\u1f12":"\ua793",
"\u1f13":"\ua793",
"\u1f14":"\ua793",
"\u1f15":"\ua793",
"\u1f18":"\ua793",
"\u1f19":"\ua793",
"\u1f1a":"\ua793",
"\u1f1b":"\ua793",
"\u1f1c":"\ua793",
"\u1f1d":"\ua793",
"\u1f20":"n",
"\u1f21":"n",
"\u1f22":"n",
"\u1f23":"n",
"\u1f24":"n",
"\u1f25":"n",
"\u1f26":"n",
"\u1f27":"n",
"\u1f28":"n",
"\u1f29":"n",
"\u1f2a":"n",
"\u1f2b":"n",
"\u1f2c":"n",
"\u1f2d":"n",
"\u1f2e":"n",
"\u1f2f":"n",
"\u1f30":"i",
"\u1f31":"i",
"\u1f32":"i",
"\u1f33":"i",
"\u1f34":"i",
"\u1f35":"i",
"\u1f36":"i",
"\u1f37":"i",
"\u1f38":"i",
"\u1f39":"i",
"\u1f3a":"i",
"\u1f3b":"i",
"\u1f3c":"i",
"\u1f3d":"i",
"\u1f3e":"i",
"\u1f3f":"i",
"\u1f40":"o",
"\u1f41":"o",
"\u1f42":"o",
"\u1f43":"o",
"\u1f44":"o",
"\u1f45":"o",
"\u1f48":"o",
"\u1f49":"o",
"\u1f4a":"o",
"\u1f4b":"o",
"\u1f4c":"o",
"\u1f4d":"o",
"\u1f50":"u",
"\u1f51":"u",
"\u1f52":"u",
"\u1f53":"u",
"\u1f54":"u",
"\u1f55":"u",
"\u1f56":"u",
"\u1f57":"u",
"\u1f59":"u",
"\u1f5b":"u",
"\u1f5d":"u",
"\u1f5f":"u",
"\u1f60":"\u03c9",
"\u1f61":"\u03c9",
"\u1f62":"\u03c9",
"\u1f63":"\u03c9",
"\u1f64":"\u03c9",
"\u1f65":"\u03c9",
"\u1f66":"\u03c9",
"\u1f67":"\u03c9",
"\u1f68":"\u03c9",
"\u1f69":"\u03c9",
"\u1f6a":"\u03c9",
"\u1f6b":"\u03c9",
"\u1f6c":"\u03c9",
"\u1f6d":"\u03c9",
"\u1f6e":"\u03c9",
"\u1f6f":"\u03c9",
"\u1f70":"a",
"\u1f71":"a",
"\u1f72":"\ua793",
"\u1f73":"\ua793",
"\u1f74":"n",
"\u1f75":"n",
"\u1f76":"i",
"\u1f77":"i",
"\u1f78":"o",
"\u1f79":"o",
"\u1f7a":"u",
"\u1f7b":"u",
"\u1f7c":"\u03c9",
"\u1f7d":"\u03c9",
"\u1f80":"a",
"\u1f81":"a",
"\u1f82":"a",
"\u1f83":"a",
"\u1f84":"a",
"\u1f85":"a",
"\u1f86":"a",
"\u1f87":"a",
"\u1f88":"a",
"\u1f89":"a",
"\u1f8a":"a",
"\u1f8b":"a",
"\u1f8c":"a",
"\u1f8d":"a",
"\u1f8e":"a",
"\u1f8f":"a",
"\u1f90":"n",
"\u1f91":"n",
"\u1f92":"n",
"\u1f93":"n",
"\u1f94":"n",
"\u1f95":"n",
"\u1f96":"n",
"\u1f97":"n",
"\u1f98":"n",
"\u1f99":"n",
"\u1f9a":"n",
"\u1f9b":"n",
"\u1f9c":"n",
"\u1f9d":"n",
"\u1f9e":"n",
"\u1f9f":"n",
"\u1fa0":"\u03c9",
"\u1fa1":"\u03c9",
"\u1fa2":"\u03c9",
"\u1fa3":"\u03c9",
"\u1fa4":"\u03c9",
"\u1fa5":"\u03c9",
"\u1fa6":"\u03c9",
"\u1fa7":"\u03c9",
"\u1fa8":"\u03c9",
"\u1fa9":"\u03c9",
"\u1faa":"\u03c9",
"\u1fab":"\u03c9",
"\u1fac":"\u03c9",
"\u1fad":"\u03c9",
"\u1fae":"\u03c9",
"\u1faf":"\u03c9",
"\u1fb0":"a",
"\u1fb1":"a",
"\u1fb2":"a",
"\u1fb3":"a",
"\u1fb4":"a",
"\u1fb6":"a",
"\u1fb7":"a",
"\u1fb8":"a",
"\u1fb9":"a",
"\u1fba":"a",
"\u1fbb":"a",
"\u1fbc":"a",
"\u1fbd":" ",
"\u1fbe":"i",
"\u1fbf":" ",
"\u1fc0":" ",
"\u1fc1":" ",
"\u1fc2":"n",
"\u1fc3":"n",
"\u1fc4":"n",
"\u1fc6":"n",
"\u1fc7":"n",
"\u1fc8":"\ua793",
"\u1fc9":"\ua793",
"\u1fca":"n",
"\u1fcb":"n",
"\u1fcc":"n",
"\u1fcd":" ",
"\u1fce":" ",
"\u1fcf":" ",
"\u1fd0":"i",
"\u1fd1":"i",
"\u1fd2":"i",
"\u1fd3":"i",
"\u1fd6":"i",
"\u1fd7":"i",
"\u1fd8":"i",
"\u1fd9":"i",
"\u1fda":"i",
"\u1fdb":"i",
"\u1fdd":" ",
"\u1fde":" ",
"\u1fdf":" ",
"\u1fe0":"u",
"\u1fe1":"u",
"\u1fe2":"u",
"\u1fe3":"u",
"\u1fe4":"p",
"\u1fe5":"p",
"\u1fe6":"u",
"\u1fe7":"u",
"\u1fe8":"u",
"\u1fe9":"u",
"\u1fea":"u",
"\u1feb":"u",
"\u1fec":"p",
"\u1fed":" ",
"\u1fee":" ",
"\u1fef":"\u0027",
"\u1ff2":"\u03c9",
"\u1ff3":"\u03c9",
"\u1ff4":"\u03c9",
"\u1ff6":"\u03c9",
"\u1ff7":"\u03c9",
"\u1ff8":"o",
"\u1ff9":"o",
"\u1ffa":"\u03c9",
"\u1ffb":"\u03c9",
"\u1ffc":"\u03c9",
"\u1ffd":" ",
"\u1ffe":" ",
"\u2000":" ",
"\u2001":" ",
"\u2002":" ",
"\u2003":" ",
"\u2004":" ",
"\u2005":" ",
"\u2006":" ",
"\u2007":" ",
"\u2008":" ",
"\u2009":" ",
"\u200a":" ",
"\u2010":"-",
"\u2011":"-",
"\u2012":"-",
"\u2013":"-",
"\u2014":"\u30fc",
"\u2015":"\u30fc",
"\u2016":"ll",
"\u2017":" ",
"\u2018":"\u0027",
"\u2019":"\u0027",
"\u201a":",",
"\u201b":"\u0027",
"\u201c":"\u0027\u0027",
"\u201d":"\u0027\u0027",
"\u201f":"\u0027\u0027",
"\u2022":"\u00b7",
"\u2024":".",
"\u2025":"..",
"\u2026":"...",
"\u2027":"\u00b7",
"\u2028":" ",
"\u2029":" ",
"\u202f":" ",
"\u2030":"o/oo",
"\u2031":"o/ooo",
"\u2032":"\u0027",
"\u2033":"\u0027\u0027",
"\u2034":"\u0027\u0027\u0027",
"\u2035":"\u0027",
"\u2036":"\u0027\u0027",
"\u2037":"\u0027\u0027\u0027",
"\u2039":"<",
"\u203a":">",
"\u203c":"!!",
"\u203e":" ",
"\u2041":"/",
"\u2043":"-",
"\u2044":"/",
"\u2047":"??",
"\u2048":"?!",
"\u2049":"!?",
"\u204e":"*",
"\u2052":"o/o",
"\u2053":"~",
"\u2057":"\u0027\u0027\u0027\u0027",
"\u205a":":",
"\u205d":"\u2d57",
"\u205e":"\u2d42",
"\u205f":" ",
"\u2070":"o",
"\u2071":"i",
"\u2074":"4",
"\u2075":"5",
"\u2076":"6",
"\u2077":"7",
"\u2078":"8",
"\u2079":"9",
"\u207a":"+",
"\u207b":"-",
"\u207c":"=",
"\u207d":"(",
"\u207e":")",
"\u207f":"n",
"\u2080":"o",
"\u2081":"l",
"\u2082":"2",
"\u2083":"3",
"\u2084":"4",
"\u2085":"5",
"\u2086":"6",
"\u2087":"7",
"\u2088":"8",
"\u2089":"9",
"\u208a":"+",
"\u208b":"-",
"\u208c":"=",
"\u208d":"(",
"\u208e":")",
"\u2090":"a",
"\u2091":"e",
"\u2092":"o",
"\u2093":"x",
"\u2094":"\u01dd",
"\u2095":"h",
"\u2096":"k",
"\u2097":"l",
"\u2098":"rn",
"\u2099":"n",
"\u209a":"p",
"\u209b":"s",
"\u209c":"t",
"\u20a1":"c",
"\u20a4":"\u00a3",
"\u20a5":"rn",
"\u20a8":"rs",
"\u20a9":"w",
"\u20ab":"d",
"\u20ac":"\ua793",
"\u20ad":"k",
"\u20ae":"t",
"\u20b6":"lt",
"\u20bd":"f",
"\u2100":"a/c",
"\u2101":"a/s",
"\u2102":"c",
"\u2103":"\u00b0c",
"\u2105":"c/o",
"\u2106":"c/u",
"\u2107":"\ua793",
"\u2108":"\u044d",
"\u2109":"\u00b0f",
"\u210a":"g",
"\u210b":"h",
"\u210c":"h",
"\u210d":"h",
"\u210e":"h",
"\u210f":"h",
"\u2110":"i",
"\u2111":"i",
"\u2112":"l",
"\u2113":"l",
"\u2115":"n",
"\u2116":"no",
"\u2119":"p",
"\u211a":"q",
"\u211b":"r",
"\u211c":"r",
"\u211d":"r",
"\u2120":"srn",
"\u2121":"tel",
"\u2122":"trn",
"\u2124":"z",
"\u2126":"\u03c9",
"\u2127":"\u028a",
"\u2128":"z",
"\u2129":"\u027f",
"\u212a":"k",
"\u212b":"a",
"\u212c":"b",
"\u212d":"c",
"\u212e":"e",
"\u212f":"e",
"\u2130":"e",
"\u2131":"f",
"\u2132":"\u214e",
"\u2133":"rn",
"\u2134":"o",
"\u2135":"\u05d0",
"\u2136":"\u05d1",
"\u2137":"\u05d2",
"\u2138":"\u05d3",
"\u2139":"i",
"\u213b":"fax",
"\u213c":"\u03c0",
"\u213d":"y",
"\u213e":"y",
"\u213f":"\u03c0",
"\u2140":"\u0283",
"\u2141":"\ua4e8",
"\u2142":"\ua4f6",
"\u2143":"\ud81b\udf00",
"\u2145":"d",
"\u2146":"d",
"\u2147":"e",
"\u2148":"i",
"\u2149":"j",
"\u2150":"l/7",
"\u2151":"l/9",
"\u2152":"l/lo",
"\u2153":"l/3",
"\u2154":"2/3",
"\u2155":"l/5",
"\u2156":"2/5",
"\u2157":"3/5",
"\u2158":"4/5",
"\u2159":"l/6",
"\u215a":"5/6",
"\u215b":"l/8",
"\u215c":"3/8",
"\u215d":"5/8",
"\u215e":"7/8",
"\u215f":"l/",
"\u2160":"i",
"\u2161":"ii",
"\u2162":"iii",
"\u2163":"iv",
"\u2164":"v",
"\u2165":"vi",
"\u2166":"vii",
"\u2167":"viii",
"\u2168":"ix",
"\u2169":"x",
"\u216a":"xi",
"\u216b":"xii",
"\u216c":"l",
"\u216d":"c",
"\u216e":"d",
"\u216f":"rn",
"\u2170":"i",
"\u2171":"ii",
"\u2172":"iii",
"\u2173":"iv",
"\u2174":"v",
"\u2175":"vi",
"\u2176":"vii",
"\u2177":"viii",
"\u2178":"ix",
"\u2179":"x",
"\u217a":"xi",
"\u217b":"xii",
"\u217c":"l",
"\u217d":"c",
"\u217e":"d",
"\u217f":"rn",
"\u2183":"\u0254",
"\u2184":"\u0254",
"\u2189":"o/3",
"\u2191":"\u16cf",
"\u2195":"\u16e8",
"\u219a":"\u2190",
"\u219b":"\u2192",
"\u21ae":"\u2194",
"\u21b5":"\u21b2",
"\u21ba":"\ud83c\udd0e",
"\u21be":"\u16da",
"\u21bf":"\u16d0",
"\u21cd":"\u21d0",
"\u21ce":"\u21d4",
"\u21cf":"\u21d2",
"\u2200":"\u0250",
"\u2203":"\u01dd",
"\u2204":"\u01dd",
"\u2206":"\u1e9f",
"\u2209":"\u2208",
"\u220c":"\u220b",
"\u220f":"\u03c0",
"\u2211":"\u0283",
"\u2212":"-",
"\u2214":"+",
"\u2215":"/",
"\u2216":"\u005c",
"\u2217":"*",
"\u2218":"\u00b0",
"\u2219":"\u00b7",
"\u221e":"oo",
"\u2223":"l",
"\u2224":"l",
"\u2225":"ll",
"\u2226":"ll",
"\u2228":"v",
"\u2229":"n",
"\u222a":"u",
"\u222b":"\u0283",
"\u222c":"\u0283\u0283",
"\u222d":"\u0283\u0283\u0283",
"\u222f":"\u222e\u222e",
"\u2230":"\u222e\u222e\u222e",
"\u2236":":",
"\u2238":"-",
"\u223c":"~",
"\u2241":"~",
"\u2244":"\u2243",
"\u2247":"\u2245",
"\u2249":"\u2248",
"\u2250":"=",
"\u2251":"=",
"\u2257":"=",
"\u2259":"=",
"\u225a":"=",
"\u225e":"=",
"\u2260":"=",
"\u2262":"\u2261",
"\u2263":"\u2261",
"\u226a":"<<",
"\u226b":">>",
"\u226d":"\u224d",
"\u226e":"<",
"\u226f":">",
"\u2270":"\u2264",
"\u2271":"\u2265",
"\u2274":"\u2272",
"\u2275":"\u2273",
"\u2278":"\u2276",
"\u2279":"\u2277",
"\u2280":"\u227a",
"\u2281":"\u227b",
"\u2282":"\u1455",
"\u2283":"\u1450",
"\u2284":"\u1455",
"\u2285":"\u1450",
"\u2288":"\u2286",
"\u2289":"\u2287",
"\u2295":"\ud800\udea8",
"\u2296":"o",
"\u2299":"\u0298",
"\u229d":"o",
"\u22a4":"t",
"\u22a5":"\ua4d5",
"\u22ac":"\u22a2",
"\u22ad":"\u22a8",
"\u22ae":"\u22a9",
"\u22af":"\u22ab",
"\u22c0":"\u2227",
"\u22c1":"v",
"\u22c2":"n",
"\u22c3":"u",
"\u22c4":"\u16dc",
"\u22c5":"\u00b7",
"\u22c8":"\u16de",
"\u22d6":"<\u00b7",
"\u22d7":"\u00b7>",
"\u22d8":"<<<",
"\u22d9":">>>",
"\u22e0":"\u227c",
"\u22e1":"\u227d",
"\u22e2":"\u2291",
"\u22e3":"\u2292",
"\u22ea":"\u22b2",
"\u22eb":"\u22b3",
"\u22ec":"\u22b4",
"\u22ed":"\u22b5",
"\u22ee":"\u2d57",
"\u22ef":"\u00b7\u00b7\u00b7",
"\u22f4":"\ua793",
"\u22ff":"e",
"\u2300":"\u2205",
"\u2325":"\u2324",
"\u2329":"\u276c",
"\u232a":"\u276d",
"\u2341":"\u303c",
"\u2359":"\u1e9f",
"\u235a":"\u16dc",
"\u235c":"\u00b0",
"\u235f":"\u229b",
"\u2361":"t",
"\u2362":"\u2207",
"\u2363":"\u22c6",
"\u2364":"\u00b0",
"\u2365":"\u0629",
"\u2368":"~",
"\u2369":"\u1435",
"\u236b":"\u2207",
"\u236c":"o",
"\u2373":"i",
"\u2374":"p",
"\u2375":"\u03c9",
"\u2376":"a",
"\u2377":"\ua793",
"\u2378":"i",
"\u2379":"\u03c9",
"\u237a":"a",
"\u237f":"\u16bd",
"\u239c":"\u4e28",
"\u239f":"\u4e28",
"\u23a2":"\u4e28",
"\u23a5":"\u4e28",
"\u23aa":"\u4e28",
"\u23ae":"\u4e28",
"\u23c1":"\u2355",
"\u23c2":"\u234e",
"\u23c3":"\u234b",
"\u23c6":"\u236d",
"\u23e8":"lo",
"\u23fc":"\u23fb",
"\u23fd":"l",
"\u23fe":"\u263e",
"\u244a":"\u005c\u005c",
"\u2460":"l",
"\u2461":"2",
"\u2462":"3",
"\u2463":"4",
"\u2464":"5",
"\u2465":"6",
"\u2466":"7",
"\u2467":"8",
"\u2468":"9",
"\u2469":"lo",
"\u246a":"ll",
"\u246b":"l2",
"\u246c":"l3",
"\u246d":"l4",
"\u246e":"l5",
"\u246f":"l6",
"\u2470":"l7",
"\u2471":"l8",
"\u2472":"l9",
"\u2473":"2o",
"\u2474":"(l)",
"\u2475":"(2)",
"\u2476":"(3)",
"\u2477":"(4)",
"\u2478":"(5)",
"\u2479":"(6)",
"\u247a":"(7)",
"\u247b":"(8)",
"\u247c":"(9)",
"\u247d":"(lo)",
"\u247e":"(ll)",
"\u247f":"(l2)",
"\u2480":"(l3)",
"\u2481":"(l4)",
"\u2482":"(l5)",
"\u2483":"(l6)",
"\u2484":"(l7)",
"\u2485":"(l8)",
"\u2486":"(l9)",
"\u2487":"(2o)",
"\u2488":"l.",
"\u2489":"2.",
"\u248a":"3.",
"\u248b":"4.",
"\u248c":"5.",
"\u248d":"6.",
"\u248e":"7.",
"\u248f":"8.",
"\u2490":"9.",
"\u2491":"lo.",
"\u2492":"ll.",
"\u2493":"l2.",
"\u2494":"l3.",
"\u2495":"l4.",
"\u2496":"l5.",
"\u2497":"l6.",
"\u2498":"l7.",
"\u2499":"l8.",
"\u249a":"l9.",
"\u249b":"2o.",
"\u249c":"(a)",
"\u249d":"(b)",
"\u249e":"(c)",
"\u249f":"(d)",
"\u24a0":"(e)",
"\u24a1":"(f)",
"\u24a2":"(g)",
"\u24a3":"(h)",
"\u24a4":"(i)",
"\u24a5":"(j)",
"\u24a6":"(k)",
"\u24a7":"(l)",
"\u24a8":"(rn)",
"\u24a9":"(n)",
"\u24aa":"(o)",
"\u24ab":"(p)",
"\u24ac":"(q)",
"\u24ad":"(r)",
"\u24ae":"(s)",
"\u24af":"(t)",
"\u24b0":"(u)",
"\u24b1":"(v)",
"\u24b2":"(w)",
"\u24b3":"(x)",
"\u24b4":"(y)",
"\u24b5":"(z)",
"\u24b6":"a",
"\u24b7":"b",
"\u24b8":"c",
"\u24b9":"d",
"\u24ba":"e",
"\u24bb":"f",
"\u24bc":"g",
"\u24bd":"h",
"\u24be":"i",
"\u24bf":"j",
"\u24c0":"k",
"\u24c1":"l",
"\u24c2":"rn",
"\u24c3":"n",
"\u24c4":"o",
"\u24c5":"p",
"\u24c6":"q",
"\u24c7":"r",
"\u24c8":"s",
"\u24c9":"t",
"\u24ca":"u",
"\u24cb":"v",
"\u24cc":"w",
"\u24cd":"x",
"\u24ce":"y",
"\u24cf":"z",
"\u24d0":"a",
"\u24d1":"b",
"\u24d2":"c",
"\u24d3":"d",
"\u24d4":"e",
"\u24d5":"f",
"\u24d6":"g",
"\u24d7":"h",
"\u24d8":"i",
"\u24d9":"j",
"\u24da":"k",
"\u24db":"l",
"\u24dc":"rn",
"\u24dd":"n",
"\u24de":"o",
"\u24df":"p",
"\u24e0":"q",
"\u24e1":"r",
"\u24e2":"s",
"\u24e3":"t",
"\u24e4":"u",
"\u24e5":"v",
"\u24e6":"w",
"\u24e7":"x",
"\u24e8":"y",
"\u24e9":"z",
"\u24ea":"o",
"\u2500":"\u30fc",
"\u2501":"\u30fc",
"\u2503":"\u2502",
"\u250f":"\u250c",
"\u2523":"\u251c",
"\u2571":"/",
"\u2573":"x",
"\u2588":"\u220e",
"\u2590":"\u258c",
"\u2594":"\u02c9",
"\u2597":"\u2596",
"\u259d":"\u2598",
"\u25a0":"\u220e",
"\u25b1":"\u23e5",
"\u25b3":"\u1e9f",
"\u25b7":"\u22b3",
"\u25b8":"\u25b6",
"\u25ba":"\u25b6",
"\u25bd":"\ud800\udebc",
"\u25c1":"\u22b2",
"\u25c7":"\u16dc",
"\u25ca":"\u16dc",
"\u25cb":"\u00b0",
"\u25ce":"\u233e",
"\u25e0":"\u2312",
"\u25e6":"\u00b0",
"\u2609":"\u0298",
"\u2610":"\u25a1",
"\u2625":"\ud802\udd9e",
"\u2630":"\u2cb7",
"\u2638":"\u2388",
"\u264e":"\u224f",
"\u2662":"\u16dc",
"\u2669":"\ud834\udd58",
"\u266a":"\ud834\udd58",
"\u26ac":"\u0970",
"\u2768":"(",
"\u2769":")",
"\u276e":"<",
"\u276f":">",
"\u2772":"(",
"\u2773":")",
"\u2774":"{",
"\u2775":"}",
"\u2795":"+",
"\u2796":"-",
"\u2797":"\u00f7",
"\u27c2":"\ua4d5",
"\u27c8":"\u005c\u1455",
"\u27c9":"\u1450/",
"\u27cb":"/",
"\u27cd":"\u005c",
"\u27d9":"t",
"\u27e8":"\u276c",
"\u27e9":"\u276d",
"\u292b":"x",
"\u292c":"x",
"\u2963":"\u16d0\u16da",
"\u2965":"\u21c3\u21c2",
"\u296e":"\u16d0\u21c2",
"\u296f":"\u21c3\u16da",
"\u2999":"\u2d42",
"\u29b0":"\u2349",
"\u29be":"\u233e",
"\u29c4":"\u303c",
"\u29c5":"\u2342",
"\u29c7":"\u233b",
"\u29d6":"\ud800\udec0",
"\u29d9":"\u299a",
"\u29f4":":\u2192",
"\u29f5":"\u005c",
"\u29f6":"/",
"\u29f8":"/",
"\u29f9":"\u005c",
"\u2a00":"\u0298",
"\u2a01":"\ud800\udea8",
"\u2a02":"\u2297",
"\u2a03":"\u228d",
"\u2a04":"\u228e",
"\u2a05":"\u2293",
"\u2a06":"\u2294",
"\u2a0c":"\u0283\u0283\u0283\u0283",
"\u2a1d":"\u16de",
"\u2a20":">>",
"\u2a21":"\u16da",
"\u2a22":"+",
"\u2a23":"+",
"\u2a24":"+",
"\u2a25":"+",
"\u2a26":"+",
"\u2a27":"+2",
"\u2a29":"-",
"\u2a2a":"-",
"\u2a2f":"x",
"\u2a30":"x",
"\u2a3d":"\u2319",
"\u2a3e":"\u2a1f",
"\u2a3f":"\u2210",
"\u2a6a":"~",
"\u2a6e":"=",
"\u2a74":"::=",
"\u2a75":"==",
"\u2a76":"===",
"\u2aa5":"><",
"\u2aaa":"\u15d5",
"\u2aab":"\u15d2",
"\u2ad7":"\u1450\u1455",
"\u2adc":"\u2add",
"\u2afb":"///",
"\u2afd":"//",
"\u2bec":"\u219e",
"\u2bed":"\u219f",
"\u2bee":"\u21a0",
"\u2bef":"\u21a1",
"\u2c00":"\u2c30",
"\u2c01":"\u2c31",
"\u2c02":"\u2c32",
"\u2c03":"\u2c33",
"\u2c04":"\u2c34",
"\u2c05":"\u2c35",
"\u2c06":"\u2c36",
"\u2c07":"\u2c37",
"\u2c08":"\u2c38",
"\u2c09":"\u2c39",
"\u2c0a":"\u2c3a",
"\u2c0b":"\u2c3b",
"\u2c0c":"\u2c3c",
"\u2c0d":"\u2c3d",
"\u2c0e":"\u2c3e",
"\u2c0f":"\u2c3f",
"\u2c10":"\u2c40",
"\u2c11":"\u2c41",
"\u2c12":"\u2c42",
"\u2c13":"\u2c43",
"\u2c14":"\u2c44",
"\u2c15":"\u2c45",
"\u2c16":"\u2c46",
"\u2c17":"\u2c47",
"\u2c18":"\u2c48",
"\u2c19":"\u2c49",
"\u2c1a":"\u2c4a",
"\u2c1b":"\u2c4b",
"\u2c1c":"\u2c4c",
"\u2c1d":"\u2c4d",
"\u2c1e":"\u2c4e",
"\u2c1f":"\u2c4f",
"\u2c20":"\u2c50",
"\u2c21":"\u2c51",
"\u2c22":"\u2c52",
"\u2c23":"\u2c53",
"\u2c24":"\u2c54",
"\u2c25":"\u2c55",
"\u2c26":"\u2c56",
"\u2c27":"\u2c57",
"\u2c28":"\u2c58",
"\u2c29":"\u2c59",
"\u2c2a":"\u2c5a",
"\u2c2b":"\u2c5b",
"\u2c2c":"\u2c5c",
"\u2c2d":"\u2c5d",
"\u2c2e":"\u2c5e",
"\u2c2f":"\u2c5f",
"\u2c60":"\u2c61",
"\u2c62":"l",
"\u2c63":"p",
"\u2c64":"r",
"\u2c67":"\u2c68",
"\u2c69":"\u2c6a",
"\u2c6b":"\u2c6c",
"\u2c6d":"a",
"\u2c6e":"rn",
"\u2c6f":"\u0250",
"\u2c70":"\u0252",
"\u2c72":"\u2c73",
"\u2c75":"\u2c76",
"\u2c7c":"j",
"\u2c7d":"v",
"\u2c7e":"\u023f",
"\u2c7f":"\u0240",
"\u2c80":"\u2c81",
"\u2c82":"\u2c83",
"\u2c84":"r",
"\u2c85":"r",
"\u2c86":"\u2c87",
"\u2c88":"\ua793",
"\u2c89":"\ua793",
"\u2c8a":"\u2c8b",
"\u2c8c":"\u2c8d",
"\u2c8e":"\u2c8f",
"\u2c90":"\u2c91",
"\u2c92":"\u2c93",
"\u2c94":"\u0138",
"\u2c95":"\u0138",
"\u2c96":"\u2c97",
"\u2c98":"\u2c99",
"\u2c9a":"\u2c9b",
"\u2c9c":"\u2c9d",
"\u2c9e":"o",
"\u2c9f":"o",
"\u2ca0":"\u2ca1",
"\u2ca2":"p",
"\u2ca3":"p",
"\u2ca4":"c",
"\u2ca5":"c",
"\u2ca6":"\u2ca7",
"\u2ca8":"\u2ca9",
"\u2caa":"\u0278",
"\u2cab":"\u0278",
"\u2cac":"\u03c7",
"\u2cad":"\u03c7",
"\u2cae":"\u2caf",
"\u2cb0":"\u03c9",
"\u2cb1":"\u03c9",
"\u2cb2":"\u2cb3",
"\u2cb4":"\u2cb5",
"\u2cb6":"\u2cb7",
"\u2cb8":"\u2cb9",
"\u2cba":"\u2cbb",
"\u2cbc":"\u0448",
"\u2cbd":"\u0448",
"\u2cbe":"\u2cbf",
"\u2cc0":"\u2cc1",
"\u2cc2":"\u2cc3",
"\u2cc4":"\u2cc5",
"\u2cc6":"\u2cc7",
"\u2cc8":"\u2cc9",
"\u2cca":"\u2ccb",
"\u2ccc":"\u021d",
"\u2ccd":"\u021d",
"\u2cce":"\u2ccf",
"\u2cd0":"\u029f",
"\u2cd1":"\u029f",
"\u2cd2":"\u2cd3",
"\u2cd4":"\u2cd5",
"\u2cd6":"\u2cd7",
"\u2cd8":"\u2cd9",
"\u2cda":"\u2cdb",
"\u2cdc":"\u2cdd",
"\u2cde":"\u2cdf",
"\u2ce0":"\u2ce1",
"\u2ce2":"\u2ce3",
"\u2ce4":"\u03d7",
"\u2ce9":"\u2627",
"\u2ceb":"\u2cec",
"\u2ced":"\u2cee",
"\u2cf2":"\u2cf3",
"\u2cf9":"\u005c\u005c",
"\u2d31":"o",
"\u2d37":"\u028c",
"\u2d38":"v",
"\u2d39":"e",
"\u2d3a":"\u01dd",
"\u2d41":"o",
"\u2d48":"\u00b7\u00b7\u00b7",
"\u2d49":"\u0283",
"\u2d4f":"l",
"\u2d51":"!",
"\u2d54":"o",
"\u2d55":"q",
"\u2d59":"\u0298",
"\u2d5d":"x",
"\u2d60":"\u1e9f",
"\u2d63":"\u16ef",
"\u2d6f":"\u2d61",
"\u2e1a":"-",
"\u2e1e":"~",
"\u2e1f":"~",
"\u2e26":"\u1455",
"\u2e27":"\u1450",
"\u2e28":"((",
"\u2e29":"))",
"\u2e2a":"\u2235",
"\u2e2b":"\u2234",
"\u2e2c":"\u2237",
"\u2e2e":"\u061f",
"\u2e30":"\u00b0",
"\u2e31":"\u00b7",
"\u2e32":"\u060c",
"\u2e35":"\u061b",
"\u2e39":"\u1e9f",
"\u2e3d":"\u2d42",
"\u2e3f":"\u00b6",
"\u2e40":"=",
"\u2e82":"\u4e5b",
"\u2e83":"\u4e5a",
"\u2e85":"\u4ebb",
"\u2e89":"\u5202",
"\u2e8b":"\u353e",
"\u2e8e":"\u5140",
"\u2e8f":"\u5c23",
"\u2e90":"\u5c22",
"\u2e92":"\u5df3",
"\u2e93":"\u5e7a",
"\u2e94":"\u5f51",
"\u2e96":"\u5fc4",
"\u2e97":"\u38fa",
"\u2e98":"\u624c",
"\u2e99":"\u6535",
"\u2e9b":"\u65e1",
"\u2e9e":"\u6b7a",
"\u2e9f":"\u6bcd",
"\u2ea0":"\u6c11",
"\u2ea1":"\u6c35",
"\u2ea2":"\u6c3a",
"\u2ea3":"\u706c",
"\u2ea4":"\u722b",
"\u2ea6":"\u4e2c",
"\u2ea8":"\u72ad",
"\u2eab":"\u7f52",
"\u2ead":"\u793b",
"\u2eaf":"\u7cf9",
"\u2eb1":"\u7f53",
"\u2eb2":"\u7f52",
"\u2eb9":"\u8002",
"\u2eba":"\u8080",
"\u2ebe":"\u8279",
"\u2ebf":"\u8279",
"\u2ec0":"\u8279",
"\u2ec1":"\u864e",
"\u2ec2":"\u8864",
"\u2ec3":"\u8980",
"\u2ec4":"\u897f",
"\u2ec5":"\u89c1",
"\u2ec8":"\u8ba0",
"\u2ec9":"\u8d1d",
"\u2ecb":"\u8f66",
"\u2ecc":"\u8fb6",
"\u2ecd":"\u8fb6",
"\u2ecf":"\u961d",
"\u2ed0":"\u9485",
"\u2ed1":"\u9577",
"\u2ed2":"\u9578",
"\u2ed3":"\u957f",
"\u2ed4":"\u95e8",
"\u2ed6":"\u961d",
"\u2ed8":"\u9752",
"\u2ed9":"\u97e6",
"\u2eda":"\u9875",
"\u2edb":"\u98ce",
"\u2edc":"\u98de",
"\u2edd":"\u98df",
"\u2edf":"\u98e0",
"\u2ee0":"\u9963",
"\u2ee2":"\u9a6c",
"\u2ee4":"\u9b3c",
"\u2ee5":"\u9c7c",
"\u2ee8":"\u9ea6",
"\u2ee9":"\u9ec4",
"\u2eeb":"\u6589",
"\u2eec":"\u9f50",
"\u2eed":"\u6b6f",
"\u2eee":"\u9f7f",
"\u2eef":"\u7adc",
"\u2ef0":"\u9f99",
"\u2ef2":"\u4e80",
"\u2ef3":"\u9f9f",
"\u2f00":"\u30fc",
"\u2f01":"\u4e28",
"\u2f02":"\u005c",
"\u2f03":"/",
"\u2f04":"\u4e59",
"\u2f05":"\u4e85",
"\u2f06":"\u4e8c",
"\u2f07":"\u4ea0",
"\u2f08":"\u4eba",
"\u2f09":"\u513f",
"\u2f0a":"\u5165",
"\u2f0b":"\u516b",
"\u2f0c":"\u5182",
"\u2f0d":"\u5196",
"\u2f0e":"\u51ab",
"\u2f0f":"\u51e0",
"\u2f10":"\u51f5",
"\u2f11":"\u5200",
"\u2f12":"\u529b",
"\u2f13":"\u52f9",
"\u2f14":"\u5315",
"\u2f15":"\u531a",
"\u2f16":"\u5338",
"\u2f17":"\u5341",
"\u2f18":"\u535c",
"\u2f19":"\u5369",
"\u2f1a":"\u5382",
"\u2f1b":"\u53b6",
"\u2f1c":"\u53c8",
"\u2f1d":"\u53e3",
"\u2f1e":"\u53e3",
"\u2f1f":"\u571f",
"\u2f20":"\u571f",
"\u2f21":"\u5902",
"\u2f22":"\u590a",
"\u2f23":"\u5915",
"\u2f24":"\u5927",
"\u2f25":"\u5973",
"\u2f26":"\u5b50",
"\u2f27":"\u5b80",
"\u2f28":"\u5bf8",
"\u2f29":"\u5c0f",
"\u2f2a":"\u5c22",
"\u2f2b":"\u5c38",
"\u2f2c":"\u5c6e",
"\u2f2d":"\u5c71",
"\u2f2e":"\u5ddb",
"\u2f2f":"\u5de5",
"\u2f30":"\u5df1",
"\u2f31":"\u5dfe",
"\u2f32":"\u5e72",
"\u2f33":"\u5e7a",
"\u2f34":"\u5e7f",
"\u2f35":"\u5ef4",
"\u2f36":"\u5efe",
"\u2f37":"\u5f0b",
"\u2f38":"\u5f13",
"\u2f39":"\u5f50",
"\u2f3a":"\u5f61",
"\u2f3b":"\u5f73",
"\u2f3c":"\u5fc3",
"\u2f3d":"\u6208",
"\u2f3e":"\u6236",
"\u2f3f":"\u624b",
"\u2f40":"\u652f",
"\u2f41":"\u6534",
"\u2f42":"\u6587",
"\u2f43":"\u6597",
"\u2f44":"\u65a4",
"\u2f45":"\u65b9",
"\u2f46":"\u65e0",
"\u2f47":"\u65e5",
"\u2f48":"\u66f0",
"\u2f49":"\u6708",
"\u2f4a":"\u6728",
"\u2f4b":"\u6b20",
"\u2f4c":"\u6b62",
"\u2f4d":"\u6b79",
"\u2f4e":"\u6bb3",
"\u2f4f":"\u6bcb",
"\u2f50":"\u6bd4",
"\u2f51":"\u6bdb",
"\u2f52":"\u6c0f",
"\u2f53":"\u6c14",
"\u2f54":"\u6c34",
"\u2f55":"\u706b",
"\u2f56":"\u722a",
"\u2f57":"\u7236",
"\u2f58":"\u723b",
"\u2f59":"\u723f",
"\u2f5a":"\u7247",
"\u2f5b":"\u7259",
"\u2f5c":"\u725b",
"\u2f5d":"\u72ac",
"\u2f5e":"\u7384",
"\u2f5f":"\u7389",
"\u2f60":"\u74dc",
"\u2f61":"\u74e6",
"\u2f62":"\u7518",
"\u2f63":"\u751f",
"\u2f64":"\u7528",
"\u2f65":"\u7530",
"\u2f66":"\u758b",
"\u2f67":"\u7592",
"\u2f68":"\u7676",
"\u2f69":"\u767d",
"\u2f6a":"\u76ae",
"\u2f6b":"\u76bf",
"\u2f6c":"\u76ee",
"\u2f6d":"\u77db",
"\u2f6e":"\u77e2",
"\u2f6f":"\u77f3",
"\u2f70":"\u793a",
"\u2f71":"\u79b8",
"\u2f72":"\u79be",
"\u2f73":"\u7a74",
"\u2f74":"\u7acb",
"\u2f75":"\u7af9",
"\u2f76":"\u7c73",
"\u2f77":"\u7cf8",
"\u2f78":"\u7f36",
"\u2f79":"\u7f51",
"\u2f7a":"\u7f8a",
"\u2f7b":"\u7fbd",
"\u2f7c":"\u8001",
"\u2f7d":"\u800c",
"\u2f7e":"\u8012",
"\u2f7f":"\u8033",
"\u2f80":"\u807f",
"\u2f81":"\u8089",
"\u2f82":"\u81e3",
"\u2f83":"\u81ea",
"\u2f84":"\u81f3",
"\u2f85":"\u81fc",
"\u2f86":"\u820c",
"\u2f87":"\u821b",
"\u2f88":"\u821f",
"\u2f89":"\u826e",
"\u2f8a":"\u8272",
"\u2f8b":"\u8278",
"\u2f8c":"\u864d",
"\u2f8d":"\u866b",
"\u2f8e":"\u8840",
"\u2f8f":"\u884c",
"\u2f90":"\u8863",
"\u2f91":"\u897e",
"\u2f92":"\u898b",
"\u2f93":"\u89d2",
"\u2f94":"\u8a00",
"\u2f95":"\u8c37",
"\u2f96":"\u8c46",
"\u2f97":"\u8c55",
"\u2f98":"\u8c78",
"\u2f99":"\u8c9d",
"\u2f9a":"\u8d64",
"\u2f9b":"\u8d70",
"\u2f9c":"\u8db3",
"\u2f9d":"\u8eab",
"\u2f9e":"\u8eca",
"\u2f9f":"\u8f9b",
"\u2fa0":"\u8fb0",
"\u2fa1":"\u8fb5",
"\u2fa2":"\u9091",
"\u2fa3":"\u9149",
"\u2fa4":"\u91c6",
"\u2fa5":"\u91cc",
"\u2fa6":"\u91d1",
"\u2fa7":"\u9577",
"\u2fa8":"\u9580",
"\u2fa9":"\u961c",
"\u2faa":"\u96b6",
"\u2fab":"\u96b9",
"\u2fac":"\u96e8",
"\u2fad":"\u9751",
"\u2fae":"\u975e",
"\u2faf":"\u9762",
"\u2fb0":"\u9769",
"\u2fb1":"\u97cb",
"\u2fb2":"\u97ed",
"\u2fb3":"\u97f3",
"\u2fb4":"\u9801",
"\u2fb5":"\u98a8",
"\u2fb6":"\u98db",
"\u2fb7":"\u98df",
"\u2fb8":"\u9996",
"\u2fb9":"\u9999",
"\u2fba":"\u99ac",
"\u2fbb":"\u9aa8",
"\u2fbc":"\u9ad8",
"\u2fbd":"\u9adf",
"\u2fbe":"\u9b25",
"\u2fbf":"\u9b2f",
"\u2fc0":"\u9b32",
"\u2fc1":"\u9b3c",
"\u2fc2":"\u9b5a",
"\u2fc3":"\u9ce5",
"\u2fc4":"\u9e75",
"\u2fc5":"\u9e7f",
"\u2fc6":"\u9ea5",
"\u2fc7":"\u9ebb",
"\u2fc8":"\u9ec3",
"\u2fc9":"\u9ecd",
"\u2fca":"\u9ed1",
"\u2fcb":"\u9ef9",
"\u2fcc":"\u9efd",
"\u2fcd":"\u9f0e",
"\u2fce":"\u9f13",
"\u2fcf":"\u9f20",
"\u2fd0":"\u9f3b",
"\u2fd1":"\u9f4a",
"\u2fd2":"\u9f52",
"\u2fd3":"\u9f8d",
"\u2fd4":"\u9f9c",
"\u2fd5":"\u9fa0",
"\u3000":" ",
"\u3002":"\u02f3",
"\u3003":"\u0027\u0027",
"\u3007":"o",
"\u3008":"\u276c",
"\u3009":"\u276d",
"\u3012":"\u20b8",
"\u3014":"(",
"\u3015":")",
"\u301a":"\u27e6",
"\u301b":"\u27e7",
"\u3033":"/",
"\u3036":"\u20b8",
"\u3038":"\u5341",
"\u3039":"\u5344",
"\u303a":"\u5345",
"\u304c":"\u304b",
"\u304e":"\u304d",
"\u304f":"\u276c",
"\u3050":"\u276c",
"\u3052":"\u3051",
"\u3054":"\u3053",
"\u3056":"\u3055",
"\u3058":"\u3057",
"\u305a":"\u3059",
"\u305c":"\u305b",
"\u305e":"\u305d",
"\u3060":"\u305f",
"\u3062":"\u3061",
"\u3065":"\u3064",
"\u3067":"\u3066",
"\u3069":"\u3068",
"\u3070":"\u306f",
"\u3071":"\u306f",
"\u3073":"\u3072",
"\u3074":"\u3072",
"\u3076":"\u3075",
"\u3077":"\u3075",
"\u3079":"\u3078",
"\u307a":"\u3078",
"\u307c":"\u307b",
"\u307d":"\u307b",
"\u3094":"\u3046",
"\u309b":" ",
"\u309c":" ",
"\u309e":"\u309d",
"\u309f":"\u3088\u308a",
"\u30a0":"=",
"\u30a4":"\u4ebb",
"\u30a8":"\u5de5",
"\u30ab":"\u529b",
"\u30ac":"\u529b",
"\u30ae":"\u30ad",
"\u30b0":"\u30af",
"\u30b2":"\u30b1",
"\u30b4":"\u30b3",
"\u30b6":"\u30b5",
"\u30b8":"\u30b7",
"\u30ba":"\u30b9",
"\u30bc":"\u30bb",
"\u30be":"\u30bd",
"\u30bf":"\u5915",
"\u30c0":"\u5915",
"\u30c2":"\u30c1",
"\u30c5":"\u30c4",
"\u30c7":"\u30c6",
"\u30c8":"\u535c",
"\u30c9":"\u535c",
"\u30cb":"\u4e8c",
"\u30ce":"/",
"\u30cf":"\u516b",
"\u30d0":"\u516b",
"\u30d1":"\u516b",
"\u30d3":"\u30d2",
"\u30d4":"\u30d2",
"\u30d6":"\u30d5",
"\u30d7":"\u30d5",
"\u30d8":"\u3078",
"\u30d9":"\u3078",
"\u30da":"\u3078",
"\u30dc":"\u30db",
"\u30dd":"\u30db",
"\u30ed":"\u53e3",
"\u30f4":"\u30a6",
"\u30f7":"\u30ef",
"\u30f8":"\u30f0",
"\u30f9":"\u30f1",
"\u30fa":"\u30f2",
"\u30fb":"\u00b7",
"\u30fe":"\u30fd",
"\u30ff":"\u30b3\u535c",
"\u3131":"\u1100",
"\u3132":"\u1100\u1100",
"\u3133":"\u1100\u1109",
"\u3134":"\u1102",
"\u3135":"\u1102\u110c",
"\u3136":"\u1102\u1112",
"\u3137":"\u1103",
"\u3138":"\u1103\u1103",
"\u3139":"\u1105",
"\u313a":"\u1105\u1100",
"\u313b":"\u1105\u1106",
"\u313c":"\u1105\u1107",
"\u313d":"\u1105\u1109",
"\u313e":"\u1105\u1110",
"\u313f":"\u1105\u1111",
"\u3140":"\u1105\u1112",
"\u3141":"\u1106",
"\u3142":"\u1107",
"\u3143":"\u1107\u1107",
"\u3144":"\u1107\u1109",
"\u3145":"\u1109",
"\u3146":"\u1109\u1109",
"\u3147":"\u110b",
"\u3148":"\u110c",
"\u3149":"\u110c\u110c",
"\u314a":"\u110e",
"\u314b":"\u110f",
"\u314c":"\u1110",
"\u314d":"\u1111",
"\u314e":"\u1112",
"\u314f":"\u1161",
"\u3150":"\u1161\u4e28",
"\u3151":"\u1163",
"\u3152":"\u1163\u4e28",
"\u3153":"\u1165",
"\u3154":"\u1165\u4e28",
"\u3155":"\u1167",
"\u3156":"\u1167\u4e28",
"\u3157":"\u1169",
"\u3158":"\u1169\u1161",
"\u3159":"\u1169\u1161\u4e28",
"\u315a":"\u1169\u4e28",
"\u315b":"\u116d",
"\u315c":"\u116e",
"\u315d":"\u116e\u1165",
"\u315e":"\u116e\u1165\u4e28",
"\u315f":"\u116e\u4e28",
"\u3160":"\u1172",
"\u3161":"\u30fc",
"\u3162":"\u30fc\u4e28",
"\u3163":"\u4e28",
"\u3165":"\u1102\u1102",
"\u3166":"\u1102\u1103",
"\u3167":"\u1102\u1109",
"\u3168":"\u1102\u1140",
"\u3169":"\u1105\u1100\u1109",
"\u316a":"\u1105\u1103",
"\u316b":"\u1105\u1107\u1109",
"\u316c":"\u1105\u1140",
"\u316d":"\u1105\u1159",
"\u316e":"\u1106\u1107",
"\u316f":"\u1106\u1109",
"\u3170":"\u1106\u1140",
"\u3171":"\u1106\u110b",
"\u3172":"\u1107\u1100",
"\u3173":"\u1107\u1103",
"\u3174":"\u1107\u1109\u1100",
"\u3175":"\u1107\u1109\u1103",
"\u3176":"\u1107\u110c",
"\u3177":"\u1107\u1110",
"\u3178":"\u1107\u110b",
"\u3179":"\u1107\u1107\u110b",
"\u317a":"\u1109\u1100",
"\u317b":"\u1109\u1102",
"\u317c":"\u1109\u1103",
"\u317d":"\u1109\u1107",
"\u317e":"\u1109\u110c",
"\u317f":"\u1140",
"\u3180":"\u110b\u110b",
"\u3181":"\u114c",
"\u3182":"\u110b\u1109",
"\u3183":"\u110b\u1140",
"\u3184":"\u1111\u110b",
"\u3185":"\u1112\u1112",
"\u3186":"\u1159",
"\u3187":"\u116d\u1163",
"\u3188":"\u116d\u1163\u4e28",
"\u3189":"\u116d\u4e28",
"\u318a":"\u1172\u1167",
"\u318b":"\u1172\u1167\u4e28",
"\u318c":"\u1172\u4e28",
"\u318d":"\u119e",
"\u318e":"\u119e\u4e28",
"\u3192":"\u30fc",
"\u3193":"\u4e8c",
"\u3194":"\u4e09",
"\u3195":"\u56db",
"\u3196":"\u4e0a",
"\u3197":"\u4e2d",
"\u3198":"\u4e0b",
"\u3199":"\u7532",
"\u319a":"\u4e59",
"\u319b":"\u4e19",
"\u319c":"\u4e01",
"\u319d":"\u5929",
"\u319e":"\u5730",
"\u319f":"\u4eba",
"\u31d0":"\u30fc",
"\u31d1":"\u4e28",
"\u31d3":"/",
"\u31d4":"\u005c",
"\u31d6":"\u4e5b",
"\u31da":"\u4e85",
"\u31db":"\u276c",
"\u31df":"\u4e5a",
"\u31e0":"\u4e59",
"\u3200":"(\u1100)",
"\u3201":"(\u1102)",
"\u3202":"(\u1103)",
"\u3203":"(\u1105)",
"\u3204":"(\u1106)",
"\u3205":"(\u1107)",
"\u3206":"(\u1109)",
"\u3207":"(\u110b)",
"\u3208":"(\u110c)",
"\u3209":"(\u110e)",
"\u320a":"(\u110f)",
"\u320b":"(\u1110)",
"\u320c":"(\u1111)",
"\u320d":"(\u1112)",
"\u320e":"(\u1100\u1161)",
"\u320f":"(\u1102\u1161)",
"\u3210":"(\u1103\u1161)",
"\u3211":"(\u1105\u1161)",
"\u3212":"(\u1106\u1161)",
"\u3213":"(\u1107\u1161)",
"\u3214":"(\u1109\u1161)",
"\u3215":"(\u110b\u1161)",
"\u3216":"(\u110c\u1161)",
"\u3217":"(\u110e\u1161)",
"\u3218":"(\u110f\u1161)",
"\u3219":"(\u1110\u1161)",
"\u321a":"(\u1111\u1161)",
"\u321b":"(\u1112\u1161)",
"\u321c":"(\u110c\u116e)",
"\u321d":"(\u110b\u1169\u110c\u1165\u1102)",
"\u321e":"(\u110b\u1169\u1112\u116e)",
"\u3220":"(\u30fc)",
"\u3221":"(\u4e8c)",
"\u3222":"(\u4e09)",
"\u3223":"(\u56db)",
"\u3224":"(\u4e94)",
"\u3225":"(\u516d)",
"\u3226":"(\u4e03)",
"\u3227":"(\u516b)",
"\u3228":"(\u4e5d)",
"\u3229":"(\u5341)",
"\u322a":"(\u6708)",
"\u322b":"(\u706b)",
"\u322c":"(\u6c34)",
"\u322d":"(\u6728)",
"\u322e":"(\u91d1)",
"\u322f":"(\u571f)",
"\u3230":"(\u65e5)",
"\u3231":"(\u682a)",
"\u3232":"(\u6709)",
"\u3233":"(\u793e)",
"\u3234":"(\u540d)",
"\u3235":"(\u7279)",
"\u3236":"(\u8ca1)",
"\u3237":"(\u795d)",
"\u3238":"(\u52b4)",
"\u3239":"(\u4ee3)",
"\u323a":"(\u547c)",
"\u323b":"(\u5b66)",
"\u323c":"(\u76e3)",
"\u323d":"(\u4f01)",
"\u323e":"(\u8cc7)",
"\u323f":"(\u5354)",
"\u3240":"(\u796d)",
"\u3241":"(\u4f11)",
"\u3242":"(\u81ea)",
"\u3243":"(\u81f3)",
"\u3244":"\u554f",
"\u3245":"\u5e7c",
"\u3246":"\u6587",
"\u3247":"\u7b8f",
"\u3250":"pte",
"\u3251":"2l",
"\u3252":"22",
"\u3253":"23",
"\u3254":"24",
"\u3255":"25",
"\u3256":"26",
"\u3257":"27",
"\u3258":"28",
"\u3259":"29",
"\u325a":"3o",
"\u325b":"3l",
"\u325c":"32",
"\u325d":"33",
"\u325e":"34",
"\u325f":"35",
"\u3260":"\u1100",
"\u3261":"\u1102",
"\u3262":"\u1103",
"\u3263":"\u1105",
"\u3264":"\u1106",
"\u3265":"\u1107",
"\u3266":"\u1109",
"\u3267":"\u110b",
"\u3268":"\u110c",
"\u3269":"\u110e",
"\u326a":"\u110f",
"\u326b":"\u1110",
"\u326c":"\u1111",
"\u326d":"\u1112",
"\u326e":"\u1100\u1161",
"\u326f":"\u1102\u1161",
"\u3270":"\u1103\u1161",
"\u3271":"\u1105\u1161",
"\u3272":"\u1106\u1161",
"\u3273":"\u1107\u1161",
"\u3274":"\u1109\u1161",
"\u3275":"\u110b\u1161",
"\u3276":"\u110c\u1161",
"\u3277":"\u110e\u1161",
"\u3278":"\u110f\u1161",
"\u3279":"\u1110\u1161",
"\u327a":"\u1111\u1161",
"\u327b":"\u1112\u1161",
"\u327c":"\u110e\u1161\u1106\u1100\u1169",
"\u327d":"\u110c\u116e\u110b\u30fc\u4e28",
"\u327e":"\u110b\u116e",
"\u3280":"\u30fc",
"\u3281":"\u4e8c",
"\u3282":"\u4e09",
"\u3283":"\u56db",
"\u3284":"\u4e94",
"\u3285":"\u516d",
"\u3286":"\u4e03",
"\u3287":"\u516b",
"\u3288":"\u4e5d",
"\u3289":"\u5341",
"\u328a":"\u6708",
"\u328b":"\u706b",
"\u328c":"\u6c34",
"\u328d":"\u6728",
"\u328e":"\u91d1",
"\u328f":"\u571f",
"\u3290":"\u65e5",
"\u3291":"\u682a",
"\u3292":"\u6709",
"\u3293":"\u793e",
"\u3294":"\u540d",
"\u3295":"\u7279",
"\u3296":"\u8ca1",
"\u3297":"\u795d",
"\u3298":"\u52b4",
"\u3299":"\u79d8",
"\u329a":"\u7537",
"\u329b":"\u5973",
"\u329c":"\u9069",
"\u329d":"\u512a",
"\u329e":"\u5370",
"\u329f":"\u6ce8",
"\u32a0":"\u9805",
"\u32a1":"\u4f11",
"\u32a2":"\u5199",
"\u32a3":"\u6b63",
"\u32a4":"\u4e0a",
"\u32a5":"\u4e2d",
"\u32a6":"\u4e0b",
"\u32a7":"\u5de6",
"\u32a8":"\u53f3",
"\u32a9":"\u533b",
"\u32aa":"\u5b97",
"\u32ab":"\u5b66",
"\u32ac":"\u76e3",
"\u32ad":"\u4f01",
"\u32ae":"\u8cc7",
"\u32af":"\u5354",
"\u32b0":"\u591c",
"\u32b1":"36",
"\u32b2":"37",
"\u32b3":"38",
"\u32b4":"39",
"\u32b5":"4o",
"\u32b6":"4l",
"\u32b7":"42",
"\u32b8":"43",
"\u32b9":"44",
"\u32ba":"45",
"\u32bb":"46",
"\u32bc":"47",
"\u32bd":"48",
"\u32be":"49",
"\u32bf":"5o",
"\u32c0":"l\u6708",
"\u32c1":"2\u6708",
"\u32c2":"3\u6708",
"\u32c3":"4\u6708",
"\u32c4":"5\u6708",
"\u32c5":"6\u6708",
"\u32c6":"7\u6708",
"\u32c7":"8\u6708",
"\u32c8":"9\u6708",
"\u32c9":"lo\u6708",
"\u32ca":"ll\u6708",
"\u32cb":"l2\u6708",
"\u32cc":"hg",
"\u32cd":"erg",
"\u32ce":"ev",
"\u32cf":"ltd",
"\u32d0":"\u30a2",
"\u32d1":"\u4ebb",
"\u32d2":"\u30a6",
"\u32d3":"\u5de5",
"\u32d4":"\u30aa",
"\u32d5":"\u529b",
"\u32d6":"\u30ad",
"\u32d7":"\u30af",
"\u32d8":"\u30b1",
"\u32d9":"\u30b3",
"\u32da":"\u30b5",
"\u32db":"\u30b7",
"\u32dc":"\u30b9",
"\u32dd":"\u30bb",
"\u32de":"\u30bd",
"\u32df":"\u5915",
"\u32e0":"\u30c1",
"\u32e1":"\u30c4",
"\u32e2":"\u30c6",
"\u32e3":"\u535c",
"\u32e4":"\u30ca",
"\u32e5":"\u4e8c",
"\u32e6":"\u30cc",
"\u32e7":"\u30cd",
"\u32e8":"/",
"\u32e9":"\u516b",
"\u32ea":"\u30d2",
"\u32eb":"\u30d5",
"\u32ec":"\u3078",
"\u32ed":"\u30db",
"\u32ee":"\u30de",
"\u32ef":"\u30df",
"\u32f0":"\u30e0",
"\u32f1":"\u30e1",
"\u32f2":"\u30e2",
"\u32f3":"\u30e4",
"\u32f4":"\u30e6",
"\u32f5":"\u30e8",
"\u32f6":"\u30e9",
"\u32f7":"\u30ea",
"\u32f8":"\u30eb",
"\u32f9":"\u30ec",
"\u32fa":"\u53e3",
"\u32fb":"\u30ef",
"\u32fc":"\u30f0",
"\u32fd":"\u30f1",
"\u32fe":"\u30f2",
"\u32ff":"\u4ee4\u548c",
"\u3300":"\u30a2\u516b\u30fc\u535c",
"\u3301":"\u30a2\u30eb\u30d5\u30a1",
"\u3302":"\u30a2\u30f3\u3078\u30a2",
"\u3303":"\u30a2\u30fc\u30eb",
"\u3304":"\u4ebb\u4e8c\u30f3\u30af",
"\u3305":"\u4ebb\u30f3\u30c1",
"\u3306":"\u30a6\u30a9\u30f3",
"\u3307":"\u5de5\u30b9\u30af\u30fc\u535c",
"\u3308":"\u5de5\u30fc\u529b\u30fc",
"\u3309":"\u30aa\u30f3\u30b9",
"\u330a":"\u30aa\u30fc\u30e0",
"\u330b":"\u529b\u4ebb\u30ea",
"\u330c":"\u529b\u30e9\u30c3\u535c",
"\u330d":"\u529b\u53e3\u30ea\u30fc",
"\u330e":"\u529b\u53e3\u30f3",
"\u330f":"\u529b\u30f3\u30de",
"\u3310":"\u30ad\u529b",
"\u3311":"\u30ad\u4e8c\u30fc",
"\u3312":"\u30ad\u30e5\u30ea\u30fc",
"\u3313":"\u30ad\u30eb\u5915\u30fc",
"\u3314":"\u30ad\u53e3",
"\u3315":"\u30ad\u53e3\u30af\u30e9\u30e0",
"\u3316":"\u30ad\u53e3\u30e1\u30fc\u535c\u30eb",
"\u3317":"\u30ad\u53e3\u30ef\u30c3\u535c",
"\u3318":"\u30af\u30e9\u30e0",
"\u3319":"\u30af\u30e9\u30e0\u535c\u30f3",
"\u331a":"\u30af\u30eb\u30bb\u4ebb\u53e3",
"\u331b":"\u30af\u53e3\u30fc\u30cd",
"\u331c":"\u30b1\u30fc\u30b9",
"\u331d":"\u30b3\u30eb\u30ca",
"\u331e":"\u30b3\u30fc\u30db",
"\u331f":"\u30b5\u4ebb\u30af\u30eb",
"\u3320":"\u30b5\u30f3\u30c1\u30fc\u30e0",
"\u3321":"\u30b7\u30ea\u30f3\u30af",
"\u3322":"\u30bb\u30f3\u30c1",
"\u3323":"\u30bb\u30f3\u535c",
"\u3324":"\u5915\u30fc\u30b9",
"\u3325":"\u30c6\u30b7",
"\u3326":"\u535c\u30eb",
"\u3327":"\u535c\u30f3",
"\u3328":"\u30ca/",
"\u3329":"/\u30c3\u535c",
"\u332a":"\u516b\u4ebb\u30c4",
"\u332b":"\u516b\u30fc\u30bb\u30f3\u535c",
"\u332c":"\u516b\u30fc\u30c4",
"\u332d":"\u516b\u30fc\u30ec\u30eb",
"\u332e":"\u30d2\u30a2\u30b9\u535c\u30eb",
"\u332f":"\u30d2\u30af\u30eb",
"\u3330":"\u30d2\u30b3",
"\u3331":"\u30d2\u30eb",
"\u3332":"\u30d5\u30a1\u30e9\u30c3\u535c",
"\u3333":"\u30d5\u30a3\u30fc\u535c",
"\u3334":"\u30d5\u30c3\u30b7\u30a7\u30eb",
"\u3335":"\u30d5\u30e9\u30f3",
"\u3336":"\u3078\u30af\u5915\u30fc\u30eb",
"\u3337":"\u3078\u30bd",
"\u3338":"\u3078\u4e8c\u30d2",
"\u3339":"\u3078\u30eb\u30c4",
"\u333a":"\u3078\u30f3\u30b9",
"\u333b":"\u3078\u30fc\u30b7",
"\u333c":"\u3078\u30fc\u5915",
"\u333d":"\u30db\u4ebb\u30f3\u535c",
"\u333e":"\u30db\u30eb\u535c",
"\u333f":"\u30db\u30f3",
"\u3340":"\u30db\u30f3\u535c",
"\u3341":"\u30db\u30fc\u30eb",
"\u3342":"\u30db\u30fc\u30f3",
"\u3343":"\u30de\u4ebb\u30af\u53e3",
"\u3344":"\u30de\u4ebb\u30eb",
"\u3345":"\u30de\u30c3\u516b",
"\u3346":"\u30de\u30eb\u30af",
"\u3347":"\u30de\u30f3\u30b7\u30e7\u30f3",
"\u3348":"\u30df\u30af\u53e3\u30f3",
"\u3349":"\u30df\u30ea",
"\u334a":"\u30df\u30ea\u516b\u30fc\u30eb",
"\u334b":"\u30e1\u529b",
"\u334c":"\u30e1\u529b\u535c\u30f3",
"\u334d":"\u30e1\u30fc\u535c\u30eb",
"\u334e":"\u30e4\u30fc\u535c",
"\u334f":"\u30e4\u30fc\u30eb",
"\u3350":"\u30e6\u30a2\u30f3",
"\u3351":"\u30ea\u30c3\u535c\u30eb",
"\u3352":"\u30ea\u30e9",
"\u3353":"\u30eb\u30d2\u30fc",
"\u3354":"\u30eb\u30fc\u30d5\u30eb",
"\u3355":"\u30ec\u30e0",
"\u3356":"\u30ec\u30f3\u535c\u30b1\u30f3",
"\u3357":"\u30ef\u30c3\u535c",
"\u3358":"o\u70b9",
"\u3359":"l\u70b9",
"\u335a":"2\u70b9",
"\u335b":"3\u70b9",
"\u335c":"4\u70b9",
"\u335d":"5\u70b9",
"\u335e":"6\u70b9",
"\u335f":"7\u70b9",
"\u3360":"8\u70b9",
"\u3361":"9\u70b9",
"\u3362":"lo\u70b9",
"\u3363":"ll\u70b9",
"\u3364":"l2\u70b9",
"\u3365":"l3\u70b9",
"\u3366":"l4\u70b9",
"\u3367":"l5\u70b9",
"\u3368":"l6\u70b9",
"\u3369":"l7\u70b9",
"\u336a":"l8\u70b9",
"\u336b":"l9\u70b9",
"\u336c":"2o\u70b9",
"\u336d":"2l\u70b9",
"\u336e":"22\u70b9",
"\u336f":"23\u70b9",
"\u3370":"24\u70b9",
"\u3371":"hpa",
"\u3372":"da",
"\u3373":"au",
"\u3374":"bar",
"\u3375":"ov",
"\u3376":"pc",
"\u3377":"drn",
"\u3378":"drn2",
"\u3379":"drn3",
"\u337a":"iu",
"\u337b":"\u5e73\u6210",
"\u337c":"\u662d\u548c",
"\u337d":"\u5927\u6b63",
"\u337e":"\u660e\u6cbb",
"\u337f":"\u682a\u5f0f\u4f1a\u793e",
"\u3380":"pa",
"\u3381":"na",
"\u3382":"\u03bca",
"\u3383":"rna",
"\u3384":"ka",
"\u3385":"kb",
"\u3386":"rnb",
"\u3387":"gb",
"\u3388":"cal",
"\u3389":"kcal",
"\u338a":"pf",
"\u338b":"nf",
"\u338c":"\u03bcf",
"\u338d":"\u03bcg",
"\u338e":"rng",
"\u338f":"kg",
"\u3390":"hz",
"\u3391":"khz",
"\u3392":"rnhz",
"\u3393":"ghz",
"\u3394":"thz",
"\u3395":"\u03bcl",
"\u3396":"rnl",
"\u3397":"dl",
"\u3398":"kl",
"\u3399":"frn",
"\u339a":"nrn",
"\u339b":"\u03bcrn",
"\u339c":"rnrn",
"\u339d":"crn",
"\u339e":"krn",
"\u339f":"rnrn2",
"\u33a0":"crn2",
"\u33a1":"rn2",
"\u33a2":"krn2",
"\u33a3":"rnrn3",
"\u33a4":"crn3",
"\u33a5":"rn3",
"\u33a6":"krn3",
"\u33a7":"rn/s",
"\u33a8":"rn/s2",
"\u33a9":"pa",
"\u33aa":"kpa",
"\u33ab":"rnpa",
"\u33ac":"gpa",
"\u33ad":"rad",
"\u33ae":"rad/s",
"\u33af":"rad/s2",
"\u33b0":"ps",
"\u33b1":"ns",
"\u33b2":"\u03bcs",
"\u33b3":"rns",
"\u33b4":"pv",
"\u33b5":"nv",
"\u33b6":"\u03bcv",
"\u33b7":"rnv",
"\u33b8":"kv",
"\u33b9":"rnv",
"\u33ba":"pw",
"\u33bb":"nw",
"\u33bc":"\u03bcw",
"\u33bd":"rnw",
"\u33be":"kw",
"\u33bf":"rnw",
"\u33c0":"k\u03c9",
"\u33c1":"rn\u03c9",
"\u33c2":"a.rn.",
"\u33c3":"bq",
"\u33c4":"cc",
"\u33c5":"cd",
"\u33c6":"c/kg",
"\u33c7":"co.",
"\u33c8":"db",
"\u33c9":"gy",
"\u33ca":"ha",
"\u33cb":"hp",
"\u33cc":"in",
"\u33cd":"kk",
"\u33ce":"krn",
"\u33cf":"kt",
"\u33d0":"lrn",
"\u33d1":"ln",
"\u33d2":"log",
"\u33d3":"lx",
"\u33d4":"rnb",
"\u33d5":"rnil",
"\u33d6":"rnol",
"\u33d7":"ph",
"\u33d8":"p.rn.",
"\u33d9":"pprn",
"\u33da":"pr",
"\u33db":"sr",
"\u33dc":"sv",
"\u33dd":"wb",
"\u33de":"v/rn",
"\u33df":"a/rn",
"\u33e0":"l\u65e5",
"\u33e1":"2\u65e5",
"\u33e2":"3\u65e5",
"\u33e3":"4\u65e5",
"\u33e4":"5\u65e5",
"\u33e5":"6\u65e5",
"\u33e6":"7\u65e5",
"\u33e7":"8\u65e5",
"\u33e8":"9\u65e5",
"\u33e9":"lo\u65e5",
"\u33ea":"ll\u65e5",
"\u33eb":"l2\u65e5",
"\u33ec":"l3\u65e5",
"\u33ed":"l4\u65e5",
"\u33ee":"l5\u65e5",
"\u33ef":"l6\u65e5",
"\u33f0":"l7\u65e5",
"\u33f1":"l8\u65e5",
"\u33f2":"l9\u65e5",
"\u33f3":"2o\u65e5",
"\u33f4":"2l\u65e5",
"\u33f5":"22\u65e5",
"\u33f6":"23\u65e5",
"\u33f7":"24\u65e5",
"\u33f8":"25\u65e5",
"\u33f9":"26\u65e5",
"\u33fa":"27\u65e5",
"\u33fb":"28\u65e5",
"\u33fc":"29\u65e5",
"\u33fd":"3o\u65e5",
"\u33fe":"3l\u65e5",
"\u33ff":"gal",
"\u39b3":"\u363d",
"\u439b":"\u3588",
"\u4420":"\u3b3b",
"\u4e00":"\u30fc",
"\u4e36":"\u005c",
"\u4e3f":"/",
"\u5002":"\u4f75",
"\u503c":"\u5024",
"\u555f":"\u5553",
"\u56d7":"\u53e3",
"\u586b":"\u5861",
"\u58eb":"\u571f",
"\u58ff":"\u58ab",
"\u5b00":"\u5aaf",
"\u5e32":"\u5e21",
"\u5e50":"\u3b3a",
"\u6238":"\u6236",
"\u6409":"\u3a41",
"\u6663":"\u403f",
"\u6669":"\u665a",
"\u66f6":"\u3ada",
"\u6726":"\u4443",
"\u67ff":"\u676e",
"\u69e9":"\u3ba3",
"\u6a27":"\u699d",
"\u6f59":"\u6e88",
"\u784f":"\u7814",
"\u7d76":"\u7d55",
"\u80a6":"\u670c",
"\u80ca":"\u6710",
"\u80d0":"\u670f",
"\u80f6":"\u3b35",
"\u8101":"\u6713",
"\u8127":"\u6718",
"\u8141":"\u80fc",
"\u81a7":"\u6723",
"\u853f":"\u848d",
"\u8641":"\u8637",
"\u8a1e":"\u46b6",
"\u8a7d":"\u8a2e",
"\u8b8f":"\u8b86",
"\u8c63":"\u8c5c",
"\u8d86":"\u8d7f",
"\u8dfa":"\u8de5",
"\u8e9b":"\u8e97",
"\u8f27":"\u8eff",
"\u90de":"\u90ce",
"\u93ae":"\u93ad",
"\u96b8":"\u96b7",
"\u9e43":"\u9e42",
"\u9ed2":"\u9ed1",
"\u9fc3":"\u4039",
"\ua494":"\ua2cd",
"\ua49c":"\ua0c0",
"\ua49e":"\ua04a",
"\ua4a7":"\ua458",
"\ua4a8":"\ua132",
"\ua4ac":"\ua050",
"\ua4b0":"\ua3c2",
"\ua4ba":"\ua3bf",
"\ua4be":"\ua2b1",
"\ua4bf":"\ua259",
"\ua4c0":"\ua3ab",
"\ua4c2":"\ua3b5",
"\ua4d0":"b",
"\ua4d1":"p",
"\ua4d2":"d",
"\ua4d3":"d",
"\ua4d4":"t",
"\ua4d6":"g",
"\ua4d7":"k",
"\ua4d9":"j",
"\ua4da":"c",
"\ua4db":"\u0254",
"\ua4dc":"z",
"\ua4dd":"f",
"\ua4de":"\u214e",
"\ua4df":"rn",
"\ua4e0":"n",
"\ua4e1":"l",
"\ua4e2":"s",
"\ua4e3":"r",
"\ua4e5":"\u028c",
"\ua4e6":"v",
"\ua4e7":"h",
"\ua4ea":"w",
"\ua4eb":"x",
"\ua4ec":"y",
"\ua4ed":"\u1660",
"\ua4ee":"a",
"\ua4ef":"\u0250",
"\ua4f0":"e",
"\ua4f1":"\u01dd",
"\ua4f2":"l",
"\ua4f3":"o",
"\ua4f4":"u",
"\ua4f5":"n",
"\ua4f7":"\u15e1",
"\ua4f8":".",
"\ua4f9":",",
"\ua4fa":"..",
"\ua4fb":".,",
"\ua4fd":":",
"\ua4fe":"-.",
"\ua4ff":"=",
"\ua60e":".",
"\ua640":"\ua641",
"\ua642":"\ua643",
"\ua644":"\u01a8",
"\ua645":"\u01a8",
"\ua646":"i",
"\ua647":"i",
"\ua648":"\ua649",
"\ua64a":"\ua64b",
"\ua64c":"\u03c9",
"\ua64d":"\u03c9",
"\ua64e":"\ua64f",
"\ua650":"\u02c9bi",
"\ua651":"\u02c9bi",
"\ua652":"\ua653",
"\ua654":"\ua655",
"\ua656":"\ua657",
"\ua658":"\ua659",
"\ua65a":"\ua65b",
"\ua65c":"\ua65d",
"\ua65e":"\ua65f",
"\ua660":"\ua661",
"\ua662":"\ua663",
"\ua664":"\ua665",
"\ua666":"\ua667",
"\ua668":"\ua669",
"\ua66a":"\ua66b",
"\ua66c":"\ua66d",
"\ua67e":"\u02c7",
"\ua680":"\ua681",
"\ua682":"\ua683",
"\ua684":"\ua685",
"\ua686":"\ua687",
"\ua688":"\ua689",
"\ua68a":"\ua68b",
"\ua68c":"\ua68d",
"\ua68e":"\ua68f",
"\ua690":"\ua691",
"\ua692":"\ua693",
"\ua694":"h",
"\ua695":"h",
"\ua696":"\ua697",
"\ua698":"oo",
"\ua699":"oo",
"\ua69a":"\ua69b",
"\ua69c":"\u02c9b",
"\ua69d":"\u0185",
"\ua6a1":"\u1d0e",
"\ua6b0":"\u16b9",
"\ua6b1":"\u2c76",
"\ua6cd":"\u02a1",
"\ua6ce":"\u028c",
"\ua6db":"\u03c0",
"\ua6df":"v",
"\ua6eb":"?",
"\ua6ef":"2",
"\ua6f4":"\ua6f3\ua6f3",
"\ua714":"\u02eb",
"\ua716":"\u02ea",
"\ua722":"\ua723",
"\ua724":"\ua725",
"\ua726":"\ua727",
"\ua728":"t\u021d",
"\ua729":"t\u021d",
"\ua72a":"\ua72b",
"\ua72c":"\ua72d",
"\ua72e":"\ua72f",
"\ua731":"s",
"\ua732":"aa",
"\ua733":"aa",
"\ua734":"ao",
"\ua735":"ao",
"\ua736":"au",
"\ua737":"au",
"\ua738":"av",
"\ua739":"av",
"\ua73a":"av",
"\ua73b":"av",
"\ua73c":"ay",
"\ua73d":"ay",
"\ua73e":"\ua73f",
"\ua740":"\ua741",
"\ua742":"\ua743",
"\ua744":"\ua745",
"\ua746":"\ua747",
"\ua748":"\ua749",
"\ua74a":"o",
"\ua74b":"o",
"\ua74c":"\ua74d",
"\ua74e":"oo",
"\ua74f":"oo",
"\ua750":"\ua751",
"\ua752":"\ua753",
"\ua754":"\ua755",
"\ua756":"\ua757",
"\ua758":"\ua759",
"\ua75a":"\ua75b",
"\ua75c":"\ua75d",
"\ua75e":"\ua75f",
"\ua760":"w",
"\ua761":"w",
"\ua762":"\ua763",
"\ua764":"\ua765",
"\ua766":"\ua767",
"\ua768":"\ua769",
"\ua76a":"\u021d",
"\ua76b":"\u021d",
"\ua76c":"\ua76d",
"\ua76e":"\ua76f",
"\ua770":"\ua76f",
"\ua777":"tf",
"\ua778":"&",
"\ua77a":"\ua779",
"\ua77b":"\ua77c",
"\ua77d":"\u1d79",
"\ua77e":"\ua77f",
"\ua780":"\ua781",
"\ua782":"\ua783",
"\ua784":"\ua785",
"\ua786":"\ua787",
"\ua789":":",
"\ua78b":"\u0027",
"\ua78c":"\u0027",
"\ua78d":"\u0265",
"\ua78f":"\u00b7",
"\ua790":"\ua791",
"\ua792":"\ua793",
"\ua795":"\ua727",
"\ua796":"\ua797",
"\ua798":"f",
"\ua799":"f",
"\ua79a":"\ud801\udc3a",
"\ua79b":"\ud801\udc3a",
"\ua79c":"\u029a",
"\ua79d":"\u029a",
"\ua79e":"u",
"\ua79f":"u",
"\ua7a0":"\ua7a1",
"\ua7a2":"\ua7a3",
"\ua7a4":"\ua7a5",
"\ua7a6":"\ua7a7",
"\ua7a8":"\ua7a9",
"\ua7aa":"h",
"\ua7ab":"\u025c",
"\ua7ac":"g",
"\ua7ad":"\u026c",
"\ua7ae":"i",
"\ua7b0":"\u029e",
"\ua7b1":"\u0287",
"\ua7b2":"\u029d",
"\ua7b3":"\u03c7",
"\ua7b4":"ss",
"\ua7b5":"ss",
"\ua7b6":"\u03c9",
"\ua7b7":"\u03c9",
"\ua7b8":"\ua7b9",
"\ua7ba":"\ua7bb",
"\ua7bc":"\ua7bd",
"\ua7be":"\ua7bf",
"\ua7c0":"\ua7c1",
"\ua7c2":"\ua7c3",
"\ua7c4":"\ua794",
"\ua7c5":"s",
"\ua7c6":"\u1d8e",
"\ua7c7":"\ua7c8",
"\ua7c9":"\ua7ca",
"\ua7d0":"\ua7d1",
"\ua7d6":"\ua7d7",
"\ua7d8":"\ua7d9",
"\ua7f2":"c",
"\ua7f3":"f",
"\ua7f4":"q",
"\ua7f5":"\ua7f6",
"\ua7f7":"\u30fc",
"\ua7f8":"h",
"\ua7f9":"oe",
"\ua830":"\u0964",
"\ua960":"\u1103\u1106",
"\ua961":"\u1103\u1107",
"\ua962":"\u1103\u1109",
"\ua963":"\u1103\u110c",
"\ua964":"\u1105\u1100",
"\ua965":"\u1105\u1100\u1100",
"\ua966":"\u1105\u1103",
"\ua967":"\u1105\u1103\u1103",
"\ua968":"\u1105\u1106",
"\ua969":"\u1105\u1107",
"\ua96a":"\u1105\u1107\u1107",
"\ua96b":"\u1105\u1107\u110b",
"\ua96c":"\u1105\u1109",
"\ua96d":"\u1105\u110c",
"\ua96e":"\u1105\u110f",
"\ua96f":"\u1106\u1100",
"\ua970":"\u1106\u1103",
"\ua971":"\u1106\u1109",
"\ua972":"\u1107\u1109\u1110",
"\ua973":"\u1107\u110f",
"\ua974":"\u1107\u1112",
"\ua975":"\u1109\u1109\u1107",
"\ua976":"\u110b\u1105",
"\ua977":"\u110b\u1112",
"\ua978":"\u110c\u110c\u1112",
"\ua979":"\u1110\u1110",
"\ua97a":"\u1111\u1112",
"\ua97b":"\u1112\u1109",
"\ua97c":"\u1159\u1159",
"\ua992":"\u2c3f",
"\ua9a3":"\ua99d",
"\ua9c6":"\ua9d0",
"\ua9cf":"\u0662",
"\uaa53":"\uaa01",
"\uaa56":"\uaa23",
"\uab32":"e",
"\uab35":"f",
"\uab3d":"o",
"\uab3e":"o",
"\uab3f":"\u0254",
"\uab41":"\u01ddo",
"\uab42":"\u01ddo",
"\uab47":"r",
"\uab48":"r",
"\uab4d":"\u0283",
"\uab4e":"u",
"\uab52":"u",
"\uab53":"\u03c7",
"\uab55":"\u03c7",
"\uab5a":"y",
"\uab5c":"\ua727",
"\uab5d":"\uab37",
"\uab5e":"l",
"\uab5f":"u",
"\uab60":"\u0459",
"\uab62":"\u0254e",
"\uab63":"uo",
"\uab69":"\u028d",
"\uab70":"d",
"\uab71":"r",
"\uab72":"t",
"\uab73":"\u13a3",
"\uab74":"o\u0027",
"\uab75":"i",
"\uab76":"\u13a6",
"\uab77":"\u13a7",
"\uab78":"\u2c76",
"\uab79":"y",
"\uab7a":"a",
"\uab7b":"j",
"\uab7c":"e",
"\uab7d":"\u13ad",
"\uab7e":"?",
"\uab7f":"\u13af",
"\uab80":"\u2c76",
"\uab81":"y",
"\uab82":"\u13b2",
"\uab83":"w",
"\uab84":"\u13b4",
"\uab85":"\u13b5",
"\uab86":"\u13b6",
"\uab87":"rn",
"\uab88":"\u13b8",
"\uab89":"\u13b9",
"\uab8a":"\u13ba",
"\uab8b":"h",
"\uab8c":"\u13bc",
"\uab8d":"y",
"\uab8e":"o",
"\uab8f":"\u01ab",
"\uab90":"g",
"\uab91":"\u13c1",
"\uab92":"h",
"\uab93":"z",
"\uab94":"\u13c4",
"\uab95":"\u13c5",
"\uab96":"\u13c6",
"\uab97":"w",
"\uab98":"\u13c8",
"\uab99":"\u13c9",
"\uab9a":"\u13ca",
"\uab9b":"\ua793",
"\uab9c":"u",
"\uab9d":"\u13cd",
"\uab9e":"4",
"\uab9f":"b",
"\uaba0":"\u13d0",
"\uaba1":"\u13d1",
"\uaba2":"r",
"\uaba3":"\u13d3",
"\uaba4":"w",
"\uaba5":"s",
"\uaba6":"\u13d6",
"\uaba7":"\u13d7",
"\uaba8":"\u13d8",
"\uaba9":"v",
"\uabaa":"s",
"\uabab":"\u13db",
"\uabac":"\u13dc",
"\uabad":"\u13dd",
"\uabae":"l",
"\uabaf":"c",
"\uabb0":"\u13e0",
"\uabb1":"\u13e1",
"\uabb2":"p",
"\uabb3":"\u13e3",
"\uabb4":"\u13e4",
"\uabb5":"\u13e5",
"\uabb6":"k",
"\uabb7":"d",
"\uabb8":"\u13e8",
"\uabb9":"\u13e9",
"\uabba":"\u13ea",
"\uabbb":"o",
"\uabbc":"\u13ec",
"\uabbd":"\u13ed",
"\uabbe":"6",
"\uabbf":"\u13ef",
"\ud7b0":"\u1169\u1167",
"\ud7b1":"\u1169\u1169\u4e28",
"\ud7b2":"\u116d\u1161",
"\ud7b3":"\u116d\u1161\u4e28",
"\ud7b4":"\u116d\u1165",
"\ud7b5":"\u116e\u1167",
"\ud7b6":"\u116e\u4e28\u4e28",
"\ud7b7":"\u1172\u1161\u4e28",
"\ud7b8":"\u1172\u1169",
"\ud7b9":"\u30fc\u1161",
"\ud7ba":"\u30fc\u1165",
"\ud7bb":"\u30fc\u1165\u4e28",
"\ud7bc":"\u30fc\u1169",
"\ud7bd":"\u4e28\u1163\u1169",
"\ud7be":"\u4e28\u1163\u4e28",
"\ud7bf":"\u4e28\u1167",
"\ud7c0":"\u4e28\u1167\u4e28",
"\ud7c1":"\u4e28\u1169\u4e28",
"\ud7c2":"\u4e28\u116d",
"\ud7c3":"\u4e28\u1172",
"\ud7c4":"\u4e28\u4e28",
"\ud7c5":"\u119e\u1161",
"\ud7c6":"\u119e\u1165\u4e28",
"\ud7cb":"\u1102\u1105",
"\ud7cc":"\u1102\u110e",
"\ud7cd":"\u1103\u1103",
"\ud7ce":"\u1103\u1103\u1107",
"\ud7cf":"\u1103\u1107",
"\ud7d0":"\u1103\u1109",
"\ud7d1":"\u1103\u1109\u1100",
"\ud7d2":"\u1103\u110c",
"\ud7d3":"\u1103\u110e",
"\ud7d4":"\u1103\u1110",
"\ud7d5":"\u1105\u1100\u1100",
"\ud7d6":"\u1105\u1100\u1112",
"\ud7d7":"\u1105\u1105\u110f",
"\ud7d8":"\u1105\u1106\u1112",
"\ud7d9":"\u1105\u1107\u1103",
"\ud7da":"\u1105\u1107\u1111",
"\ud7db":"\u1105\u114c",
"\ud7dc":"\u1105\u1159\u1112",
"\ud7dd":"\u1105\u110b",
"\ud7de":"\u1106\u1102",
"\ud7df":"\u1106\u1102\u1102",
"\ud7e0":"\u1106\u1106",
"\ud7e1":"\u1106\u1107\u1109",
"\ud7e2":"\u1106\u110c",
"\ud7e3":"\u1107\u1103",
"\ud7e4":"\u1107\u1105\u1111",
"\ud7e5":"\u1107\u1106",
"\ud7e6":"\u1107\u1107",
"\ud7e7":"\u1107\u1109\u1103",
"\ud7e8":"\u1107\u110c",
"\ud7e9":"\u1107\u110e",
"\ud7ea":"\u1109\u1106",
"\ud7eb":"\u1109\u1107\u110b",
"\ud7ec":"\u1109\u1109\u1100",
"\ud7ed":"\u1109\u1109\u1103",
"\ud7ee":"\u1109\u1140",
"\ud7ef":"\u1109\u110c",
"\ud7f0":"\u1109\u110e",
"\ud7f1":"\u1109\u1110",
"\ud7f2":"\u1105\u1112",
"\ud7f3":"\u1140\u1107",
"\ud7f4":"\u1140\u1107\u110b",
"\ud7f5":"\u114c\u1106",
"\ud7f6":"\u114c\u1112",
"\ud7f7":"\u110c\u1107",
"\ud7f8":"\u110c\u1107\u1107",
"\ud7f9":"\u110c\u110c",
"\ud7fa":"\u1111\u1109",
"\ud7fb":"\u1111\u1110",
"\uf900":"\u8c48",
"\uf901":"\u66f4",
"\uf902":"\u8eca",
"\uf903":"\u8cc8",
"\uf904":"\u6ed1",
"\uf905":"\u4e32",
"\uf906":"\u53e5",
"\uf907":"\u9f9c",
"\uf908":"\u9f9c",
"\uf909":"\u5951",
"\uf90a":"\u91d1",
"\uf90b":"\u5587",
"\uf90c":"\u5948",
"\uf90d":"\u61f6",
"\uf90e":"\u7669",
"\uf90f":"\u7f85",
"\uf910":"\u863f",
"\uf911":"\u87ba",
"\uf912":"\u88f8",
"\uf913":"\u908f",
"\uf914":"\u6a02",
"\uf915":"\u6d1b",
"\uf916":"\u70d9",
"\uf917":"\u73de",
"\uf918":"\u843d",
"\uf919":"\u916a",
"\uf91a":"\u99f1",
"\uf91b":"\u4e82",
"\uf91c":"\u5375",
"\uf91d":"\u6b04",
"\uf91e":"\u721b",
"\uf91f":"\u862d",
"\uf920":"\u9e1e",
"\uf921":"\u5d50",
"\uf922":"\u6feb",
"\uf923":"\u85cd",
"\uf924":"\u8964",
"\uf925":"\u62c9",
"\uf926":"\u81d8",
"\uf927":"\u881f",
"\uf928":"\u5eca",
"\uf929":"\u6717",
"\uf92a":"\u6d6a",
"\uf92b":"\u72fc",
"\uf92c":"\u90ce",
"\uf92d":"\u4f86",
"\uf92e":"\u51b7",
"\uf92f":"\u52de",
"\uf930":"\u64c4",
"\uf931":"\u6ad3",
"\uf932":"\u7210",
"\uf933":"\u76e7",
"\uf934":"\u8001",
"\uf935":"\u8606",
"\uf936":"\u865c",
"\uf937":"\u8def",
"\uf938":"\u9732",
"\uf939":"\u9b6f",
"\uf93a":"\u9dfa",
"\uf93b":"\u788c",
"\uf93c":"\u797f",
"\uf93d":"\u7da0",
"\uf93e":"\u83c9",
"\uf93f":"\u9304",
"\uf940":"\u9e7f",
"\uf941":"\u8ad6",
"\uf942":"\u58df",
"\uf943":"\u5f04",
"\uf944":"\u7c60",
"\uf945":"\u807e",
"\uf946":"\u7262",
"\uf947":"\u78ca",
"\uf948":"\u8cc2",
"\uf949":"\u96f7",
"\uf94a":"\u58d8",
"\uf94b":"\u5c62",
"\uf94c":"\u6a13",
"\uf94d":"\u6dda",
"\uf94e":"\u6f0f",
"\uf94f":"\u7d2f",
"\uf950":"\u7e37",
"\uf951":"\u964b",
"\uf952":"\u52d2",
"\uf953":"\u808b",
"\uf954":"\u51dc",
"\uf955":"\u51cc",
"\uf956":"\u7a1c",
"\uf957":"\u7dbe",
"\uf958":"\u83f1",
"\uf959":"\u9675",
"\uf95a":"\u8b80",
"\uf95b":"\u62cf",
"\uf95c":"\u6a02",
"\uf95d":"\u8afe",
"\uf95e":"\u4e39",
"\uf95f":"\u5be7",
"\uf960":"\u6012",
"\uf961":"\u7387",
"\uf962":"\u7570",
"\uf963":"\u5317",
"\uf964":"\u78fb",
"\uf965":"\u4fbf",
"\uf966":"\u5fa9",
"\uf967":"\u4e0d",
"\uf968":"\u6ccc",
"\uf969":"\u6578",
"\uf96a":"\u7d22",
"\uf96b":"\u53c3",
"\uf96c":"\u585e",
"\uf96d":"\u7701",
"\uf96e":"\u8449",
"\uf96f":"\u8aaa",
"\uf970":"\u6bba",
"\uf971":"\u8fb0",
"\uf972":"\u6c88",
"\uf973":"\u62fe",
"\uf974":"\u82e5",
"\uf975":"\u63a0",
"\uf976":"\u7565",
"\uf977":"\u4eae",
"\uf978":"\u5169",
"\uf979":"\u51c9",
"\uf97a":"\u6881",
"\uf97b":"\u7ce7",
"\uf97c":"\u826f",
"\uf97d":"\u8ad2",
"\uf97e":"\u91cf",
"\uf97f":"\u52f5",
"\uf980":"\u5442",
"\uf981":"\u5973",
"\uf982":"\u5eec",
"\uf983":"\u65c5",
"\uf984":"\u6ffe",
"\uf985":"\u792a",
"\uf986":"\u95ad",
"\uf987":"\u9a6a",
"\uf988":"\u9e97",
"\uf989":"\u9ece",
"\uf98a":"\u529b",
"\uf98b":"\u66c6",
"\uf98c":"\u6b77",
"\uf98d":"\u8f62",
"\uf98e":"\u5e74",
"\uf98f":"\u6190",
"\uf990":"\u6200",
"\uf991":"\u649a",
"\uf992":"\u6f23",
"\uf993":"\u7149",
"\uf994":"\u7489",
"\uf995":"\u79ca",
"\uf996":"\u7df4",
"\uf997":"\u806f",
"\uf998":"\u8f26",
"\uf999":"\u84ee",
"\uf99a":"\u9023",
"\uf99b":"\u934a",
"\uf99c":"\u5217",
"\uf99d":"\u52a3",
"\uf99e":"\u54bd",
"\uf99f":"\u70c8",
"\uf9a0":"\u88c2",
"\uf9a1":"\u8aaa",
"\uf9a2":"\u5ec9",
"\uf9a3":"\u5ff5",
"\uf9a4":"\u637b",
"\uf9a5":"\u6bae",
"\uf9a6":"\u7c3e",
"\uf9a7":"\u7375",
"\uf9a8":"\u4ee4",
"\uf9a9":"\u56f9",
"\uf9aa":"\u5be7",
"\uf9ab":"\u5dba",
"\uf9ac":"\u601c",
"\uf9ad":"\u73b2",
"\uf9ae":"\u7469",
"\uf9af":"\u7f9a",
"\uf9b0":"\u8046",
"\uf9b1":"\u9234",
"\uf9b2":"\u96f6",
"\uf9b3":"\u9748",
"\uf9b4":"\u9818",
"\uf9b5":"\u4f8b",
"\uf9b6":"\u79ae",
"\uf9b7":"\u91b4",
"\uf9b8":"\u96b7",
"\uf9b9":"\u60e1",
"\uf9ba":"\u4e86",
"\uf9bb":"\u50da",
"\uf9bc":"\u5bee",
"\uf9bd":"\u5c3f",
"\uf9be":"\u6599",
"\uf9bf":"\u6a02",
"\uf9c0":"\u71ce",
"\uf9c1":"\u7642",
"\uf9c2":"\u84fc",
"\uf9c3":"\u907c",
"\uf9c4":"\u9f8d",
"\uf9c5":"\u6688",
"\uf9c6":"\u962e",
"\uf9c7":"\u5289",
"\uf9c8":"\u677b",
"\uf9c9":"\u67f3",
"\uf9ca":"\u6d41",
"\uf9cb":"\u6e9c",
"\uf9cc":"\u7409",
"\uf9cd":"\u7559",
"\uf9ce":"\u786b",
"\uf9cf":"\u7d10",
"\uf9d0":"\u985e",
"\uf9d1":"\u516d",
"\uf9d2":"\u622e",
"\uf9d3":"\u9678",
"\uf9d4":"\u502b",
"\uf9d5":"\u5d19",
"\uf9d6":"\u6dea",
"\uf9d7":"\u8f2a",
"\uf9d8":"\u5f8b",
"\uf9d9":"\u6144",
"\uf9da":"\u6817",
"\uf9db":"\u7387",
"\uf9dc":"\u9686",
"\uf9dd":"\u5229",
"\uf9de":"\u540f",
"\uf9df":"\u5c65",
"\uf9e0":"\u6613",
"\uf9e1":"\u674e",
"\uf9e2":"\u68a8",
"\uf9e3":"\u6ce5",
"\uf9e4":"\u7406",
"\uf9e5":"\u75e2",
"\uf9e6":"\u7f79",
"\uf9e7":"\u88cf",
"\uf9e8":"\u88e1",
"\uf9e9":"\u91cc",
"\uf9ea":"\u96e2",
"\uf9eb":"\u533f",
"\uf9ec":"\u6eba",
"\uf9ed":"\u541d",
"\uf9ee":"\u71d0",
"\uf9ef":"\u7498",
"\uf9f0":"\u85fa",
"\uf9f1":"\u96a3",
"\uf9f2":"\u9c57",
"\uf9f3":"\u9e9f",
"\uf9f4":"\u6797",
"\uf9f5":"\u6dcb",
"\uf9f6":"\u81e8",
"\uf9f7":"\u7acb",
"\uf9f8":"\u7b20",
"\uf9f9":"\u7c92",
"\uf9fa":"\u72c0",
"\uf9fb":"\u7099",
"\uf9fc":"\u8b58",
"\uf9fd":"\u4ec0",
"\uf9fe":"\u8336",
"\uf9ff":"\u523a",
"\ufa00":"\u5207",
"\ufa01":"\u5ea6",
"\ufa02":"\u62d3",
"\ufa03":"\u7cd6",
"\ufa04":"\u5b85",
"\ufa05":"\u6d1e",
"\ufa06":"\u66b4",
"\ufa07":"\u8f3b",
"\ufa08":"\u884c",
"\ufa09":"\u964d",
"\ufa0a":"\u898b",
"\ufa0b":"\u5ed3",
"\ufa0c":"\u5140",
"\ufa0d":"\u55c0",
"\ufa10":"\u585a",
"\ufa12":"\u6674",
"\ufa15":"\u51de",
"\ufa16":"\u732a",
"\ufa17":"\u76ca",
"\ufa18":"\u793c",
"\ufa19":"\u795e",
"\ufa1a":"\u7965",
"\ufa1b":"\u798f",
"\ufa1c":"\u9756",
"\ufa1d":"\u7cbe",
"\ufa1e":"\u7fbd",
"\ufa20":"\u8612",
"\ufa22":"\u8af8",
"\ufa25":"\u9038",
"\ufa26":"\u90fd",
"\ufa2a":"\u98ef",
"\ufa2b":"\u98fc",
"\ufa2c":"\u9928",
"\ufa2d":"\u9db4",
"\ufa2e":"\u90ce",
"\ufa2f":"\u96b7",
"\ufa30":"\u4fae",
"\ufa31":"\u50e7",
"\ufa32":"\u514d",
"\ufa33":"\u52c9",
"\ufa34":"\u52e4",
"\ufa35":"\u5351",
"\ufa36":"\u559d",
"\ufa37":"\u5606",
"\ufa38":"\u5668",
"\ufa39":"\u5840",
"\ufa3a":"\u58a8",
"\ufa3b":"\u5c64",
"\ufa3c":"\u5c6e",
"\ufa3d":"\u6094",
"\ufa3e":"\u6168",
"\ufa3f":"\u618e",
"\ufa40":"\u61f2",
"\ufa41":"\u654f",
"\ufa42":"\u65e2",
"\ufa43":"\u6691",
"\ufa44":"\u6885",
"\ufa45":"\u6d77",
"\ufa46":"\u6e1a",
"\ufa47":"\u6f22",
"\ufa48":"\u716e",
"\ufa49":"\u722b",
"\ufa4a":"\u7422",
"\ufa4b":"\u7891",
"\ufa4c":"\u793e",
"\ufa4d":"\u7949",
"\ufa4e":"\u7948",
"\ufa4f":"\u7950",
"\ufa50":"\u7956",
"\ufa51":"\u795d",
"\ufa52":"\u798d",
"\ufa53":"\u798e",
"\ufa54":"\u7a40",
"\ufa55":"\u7a81",
"\ufa56":"\u7bc0",
"\ufa57":"\u7df4",
"\ufa58":"\u7e09",
"\ufa59":"\u7e41",
"\ufa5a":"\u7f72",
"\ufa5b":"\u8005",
"\ufa5c":"\u81ed",
"\ufa5d":"\u8279",
"\ufa5e":"\u8279",
"\ufa5f":"\u8457",
"\ufa60":"\u8910",
"\ufa61":"\u8996",
"\ufa62":"\u8b01",
"\ufa63":"\u8b39",
"\ufa64":"\u8cd3",
"\ufa65":"\u8d08",
"\ufa66":"\u8fb6",
"\ufa67":"\u9038",
"\ufa68":"\u96e3",
"\ufa69":"\u97ff",
"\ufa6a":"\u983b",
"\ufa6b":"\u6075",
"\ufa6c":"\ud850\udeee",
"\ufa6d":"\u8218",
"\ufa70":"\u4e26",
"\ufa71":"\u51b5",
"\ufa72":"\u5168",
"\ufa73":"\u4f80",
"\ufa74":"\u5145",
"\ufa75":"\u5180",
"\ufa76":"\u52c7",
"\ufa77":"\u52fa",
"\ufa78":"\u559d",
"\ufa79":"\u5555",
"\ufa7a":"\u5599",
"\ufa7b":"\u55e2",
"\ufa7c":"\u585a",
"\ufa7d":"\u58b3",
"\ufa7e":"\u5944",
"\ufa7f":"\u5954",
"\ufa80":"\u5a62",
"\ufa81":"\u5b28",
"\ufa82":"\u5ed2",
"\ufa83":"\u5ed9",
"\ufa84":"\u5f69",
"\ufa85":"\u5fad",
"\ufa86":"\u60d8",
"\ufa87":"\u614e",
"\ufa88":"\u6108",
"\ufa89":"\u618e",
"\ufa8a":"\u6160",
"\ufa8b":"\u61f2",
"\ufa8c":"\u6234",
"\ufa8d":"\u63c4",
"\ufa8e":"\u641c",
"\ufa8f":"\u6452",
"\ufa90":"\u6556",
"\ufa91":"\u6674",
"\ufa92":"\u6717",
"\ufa93":"\u671b",
"\ufa94":"\u6756",
"\ufa95":"\u6b79",
"\ufa96":"\u6bba",
"\ufa97":"\u6d41",
"\ufa98":"\u6edb",
"\ufa99":"\u6ecb",
"\ufa9a":"\u6f22",
"\ufa9b":"\u701e",
"\ufa9c":"\u716e",
"\ufa9d":"\u77a7",
"\ufa9e":"\u7235",
"\ufa9f":"\u72af",
"\ufaa0":"\u732a",
"\ufaa1":"\u7471",
"\ufaa2":"\u7506",
"\ufaa3":"\u753b",
"\ufaa4":"\u761d",
"\ufaa5":"\u761f",
"\ufaa6":"\u76ca",
"\ufaa7":"\u76db",
"\ufaa8":"\u76f4",
"\ufaa9":"\u774a",
"\ufaaa":"\u7740",
"\ufaab":"\u78cc",
"\ufaac":"\u7ab1",
"\ufaad":"\u7bc0",
"\ufaae":"\u7c7b",
"\ufaaf":"\u7d5b",
"\ufab0":"\u7df4",
"\ufab1":"\u7f3e",
"\ufab2":"\u8005",
"\ufab3":"\u8352",
"\ufab4":"\u83ef",
"\ufab5":"\u8779",
"\ufab6":"\u8941",
"\ufab7":"\u8986",
"\ufab8":"\u8996",
"\ufab9":"\u8abf",
"\ufaba":"\u8af8",
"\ufabb":"\u8acb",
"\ufabc":"\u8b01",
"\ufabd":"\u8afe",
"\ufabe":"\u8aed",
"\ufabf":"\u8b39",
"\ufac0":"\u8b8a",
"\ufac1":"\u8d08",
"\ufac2":"\u8f38",
"\ufac3":"\u9072",
"\ufac4":"\u9199",
"\ufac5":"\u9276",
"\ufac6":"\u967c",
"\ufac7":"\u96e3",
"\ufac8":"\u9756",
"\ufac9":"\u97db",
"\ufaca":"\u97ff",
"\ufacb":"\u980b",
"\ufacc":"\u983b",
"\ufacd":"\u9b12",
"\uface":"\u9f9c",
"\ufacf":"\ud84a\udc4a",
"\ufad0":"\ud84a\udc44",
"\ufad1":"\ud84c\udfd5",
"\ufad2":"\u3b9d",
"\ufad3":"\u4018",
"\ufad4":"\u4039",
"\ufad5":"\ud854\ude49",
"\ufad6":"\ud857\udcd0",
"\ufad7":"\ud85f\uded3",
"\ufad8":"\u9f43",
"\ufad9":"\u9f8e",
"\ufb00":"ff",
"\ufb01":"fi",
"\ufb02":"fl",
"\ufb03":"ffi",
"\ufb04":"ffl",
"\ufb05":"st",
"\ufb06":"st",
"\ufb13":"\u0574\u0576",
"\ufb14":"\u0574\u0565",
"\ufb15":"\u0574\u056b",
"\ufb16":"\u057e\u0576",
"\ufb17":"\u0574\u056d",
"\ufb1d":"\u0027",
"\ufb1f":"\u0027\u0027",
"\ufb20":"\u05e2",
"\ufb21":"\u05d0",
"\ufb22":"\u05d3",
"\ufb23":"\u05d4",
"\ufb24":"\u05db",
"\ufb25":"\u05dc",
"\ufb26":"\u05dd",
"\ufb27":"\u05e8",
"\ufb28":"\u05ea",
"\ufb29":"+",
"\ufb2a":"\u05e9",
"\ufb2b":"\u05e9",
"\ufb2c":"\u05e9",
"\ufb2d":"\u05e9",
"\ufb2e":"\u05d0",
"\ufb2f":"\u05d0",
"\ufb30":"\u05d0",
"\ufb31":"\u05d1",
"\ufb32":"\u05d2",
"\ufb33":"\u05d3",
"\ufb34":"\u05d4",
"\ufb35":"l",
"\ufb36":"\u05d6",
"\ufb38":"v",
"\ufb39":"\u0027",
"\ufb3a":"\u05da",
"\ufb3b":"\u05db",
"\ufb3c":"\u05dc",
"\ufb3e":"\u05de",
"\ufb40":"\u05e0",
"\ufb41":"o",
"\ufb43":"\u05e3",
"\ufb44":"\u05e4",
"\ufb46":"\u05e6",
"\ufb47":"\u05e7",
"\ufb48":"\u05e8",
"\ufb49":"\u05e9",
"\ufb4a":"\u05ea",
"\ufb4b":"l",
"\ufb4c":"\u05d1",
"\ufb4d":"\u05db",
"\ufb4e":"\u05e4",
"\ufb4f":"\u05d0\u05dc",
"\ufb50":"\u0671",
"\ufb51":"\u0671",
"\ufb52":"\u067b",
"\ufb53":"\u067b",
"\ufb54":"\u067b",
"\ufb55":"\u067b",
"\ufb56":"\u0649",
"\ufb57":"\u0649",
"\ufb58":"\u0649",
"\ufb59":"\u0649",
"\ufb5a":"\u0680",
"\ufb5b":"\u0680",
"\ufb5c":"\u0680",
"\ufb5d":"\u0680",
"\ufb5e":"\u067a",
"\ufb5f":"\u067a",
"\ufb60":"\u067a",
"\ufb61":"\u067a",
"\ufb62":"\u067f",
"\ufb63":"\u067f",
"\ufb64":"\u067f",
"\ufb65":"\u067f",
"\ufb66":"\u0649",
"\ufb67":"\u0649",
"\ufb68":"\u0649",
"\ufb69":"\u0649",
"\ufb6a":"\u06a1",
"\ufb6b":"\u06a1",
"\ufb6c":"\u06a1",
"\ufb6d":"\u06a1",
"\ufb6e":"\u06a6",
"\ufb6f":"\u06a6",
"\ufb70":"\u06a6",
"\ufb71":"\u06a6",
"\ufb72":"\u0684",
"\ufb73":"\u0684",
"\ufb74":"\u0684",
"\ufb75":"\u0684",
"\ufb76":"\u0683",
"\ufb77":"\u0683",
"\ufb78":"\u0683",
"\ufb79":"\u0683",
"\ufb7a":"\u0686",
"\ufb7b":"\u0686",
"\ufb7c":"\u0686",
"\ufb7d":"\u0686",
"\ufb7e":"\u0687",
"\ufb7f":"\u0687",
"\ufb80":"\u0687",
"\ufb81":"\u0687",
"\ufb82":"\u068d",
"\ufb83":"\u068d",
"\ufb84":"\u068c",
"\ufb85":"\u068c",
"\ufb86":"\u062f",
"\ufb87":"\u062f",
"\ufb88":"\u062f",
"\ufb89":"\u062f",
"\ufb8a":"\u0631",
"\ufb8b":"\u0631",
"\ufb8c":"\u0631",
"\ufb8d":"\u0631",
"\ufb8e":"\u0643",
"\ufb8f":"\u0643",
"\ufb90":"\u0643",
"\ufb91":"\u0643",
"\ufb92":"\u06af",
"\ufb93":"\u06af",
"\ufb94":"\u06af",
"\ufb95":"\u06af",
"\ufb96":"\u06b3",
"\ufb97":"\u06b3",
"\ufb98":"\u06b3",
"\ufb99":"\u06b3",
"\ufb9a":"\u06b1",
"\ufb9b":"\u06b1",
"\ufb9c":"\u06b1",
"\ufb9d":"\u06b1",
"\ufb9e":"\u0649",
"\ufb9f":"\u0649",
"\ufba0":"\u0649",
"\ufba1":"\u0649",
"\ufba2":"\u0649",
"\ufba3":"\u0649",
"\ufba4":"o",
"\ufba5":"o",
"\ufba6":"o",
"\ufba7":"o",
"\ufba8":"o",
"\ufba9":"o",
"\ufbaa":"o",
"\ufbab":"o",
"\ufbac":"o",
"\ufbad":"o",
"\ufbae":"\u0649",
"\ufbaf":"\u0649",
"\ufbb0":"\u0649",
"\ufbb1":"\u0649",
"\ufbd3":"\u0643",
"\ufbd4":"\u0643",
"\ufbd5":"\u0643",
"\ufbd6":"\u0643",
"\ufbd7":"\u0648",
"\ufbd8":"\u0648",
"\ufbd9":"\u0648",
"\ufbda":"\u0648",
"\ufbdb":"\u0648",
"\ufbdc":"\u0648",
"\ufbdd":"\u0648\u0674",
"\ufbde":"\u0648",
"\ufbdf":"\u0648",
"\ufbe0":"\u06c5",
"\ufbe1":"\u06c5",
"\ufbe2":"\u0648",
"\ufbe3":"\u0648",
"\ufbe4":"\u067b",
"\ufbe5":"\u067b",
"\ufbe6":"\u067b",
"\ufbe7":"\u067b",
"\ufbe8":"\u0649",
"\ufbe9":"\u0649",
"\ufbea":"\u0649l",
"\ufbeb":"\u0649l",
"\ufbec":"\u0649o",
"\ufbed":"\u0649o",
"\ufbee":"\u0649\u0648",
"\ufbef":"\u0649\u0648",
"\ufbf0":"\u0649\u0648",
"\ufbf1":"\u0649\u0648",
"\ufbf2":"\u0649\u0648",
"\ufbf3":"\u0649\u0648",
"\ufbf4":"\u0649\u0648",
"\ufbf5":"\u0649\u0648",
"\ufbf6":"\u0649\u067b",
"\ufbf7":"\u0649\u067b",
"\ufbf8":"\u0649\u067b",
"\ufbf9":"\u0649\u0649",
"\ufbfa":"\u0649\u0649",
"\ufbfb":"\u0649\u0649",
"\ufbfc":"\u0649",
"\ufbfd":"\u0649",
"\ufbfe":"\u0649",
"\ufbff":"\u0649",
"\ufc00":"\u0649\u062c",
"\ufc01":"\u0649\u062d",
"\ufc02":"\u0649\u0645",
"\ufc03":"\u0649\u0649",
"\ufc04":"\u0649\u0649",
"\ufc05":"\u0628\u062c",
"\ufc06":"\u0628\u062d",
"\ufc07":"\u0628\u062e",
"\ufc08":"\u0628\u0645",
"\ufc09":"\u0628\u0649",
"\ufc0a":"\u0628\u0649",
"\ufc0b":"\u062a\u062c",
"\ufc0c":"\u062a\u062d",
"\ufc0d":"\u062a\u062e",
"\ufc0e":"\u062a\u0645",
"\ufc0f":"\u062a\u0649",
"\ufc10":"\u062a\u0649",
"\ufc11":"\u0649\u062c",
"\ufc12":"\u0649\u0645",
"\ufc13":"\u0649\u0649",
"\ufc14":"\u0649\u0649",
"\ufc15":"\u062c\u062d",
"\ufc16":"\u062c\u0645",
"\ufc17":"\u062d\u062c",
"\ufc18":"\u062d\u0645",
"\ufc19":"\u062e\u062c",
"\ufc1a":"\u062e\u062d",
"\ufc1b":"\u062e\u0645",
"\ufc1c":"\u0633\u062c",
"\ufc1d":"\u0633\u062d",
"\ufc1e":"\u0633\u062e",
"\ufc1f":"\u0633\u0645",
"\ufc20":"\u0635\u062d",
"\ufc21":"\u0635\u0645",
"\ufc22":"\u0636\u062c",
"\ufc23":"\u0636\u062d",
"\ufc24":"\u0636\u062e",
"\ufc25":"\u0636\u0645",
"\ufc26":"\u0637\u062d",
"\ufc27":"\u0637\u0645",
"\ufc28":"\u0638\u0645",
"\ufc29":"\u0639\u062c",
"\ufc2a":"\u0639\u0645",
"\ufc2b":"\u063a\u062c",
"\ufc2c":"\u063a\u0645",
"\ufc2d":"\u0641\u062c",
"\ufc2e":"\u0641\u062d",
"\ufc2f":"\u0641\u062e",
"\ufc30":"\u0641\u0645",
"\ufc31":"\u0641\u0649",
"\ufc32":"\u0641\u0649",
"\ufc33":"\u0642\u062d",
"\ufc34":"\u0642\u0645",
"\ufc35":"\u0642\u0649",
"\ufc36":"\u0642\u0649",
"\ufc37":"\u0643l",
"\ufc38":"\u0643\u062c",
"\ufc39":"\u0643\u062d",
"\ufc3a":"\u0643\u062e",
"\ufc3b":"\u0643\u0644",
"\ufc3c":"\u0643\u0645",
"\ufc3d":"\u0643\u0649",
"\ufc3e":"\u0643\u0649",
"\ufc3f":"\u0644\u062c",
"\ufc40":"\u0644\u062d",
"\ufc41":"\u0644\u062e",
"\ufc42":"\u0644\u0645",
"\ufc43":"\u0644\u0649",
"\ufc44":"\u0644\u0649",
"\ufc45":"\u0645\u062c",
"\ufc46":"\u0645\u062d",
"\ufc47":"\u0645\u062e",
"\ufc48":"\u0645\u0645",
"\ufc49":"\u0645\u0649",
"\ufc4a":"\u0645\u0649",
"\ufc4b":"\u0646\u062c",
"\ufc4c":"\u0646\u062d",
"\ufc4d":"\u0646\u062e",
"\ufc4e":"\u0646\u0645",
"\ufc4f":"\u0646\u0649",
"\ufc50":"\u0646\u0649",
"\ufc51":"o\u062c",
"\ufc52":"o\u0645",
"\ufc53":"o\u0649",
"\ufc54":"o\u0649",
"\ufc55":"\u0649\u062c",
"\ufc56":"\u0649\u062d",
"\ufc57":"\u0649\u062e",
"\ufc58":"\u0649\u0645",
"\ufc59":"\u0649\u0649",
"\ufc5a":"\u0649\u0649",
"\ufc5b":"\u0630",
"\ufc5c":"\u0631",
"\ufc5d":"\u0649",
"\ufc5e":" ",
"\ufc5f":" ",
"\ufc60":" ",
"\ufc61":" ",
"\ufc62":" ",
"\ufc63":" ",
"\ufc64":"\u0649\u0631",
"\ufc65":"\u0649\u0632",
"\ufc66":"\u0649\u0645",
"\ufc67":"\u0649\u0646",
"\ufc68":"\u0649\u0649",
"\ufc69":"\u0649\u0649",
"\ufc6a":"\u0628\u0631",
"\ufc6b":"\u0628\u0632",
"\ufc6c":"\u0628\u0645",
"\ufc6d":"\u0628\u0646",
"\ufc6e":"\u0628\u0649",
"\ufc6f":"\u0628\u0649",
"\ufc70":"\u062a\u0631",
"\ufc71":"\u062a\u0632",
"\ufc72":"\u062a\u0645",
"\ufc73":"\u062a\u0646",
"\ufc74":"\u062a\u0649",
"\ufc75":"\u062a\u0649",
"\ufc76":"\u0649\u0631",
"\ufc77":"\u0649\u0632",
"\ufc78":"\u0649\u0645",
"\ufc79":"\u0649\u0646",
"\ufc7a":"\u0649\u0649",
"\ufc7b":"\u0649\u0649",
"\ufc7c":"\u0641\u0649",
"\ufc7d":"\u0641\u0649",
"\ufc7e":"\u0642\u0649",
"\ufc7f":"\u0642\u0649",
"\ufc80":"\u0643l",
"\ufc81":"\u0643\u0644",
"\ufc82":"\u0643\u0645",
"\ufc83":"\u0643\u0649",
"\ufc84":"\u0643\u0649",
"\ufc85":"\u0644\u0645",
"\ufc86":"\u0644\u0649",
"\ufc87":"\u0644\u0649",
"\ufc88":"\u0645l",
"\ufc89":"\u0645\u0645",
"\ufc8a":"\u0646\u0631",
"\ufc8b":"\u0646\u0632",
"\ufc8c":"\u0646\u0645",
"\ufc8d":"\u0646\u0646",
"\ufc8e":"\u0646\u0649",
"\ufc8f":"\u0646\u0649",
"\ufc90":"\u0649",
"\ufc91":"\u0649\u0631",
"\ufc92":"\u0649\u0632",
"\ufc93":"\u0649\u0645",
"\ufc94":"\u0649\u0646",
"\ufc95":"\u0649\u0649",
"\ufc96":"\u0649\u0649",
"\ufc97":"\u0649\u062c",
"\ufc98":"\u0649\u062d",
"\ufc99":"\u0649\u062e",
"\ufc9a":"\u0649\u0645",
"\ufc9b":"\u0649o",
"\ufc9c":"\u0628\u062c",
"\ufc9d":"\u0628\u062d",
"\ufc9e":"\u0628\u062e",
"\ufc9f":"\u0628\u0645",
"\ufca0":"\u0628o",
"\ufca1":"\u062a\u062c",
"\ufca2":"\u062a\u062d",
"\ufca3":"\u062a\u062e",
"\ufca4":"\u062a\u0645",
"\ufca5":"\u062ao",
"\ufca6":"\u0649\u0645",
"\ufca7":"\u062c\u062d",
"\ufca8":"\u062c\u0645",
"\ufca9":"\u062d\u062c",
"\ufcaa":"\u062d\u0645",
"\ufcab":"\u062e\u062c",
"\ufcac":"\u062e\u0645",
"\ufcad":"\u0633\u062c",
"\ufcae":"\u0633\u062d",
"\ufcaf":"\u0633\u062e",
"\ufcb0":"\u0633\u0645",
"\ufcb1":"\u0635\u062d",
"\ufcb2":"\u0635\u062e",
"\ufcb3":"\u0635\u0645",
"\ufcb4":"\u0636\u062c",
"\ufcb5":"\u0636\u062d",
"\ufcb6":"\u0636\u062e",
"\ufcb7":"\u0636\u0645",
"\ufcb8":"\u0637\u062d",
"\ufcb9":"\u0638\u0645",
"\ufcba":"\u0639\u062c",
"\ufcbb":"\u0639\u0645",
"\ufcbc":"\u063a\u062c",
"\ufcbd":"\u063a\u0645",
"\ufcbe":"\u0641\u062c",
"\ufcbf":"\u0641\u062d",
"\ufcc0":"\u0641\u062e",
"\ufcc1":"\u0641\u0645",
"\ufcc2":"\u0642\u062d",
"\ufcc3":"\u0642\u0645",
"\ufcc4":"\u0643\u062c",
"\ufcc5":"\u0643\u062d",
"\ufcc6":"\u0643\u062e",
"\ufcc7":"\u0643\u0644",
"\ufcc8":"\u0643\u0645",
"\ufcc9":"\u0644\u062c",
"\ufcca":"\u0644\u062d",
"\ufccb":"\u0644\u062e",
"\ufccc":"\u0644\u0645",
"\ufccd":"\u0644o",
"\ufcce":"\u0645\u062c",
"\ufccf":"\u0645\u062d",
"\ufcd0":"\u0645\u062e",
"\ufcd1":"\u0645\u0645",
"\ufcd2":"\u0646\u062c",
"\ufcd3":"\u0646\u062d",
"\ufcd4":"\u0646\u062e",
"\ufcd5":"\u0646\u0645",
"\ufcd6":"\u0646o",
"\ufcd7":"o\u062c",
"\ufcd8":"o\u0645",
"\ufcd9":"o",
"\ufcda":"\u0649\u062c",
"\ufcdb":"\u0649\u062d",
"\ufcdc":"\u0649\u062e",
"\ufcdd":"\u0649\u0645",
"\ufcde":"\u0649o",
"\ufcdf":"\u0649\u0645",
"\ufce0":"\u0649o",
"\ufce1":"\u0628\u0645",
"\ufce2":"\u0628o",
"\ufce3":"\u062a\u0645",
"\ufce4":"\u062ao",
"\ufce5":"\u0649\u0645",
"\ufce6":"\u0649o",
"\ufce7":"\u0633\u0645",
"\ufce8":"\u0633o",
"\ufce9":"\u0633\u0645",
"\ufcea":"\u0633o",
"\ufceb":"\u0643\u0644",
"\ufcec":"\u0643\u0645",
"\ufced":"\u0644\u0645",
"\ufcee":"\u0646\u0645",
"\ufcef":"\u0646o",
"\ufcf0":"\u0649\u0645",
"\ufcf1":"\u0649o",
"\ufcf2":"\u0640",
"\ufcf3":"\u0640",
"\ufcf4":"\u0640",
"\ufcf5":"\u0637\u0649",
"\ufcf6":"\u0637\u0649",
"\ufcf7":"\u0639\u0649",
"\ufcf8":"\u0639\u0649",
"\ufcf9":"\u063a\u0649",
"\ufcfa":"\u063a\u0649",
"\ufcfb":"\u0633\u0649",
"\ufcfc":"\u0633\u0649",
"\ufcfd":"\u0633\u0649",
"\ufcfe":"\u0633\u0649",
"\ufcff":"\u062d\u0649",
"\ufd00":"\u062d\u0649",
"\ufd01":"\u062c\u0649",
"\ufd02":"\u062c\u0649",
"\ufd03":"\u062e\u0649",
"\ufd04":"\u062e\u0649",
"\ufd05":"\u0635\u0649",
"\ufd06":"\u0635\u0649",
"\ufd07":"\u0636\u0649",
"\ufd08":"\u0636\u0649",
"\ufd09":"\u0633\u062c",
"\ufd0a":"\u0633\u062d",
"\ufd0b":"\u0633\u062e",
"\ufd0c":"\u0633\u0645",
"\ufd0d":"\u0633\u0631",
"\ufd0e":"\u0633\u0631",
"\ufd0f":"\u0635\u0631",
"\ufd10":"\u0636\u0631",
"\ufd11":"\u0637\u0649",
"\ufd12":"\u0637\u0649",
"\ufd13":"\u0639\u0649",
"\ufd14":"\u0639\u0649",
"\ufd15":"\u063a\u0649",
"\ufd16":"\u063a\u0649",
"\ufd17":"\u0633\u0649",
"\ufd18":"\u0633\u0649",
"\ufd19":"\u0633\u0649",
"\ufd1a":"\u0633\u0649",
"\ufd1b":"\u062d\u0649",
"\ufd1c":"\u062d\u0649",
"\ufd1d":"\u062c\u0649",
"\ufd1e":"\u062c\u0649",
"\ufd1f":"\u062e\u0649",
"\ufd20":"\u062e\u0649",
"\ufd21":"\u0635\u0649",
"\ufd22":"\u0635\u0649",
"\ufd23":"\u0636\u0649",
"\ufd24":"\u0636\u0649",
"\ufd25":"\u0633\u062c",
"\ufd26":"\u0633\u062d",
"\ufd27":"\u0633\u062e",
"\ufd28":"\u0633\u0645",
"\ufd29":"\u0633\u0631",
"\ufd2a":"\u0633\u0631",
"\ufd2b":"\u0635\u0631",
"\ufd2c":"\u0636\u0631",
"\ufd2d":"\u0633\u062c",
"\ufd2e":"\u0633\u062d",
"\ufd2f":"\u0633\u062e",
"\ufd30":"\u0633\u0645",
"\ufd31":"\u0633o",
"\ufd32":"\u0633o",
"\ufd33":"\u0637\u0645",
"\ufd34":"\u0633\u062c",
"\ufd35":"\u0633\u062d",
"\ufd36":"\u0633\u062e",
"\ufd37":"\u0633\u062c",
"\ufd38":"\u0633\u062d",
"\ufd39":"\u0633\u062e",
"\ufd3a":"\u0637\u0645",
"\ufd3b":"\u0638\u0645",
"\ufd3c":"l",
"\ufd3d":"l",
"\ufd3e":"(",
"\ufd3f":")",
"\ufd50":"\u062a\u062c\u0645",
"\ufd51":"\u062a\u062d\u062c",
"\ufd52":"\u062a\u062d\u062c",
"\ufd53":"\u062a\u062d\u0645",
"\ufd54":"\u062a\u062e\u0645",
"\ufd55":"\u062a\u0645\u062c",
"\ufd56":"\u062a\u0645\u062d",
"\ufd57":"\u062a\u0645\u062e",
"\ufd58":"\u062c\u0645\u062d",
"\ufd59":"\u062c\u0645\u062d",
"\ufd5a":"\u062d\u0645\u0649",
"\ufd5b":"\u062d\u0645\u0649",
"\ufd5c":"\u0633\u062d\u062c",
"\ufd5d":"\u0633\u062c\u062d",
"\ufd5e":"\u0633\u062c\u0649",
"\ufd5f":"\u0633\u0645\u062d",
"\ufd60":"\u0633\u0645\u062d",
"\ufd61":"\u0633\u0645\u062c",
"\ufd62":"\u0633\u0645\u0645",
"\ufd63":"\u0633\u0645\u0645",
"\ufd64":"\u0635\u062d\u062d",
"\ufd65":"\u0635\u062d\u062d",
"\ufd66":"\u0635\u0645\u0645",
"\ufd67":"\u0633\u062d\u0645",
"\ufd68":"\u0633\u062d\u0645",
"\ufd69":"\u0633\u062c\u0649",
"\ufd6a":"\u0633\u0645\u062e",
"\ufd6b":"\u0633\u0645\u062e",
"\ufd6c":"\u0633\u0645\u0645",
"\ufd6d":"\u0633\u0645\u0645",
"\ufd6e":"\u0636\u062d\u0649",
"\ufd6f":"\u0636\u062e\u0645",
"\ufd70":"\u0636\u062e\u0645",
"\ufd71":"\u0637\u0645\u062d",
"\ufd72":"\u0637\u0645\u062d",
"\ufd73":"\u0637\u0645\u0645",
"\ufd74":"\u0637\u0645\u0649",
"\ufd75":"\u0639\u062c\u0645",
"\ufd76":"\u0639\u0645\u0645",
"\ufd77":"\u0639\u0645\u0645",
"\ufd78":"\u0639\u0645\u0649",
"\ufd79":"\u063a\u0645\u0645",
"\ufd7a":"\u063a\u0645\u0649",
"\ufd7b":"\u063a\u0645\u0649",
"\ufd7c":"\u0641\u062e\u0645",
"\ufd7d":"\u0641\u062e\u0645",
"\ufd7e":"\u0642\u0645\u062d",
"\ufd7f":"\u0642\u0645\u0645",
"\ufd80":"\u0644\u062d\u0645",
"\ufd81":"\u0644\u062d\u0649",
"\ufd82":"\u0644\u062d\u0649",
"\ufd83":"\u0644\u062c\u062c",
"\ufd84":"\u0644\u062c\u062c",
"\ufd85":"\u0644\u062e\u0645",
"\ufd86":"\u0644\u062e\u0645",
"\ufd87":"\u0644\u0645\u062d",
"\ufd88":"\u0644\u0645\u062d",
"\ufd89":"\u0645\u062d\u062c",
"\ufd8a":"\u0645\u062d\u0645",
"\ufd8b":"\u0645\u062d\u0649",
"\ufd8c":"\u0645\u062c\u062d",
"\ufd8d":"\u0645\u062c\u0645",
"\ufd8e":"\u0645\u062e\u062c",
"\ufd8f":"\u0645\u062e\u0645",
"\ufd92":"\u0645\u062c\u062e",
"\ufd93":"o\u0645\u062c",
"\ufd94":"o\u0645\u0645",
"\ufd95":"\u0646\u062d\u0645",
"\ufd96":"\u0646\u062d\u0649",
"\ufd97":"\u0646\u062c\u0645",
"\ufd98":"\u0646\u062c\u0645",
"\ufd99":"\u0646\u062c\u0649",
"\ufd9a":"\u0646\u0645\u0649",
"\ufd9b":"\u0646\u0645\u0649",
"\ufd9c":"\u0649\u0645\u0645",
"\ufd9d":"\u0649\u0645\u0645",
"\ufd9e":"\u0628\u062e\u0649",
"\ufd9f":"\u062a\u062c\u0649",
"\ufda0":"\u062a\u062c\u0649",
"\ufda1":"\u062a\u062e\u0649",
"\ufda2":"\u062a\u062e\u0649",
"\ufda3":"\u062a\u0645\u0649",
"\ufda4":"\u062a\u0645\u0649",
"\ufda5":"\u062c\u0645\u0649",
"\ufda6":"\u062c\u062d\u0649",
"\ufda7":"\u062c\u0645\u0649",
"\ufda8":"\u0633\u062e\u0649",
"\ufda9":"\u0635\u062d\u0649",
"\ufdaa":"\u0633\u062d\u0649",
"\ufdab":"\u0636\u062d\u0649",
"\ufdac":"\u0644\u062c\u0649",
"\ufdad":"\u0644\u0645\u0649",
"\ufdae":"\u0649\u062d\u0649",
"\ufdaf":"\u0649\u062c\u0649",
"\ufdb0":"\u0649\u0645\u0649",
"\ufdb1":"\u0645\u0645\u0649",
"\ufdb2":"\u0642\u0645\u0649",
"\ufdb3":"\u0646\u062d\u0649",
"\ufdb4":"\u0642\u0645\u062d",
"\ufdb5":"\u0644\u062d\u0645",
"\ufdb6":"\u0639\u0645\u0649",
"\ufdb7":"\u0643\u0645\u0649",
"\ufdb8":"\u0646\u062c\u062d",
"\ufdb9":"\u0645\u062e\u0649",
"\ufdba":"\u0644\u062c\u0645",
"\ufdbb":"\u0643\u0645\u0645",
"\ufdbc":"\u0644\u062c\u0645",
"\ufdbd":"\u0646\u062c\u062d",
"\ufdbe":"\u062c\u062d\u0649",
"\ufdbf":"\u062d\u062c\u0649",
"\ufdc0":"\u0645\u062c\u0649",
"\ufdc1":"\u0641\u0645\u0649",
"\ufdc2":"\u0628\u062d\u0649",
"\ufdc3":"\u0643\u0645\u0645",
"\ufdc4":"\u0639\u062c\u0645",
"\ufdc5":"\u0635\u0645\u0645",
"\ufdc6":"\u0633\u062e\u0649",
"\ufdc7":"\u0646\u062c\u0649",
"\ufdf0":"\u0635\u0644\u0649",
"\ufdf1":"\u0642\u0644\u0649",
"\ufdf2":"l\u0644\u0644o",
"\ufdf3":"l\u0643\u0628\u0631",
"\ufdf4":"\u0645\u062d\u0645\u062f",
"\ufdf5":"\u0635\u0644\u0639\u0645",
"\ufdf6":"\u0631\u0633\u0648\u0644",
"\ufdf7":"\u0639\u0644\u0649o",
"\ufdf8":"\u0648\u0633\u0644\u0645",
"\ufdf9":"\u0635\u0644\u0649",
"\ufdfa":"\u0635\u0644\u0649 l\u0644\u0644o \u0639\u0644\u0649o \u0648\u0633\u0644\u0645",
"\ufdfb":"\u062c\u0644 \u062c\u0644l\u0644o",
"\ufdfc":"\u0631\u0649l\u0644",
"\ufe10":",",
"\ufe11":"\u3001",
"\ufe12":"\u02f3",
"\ufe13":":",
"\ufe14":";",
"\ufe15":"!",
"\ufe16":"?",
"\ufe17":"\u3016",
"\ufe18":"\u3017",
"\ufe19":"...",
"\ufe30":"..",
"\ufe31":"\u30fc",
"\ufe32":"-",
"\ufe33":"_",
"\ufe34":"_",
"\ufe35":"(",
"\ufe36":")",
"\ufe37":"{",
"\ufe38":"}",
"\ufe39":"(",
"\ufe3a":")",
"\ufe3b":"\u3010",
"\ufe3c":"\u3011",
"\ufe3d":"\u300a",
"\ufe3e":"\u300b",
"\ufe3f":"\u276c",
"\ufe40":"\u276d",
"\ufe41":"\u300c",
"\ufe42":"\u300d",
"\ufe43":"\u300e",
"\ufe44":"\u300f",
"\ufe47":"[",
"\ufe48":"]",
"\ufe49":" ",
"\ufe4a":" ",
"\ufe4b":" ",
"\ufe4c":" ",
"\ufe4d":"_",
"\ufe4e":"_",
"\ufe4f":"_",
"\ufe50":",",
"\ufe51":"\u3001",
"\ufe52":".",
"\ufe54":";",
"\ufe55":":",
"\ufe56":"?",
"\ufe57":"!",
"\ufe58":"\u30fc",
"\ufe59":"(",
"\ufe5a":")",
"\ufe5b":"{",
"\ufe5c":"}",
"\ufe5d":"(",
"\ufe5e":")",
"\ufe5f":"#",
"\ufe60":"&",
"\ufe61":"*",
"\ufe62":"+",
"\ufe63":"-",
"\ufe64":"<",
"\ufe65":">",
"\ufe66":"=",
"\ufe68":"\u005c",
"\ufe69":"$",
"\ufe6a":"o/o",
"\ufe6b":"@",
"\ufe70":" ",
"\ufe71":"\u0640",
"\ufe72":" ",
"\ufe74":" ",
"\ufe76":" ",
"\ufe77":"\u0640",
"\ufe78":" ",
"\ufe79":"\u0640",
"\ufe7a":" ",
"\ufe7b":"\u0640",
"\ufe7c":" ",
"\ufe7d":"\u0640",
"\ufe7e":" ",
"\ufe7f":"\u0640",
"\ufe80":"\u0621",
"\ufe81":"l",
"\ufe82":"l",
"\ufe83":"l",
"\ufe84":"l",
"\ufe85":"\u0648",
"\ufe86":"\u0648",
"\ufe87":"l",
"\ufe88":"l",
"\ufe89":"\u0649",
"\ufe8a":"\u0649",
"\ufe8b":"\u0649",
"\ufe8c":"\u0649",
"\ufe8d":"l",
"\ufe8e":"l",
"\ufe8f":"\u0628",
"\ufe90":"\u0628",
"\ufe91":"\u0628",
"\ufe92":"\u0628",
"\ufe93":"\u0629",
"\ufe94":"\u0629",
"\ufe95":"\u062a",
"\ufe96":"\u062a",
"\ufe97":"\u062a",
"\ufe98":"\u062a",
"\ufe99":"\u0649",
"\ufe9a":"\u0649",
"\ufe9b":"\u0649",
"\ufe9c":"\u0649",
"\ufe9d":"\u062c",
"\ufe9e":"\u062c",
"\ufe9f":"\u062c",
"\ufea0":"\u062c",
"\ufea1":"\u062d",
"\ufea2":"\u062d",
"\ufea3":"\u062d",
"\ufea4":"\u062d",
"\ufea5":"\u062e",
"\ufea6":"\u062e",
"\ufea7":"\u062e",
"\ufea8":"\u062e",
"\ufea9":"\u062f",
"\ufeaa":"\u062f",
"\ufeab":"\u0630",
"\ufeac":"\u0630",
"\ufead":"\u0631",
"\ufeae":"\u0631",
"\ufeaf":"\u0632",
"\ufeb0":"\u0632",
"\ufeb1":"\u0633",
"\ufeb2":"\u0633",
"\ufeb3":"\u0633",
"\ufeb4":"\u0633",
"\ufeb5":"\u0633",
"\ufeb6":"\u0633",
"\ufeb7":"\u0633",
"\ufeb8":"\u0633",
"\ufeb9":"\u0635",
"\ufeba":"\u0635",
"\ufebb":"\u0635",
"\ufebc":"\u0635",
"\ufebd":"\u0636",
"\ufebe":"\u0636",
"\ufebf":"\u0636",
"\ufec0":"\u0636",
"\ufec1":"\u0637",
"\ufec2":"\u0637",
"\ufec3":"\u0637",
"\ufec4":"\u0637",
"\ufec5":"\u0638",
"\ufec6":"\u0638",
"\ufec7":"\u0638",
"\ufec8":"\u0638",
"\ufec9":"\u0639",
"\ufeca":"\u0639",
"\ufecb":"\u0639",
"\ufecc":"\u0639",
"\ufecd":"\u063a",
"\ufece":"\u063a",
"\ufecf":"\u063a",
"\ufed0":"\u063a",
"\ufed1":"\u0641",
"\ufed2":"\u0641",
"\ufed3":"\u0641",
"\ufed4":"\u0641",
"\ufed5":"\u0642",
"\ufed6":"\u0642",
"\ufed7":"\u0642",
"\ufed8":"\u0642",
"\ufed9":"\u0643",
"\ufeda":"\u0643",
"\ufedb":"\u0643",
"\ufedc":"\u0643",
"\ufedd":"\u0644",
"\ufede":"\u0644",
"\ufedf":"\u0644",
"\ufee0":"\u0644",
"\ufee1":"\u0645",
"\ufee2":"\u0645",
"\ufee3":"\u0645",
"\ufee4":"\u0645",
"\ufee5":"\u0646",
"\ufee6":"\u0646",
"\ufee7":"\u0646",
"\ufee8":"\u0646",
"\ufee9":"o",
"\ufeea":"o",
"\ufeeb":"o",
"\ufeec":"o",
"\ufeed":"\u0648",
"\ufeee":"\u0648",
"\ufeef":"\u0649",
"\ufef0":"\u0649",
"\ufef1":"\u0649",
"\ufef2":"\u0649",
"\ufef3":"\u0649",
"\ufef4":"\u0649",
"\ufef5":"\u0644l",
"\ufef6":"\u0644l",
"\ufef7":"\u0644l",
"\ufef8":"\u0644l",
"\ufef9":"\u0644l",
"\ufefa":"\u0644l",
"\ufefb":"\u0644l",
"\ufefc":"\u0644l",
"\uff01":"!",
"\uff02":"\u0027\u0027",
"\uff03":"#",
"\uff04":"$",
"\uff05":"o/o",
"\uff06":"&",
"\uff07":"\u0027",
"\uff08":"(",
"\uff09":")",
"\uff0a":"*",
"\uff0b":"+",
"\uff0c":",",
"\uff0d":"-",
"\uff0e":".",
"\uff0f":"/",
"\uff10":"o",
"\uff11":"l",
"\uff12":"2",
"\uff13":"3",
"\uff14":"4",
"\uff15":"5",
"\uff16":"6",
"\uff17":"7",
"\uff18":"8",
"\uff19":"9",
"\uff1a":":",
"\uff1b":";",
"\uff1c":"<",
"\uff1d":"=",
"\uff1e":">",
"\uff1f":"?",
"\uff20":"@",
"\uff21":"a",
"\uff22":"b",
"\uff23":"c",
"\uff24":"d",
"\uff25":"e",
"\uff26":"f",
"\uff27":"g",
"\uff28":"h",
"\uff29":"i",
"\uff2a":"j",
"\uff2b":"k",
"\uff2c":"l",
"\uff2d":"rn",
"\uff2e":"n",
"\uff2f":"o",
"\uff30":"p",
"\uff31":"q",
"\uff32":"r",
"\uff33":"s",
"\uff34":"t",
"\uff35":"u",
"\uff36":"v",
"\uff37":"w",
"\uff38":"x",
"\uff39":"y",
"\uff3a":"z",
"\uff3b":"[",
"\uff3c":"\u005c",
"\uff3d":"]",
"\uff3e":"^",
"\uff3f":"_",
"\uff40":"\u0027",
"\uff41":"a",
"\uff42":"b",
"\uff43":"c",
"\uff44":"d",
"\uff45":"e",
"\uff46":"f",
"\uff47":"g",
"\uff48":"h",
"\uff49":"i",
"\uff4a":"j",
"\uff4b":"k",
"\uff4c":"l",
"\uff4d":"rn",
"\uff4e":"n",
"\uff4f":"o",
"\uff50":"p",
"\uff51":"q",
"\uff52":"r",
"\uff53":"s",
"\uff54":"t",
"\uff55":"u",
"\uff56":"v",
"\uff57":"w",
"\uff58":"x",
"\uff59":"y",
"\uff5a":"z",
"\uff5b":"{",
"\uff5c":"l",
"\uff5d":"}",
"\uff5e":"~",
"\uff5f":"\u2985",
"\uff60":"\u2986",
"\uff61":"\u02f3",
"\uff62":"\u300c",
"\uff63":"\u300d",
"\uff64":"\u3001",
"\uff65":"\u00b7",
"\uff66":"\u30f2",
"\uff67":"\u30a1",
"\uff68":"\u30a3",
"\uff69":"\u30a5",
"\uff6a":"\u30a7",
"\uff6b":"\u30a9",
"\uff6c":"\u30e3",
"\uff6d":"\u30e5",
"\uff6e":"\u30e7",
"\uff6f":"\u30c3",
"\uff70":"\u30fc",
"\uff71":"\u30a2",
"\uff72":"\u4ebb",
"\uff73":"\u30a6",
"\uff74":"\u5de5",
"\uff75":"\u30aa",
"\uff76":"\u529b",
"\uff77":"\u30ad",
"\uff78":"\u30af",
"\uff79":"\u30b1",
"\uff7a":"\u30b3",
"\uff7b":"\u30b5",
"\uff7c":"\u30b7",
"\uff7d":"\u30b9",
"\uff7e":"\u30bb",
"\uff7f":"\u30bd",
"\uff80":"\u5915",
"\uff81":"\u30c1",
"\uff82":"\u30c4",
"\uff83":"\u30c6",
"\uff84":"\u535c",
"\uff85":"\u30ca",
"\uff86":"\u4e8c",
"\uff87":"\u30cc",
"\uff88":"\u30cd",
"\uff89":"/",
"\uff8a":"\u516b",
"\uff8b":"\u30d2",
"\uff8c":"\u30d5",
"\uff8d":"\u3078",
"\uff8e":"\u30db",
"\uff8f":"\u30de",
"\uff90":"\u30df",
"\uff91":"\u30e0",
"\uff92":"\u30e1",
"\uff93":"\u30e2",
"\uff94":"\u30e4",
"\uff95":"\u30e6",
"\uff96":"\u30e8",
"\uff97":"\u30e9",
"\uff98":"\u30ea",
"\uff99":"\u30eb",
"\uff9a":"\u30ec",
"\uff9b":"\u53e3",
"\uff9c":"\u30ef",
"\uff9d":"\u30f3",
"\uff9e":"",
"\uff9f":"",
"\uffa1":"\u1100",
"\uffa2":"\u1100\u1100",
"\uffa3":"\u1100\u1109",
"\uffa4":"\u1102",
"\uffa5":"\u1102\u110c",
"\uffa6":"\u1102\u1112",
"\uffa7":"\u1103",
"\uffa8":"\u1103\u1103",
"\uffa9":"\u1105",
"\uffaa":"\u1105\u1100",
"\uffab":"\u1105\u1106",
"\uffac":"\u1105\u1107",
"\uffad":"\u1105\u1109",
"\uffae":"\u1105\u1110",
"\uffaf":"\u1105\u1111",
"\uffb0":"\u1105\u1112",
"\uffb1":"\u1106",
"\uffb2":"\u1107",
"\uffb3":"\u1107\u1107",
"\uffb4":"\u1107\u1109",
"\uffb5":"\u1109",
"\uffb6":"\u1109\u1109",
"\uffb7":"\u110b",
"\uffb8":"\u110c",
"\uffb9":"\u110c\u110c",
"\uffba":"\u110e",
"\uffbb":"\u110f",
"\uffbc":"\u1110",
"\uffbd":"\u1111",
"\uffbe":"\u1112",
"\uffc2":"\u1161",
"\uffc3":"\u1161\u4e28",
"\uffc4":"\u1163",
"\uffc5":"\u1163\u4e28",
"\uffc6":"\u1165",
"\uffc7":"\u1165\u4e28",
"\uffca":"\u1167",
"\uffcb":"\u1167\u4e28",
"\uffcc":"\u1169",
"\uffcd":"\u1169\u1161",
"\uffce":"\u1169\u1161\u4e28",
"\uffcf":"\u1169\u4e28",
"\uffd2":"\u116d",
"\uffd3":"\u116e",
"\uffd4":"\u116e\u1165",
"\uffd5":"\u116e\u1165\u4e28",
"\uffd6":"\u116e\u4e28",
"\uffd7":"\u1172",
"\uffda":"\u30fc",
"\uffdb":"\u30fc\u4e28",
"\uffdc":"\u4e28",
"\uffe0":"c",
"\uffe1":"\u00a3",
"\uffe2":"\u00ac",
"\uffe3":" ",
"\uffe4":"\u00a6",
"\uffe5":"y",
"\uffe6":"w",
"\uffe8":"\u2502",
"\uffe9":"\u2190",
"\uffea":"\u16cf",
"\uffeb":"\u2192",
"\uffec":"\u2193",
"\uffed":"\u220e",
"\uffee":"\u00b0",
"\ud800\udd01":"\u00b7",
"\ud800\udd8e":"n",
"\ud800\udd96":"x",
"\ud800\udd97":"v",
"\ud800\udd98":"lls",
"\ud800\udd99":"ll",
"\ud800\udda0":"\u2ce8",
"\ud800\ude82":"b",
"\ud800\ude85":"\u1e9f",
"\ud800\ude86":"e",
"\ud800\ude87":"f",
"\ud800\ude8a":"l",
"\ud800\ude8d":"\u028c",
"\ud800\ude90":"x",
"\ud800\ude92":"o",
"\ud800\ude94":"\u16dc",
"\ud800\ude95":"p",
"\ud800\ude96":"s",
"\ud800\ude97":"t",
"\ud800\ude9b":"+",
"\ud800\udea0":"a",
"\ud800\udea1":"b",
"\ud800\udea2":"c",
"\ud800\udea3":"\u1e9f",
"\ud800\udea5":"f",
"\ud800\udeab":"o",
"\ud800\udead":"\u03d9",
"\ud800\udeb0":"rn",
"\ud800\udeb1":"t",
"\ud800\udeb2":"y",
"\ud800\udeb3":"\u0278",
"\ud800\udeb4":"x",
"\ud800\udeb5":"\u03c8",
"\ud800\udeb6":"\u03c9",
"\ud800\udeb8":"\u2d40",
"\ud800\udecf":"h",
"\ud800\udee1":"\u062f",
"\ud800\udee4":"\u0648",
"\ud800\udee8":"\u0637",
"\ud800\udef2":"\u0635",
"\ud800\udef5":"z",
"\ud800\udf01":"b",
"\ud800\udf02":"c",
"\ud800\udf09":"l",
"\ud800\udf11":"rn",
"\ud800\udf12":"\u03d9",
"\ud800\udf15":"t",
"\ud800\udf17":"x",
"\ud800\udf1a":"8",
"\ud800\udf1f":"*",
"\ud800\udf20":"l",
"\ud800\udf22":"x",
"\ud800\udfd1":"\ud800\udf82",
"\ud800\udfd3":"\ud800\udf93",
"\ud801\udc00":"\ud801\udc28",
"\ud801\udc01":"\ua793",
"\ud801\udc02":"\u029a",
"\ud801\udc03":"\ud801\udc2b",
"\ud801\udc04":"o",
"\ud801\udc05":"\ud801\udc2d",
"\ud801\udc06":"\ud801\udc2e",
"\ud801\udc07":"\ud801\udc2f",
"\ud801\udc08":"\ud801\udc30",
"\ud801\udc09":"\ud801\udc31",
"\ud801\udc0a":"\ud801\udc32",
"\ud801\udc0b":"\ud801\udc33",
"\ud801\udc0c":"\ud801\udc34",
"\ud801\udc0d":"\ud801\udc35",
"\ud801\udc0e":"\ud801\udc36",
"\ud801\udc0f":"\ud801\udc37",
"\ud801\udc10":"\ud801\udc38",
"\ud801\udc11":"\ud801\udc39",
"\ud801\udc12":"\ud801\udc3a",
"\ud801\udc13":"\ud801\udc3b",
"\ud801\udc14":"\ud801\udc3c",
"\ud801\udc15":"c",
"\ud801\udc16":"\ud801\udc3e",
"\ud801\udc17":"\u0277",
"\ud801\udc18":"\ud801\udc40",
"\ud801\udc19":"\ud801\udc41",
"\ud801\udc1a":"\u025e",
"\ud801\udc1b":"\u029f",
"\ud801\udc1c":"\ud801\udc44",
"\ud801\udc1d":"\ud801\udc45",
"\ud801\udc1e":"\ud801\udc46",
"\ud801\udc1f":"\ud801\udc47",
"\ud801\udc20":"s",
"\ud801\udc21":"\ud801\udc49",
"\ud801\udc22":"\ud801\udc4a",
"\ud801\udc23":"\u0254",
"\ud801\udc24":"\ud801\udc4c",
"\ud801\udc25":"\u1d0e",
"\ud801\udc26":"\ud801\udc4e",
"\ud801\udc27":"\ud801\udc4f",
"\ud801\udc29":"\ua793",
"\ud801\udc2a":"\u029a",
"\ud801\udc2c":"o",
"\ud801\udc3d":"c",
"\ud801\udc3f":"\u0277",
"\ud801\udc42":"\u025e",
"\ud801\udc43":"\u029f",
"\ud801\udc48":"s",
"\ud801\udc4b":"\u0254",
"\ud801\udc4d":"\u1d0e",
"\ud801\udca0":"\ud801\udc86",
"\ud801\udcb0":"\u028c",
"\ud801\udcb1":"\ud801\udcd9",
"\ud801\udcb2":"\ud801\udcda",
"\ud801\udcb3":"\u03bb",
"\ud801\udcb4":"\ud801\udcdc",
"\ud801\udcb5":"\ud801\udcdd",
"\ud801\udcb6":"\ud801\udcde",
"\ud801\udcb7":"\ud801\udcdf",
"\ud801\udcb8":"\ud801\udce0",
"\ud801\udcb9":"\ud801\udce1",
"\ud801\udcba":"\ud801\udce2",
"\ud801\udcbb":"\ud801\udce3",
"\ud801\udcbc":"\ud801\udce4",
"\ud801\udcbd":"\ud801\udce5",
"\ud801\udcbe":"\ud801\udce6",
"\ud801\udcbf":"\ud801\udce7",
"\ud801\udcc0":"\ud801\udce8",
"\ud801\udcc1":"\ud801\udce9",
"\ud801\udcc2":"o",
"\ud801\udcc3":"\ua669",
"\ud801\udcc4":"\ud801\udcec",
"\ud801\udcc5":"\ud801\udced",
"\ud801\udcc6":"\ud801\udcee",
"\ud801\udcc7":"\ud801\udcef",
"\ud801\udcc8":"\ud801\udcf0",
"\ud801\udcc9":"\ud801\udcf1",
"\ud801\udcca":"\ud801\udcf2",
"\ud801\udccb":"\ud801\udcf3",
"\ud801\udccc":"\ud801\udcf4",
"\ud801\udccd":"\ud801\udcf5",
"\ud801\udcce":"u",
"\ud801\udccf":"\ud801\udcf7",
"\ud801\udcd0":"\ud801\udcf8",
"\ud801\udcd1":"\u03c8",
"\ud801\udcd2":"\ud801\udcfa",
"\ud801\udcd3":"\ud801\udcfb",
"\ud801\udcd8":"\u028c",
"\ud801\udcdb":"\u03bb",
"\ud801\udcea":"o",
"\ud801\udceb":"\ua669",
"\ud801\udcf6":"u",
"\ud801\udcf9":"\u03c8",
"\ud801\udd13":"n",
"\ud801\udd16":"o",
"\ud801\udd18":"k",
"\ud801\udd1c":"c",
"\ud801\udd1d":"v",
"\ud801\udd25":"f",
"\ud801\udd26":"l",
"\ud801\udd27":"x",
"\ud801\udd70":"\ud801\udd97",
"\ud801\udd71":"\ud801\udd98",
"\ud801\udd72":"\ud801\udd99",
"\ud801\udd73":"\ud801\udd9a",
"\ud801\udd74":"\ud801\udd9b",
"\ud801\udd75":"\ud801\udd9c",
"\ud801\udd76":"\ud801\udd9d",
"\ud801\udd77":"\ud801\udd9e",
"\ud801\udd78":"\ud801\udd9f",
"\ud801\udd79":"\ud801\udda0",
"\ud801\udd7a":"\ud801\udda1",
"\ud801\udd7c":"\ud801\udda3",
"\ud801\udd7d":"\ud801\udda4",
"\ud801\udd7e":"\ud801\udda5",
"\ud801\udd7f":"\ud801\udda6",
"\ud801\udd80":"\ud801\udda7",
"\ud801\udd81":"\ud801\udda8",
"\ud801\udd82":"\ud801\udda9",
"\ud801\udd83":"\ud801\uddaa",
"\ud801\udd84":"\ud801\uddab",
"\ud801\udd85":"\ud801\uddac",
"\ud801\udd86":"\ud801\uddad",
"\ud801\udd87":"\ud801\uddae",
"\ud801\udd88":"\ud801\uddaf",
"\ud801\udd89":"\ud801\uddb0",
"\ud801\udd8a":"\ud801\uddb1",
"\ud801\udd8c":"\ud801\uddb3",
"\ud801\udd8d":"\ud801\uddb4",
"\ud801\udd8e":"\ud801\uddb5",
"\ud801\udd8f":"\ud801\uddb6",
"\ud801\udd90":"\ud801\uddb7",
"\ud801\udd91":"\ud801\uddb8",
"\ud801\udd92":"\ud801\uddb9",
"\ud801\udd94":"\ud801\uddbb",
"\ud801\udd95":"\ud801\uddbc",
"\ud801\udf81":":",
"\ud801\udf82":"\u02d1",
"\ud801\udf83":"ae",
"\ud801\udf84":"\u0299",
"\ud801\udf85":"b",
"\ud801\udf87":"dz",
"\ud801\udf88":"\uab66",
"\ud801\udf89":"d\u0291",
"\ud801\udf8a":"d\u021d",
"\ud801\udf8b":"d",
"\ud801\udf8c":"d",
"\ud801\udf8d":"\u1d91",
"\ud801\udf8e":"\u0258",
"\ud801\udf8f":"\u025e",
"\ud801\udf90":"f\u014b",
"\ud801\udf91":"\u0264",
"\ud801\udf92":"\u0262",
"\ud801\udf93":"g",
"\ud801\udf94":"\u029b",
"\ud801\udf95":"h",
"\ud801\udf96":"\u029c",
"\ud801\udf97":"\u0267",
"\ud801\udf98":"\u0284",
"\ud801\udf99":"ls",
"\ud801\udf9a":"lz",
"\ud801\udf9b":"\u026c",
"\ud801\udf9c":"\ud837\udf04",
"\ud801\udf9d":"\ua78e",
"\ud801\udf9e":"l\u021d",
"\ud801\udf9f":"\ud837\udf05",
"\ud801\udfa0":"\u028e",
"\ud801\udfa1":"\ud837\udf06",
"\ud801\udfa2":"o",
"\ud801\udfa3":"o\u1d07",
"\ud801\udfa4":"\u0277",
"\ud801\udfa5":"q",
"\ud801\udfa6":"\u027a",
"\ud801\udfa7":"\ud837\udf08",
"\ud801\udfa8":"r",
"\ud801\udfa9":"\u027e",
"\ud801\udfaa":"\u0280",
"\ud801\udfab":"t\u0255",
"\ud801\udfac":"ts",
"\ud801\udfad":"\uab67",
"\ud801\udfae":"t\u0283",
"\ud801\udfaf":"\u0288",
"\ud801\udfb0":"\u2c71",
"\ud801\udfb2":"y",
"\ud801\udfb3":"\u02a1",
"\ud801\udfb4":"\u02a2",
"\ud801\udfb5":"\u0298",
"\ud801\udfb6":"l",
"\ud801\udfb7":"ll",
"\ud801\udfb8":"\u01c2",
"\ud801\udfb9":"\ud837\udf0a",
"\ud801\udfba":"\ud837\udf1e",
"\ud802\ude50":".",
"\ud802\ude57":"\ud802\ude56\ud802\ude56",
"\ud803\udc80":"\ud803\udcc0",
"\ud803\udc81":"\ud803\udcc1",
"\ud803\udc82":"\ud803\udcc2",
"\ud803\udc83":"\ud803\udcc3",
"\ud803\udc84":"\ud803\udcc4",
"\ud803\udc85":"\ud803\udcc5",
"\ud803\udc86":"\ud803\udcc6",
"\ud803\udc87":"\ud803\udcc7",
"\ud803\udc88":"\ud803\udcc8",
"\ud803\udc89":"\ud803\udcc9",
"\ud803\udc8a":"\ud803\udcca",
"\ud803\udc8b":"\ud803\udccb",
"\ud803\udc8c":"\ud803\udccc",
"\ud803\udc8d":"\ud803\udccd",
"\ud803\udc8e":"\ud803\udcce",
"\ud803\udc8f":"\ud803\udccf",
"\ud803\udc90":"\ud803\udcd0",
"\ud803\udc91":"\ud803\udcd1",
"\ud803\udc92":"\ud803\udcd2",
"\ud803\udc93":"\ud803\udcd3",
"\ud803\udc94":"\ud803\udcd4",
"\ud803\udc95":"\ud803\udcd5",
"\ud803\udc96":"\ud803\udcd6",
"\ud803\udc97":"\ud803\udcd7",
"\ud803\udc98":"\ud803\udcd8",
"\ud803\udc99":"\ud803\udcd9",
"\ud803\udc9a":"\ud803\udcda",
"\ud803\udc9b":"\ud803\udcdb",
"\ud803\udc9c":"\ud803\udcdc",
"\ud803\udc9d":"\ud803\udcdd",
"\ud803\udc9e":"\ud803\udcde",
"\ud803\udc9f":"\ud803\udcdf",
"\ud803\udca0":"\ud803\udce0",
"\ud803\udca1":"\ud803\udce1",
"\ud803\udca2":"\ud803\udce2",
"\ud803\udca3":"\ud803\udce3",
"\ud803\udca4":"\ud803\udce4",
"\ud803\udca5":"\ud803\udce5",
"\ud803\udca6":"\ud803\udce6",
"\ud803\udca7":"\ud803\udce7",
"\ud803\udca8":"\ud803\udce8",
"\ud803\udca9":"\ud803\udce9",
"\ud803\udcaa":"\ud803\udcea",
"\ud803\udcab":"\ud803\udceb",
"\ud803\udcac":"\ud803\udcec",
"\ud803\udcad":"\ud803\udced",
"\ud803\udcae":"\ud803\udcee",
"\ud803\udcaf":"\ud803\udcef",
"\ud803\udcb0":"\ud803\udcf0",
"\ud803\udcb1":"\ud803\udcf1",
"\ud803\udcb2":"\ud803\udcf2",
"\ud803\udcfa":"\ud803\udce5",
"\ud803\udcfc":"\ud803\udcc2",
"\ud804\udc9a":"\ud804\udc99",
"\ud804\udc9c":"\ud804\udc9b",
"\ud804\udcab":"\ud804\udca5",
"\ud804\udcbb":"\u0970",
"\ud804\uddc7":"\u0970",
"\ud804\udddb":"\ua8fc",
"\ud804\udddc":"\ua8fb",
"\ud804\uddde":"\u2248",
"\ud804\udf4b":"\ud804\udf47\ud804\udf3e",
"\ud804\udf4c":"\ud804\udf47\ud804\udf57",
"\ud805\udc13":"\ud805\udc34\ud805\udc12",
"\ud805\udc19":"\ud805\udc34\ud805\udc18",
"\ud805\udc24":"\ud805\udc34\ud805\udc23",
"\ud805\udc2a":"\ud805\udc34\ud805\udc29",
"\ud805\udc2d":"\ud805\udc34\ud805\udc2c",
"\ud805\udc2f":"\ud805\udc34\ud805\udc2e",
"\ud805\udc4c":"\ud805\udc4b\ud805\udc4b",
"\ud805\udc92":"\u0998",
"\ud805\udc94":"\u099a",
"\ud805\udc96":"\u099c",
"\ud805\udc98":"\u099e",
"\ud805\udc99":"\u099f",
"\ud805\udc9b":"\u09a1",
"\ud805\udc9d":"\u09b2",
"\ud805\udc9e":"\u09a4",
"\ud805\udc9f":"\u09a5",
"\ud805\udca0":"\u09a6",
"\ud805\udca1":"\u09a7",
"\ud805\udca2":"\u09a8",
"\ud805\udca3":"\u09aa",
"\ud805\udca7":"\u09ae",
"\ud805\udca8":"\u09af",
"\ud805\udca9":"\u09ac",
"\ud805\udcaa":"\u09a3",
"\ud805\udcab":"\u09b0",
"\ud805\udcad":"\u09b7",
"\ud805\udcae":"\u09b8",
"\ud805\udcb0":"\u09be",
"\ud805\udcb1":"\u09bf",
"\ud805\udcb9":"\u09c7",
"\ud805\udcbb":"\u09c7",
"\ud805\udcbc":"\u09c7\u09be",
"\ud805\udcbd":"\u09d7",
"\ud805\udcbe":"\u09c7\u09d7",
"\ud805\udcc1":"\u0983",
"\ud805\udcc4":"\u09bd",
"\ud805\udcc5":"w",
"\ud805\udcd0":"o",
"\ud805\udcd1":"\u09e7",
"\ud805\udcd2":"\u09e8",
"\ud805\udcd6":"\u09ec",
"\ud805\uddba":"\ud805\uddb8\ud805\uddaf",
"\ud805\uddbb":"\ud805\uddb9\ud805\uddaf",
"\ud805\uddd8":"\ud805\udd82",
"\ud805\uddd9":"\ud805\udd82",
"\ud805\uddda":"\ud805\udd83",
"\ud805\udddb":"\ud805\udd84",
"\ud805\ude42":"\ud805\ude41\ud805\ude41",
"\ud805\udf00":"rn",
"\ud805\udf06":"v",
"\ud805\udf0a":"w",
"\ud805\udf0e":"w",
"\ud805\udf0f":"w",
"\ud806\udca0":"v",
"\ud806\udca1":"s",
"\ud806\udca2":"f",
"\ud806\udca3":"i",
"\ud806\udca4":"z",
"\ud806\udca5":"\ud806\udcc5",
"\ud806\udca6":"7",
"\ud806\udca7":"\ud806\udcc7",
"\ud806\udca8":"o",
"\ud806\udca9":"\ud806\udcc9",
"\ud806\udcaa":"3",
"\ud806\udcab":"\ud806\udccb",
"\ud806\udcac":"9",
"\ud806\udcad":"\ud806\udccd",
"\ud806\udcae":"\ua793",
"\ud806\udcaf":"\ud806\udccf",
"\ud806\udcb0":"\ud806\udcd0",
"\ud806\udcb1":"\ud806\udcd1",
"\ud806\udcb2":"\ud806\udcd2",
"\ud806\udcb3":"\ud806\udcd3",
"\ud806\udcb4":"\ud806\udcd4",
"\ud806\udcb5":"6",
"\ud806\udcb6":"9",
"\ud806\udcb7":"o",
"\ud806\udcb8":"u",
"\ud806\udcb9":"\ud806\udcd9",
"\ud806\udcba":"\ud806\udcda",
"\ud806\udcbb":"\ud806\udcdb",
"\ud806\udcbc":"y",
"\ud806\udcbd":"\ud806\udcdd",
"\ud806\udcbe":"\ud806\udcde",
"\ud806\udcbf":"\ud806\udcdf",
"\ud806\udcc0":"v",
"\ud806\udcc1":"s",
"\ud806\udcc2":"f",
"\ud806\udcc3":"i",
"\ud806\udcc4":"z",
"\ud806\udcc6":"7",
"\ud806\udcc8":"o",
"\ud806\udcca":"3",
"\ud806\udccc":"9",
"\ud806\udcce":"\ua793",
"\ud806\udcd5":"6",
"\ud806\udcd6":"9",
"\ud806\udcd7":"o",
"\ud806\udcd8":"u",
"\ud806\udcdc":"y",
"\ud806\udce0":"o",
"\ud806\udce3":"rn",
"\ud806\udce4":"\u0669",
"\ud806\udce5":"z",
"\ud806\udce6":"w",
"\ud806\udce9":"c",
"\ud806\udcec":"x",
"\ud806\udcef":"w",
"\ud806\udcf2":"c",
"\ud806\udd38":"\ud806\udd35\ud806\udd30",
"\ud806\udee6":"\ud806\udee5\ud806\udeef",
"\ud806\udee7":"\ud806\udee5\ud806\udef0",
"\ud806\udee8":"\ud806\udee5\ud806\udee5",
"\ud806\udee9":"\ud806\udee5\ud806\udee5\ud806\udeef",
"\ud806\udeea":"\ud806\udee5\ud806\udee5\ud806\udef0",
"\ud806\udeec":"\ud806\udeeb\ud806\udeef",
"\ud806\udeed":"\ud806\udeeb\ud806\udeeb",
"\ud806\udeee":"\ud806\udeeb\ud806\udeeb\ud806\udeef",
"\ud806\udef4":"\ud806\udef3\ud806\udeef",
"\ud806\udef5":"\ud806\udef3\ud806\udef0",
"\ud806\udef6":"\ud806\udef3\ud806\udef3",
"\ud806\udef7":"\ud806\udef3\ud806\udef3\ud806\udeef",
"\ud806\udef8":"\ud806\udef3\ud806\udef3\ud806\udef0",
"\ud807\udc42":"\ud807\udc41\ud807\udc41",
"\ud808\udc38":"\ud800\udf9a",
"\ud80c\udef9":"\ud802\udd9e",
"\ud81b\ude40":"\ud81b\ude60",
"\ud81b\ude41":"\ud81b\ude61",
"\ud81b\ude42":"\ud81b\ude62",
"\ud81b\ude43":"\ud81b\ude63",
"\ud81b\ude44":"\ud81b\ude64",
"\ud81b\ude45":"\ud81b\ude65",
"\ud81b\ude46":"\ud81b\ude66",
"\ud81b\ude47":"\ud81b\ude67",
"\ud81b\ude48":"\ud81b\ude68",
"\ud81b\ude49":"\ud81b\ude69",
"\ud81b\ude4a":"\ud81b\ude6a",
"\ud81b\ude4b":"\ud81b\ude6b",
"\ud81b\ude4c":"\ud81b\ude6c",
"\ud81b\ude4d":"\ud81b\ude6d",
"\ud81b\ude4e":"\ud81b\ude6e",
"\ud81b\ude4f":"\ud81b\ude6f",
"\ud81b\ude50":"\ud81b\ude70",
"\ud81b\ude51":"\ud81b\ude71",
"\ud81b\ude52":"\ud81b\ude72",
"\ud81b\ude53":"\ud81b\ude73",
"\ud81b\ude54":"\ud81b\ude74",
"\ud81b\ude55":"\ud81b\ude75",
"\ud81b\ude56":"\ud81b\ude76",
"\ud81b\ude57":"\ud81b\ude77",
"\ud81b\ude58":"\ud81b\ude78",
"\ud81b\ude59":"\ud81b\ude79",
"\ud81b\ude5a":"\ud81b\ude7a",
"\ud81b\ude5b":"\ud81b\ude7b",
"\ud81b\ude5c":"\ud81b\ude7c",
"\ud81b\ude5d":"\ud81b\ude7d",
"\ud81b\ude5e":"\ud81b\ude7e",
"\ud81b\ude5f":"\ud81b\ude7f",
"\ud81b\udf07":"y",
"\ud81b\udf08":"v",
"\ud81b\udf0a":"t",
"\ud81b\udf16":"l",
"\ud81b\udf1a":"\u1e9f",
"\ud81b\udf1c":"\ua659",
"\ud81b\udf26":"\ua4f6",
"\ud81b\udf28":"l",
"\ud81b\udf2d":"\ua793",
"\ud81b\udf35":"r",
"\ud81b\udf3a":"s",
"\ud81b\udf3b":"3",
"\ud81b\udf3d":"\u028c",
"\ud81b\udf3f":">",
"\ud81b\udf40":"a",
"\ud81b\udf42":"u",
"\ud81b\udf43":"y",
"\ud81b\udf51":"\u0027",
"\ud81b\udf52":"\u0027",
"\ud834\udd14":"{",
"\ud834\udd5e":"\ud834\udd57",
"\ud834\udd5f":"\ud834\udd58",
"\ud834\udd60":"\ud834\udd58",
"\ud834\udd61":"\ud834\udd58",
"\ud834\udd62":"\ud834\udd58",
"\ud834\udd63":"\ud834\udd58",
"\ud834\udd64":"\ud834\udd58",
"\ud834\uddbb":"\ud834\uddb9",
"\ud834\uddbc":"\ud834\uddba",
"\ud834\uddbd":"\ud834\uddb9",
"\ud834\uddbe":"\ud834\uddba",
"\ud834\uddbf":"\ud834\uddb9",
"\ud834\uddc0":"\ud834\uddba",
"\ud834\ude02":"\u04ff",
"\ud834\ude06":"3",
"\ud834\ude0b":"\u1d0e",
"\ud834\ude0d":"v",
"\ud834\ude0f":"\u005c",
"\ud834\ude12":"7",
"\ud834\ude13":"f",
"\ud834\ude14":"\ud800\udebc",
"\ud834\ude15":"\ua4f6",
"\ud834\ude16":"r",
"\ud834\ude17":"\u0250",
"\ud834\ude1a":"o",
"\ud834\ude1b":"\u2144",
"\ud834\ude1c":"\ua4d5",
"\ud834\ude21":"\ua793",
"\ud834\ude22":"w",
"\ud834\ude2a":"l",
"\ud834\ude2b":"\ua4f6",
"\ud834\ude30":"\ua7fb",
"\ud834\ude36":"<",
"\ud834\ude37":">",
"\ud834\ude38":"\u228f",
"\ud834\ude39":"\u2290",
"\ud834\ude3a":"/",
"\ud834\ude3b":"\u005c",
"\ud834\ude3f":"\u16cb",
"\ud834\ude45":"n",
"\ud835\udc00":"a",
"\ud835\udc01":"b",
"\ud835\udc02":"c",
"\ud835\udc03":"d",
"\ud835\udc04":"e",
"\ud835\udc05":"f",
"\ud835\udc06":"g",
"\ud835\udc07":"h",
"\ud835\udc08":"i",
"\ud835\udc09":"j",
"\ud835\udc0a":"k",
"\ud835\udc0b":"l",
"\ud835\udc0c":"rn",
"\ud835\udc0d":"n",
"\ud835\udc0e":"o",
"\ud835\udc0f":"p",
"\ud835\udc10":"q",
"\ud835\udc11":"r",
"\ud835\udc12":"s",
"\ud835\udc13":"t",
"\ud835\udc14":"u",
"\ud835\udc15":"v",
"\ud835\udc16":"w",
"\ud835\udc17":"x",
"\ud835\udc18":"y",
"\ud835\udc19":"z",
"\ud835\udc1a":"a",
"\ud835\udc1b":"b",
"\ud835\udc1c":"c",
"\ud835\udc1d":"d",
"\ud835\udc1e":"e",
"\ud835\udc1f":"f",
"\ud835\udc20":"g",
"\ud835\udc21":"h",
"\ud835\udc22":"i",
"\ud835\udc23":"j",
"\ud835\udc24":"k",
"\ud835\udc25":"l",
"\ud835\udc26":"rn",
"\ud835\udc27":"n",
"\ud835\udc28":"o",
"\ud835\udc29":"p",
"\ud835\udc2a":"q",
"\ud835\udc2b":"r",
"\ud835\udc2c":"s",
"\ud835\udc2d":"t",
"\ud835\udc2e":"u",
"\ud835\udc2f":"v",
"\ud835\udc30":"w",
"\ud835\udc31":"x",
"\ud835\udc32":"y",
"\ud835\udc33":"z",
"\ud835\udc34":"a",
"\ud835\udc35":"b",
"\ud835\udc36":"c",
"\ud835\udc37":"d",
"\ud835\udc38":"e",
"\ud835\udc39":"f",
"\ud835\udc3a":"g",
"\ud835\udc3b":"h",
"\ud835\udc3c":"i",
"\ud835\udc3d":"j",
"\ud835\udc3e":"k",
"\ud835\udc3f":"l",
"\ud835\udc40":"rn",
"\ud835\udc41":"n",
"\ud835\udc42":"o",
"\ud835\udc43":"p",
"\ud835\udc44":"q",
"\ud835\udc45":"r",
"\ud835\udc46":"s",
"\ud835\udc47":"t",
"\ud835\udc48":"u",
"\ud835\udc49":"v",
"\ud835\udc4a":"w",
"\ud835\udc4b":"x",
"\ud835\udc4c":"y",
"\ud835\udc4d":"z",
"\ud835\udc4e":"a",
"\ud835\udc4f":"b",
"\ud835\udc50":"c",
"\ud835\udc51":"d",
"\ud835\udc52":"e",
"\ud835\udc53":"f",
"\ud835\udc54":"g",
"\ud835\udc56":"i",
"\ud835\udc57":"j",
"\ud835\udc58":"k",
"\ud835\udc59":"l",
"\ud835\udc5a":"rn",
"\ud835\udc5b":"n",
"\ud835\udc5c":"o",
"\ud835\udc5d":"p",
"\ud835\udc5e":"q",
"\ud835\udc5f":"r",
"\ud835\udc60":"s",
"\ud835\udc61":"t",
"\ud835\udc62":"u",
"\ud835\udc63":"v",
"\ud835\udc64":"w",
"\ud835\udc65":"x",
"\ud835\udc66":"y",
"\ud835\udc67":"z",
"\ud835\udc68":"a",
"\ud835\udc69":"b",
"\ud835\udc6a":"c",
"\ud835\udc6b":"d",
"\ud835\udc6c":"e",
"\ud835\udc6d":"f",
"\ud835\udc6e":"g",
"\ud835\udc6f":"h",
"\ud835\udc70":"i",
"\ud835\udc71":"j",
"\ud835\udc72":"k",
"\ud835\udc73":"l",
"\ud835\udc74":"rn",
"\ud835\udc75":"n",
"\ud835\udc76":"o",
"\ud835\udc77":"p",
"\ud835\udc78":"q",
"\ud835\udc79":"r",
"\ud835\udc7a":"s",
"\ud835\udc7b":"t",
"\ud835\udc7c":"u",
"\ud835\udc7d":"v",
"\ud835\udc7e":"w",
"\ud835\udc7f":"x",
"\ud835\udc80":"y",
"\ud835\udc81":"z",
"\ud835\udc82":"a",
"\ud835\udc83":"b",
"\ud835\udc84":"c",
"\ud835\udc85":"d",
"\ud835\udc86":"e",
"\ud835\udc87":"f",
"\ud835\udc88":"g",
"\ud835\udc89":"h",
"\ud835\udc8a":"i",
"\ud835\udc8b":"j",
"\ud835\udc8c":"k",
"\ud835\udc8d":"l",
"\ud835\udc8e":"rn",
"\ud835\udc8f":"n",
"\ud835\udc90":"o",
"\ud835\udc91":"p",
"\ud835\udc92":"q",
"\ud835\udc93":"r",
"\ud835\udc94":"s",
"\ud835\udc95":"t",
"\ud835\udc96":"u",
"\ud835\udc97":"v",
"\ud835\udc98":"w",
"\ud835\udc99":"x",
"\ud835\udc9a":"y",
"\ud835\udc9b":"z",
"\ud835\udc9c":"a",
"\ud835\udc9e":"c",
"\ud835\udc9f":"d",
"\ud835\udca2":"g",
"\ud835\udca5":"j",
"\ud835\udca6":"k",
"\ud835\udca9":"n",
"\ud835\udcaa":"o",
"\ud835\udcab":"p",
"\ud835\udcac":"q",
"\ud835\udcae":"s",
"\ud835\udcaf":"t",
"\ud835\udcb0":"u",
"\ud835\udcb1":"v",
"\ud835\udcb2":"w",
"\ud835\udcb3":"x",
"\ud835\udcb4":"y",
"\ud835\udcb5":"z",
"\ud835\udcb6":"a",
"\ud835\udcb7":"b",
"\ud835\udcb8":"c",
"\ud835\udcb9":"d",
"\ud835\udcbb":"f",
"\ud835\udcbd":"h",
"\ud835\udcbe":"i",
"\ud835\udcbf":"j",
"\ud835\udcc0":"k",
"\ud835\udcc1":"l",
"\ud835\udcc2":"rn",
"\ud835\udcc3":"n",
"\ud835\udcc5":"p",
"\ud835\udcc6":"q",
"\ud835\udcc7":"r",
"\ud835\udcc8":"s",
"\ud835\udcc9":"t",
"\ud835\udcca":"u",
"\ud835\udccb":"v",
"\ud835\udccc":"w",
"\ud835\udccd":"x",
"\ud835\udcce":"y",
"\ud835\udccf":"z",
"\ud835\udcd0":"a",
"\ud835\udcd1":"b",
"\ud835\udcd2":"c",
"\ud835\udcd3":"d",
"\ud835\udcd4":"e",
"\ud835\udcd5":"f",
"\ud835\udcd6":"g",
"\ud835\udcd7":"h",
"\ud835\udcd8":"i",
"\ud835\udcd9":"j",
"\ud835\udcda":"k",
"\ud835\udcdb":"l",
"\ud835\udcdc":"rn",
"\ud835\udcdd":"n",
"\ud835\udcde":"o",
"\ud835\udcdf":"p",
"\ud835\udce0":"q",
"\ud835\udce1":"r",
"\ud835\udce2":"s",
"\ud835\udce3":"t",
"\ud835\udce4":"u",
"\ud835\udce5":"v",
"\ud835\udce6":"w",
"\ud835\udce7":"x",
"\ud835\udce8":"y",
"\ud835\udce9":"z",
"\ud835\udcea":"a",
"\ud835\udceb":"b",
"\ud835\udcec":"c",
"\ud835\udced":"d",
"\ud835\udcee":"e",
"\ud835\udcef":"f",
"\ud835\udcf0":"g",
"\ud835\udcf1":"h",
"\ud835\udcf2":"i",
"\ud835\udcf3":"j",
"\ud835\udcf4":"k",
"\ud835\udcf5":"l",
"\ud835\udcf6":"rn",
"\ud835\udcf7":"n",
"\ud835\udcf8":"o",
"\ud835\udcf9":"p",
"\ud835\udcfa":"q",
"\ud835\udcfb":"r",
"\ud835\udcfc":"s",
"\ud835\udcfd":"t",
"\ud835\udcfe":"u",
"\ud835\udcff":"v",
"\ud835\udd00":"w",
"\ud835\udd01":"x",
"\ud835\udd02":"y",
"\ud835\udd03":"z",
"\ud835\udd04":"a",
"\ud835\udd05":"b",
"\ud835\udd07":"d",
"\ud835\udd08":"e",
"\ud835\udd09":"f",
"\ud835\udd0a":"g",
"\ud835\udd0d":"j",
"\ud835\udd0e":"k",
"\ud835\udd0f":"l",
"\ud835\udd10":"rn",
"\ud835\udd11":"n",
"\ud835\udd12":"o",
"\ud835\udd13":"p",
"\ud835\udd14":"q",
"\ud835\udd16":"s",
"\ud835\udd17":"t",
"\ud835\udd18":"u",
"\ud835\udd19":"v",
"\ud835\udd1a":"w",
"\ud835\udd1b":"x",
"\ud835\udd1c":"y",
"\ud835\udd1e":"a",
"\ud835\udd1f":"b",
"\ud835\udd20":"c",
"\ud835\udd21":"d",
"\ud835\udd22":"e",
"\ud835\udd23":"f",
"\ud835\udd24":"g",
"\ud835\udd25":"h",
"\ud835\udd26":"i",
"\ud835\udd27":"j",
"\ud835\udd28":"k",
"\ud835\udd29":"l",
"\ud835\udd2a":"rn",
"\ud835\udd2b":"n",
"\ud835\udd2c":"o",
"\ud835\udd2d":"p",
"\ud835\udd2e":"q",
"\ud835\udd2f":"r",
"\ud835\udd30":"s",
"\ud835\udd31":"t",
"\ud835\udd32":"u",
"\ud835\udd33":"v",
"\ud835\udd34":"w",
"\ud835\udd35":"x",
"\ud835\udd36":"y",
"\ud835\udd37":"z",
"\ud835\udd38":"a",
"\ud835\udd39":"b",
"\ud835\udd3b":"d",
"\ud835\udd3c":"e",
"\ud835\udd3d":"f",
"\ud835\udd3e":"g",
"\ud835\udd40":"i",
"\ud835\udd41":"j",
"\ud835\udd42":"k",
"\ud835\udd43":"l",
"\ud835\udd44":"rn",
"\ud835\udd46":"o",
"\ud835\udd4a":"s",
"\ud835\udd4b":"t",
"\ud835\udd4c":"u",
"\ud835\udd4d":"v",
"\ud835\udd4e":"w",
"\ud835\udd4f":"x",
"\ud835\udd50":"y",
"\ud835\udd52":"a",
"\ud835\udd53":"b",
"\ud835\udd54":"c",
"\ud835\udd55":"d",
"\ud835\udd56":"e",
"\ud835\udd57":"f",
"\ud835\udd58":"g",
"\ud835\udd59":"h",
"\ud835\udd5a":"i",
"\ud835\udd5b":"j",
"\ud835\udd5c":"k",
"\ud835\udd5d":"l",
"\ud835\udd5e":"rn",
"\ud835\udd5f":"n",
"\ud835\udd60":"o",
"\ud835\udd61":"p",
"\ud835\udd62":"q",
"\ud835\udd63":"r",
"\ud835\udd64":"s",
"\ud835\udd65":"t",
"\ud835\udd66":"u",
"\ud835\udd67":"v",
"\ud835\udd68":"w",
"\ud835\udd69":"x",
"\ud835\udd6a":"y",
"\ud835\udd6b":"z",
"\ud835\udd6c":"a",
"\ud835\udd6d":"b",
"\ud835\udd6e":"c",
"\ud835\udd6f":"d",
"\ud835\udd70":"e",
"\ud835\udd71":"f",
"\ud835\udd72":"g",
"\ud835\udd73":"h",
"\ud835\udd74":"i",
"\ud835\udd75":"j",
"\ud835\udd76":"k",
"\ud835\udd77":"l",
"\ud835\udd78":"rn",
"\ud835\udd79":"n",
"\ud835\udd7a":"o",
"\ud835\udd7b":"p",
"\ud835\udd7c":"q",
"\ud835\udd7d":"r",
"\ud835\udd7e":"s",
"\ud835\udd7f":"t",
"\ud835\udd80":"u",
"\ud835\udd81":"v",
"\ud835\udd82":"w",
"\ud835\udd83":"x",
"\ud835\udd84":"y",
"\ud835\udd85":"z",
"\ud835\udd86":"a",
"\ud835\udd87":"b",
"\ud835\udd88":"c",
"\ud835\udd89":"d",
"\ud835\udd8a":"e",
"\ud835\udd8b":"f",
"\ud835\udd8c":"g",
"\ud835\udd8d":"h",
"\ud835\udd8e":"i",
"\ud835\udd8f":"j",
"\ud835\udd90":"k",
"\ud835\udd91":"l",
"\ud835\udd92":"rn",
"\ud835\udd93":"n",
"\ud835\udd94":"o",
"\ud835\udd95":"p",
"\ud835\udd96":"q",
"\ud835\udd97":"r",
"\ud835\udd98":"s",
"\ud835\udd99":"t",
"\ud835\udd9a":"u",
"\ud835\udd9b":"v",
"\ud835\udd9c":"w",
"\ud835\udd9d":"x",
"\ud835\udd9e":"y",
"\ud835\udd9f":"z",
"\ud835\udda0":"a",
"\ud835\udda1":"b",
"\ud835\udda2":"c",
"\ud835\udda3":"d",
"\ud835\udda4":"e",
"\ud835\udda5":"f",
"\ud835\udda6":"g",
"\ud835\udda7":"h",
"\ud835\udda8":"i",
"\ud835\udda9":"j",
"\ud835\uddaa":"k",
"\ud835\uddab":"l",
"\ud835\uddac":"rn",
"\ud835\uddad":"n",
"\ud835\uddae":"o",
"\ud835\uddaf":"p",
"\ud835\uddb0":"q",
"\ud835\uddb1":"r",
"\ud835\uddb2":"s",
"\ud835\uddb3":"t",
"\ud835\uddb4":"u",
"\ud835\uddb5":"v",
"\ud835\uddb6":"w",
"\ud835\uddb7":"x",
"\ud835\uddb8":"y",
"\ud835\uddb9":"z",
"\ud835\uddba":"a",
"\ud835\uddbb":"b",
"\ud835\uddbc":"c",
"\ud835\uddbd":"d",
"\ud835\uddbe":"e",
"\ud835\uddbf":"f",
"\ud835\uddc0":"g",
"\ud835\uddc1":"h",
"\ud835\uddc2":"i",
"\ud835\uddc3":"j",
"\ud835\uddc4":"k",
"\ud835\uddc5":"l",
"\ud835\uddc6":"rn",
"\ud835\uddc7":"n",
"\ud835\uddc8":"o",
"\ud835\uddc9":"p",
"\ud835\uddca":"q",
"\ud835\uddcb":"r",
"\ud835\uddcc":"s",
"\ud835\uddcd":"t",
"\ud835\uddce":"u",
"\ud835\uddcf":"v",
"\ud835\uddd0":"w",
"\ud835\uddd1":"x",
"\ud835\uddd2":"y",
"\ud835\uddd3":"z",
"\ud835\uddd4":"a",
"\ud835\uddd5":"b",
"\ud835\uddd6":"c",
"\ud835\uddd7":"d",
"\ud835\uddd8":"e",
"\ud835\uddd9":"f",
"\ud835\uddda":"g",
"\ud835\udddb":"h",
"\ud835\udddc":"i",
"\ud835\udddd":"j",
"\ud835\uddde":"k",
"\ud835\udddf":"l",
"\ud835\udde0":"rn",
"\ud835\udde1":"n",
"\ud835\udde2":"o",
"\ud835\udde3":"p",
"\ud835\udde4":"q",
"\ud835\udde5":"r",
"\ud835\udde6":"s",
"\ud835\udde7":"t",
"\ud835\udde8":"u",
"\ud835\udde9":"v",
"\ud835\uddea":"w",
"\ud835\uddeb":"x",
"\ud835\uddec":"y",
"\ud835\udded":"z",
"\ud835\uddee":"a",
"\ud835\uddef":"b",
"\ud835\uddf0":"c",
"\ud835\uddf1":"d",
"\ud835\uddf2":"e",
"\ud835\uddf3":"f",
"\ud835\uddf4":"g",
"\ud835\uddf5":"h",
"\ud835\uddf6":"i",
"\ud835\uddf7":"j",
"\ud835\uddf8":"k",
"\ud835\uddf9":"l",
"\ud835\uddfa":"rn",
"\ud835\uddfb":"n",
"\ud835\uddfc":"o",
"\ud835\uddfd":"p",
"\ud835\uddfe":"q",
"\ud835\uddff":"r",
"\ud835\ude00":"s",
"\ud835\ude01":"t",
"\ud835\ude02":"u",
"\ud835\ude03":"v",
"\ud835\ude04":"w",
"\ud835\ude05":"x",
"\ud835\ude06":"y",
"\ud835\ude07":"z",
"\ud835\ude08":"a",
"\ud835\ude09":"b",
"\ud835\ude0a":"c",
"\ud835\ude0b":"d",
"\ud835\ude0c":"e",
"\ud835\ude0d":"f",
"\ud835\ude0e":"g",
"\ud835\ude0f":"h",
"\ud835\ude10":"i",
"\ud835\ude11":"j",
"\ud835\ude12":"k",
"\ud835\ude13":"l",
"\ud835\ude14":"rn",
"\ud835\ude15":"n",
"\ud835\ude16":"o",
"\ud835\ude17":"p",
"\ud835\ude18":"q",
"\ud835\ude19":"r",
"\ud835\ude1a":"s",
"\ud835\ude1b":"t",
"\ud835\ude1c":"u",
"\ud835\ude1d":"v",
"\ud835\ude1e":"w",
"\ud835\ude1f":"x",
"\ud835\ude20":"y",
"\ud835\ude21":"z",
"\ud835\ude22":"a",
"\ud835\ude23":"b",
"\ud835\ude24":"c",
"\ud835\ude25":"d",
"\ud835\ude26":"e",
"\ud835\ude27":"f",
"\ud835\ude28":"g",
"\ud835\ude29":"h",
"\ud835\ude2a":"i",
"\ud835\ude2b":"j",
"\ud835\ude2c":"k",
"\ud835\ude2d":"l",
"\ud835\ude2e":"rn",
"\ud835\ude2f":"n",
"\ud835\ude30":"o",
"\ud835\ude31":"p",
"\ud835\ude32":"q",
"\ud835\ude33":"r",
"\ud835\ude34":"s",
"\ud835\ude35":"t",
"\ud835\ude36":"u",
"\ud835\ude37":"v",
"\ud835\ude38":"w",
"\ud835\ude39":"x",
"\ud835\ude3a":"y",
"\ud835\ude3b":"z",
"\ud835\ude3c":"a",
"\ud835\ude3d":"b",
"\ud835\ude3e":"c",
"\ud835\ude3f":"d",
"\ud835\ude40":"e",
"\ud835\ude41":"f",
"\ud835\ude42":"g",
"\ud835\ude43":"h",
"\ud835\ude44":"i",
"\ud835\ude45":"j",
"\ud835\ude46":"k",
"\ud835\ude47":"l",
"\ud835\ude48":"rn",
"\ud835\ude49":"n",
"\ud835\ude4a":"o",
"\ud835\ude4b":"p",
"\ud835\ude4c":"q",
"\ud835\ude4d":"r",
"\ud835\ude4e":"s",
"\ud835\ude4f":"t",
"\ud835\ude50":"u",
"\ud835\ude51":"v",
"\ud835\ude52":"w",
"\ud835\ude53":"x",
"\ud835\ude54":"y",
"\ud835\ude55":"z",
"\ud835\ude56":"a",
"\ud835\ude57":"b",
"\ud835\ude58":"c",
"\ud835\ude59":"d",
"\ud835\ude5a":"e",
"\ud835\ude5b":"f",
"\ud835\ude5c":"g",
"\ud835\ude5d":"h",
"\ud835\ude5e":"i",
"\ud835\ude5f":"j",
"\ud835\ude60":"k",
"\ud835\ude61":"l",
"\ud835\ude62":"rn",
"\ud835\ude63":"n",
"\ud835\ude64":"o",
"\ud835\ude65":"p",
"\ud835\ude66":"q",
"\ud835\ude67":"r",
"\ud835\ude68":"s",
"\ud835\ude69":"t",
"\ud835\ude6a":"u",
"\ud835\ude6b":"v",
"\ud835\ude6c":"w",
"\ud835\ude6d":"x",
"\ud835\ude6e":"y",
"\ud835\ude6f":"z",
"\ud835\ude70":"a",
"\ud835\ude71":"b",
"\ud835\ude72":"c",
"\ud835\ude73":"d",
"\ud835\ude74":"e",
"\ud835\ude75":"f",
"\ud835\ude76":"g",
"\ud835\ude77":"h",
"\ud835\ude78":"i",
"\ud835\ude79":"j",
"\ud835\ude7a":"k",
"\ud835\ude7b":"l",
"\ud835\ude7c":"rn",
"\ud835\ude7d":"n",
"\ud835\ude7e":"o",
"\ud835\ude7f":"p",
"\ud835\ude80":"q",
"\ud835\ude81":"r",
"\ud835\ude82":"s",
"\ud835\ude83":"t",
"\ud835\ude84":"u",
"\ud835\ude85":"v",
"\ud835\ude86":"w",
"\ud835\ude87":"x",
"\ud835\ude88":"y",
"\ud835\ude89":"z",
"\ud835\ude8a":"a",
"\ud835\ude8b":"b",
"\ud835\ude8c":"c",
"\ud835\ude8d":"d",
"\ud835\ude8e":"e",
"\ud835\ude8f":"f",
"\ud835\ude90":"g",
"\ud835\ude91":"h",
"\ud835\ude92":"i",
"\ud835\ude93":"j",
"\ud835\ude94":"k",
"\ud835\ude95":"l",
"\ud835\ude96":"rn",
"\ud835\ude97":"n",
"\ud835\ude98":"o",
"\ud835\ude99":"p",
"\ud835\ude9a":"q",
"\ud835\ude9b":"r",
"\ud835\ude9c":"s",
"\ud835\ude9d":"t",
"\ud835\ude9e":"u",
"\ud835\ude9f":"v",
"\ud835\udea0":"w",
"\ud835\udea1":"x",
"\ud835\udea2":"y",
"\ud835\udea3":"z",
"\ud835\udea4":"i",
"\ud835\udea5":"\u0237",
"\ud835\udea8":"a",
"\ud835\udea9":"ss",
"\ud835\udeaa":"y",
"\ud835\udeab":"\u1e9f",
"\ud835\udeac":"\ua793",
"\ud835\udead":"\u03b6",
"\ud835\udeae":"n",
"\ud835\udeaf":"o",
"\ud835\udeb0":"i",
"\ud835\udeb1":"\u0138",
"\ud835\udeb2":"\u03bb",
"\ud835\udeb3":"\u03bc",
"\ud835\udeb4":"v",
"\ud835\udeb5":"\u03be",
"\ud835\udeb6":"o",
"\ud835\udeb7":"\u03c0",
"\ud835\udeb8":"p",
"\ud835\udeb9":"o",
"\ud835\udeba":"o",
"\ud835\udebb":"\u1d1b",
"\ud835\udebc":"u",
"\ud835\udebd":"\u0278",
"\ud835\udebe":"\u03c7",
"\ud835\udebf":"\u03c8",
"\ud835\udec0":"\u03c9",
"\ud835\udec1":"\u2207",
"\ud835\udec2":"a",
"\ud835\udec3":"ss",
"\ud835\udec4":"y",
"\ud835\udec5":"\u1e9f",
"\ud835\udec6":"\ua793",
"\ud835\udec7":"\u03b6",
"\ud835\udec8":"n",
"\ud835\udec9":"o",
"\ud835\udeca":"i",
"\ud835\udecb":"\u0138",
"\ud835\udecc":"\u03bb",
"\ud835\udecd":"\u03bc",
"\ud835\udece":"v",
"\ud835\udecf":"\u03be",
"\ud835\uded0":"o",
"\ud835\uded1":"\u03c0",
"\ud835\uded2":"p",
"\ud835\uded3":"o",
"\ud835\uded4":"o",
"\ud835\uded5":"\u1d1b",
"\ud835\uded6":"u",
"\ud835\uded7":"\u0278",
"\ud835\uded8":"\u03c7",
"\ud835\uded9":"\u03c8",
"\ud835\udeda":"\u03c9",
"\ud835\udedb":"\u2202",
"\ud835\udedc":"\ua793",
"\ud835\udedd":"o",
"\ud835\udede":"\u0138",
"\ud835\udedf":"\u0278",
"\ud835\udee0":"p",
"\ud835\udee1":"\u03c0",
"\ud835\udee2":"a",
"\ud835\udee3":"ss",
"\ud835\udee4":"y",
"\ud835\udee5":"\u1e9f",
"\ud835\udee6":"\ua793",
"\ud835\udee7":"\u03b6",
"\ud835\udee8":"n",
"\ud835\udee9":"o",
"\ud835\udeea":"i",
"\ud835\udeeb":"\u0138",
"\ud835\udeec":"\u03bb",
"\ud835\udeed":"\u03bc",
"\ud835\udeee":"v",
"\ud835\udeef":"\u03be",
"\ud835\udef0":"o",
"\ud835\udef1":"\u03c0",
"\ud835\udef2":"p",
"\ud835\udef3":"o",
"\ud835\udef4":"o",
"\ud835\udef5":"\u1d1b",
"\ud835\udef6":"u",
"\ud835\udef7":"\u0278",
"\ud835\udef8":"\u03c7",
"\ud835\udef9":"\u03c8",
"\ud835\udefa":"\u03c9",
"\ud835\udefb":"\u2207",
"\ud835\udefc":"a",
"\ud835\udefd":"ss",
"\ud835\udefe":"y",
"\ud835\udeff":"\u1e9f",
"\ud835\udf00":"\ua793",
"\ud835\udf01":"\u03b6",
"\ud835\udf02":"n",
"\ud835\udf03":"o",
"\ud835\udf04":"i",
"\ud835\udf05":"\u0138",
"\ud835\udf06":"\u03bb",
"\ud835\udf07":"\u03bc",
"\ud835\udf08":"v",
"\ud835\udf09":"\u03be",
"\ud835\udf0a":"o",
"\ud835\udf0b":"\u03c0",
"\ud835\udf0c":"p",
"\ud835\udf0d":"o",
"\ud835\udf0e":"o",
"\ud835\udf0f":"\u1d1b",
"\ud835\udf10":"u",
"\ud835\udf11":"\u0278",
"\ud835\udf12":"\u03c7",
"\ud835\udf13":"\u03c8",
"\ud835\udf14":"\u03c9",
"\ud835\udf15":"\u2202",
"\ud835\udf16":"\ua793",
"\ud835\udf17":"o",
"\ud835\udf18":"\u0138",
"\ud835\udf19":"\u0278",
"\ud835\udf1a":"p",
"\ud835\udf1b":"\u03c0",
"\ud835\udf1c":"a",
"\ud835\udf1d":"ss",
"\ud835\udf1e":"y",
"\ud835\udf1f":"\u1e9f",
"\ud835\udf20":"\ua793",
"\ud835\udf21":"\u03b6",
"\ud835\udf22":"n",
"\ud835\udf23":"o",
"\ud835\udf24":"i",
"\ud835\udf25":"\u0138",
"\ud835\udf26":"\u03bb",
"\ud835\udf27":"\u03bc",
"\ud835\udf28":"v",
"\ud835\udf29":"\u03be",
"\ud835\udf2a":"o",
"\ud835\udf2b":"\u03c0",
"\ud835\udf2c":"p",
"\ud835\udf2d":"o",
"\ud835\udf2e":"o",
"\ud835\udf2f":"\u1d1b",
"\ud835\udf30":"u",
"\ud835\udf31":"\u0278",
"\ud835\udf32":"\u03c7",
"\ud835\udf33":"\u03c8",
"\ud835\udf34":"\u03c9",
"\ud835\udf35":"\u2207",
"\ud835\udf36":"a",
"\ud835\udf37":"ss",
"\ud835\udf38":"y",
"\ud835\udf39":"\u1e9f",
"\ud835\udf3a":"\ua793",
"\ud835\udf3b":"\u03b6",
"\ud835\udf3c":"n",
"\ud835\udf3d":"o",
"\ud835\udf3e":"i",
"\ud835\udf3f":"\u0138",
"\ud835\udf40":"\u03bb",
"\ud835\udf41":"\u03bc",
"\ud835\udf42":"v",
"\ud835\udf43":"\u03be",
"\ud835\udf44":"o",
"\ud835\udf45":"\u03c0",
"\ud835\udf46":"p",
"\ud835\udf47":"o",
"\ud835\udf48":"o",
"\ud835\udf49":"\u1d1b",
"\ud835\udf4a":"u",
"\ud835\udf4b":"\u0278",
"\ud835\udf4c":"\u03c7",
"\ud835\udf4d":"\u03c8",
"\ud835\udf4e":"\u03c9",
"\ud835\udf4f":"\u2202",
"\ud835\udf50":"\ua793",
"\ud835\udf51":"o",
"\ud835\udf52":"\u0138",
"\ud835\udf53":"\u0278",
"\ud835\udf54":"p",
"\ud835\udf55":"\u03c0",
"\ud835\udf56":"a",
"\ud835\udf57":"ss",
"\ud835\udf58":"y",
"\ud835\udf59":"\u1e9f",
"\ud835\udf5a":"\ua793",
"\ud835\udf5b":"\u03b6",
"\ud835\udf5c":"n",
"\ud835\udf5d":"o",
"\ud835\udf5e":"i",
"\ud835\udf5f":"\u0138",
"\ud835\udf60":"\u03bb",
"\ud835\udf61":"\u03bc",
"\ud835\udf62":"v",
"\ud835\udf63":"\u03be",
"\ud835\udf64":"o",
"\ud835\udf65":"\u03c0",
"\ud835\udf66":"p",
"\ud835\udf67":"o",
"\ud835\udf68":"o",
"\ud835\udf69":"\u1d1b",
"\ud835\udf6a":"u",
"\ud835\udf6b":"\u0278",
"\ud835\udf6c":"\u03c7",
"\ud835\udf6d":"\u03c8",
"\ud835\udf6e":"\u03c9",
"\ud835\udf6f":"\u2207",
"\ud835\udf70":"a",
"\ud835\udf71":"ss",
"\ud835\udf72":"y",
"\ud835\udf73":"\u1e9f",
"\ud835\udf74":"\ua793",
"\ud835\udf75":"\u03b6",
"\ud835\udf76":"n",
"\ud835\udf77":"o",
"\ud835\udf78":"i",
"\ud835\udf79":"\u0138",
"\ud835\udf7a":"\u03bb",
"\ud835\udf7b":"\u03bc",
"\ud835\udf7c":"v",
"\ud835\udf7d":"\u03be",
"\ud835\udf7e":"o",
"\ud835\udf7f":"\u03c0",
"\ud835\udf80":"p",
"\ud835\udf81":"o",
"\ud835\udf82":"o",
"\ud835\udf83":"\u1d1b",
"\ud835\udf84":"u",
"\ud835\udf85":"\u0278",
"\ud835\udf86":"\u03c7",
"\ud835\udf87":"\u03c8",
"\ud835\udf88":"\u03c9",
"\ud835\udf89":"\u2202",
"\ud835\udf8a":"\ua793",
"\ud835\udf8b":"o",
"\ud835\udf8c":"\u0138",
"\ud835\udf8d":"\u0278",
"\ud835\udf8e":"p",
"\ud835\udf8f":"\u03c0",
"\ud835\udf90":"a",
"\ud835\udf91":"ss",
"\ud835\udf92":"y",
"\ud835\udf93":"\u1e9f",
"\ud835\udf94":"\ua793",
"\ud835\udf95":"\u03b6",
"\ud835\udf96":"n",
"\ud835\udf97":"o",
"\ud835\udf98":"i",
"\ud835\udf99":"\u0138",
"\ud835\udf9a":"\u03bb",
"\ud835\udf9b":"\u03bc",
"\ud835\udf9c":"v",
"\ud835\udf9d":"\u03be",
"\ud835\udf9e":"o",
"\ud835\udf9f":"\u03c0",
"\ud835\udfa0":"p",
"\ud835\udfa1":"o",
"\ud835\udfa2":"o",
"\ud835\udfa3":"\u1d1b",
"\ud835\udfa4":"u",
"\ud835\udfa5":"\u0278",
"\ud835\udfa6":"\u03c7",
"\ud835\udfa7":"\u03c8",
"\ud835\udfa8":"\u03c9",
"\ud835\udfa9":"\u2207",
"\ud835\udfaa":"a",
"\ud835\udfab":"ss",
"\ud835\udfac":"y",
"\ud835\udfad":"\u1e9f",
"\ud835\udfae":"\ua793",
"\ud835\udfaf":"\u03b6",
"\ud835\udfb0":"n",
"\ud835\udfb1":"o",
"\ud835\udfb2":"i",
"\ud835\udfb3":"\u0138",
"\ud835\udfb4":"\u03bb",
"\ud835\udfb5":"\u03bc",
"\ud835\udfb6":"v",
"\ud835\udfb7":"\u03be",
"\ud835\udfb8":"o",
"\ud835\udfb9":"\u03c0",
"\ud835\udfba":"p",
"\ud835\udfbb":"o",
"\ud835\udfbc":"o",
"\ud835\udfbd":"\u1d1b",
"\ud835\udfbe":"u",
"\ud835\udfbf":"\u0278",
"\ud835\udfc0":"\u03c7",
"\ud835\udfc1":"\u03c8",
"\ud835\udfc2":"\u03c9",
"\ud835\udfc3":"\u2202",
"\ud835\udfc4":"\ua793",
"\ud835\udfc5":"o",
"\ud835\udfc6":"\u0138",
"\ud835\udfc7":"\u0278",
"\ud835\udfc8":"p",
"\ud835\udfc9":"\u03c0",
"\ud835\udfca":"\u03dd",
"\ud835\udfcb":"\u03dd",
"\ud835\udfce":"o",
"\ud835\udfcf":"l",
"\ud835\udfd0":"2",
"\ud835\udfd1":"3",
"\ud835\udfd2":"4",
"\ud835\udfd3":"5",
"\ud835\udfd4":"6",
"\ud835\udfd5":"7",
"\ud835\udfd6":"8",
"\ud835\udfd7":"9",
"\ud835\udfd8":"o",
"\ud835\udfd9":"l",
"\ud835\udfda":"2",
"\ud835\udfdb":"3",
"\ud835\udfdc":"4",
"\ud835\udfdd":"5",
"\ud835\udfde":"6",
"\ud835\udfdf":"7",
"\ud835\udfe0":"8",
"\ud835\udfe1":"9",
"\ud835\udfe2":"o",
"\ud835\udfe3":"l",
"\ud835\udfe4":"2",
"\ud835\udfe5":"3",
"\ud835\udfe6":"4",
"\ud835\udfe7":"5",
"\ud835\udfe8":"6",
"\ud835\udfe9":"7",
"\ud835\udfea":"8",
"\ud835\udfeb":"9",
"\ud835\udfec":"o",
"\ud835\udfed":"l",
"\ud835\udfee":"2",
"\ud835\udfef":"3",
"\ud835\udff0":"4",
"\ud835\udff1":"5",
"\ud835\udff2":"6",
"\ud835\udff3":"7",
"\ud835\udff4":"8",
"\ud835\udff5":"9",
"\ud835\udff6":"o",
"\ud835\udff7":"l",
"\ud835\udff8":"2",
"\ud835\udff9":"3",
"\ud835\udffa":"4",
"\ud835\udffb":"5",
"\ud835\udffc":"6",
"\ud835\udffd":"7",
"\ud835\udffe":"8",
"\ud835\udfff":"9",
"\ud838\udc30":"a",
"\ud838\udc31":"6",
"\ud838\udc32":"\u0299",
"\ud838\udc33":"r",
"\ud838\udc34":"\u0434",
"\ud838\udc35":"e",
"\ud838\udc36":"\u0436",
"\ud838\udc37":"\u025c",
"\ud838\udc38":"\u1d0e",
"\ud838\udc39":"\u0138",
"\ud838\udc3a":"\u043b",
"\ud838\udc3b":"\u028d",
"\ud838\udc3c":"o",
"\ud838\udc3d":"\u03c0",
"\ud838\udc3e":"p",
"\ud838\udc3f":"c",
"\ud838\udc40":"\u1d1b",
"\ud838\udc41":"y",
"\ud838\udc42":"\u0278",
"\ud838\udc43":"x",
"\ud838\udc44":"\u0446",
"\ud838\udc45":"\u0447",
"\ud838\udc46":"\u0448",
"\ud838\udc47":"\u0185i",
"\ud838\udc48":"\u044d",
"\ud838\udc49":"\u044e",
"\ud838\udc4a":"\ua689",
"\ud838\udc4b":"\u01dd",
"\ud838\udc4c":"i",
"\ud838\udc4d":"j",
"\ud838\udc4e":"o",
"\ud838\udc4f":"y",
"\ud838\udc50":"i",
"\ud838\udc51":"a",
"\ud838\udc52":"6",
"\ud838\udc53":"\u0299",
"\ud838\udc54":"r",
"\ud838\udc55":"\u0434",
"\ud838\udc56":"e",
"\ud838\udc57":"\u0436",
"\ud838\udc58":"\u025c",
"\ud838\udc59":"\u1d0e",
"\ud838\udc5a":"\u0138",
"\ud838\udc5b":"\u043b",
"\ud838\udc5c":"o",
"\ud838\udc5d":"\u03c0",
"\ud838\udc5e":"c",
"\ud838\udc5f":"y",
"\ud838\udc60":"\u0278",
"\ud838\udc61":"x",
"\ud838\udc62":"\u0446",
"\ud838\udc63":"\u0447",
"\ud838\udc64":"\u0448",
"\ud838\udc65":"\u02c9b",
"\ud838\udc66":"\u0185i",
"\ud838\udc67":"r\u0027",
"\ud838\udc68":"i",
"\ud838\udc69":"s",
"\ud838\udc6a":"\u045f",
"\ud838\udc6b":"c",
"\ud838\udc6c":"\u02c9bi",
"\ud838\udc6d":"y",
"\ud83a\udcc7":"l",
"\ud83a\udcc8":"\u2220",
"\ud83a\udcc9":"\u0663",
"\ud83a\udccb":"8",
"\ud83a\udccc":"\u2202",
"\ud83a\udccd":"\u2202",
"\ud83a\udd00":"\ud83a\udd22",
"\ud83a\udd01":"\ud83a\udd23",
"\ud83a\udd02":"\ud83a\udd24",
"\ud83a\udd03":"\ud83a\udd25",
"\ud83a\udd04":"\ud83a\udd26",
"\ud83a\udd05":"\ud83a\udd27",
"\ud83a\udd06":"\ud83a\udd28",
"\ud83a\udd07":"\ud83a\udd29",
"\ud83a\udd08":"\ud83a\udd2a",
"\ud83a\udd09":"\ud83a\udd2b",
"\ud83a\udd0a":"\ud83a\udd2c",
"\ud83a\udd0b":"\ud83a\udd2d",
"\ud83a\udd0c":"\ud83a\udd2e",
"\ud83a\udd0d":"\ud83a\udd2f",
"\ud83a\udd0e":"\ud83a\udd30",
"\ud83a\udd0f":"\ud83a\udd31",
"\ud83a\udd10":"\ud83a\udd32",
"\ud83a\udd11":"\ud83a\udd33",
"\ud83a\udd12":"\ud83a\udd34",
"\ud83a\udd13":"\ud83a\udd35",
"\ud83a\udd14":"\ud83a\udd36",
"\ud83a\udd15":"\ud83a\udd37",
"\ud83a\udd16":"\ud83a\udd38",
"\ud83a\udd17":"\ud83a\udd39",
"\ud83a\udd18":"\ud83a\udd3a",
"\ud83a\udd19":"\ud83a\udd3b",
"\ud83a\udd1a":"\ud83a\udd3c",
"\ud83a\udd1b":"\ud83a\udd3d",
"\ud83a\udd1c":"\ud83a\udd3e",
"\ud83a\udd1d":"\ud83a\udd3f",
"\ud83a\udd1e":"\ud83a\udd40",
"\ud83a\udd1f":"\ud83a\udd41",
"\ud83a\udd20":"\ud83a\udd42",
"\ud83a\udd21":"\ud83a\udd43",
"\ud83b\ude00":"l",
"\ud83b\ude01":"\u0628",
"\ud83b\ude02":"\u062c",
"\ud83b\ude03":"\u062f",
"\ud83b\ude05":"\u0648",
"\ud83b\ude06":"\u0632",
"\ud83b\ude07":"\u062d",
"\ud83b\ude08":"\u0637",
"\ud83b\ude09":"\u0649",
"\ud83b\ude0a":"\u0643",
"\ud83b\ude0b":"\u0644",
"\ud83b\ude0c":"\u0645",
"\ud83b\ude0d":"\u0646",
"\ud83b\ude0e":"\u0633",
"\ud83b\ude0f":"\u0639",
"\ud83b\ude10":"\u0641",
"\ud83b\ude11":"\u0635",
"\ud83b\ude12":"\u0642",
"\ud83b\ude13":"\u0631",
"\ud83b\ude14":"\u0633",
"\ud83b\ude15":"\u062a",
"\ud83b\ude16":"\u0649",
"\ud83b\ude17":"\u062e",
"\ud83b\ude18":"\u0630",
"\ud83b\ude19":"\u0636",
"\ud83b\ude1a":"\u0638",
"\ud83b\ude1b":"\u063a",
"\ud83b\ude1c":"\u0649",
"\ud83b\ude1d":"\u0649",
"\ud83b\ude1e":"\u06a1",
"\ud83b\ude1f":"\u06a1",
"\ud83b\ude21":"\u0628",
"\ud83b\ude22":"\u062c",
"\ud83b\ude24":"o",
"\ud83b\ude27":"\u062d",
"\ud83b\ude29":"\u0649",
"\ud83b\ude2a":"\u0643",
"\ud83b\ude2b":"\u0644",
"\ud83b\ude2c":"\u0645",
"\ud83b\ude2d":"\u0646",
"\ud83b\ude2e":"\u0633",
"\ud83b\ude2f":"\u0639",
"\ud83b\ude30":"\u0641",
"\ud83b\ude31":"\u0635",
"\ud83b\ude32":"\u0642",
"\ud83b\ude34":"\u0633",
"\ud83b\ude35":"\u062a",
"\ud83b\ude36":"\u0649",
"\ud83b\ude37":"\u062e",
"\ud83b\ude39":"\u0636",
"\ud83b\ude3b":"\u063a",
"\ud83b\ude42":"\u062c",
"\ud83b\ude47":"\u062d",
"\ud83b\ude49":"\u0649",
"\ud83b\ude4b":"\u0644",
"\ud83b\ude4d":"\u0646",
"\ud83b\ude4e":"\u0633",
"\ud83b\ude4f":"\u0639",
"\ud83b\ude51":"\u0635",
"\ud83b\ude52":"\u0642",
"\ud83b\ude54":"\u0633",
"\ud83b\ude57":"\u062e",
"\ud83b\ude59":"\u0636",
"\ud83b\ude5b":"\u063a",
"\ud83b\ude5d":"\u0649",
"\ud83b\ude5f":"\u06a1",
"\ud83b\ude61":"\u0628",
"\ud83b\ude62":"\u062c",
"\ud83b\ude64":"o",
"\ud83b\ude67":"\u062d",
"\ud83b\ude68":"\u0637",
"\ud83b\ude69":"\u0649",
"\ud83b\ude6a":"\u0643",
"\ud83b\ude6c":"\u0645",
"\ud83b\ude6d":"\u0646",
"\ud83b\ude6e":"\u0633",
"\ud83b\ude6f":"\u0639",
"\ud83b\ude70":"\u0641",
"\ud83b\ude71":"\u0635",
"\ud83b\ude72":"\u0642",
"\ud83b\ude74":"\u0633",
"\ud83b\ude75":"\u062a",
"\ud83b\ude76":"\u0649",
"\ud83b\ude77":"\u062e",
"\ud83b\ude79":"\u0636",
"\ud83b\ude7a":"\u0638",
"\ud83b\ude7b":"\u063a",
"\ud83b\ude7c":"\u0649",
"\ud83b\ude7e":"\u06a1",
"\ud83b\ude80":"l",
"\ud83b\ude81":"\u0628",
"\ud83b\ude82":"\u062c",
"\ud83b\ude83":"\u062f",
"\ud83b\ude84":"o",
"\ud83b\ude85":"\u0648",
"\ud83b\ude86":"\u0632",
"\ud83b\ude87":"\u062d",
"\ud83b\ude88":"\u0637",
"\ud83b\ude89":"\u0649",
"\ud83b\ude8b":"\u0644",
"\ud83b\ude8c":"\u0645",
"\ud83b\ude8d":"\u0646",
"\ud83b\ude8e":"\u0633",
"\ud83b\ude8f":"\u0639",
"\ud83b\ude90":"\u0641",
"\ud83b\ude91":"\u0635",
"\ud83b\ude92":"\u0642",
"\ud83b\ude93":"\u0631",
"\ud83b\ude94":"\u0633",
"\ud83b\ude95":"\u062a",
"\ud83b\ude96":"\u0649",
"\ud83b\ude97":"\u062e",
"\ud83b\ude98":"\u0630",
"\ud83b\ude99":"\u0636",
"\ud83b\ude9a":"\u0638",
"\ud83b\ude9b":"\u063a",
"\ud83b\udea1":"\u0628",
"\ud83b\udea2":"\u062c",
"\ud83b\udea3":"\u062f",
"\ud83b\udea5":"\u0648",
"\ud83b\udea6":"\u0632",
"\ud83b\udea7":"\u062d",
"\ud83b\udea8":"\u0637",
"\ud83b\udea9":"\u0649",
"\ud83b\udeab":"\u0644",
"\ud83b\udeac":"\u0645",
"\ud83b\udead":"\u0646",
"\ud83b\udeae":"\u0633",
"\ud83b\udeaf":"\u0639",
"\ud83b\udeb0":"\u0641",
"\ud83b\udeb1":"\u0635",
"\ud83b\udeb2":"\u0642",
"\ud83b\udeb3":"\u0631",
"\ud83b\udeb4":"\u0633",
"\ud83b\udeb5":"\u062a",
"\ud83b\udeb6":"\u0649",
"\ud83b\udeb7":"\u062e",
"\ud83b\udeb8":"\u0630",
"\ud83b\udeb9":"\u0636",
"\ud83b\udeba":"\u0638",
"\ud83b\udebb":"\u063a",
"\ud83c\udd00":"o.",
"\ud83c\udd01":"o,",
"\ud83c\udd02":"l,",
"\ud83c\udd03":"2,",
"\ud83c\udd04":"3,",
"\ud83c\udd05":"4,",
"\ud83c\udd06":"5,",
"\ud83c\udd07":"6,",
"\ud83c\udd08":"7,",
"\ud83c\udd09":"8,",
"\ud83c\udd0a":"9,",
"\ud83c\udd0f":"$",
"\ud83c\udd10":"(a)",
"\ud83c\udd11":"(b)",
"\ud83c\udd12":"(c)",
"\ud83c\udd13":"(d)",
"\ud83c\udd14":"(e)",
"\ud83c\udd15":"(f)",
"\ud83c\udd16":"(g)",
"\ud83c\udd17":"(h)",
"\ud83c\udd18":"(i)",
"\ud83c\udd19":"(j)",
"\ud83c\udd1a":"(k)",
"\ud83c\udd1b":"(l)",
"\ud83c\udd1c":"(rn)",
"\ud83c\udd1d":"(n)",
"\ud83c\udd1e":"(o)",
"\ud83c\udd1f":"(p)",
"\ud83c\udd20":"(q)",
"\ud83c\udd21":"(r)",
"\ud83c\udd22":"(s)",
"\ud83c\udd23":"(t)",
"\ud83c\udd24":"(u)",
"\ud83c\udd25":"(v)",
"\ud83c\udd26":"(w)",
"\ud83c\udd27":"(x)",
"\ud83c\udd28":"(y)",
"\ud83c\udd29":"(z)",
"\ud83c\udd2a":"(s)",
"\ud83c\udd2b":"c",
"\ud83c\udd2c":"r",
"\ud83c\udd2d":"cd",
"\ud83c\udd2e":"wz",
"\ud83c\udd30":"a",
"\ud83c\udd31":"b",
"\ud83c\udd32":"c",
"\ud83c\udd33":"d",
"\ud83c\udd34":"e",
"\ud83c\udd35":"f",
"\ud83c\udd36":"g",
"\ud83c\udd37":"h",
"\ud83c\udd38":"i",
"\ud83c\udd39":"j",
"\ud83c\udd3a":"k",
"\ud83c\udd3b":"l",
"\ud83c\udd3c":"rn",
"\ud83c\udd3d":"n",
"\ud83c\udd3e":"o",
"\ud83c\udd3f":"p",
"\ud83c\udd40":"q",
"\ud83c\udd41":"r",
"\ud83c\udd42":"s",
"\ud83c\udd43":"t",
"\ud83c\udd44":"u",
"\ud83c\udd45":"v",
"\ud83c\udd46":"w",
"\ud83c\udd47":"x",
"\ud83c\udd48":"y",
"\ud83c\udd49":"z",
"\ud83c\udd4a":"hv",
"\ud83c\udd4b":"rnv",
"\ud83c\udd4c":"sd",
"\ud83c\udd4d":"ss",
"\ud83c\udd4e":"ppv",
"\ud83c\udd4f":"wc",
"\ud83c\udd6a":"rnc",
"\ud83c\udd6b":"rnd",
"\ud83c\udd6c":"rnr",
"\ud83c\udd6d":"cc\u0009",
"\ud83c\udd6e":"c",
"\ud83c\udd90":"dj",
"\ud83c\ude00":"\u307b\u304b",
"\ud83c\ude01":"\u30b3\u30b3",
"\ud83c\ude02":"\u30b5",
"\ud83c\ude10":"\u624b",
"\ud83c\ude11":"\u5b57",
"\ud83c\ude12":"\u53cc",
"\ud83c\ude13":"\u30c6",
"\ud83c\ude14":"\u4e8c",
"\ud83c\ude15":"\u591a",
"\ud83c\ude16":"\u89e3",
"\ud83c\ude17":"\u5929",
"\ud83c\ude18":"\u4ea4",
"\ud83c\ude19":"\u6620",
"\ud83c\ude1a":"\u7121",
"\ud83c\ude1b":"\u6599",
"\ud83c\ude1c":"\u524d",
"\ud83c\ude1d":"\u5f8c",
"\ud83c\ude1e":"\u518d",
"\ud83c\ude1f":"\u65b0",
"\ud83c\ude20":"\u521d",
"\ud83c\ude21":"\u7d42",
"\ud83c\ude22":"\u751f",
"\ud83c\ude23":"\u8ca9",
"\ud83c\ude24":"\u58f0",
"\ud83c\ude25":"\u5439",
"\ud83c\ude26":"\u6f14",
"\ud83c\ude27":"\u6295",
"\ud83c\ude28":"\u6355",
"\ud83c\ude29":"\u30fc",
"\ud83c\ude2a":"\u4e09",
"\ud83c\ude2b":"\u904a",
"\ud83c\ude2c":"\u5de6",
"\ud83c\ude2d":"\u4e2d",
"\ud83c\ude2e":"\u53f3",
"\ud83c\ude2f":"\u6307",
"\ud83c\ude30":"\u8d70",
"\ud83c\ude31":"\u6253",
"\ud83c\ude32":"\u7981",
"\ud83c\ude33":"\u7a7a",
"\ud83c\ude34":"\u5408",
"\ud83c\ude35":"\u6e80",
"\ud83c\ude36":"\u6709",
"\ud83c\ude37":"\u6708",
"\ud83c\ude38":"\u7533",
"\ud83c\ude39":"\u5272",
"\ud83c\ude3a":"\u55b6",
"\ud83c\ude3b":"\u914d",
"\ud83c\ude40":"(\u672c)",
"\ud83c\ude41":"(\u4e09)",
"\ud83c\ude42":"(\u4e8c)",
"\ud83c\ude43":"(\u5b89)",
"\ud83c\ude44":"(\u70b9)",
"\ud83c\ude45":"(\u6253)",
"\ud83c\ude46":"(\u76d7)",
"\ud83c\ude47":"(\u52dd)",
"\ud83c\ude48":"(\u6557)",
"\ud83c\ude50":"\u5f97",
"\ud83c\ude51":"\u53ef",
"\ud83c\udf12":"\u263d",
"\ud83c\udf18":"\u263e",
"\ud83c\udf19":"\u263d",
"\ud83d\udf00":"qe",
"\ud83d\udf01":"\ua659",
"\ud83d\udf02":"\u1e9f",
"\ud83d\udf04":"\ud800\udebc",
"\ud83d\udf07":"ar",
"\ud83d\udf08":"v",
"\ud83d\udf0a":"\u2629",
"\ud83d\udf14":"o",
"\ud83d\udf28":"\ud800\udea8",
"\ud83d\udf3a":"\u29df",
"\ud83d\udf4c":"c",
"\ud83d\udf54":"\u16dc",
"\ud83d\udf55":"\u22a1",
"\ud83d\udf5c":"sss",
"\ud83d\udf5e":"\u224f",
"\ud83d\udf68":"t",
"\ud83d\udf6b":"rnb",
"\ud83d\udf6c":"vb",
"\ud83d\udf71":"\u22a0",
"\ud83e\udff0":"o",
"\ud83e\udff1":"l",
"\ud83e\udff2":"2",
"\ud83e\udff3":"3",
"\ud83e\udff4":"4",
"\ud83e\udff5":"5",
"\ud83e\udff6":"6",
"\ud83e\udff7":"7",
"\ud83e\udff8":"8",
"\ud83e\udff9":"9",
"\ud847\udfe8":"\u276c",
"\ud87e\udc00":"\u4e3d",
"\ud87e\udc01":"\u4e38",
"\ud87e\udc02":"\u4e41",
"\ud87e\udc03":"\ud840\udd22",
"\ud87e\udc04":"\u4f60",
"\ud87e\udc05":"\u4fae",
"\ud87e\udc06":"\u4fbb",
"\ud87e\udc07":"\u4f75",
"\ud87e\udc08":"\u507a",
"\ud87e\udc09":"\u5099",
"\ud87e\udc0a":"\u50e7",
"\ud87e\udc0b":"\u50cf",
"\ud87e\udc0c":"\u349e",
"\ud87e\udc0d":"\ud841\ude3a",
"\ud87e\udc0e":"\u514d",
"\ud87e\udc0f":"\u5154",
"\ud87e\udc10":"\u5164",
"\ud87e\udc11":"\u5177",
"\ud87e\udc12":"\ud841\udd1c",
"\ud87e\udc13":"\u34b9",
"\ud87e\udc14":"\u5167",
"\ud87e\udc15":"\u518d",
"\ud87e\udc16":"\ud841\udd4b",
"\ud87e\udc17":"\u5197",
"\ud87e\udc18":"\u51a4",
"\ud87e\udc19":"\u4ecc",
"\ud87e\udc1a":"\u51ac",
"\ud87e\udc1b":"\u51b5",
"\ud87e\udc1c":"\ud864\udddf",
"\ud87e\udc1d":"\u51f5",
"\ud87e\udc1e":"\u5203",
"\ud87e\udc1f":"\u34df",
"\ud87e\udc20":"\u523b",
"\ud87e\udc21":"\u5246",
"\ud87e\udc22":"\u5272",
"\ud87e\udc23":"\u5277",
"\ud87e\udc24":"\u3515",
"\ud87e\udc25":"\u52c7",
"\ud87e\udc26":"\u52c9",
"\ud87e\udc27":"\u52e4",
"\ud87e\udc28":"\u52fa",
"\ud87e\udc29":"\u5305",
"\ud87e\udc2a":"\u5306",
"\ud87e\udc2b":"\u5317",
"\ud87e\udc2c":"\u5349",
"\ud87e\udc2d":"\u5351",
"\ud87e\udc2e":"\u535a",
"\ud87e\udc2f":"\u5373",
"\ud87e\udc30":"\u537d",
"\ud87e\udc31":"\u537f",
"\ud87e\udc32":"\u537f",
"\ud87e\udc33":"\u537f",
"\ud87e\udc34":"\ud842\ude2c",
"\ud87e\udc35":"\u7070",
"\ud87e\udc36":"\u53ca",
"\ud87e\udc37":"\u53df",
"\ud87e\udc38":"\ud842\udf63",
"\ud87e\udc39":"\u53eb",
"\ud87e\udc3a":"\u53f1",
"\ud87e\udc3b":"\u5406",
"\ud87e\udc3c":"\u549e",
"\ud87e\udc3d":"\u5438",
"\ud87e\udc3e":"\u5448",
"\ud87e\udc3f":"\u5468",
"\ud87e\udc40":"\u54a2",
"\ud87e\udc41":"\u54f6",
"\ud87e\udc42":"\u5510",
"\ud87e\udc43":"\u5553",
"\ud87e\udc44":"\u5563",
"\ud87e\udc45":"\u5584",
"\ud87e\udc46":"\u5584",
"\ud87e\udc47":"\u5599",
"\ud87e\udc48":"\u55ab",
"\ud87e\udc49":"\u55b3",
"\ud87e\udc4a":"\u55c2",
"\ud87e\udc4b":"\u5716",
"\ud87e\udc4c":"\u5606",
"\ud87e\udc4d":"\u5717",
"\ud87e\udc4e":"\u5651",
"\ud87e\udc4f":"\u5674",
"\ud87e\udc50":"\u5207",
"\ud87e\udc51":"\u58ee",
"\ud87e\udc52":"\u57ce",
"\ud87e\udc53":"\u57f4",
"\ud87e\udc54":"\u580d",
"\ud87e\udc55":"\u578b",
"\ud87e\udc56":"\u5832",
"\ud87e\udc57":"\u5831",
"\ud87e\udc58":"\u58ac",
"\ud87e\udc59":"\ud845\udce4",
"\ud87e\udc5a":"\u58f2",
"\ud87e\udc5b":"\u58f7",
"\ud87e\udc5c":"\u5906",
"\ud87e\udc5d":"\u591a",
"\ud87e\udc5e":"\u5922",
"\ud87e\udc5f":"\u5962",
"\ud87e\udc60":"\ud845\udea8",
"\ud87e\udc61":"\ud845\udeea",
"\ud87e\udc62":"\u59ec",
"\ud87e\udc63":"\u5a1b",
"\ud87e\udc64":"\u5a27",
"\ud87e\udc65":"\u59d8",
"\ud87e\udc66":"\u5a66",
"\ud87e\udc67":"\u36ee",
"\ud87e\udc68":"\u36fc",
"\ud87e\udc69":"\u5b08",
"\ud87e\udc6a":"\u5b3e",
"\ud87e\udc6b":"\u5b3e",
"\ud87e\udc6c":"\ud846\uddc8",
"\ud87e\udc6d":"\u5bc3",
"\ud87e\udc6e":"\u5bd8",
"\ud87e\udc6f":"\u5be7",
"\ud87e\udc70":"\u5bf3",
"\ud87e\udc71":"\ud846\udf18",
"\ud87e\udc72":"\u5bff",
"\ud87e\udc73":"\u5c06",
"\ud87e\udc74":"\u5f53",
"\ud87e\udc75":"\u5c22",
"\ud87e\udc76":"\u3781",
"\ud87e\udc77":"\u5c60",
"\ud87e\udc78":"\u5c6e",
"\ud87e\udc79":"\u5cc0",
"\ud87e\udc7a":"\u5c8d",
"\ud87e\udc7b":"\ud847\udde4",
"\ud87e\udc7c":"\u5d43",
"\ud87e\udc7d":"\ud847\udde6",
"\ud87e\udc7e":"\u5d6e",
"\ud87e\udc7f":"\u5d6b",
"\ud87e\udc80":"\u5d7c",
"\ud87e\udc81":"\u5de1",
"\ud87e\udc82":"\u5de2",
"\ud87e\udc83":"\u382f",
"\ud87e\udc84":"\u5dfd",
"\ud87e\udc85":"\u5e28",
"\ud87e\udc86":"\u5e3d",
"\ud87e\udc87":"\u5e69",
"\ud87e\udc88":"\u3862",
"\ud87e\udc89":"\ud848\udd83",
"\ud87e\udc8a":"\u387c",
"\ud87e\udc8b":"\u5eb0",
"\ud87e\udc8c":"\u5eb3",
"\ud87e\udc8d":"\u5eb6",
"\ud87e\udc8e":"\u5eca",
"\ud87e\udc8f":"\ud868\udf92",
"\ud87e\udc90":"\u5efe",
"\ud87e\udc91":"\ud848\udf31",
"\ud87e\udc92":"\ud848\udf31",
"\ud87e\udc93":"\u8201",
"\ud87e\udc94":"\u5f22",
"\ud87e\udc95":"\u5f22",
"\ud87e\udc96":"\u38c7",
"\ud87e\udc97":"\ud84c\udeb8",
"\ud87e\udc98":"\ud858\uddda",
"\ud87e\udc99":"\u5f62",
"\ud87e\udc9a":"\u5f6b",
"\ud87e\udc9b":"\u38e3",
"\ud87e\udc9c":"\u5f9a",
"\ud87e\udc9d":"\u5fcd",
"\ud87e\udc9e":"\u5fd7",
"\ud87e\udc9f":"\u5ff9",
"\ud87e\udca0":"\u6081",
"\ud87e\udca1":"\u393a",
"\ud87e\udca2":"\u391c",
"\ud87e\udca3":"\u6094",
"\ud87e\udca4":"\ud849\uded4",
"\ud87e\udca5":"\u60c7",
"\ud87e\udca6":"\u6148",
"\ud87e\udca7":"\u614c",
"\ud87e\udca8":"\u614e",
"\ud87e\udca9":"\u614c",
"\ud87e\udcaa":"\u617a",
"\ud87e\udcab":"\u618e",
"\ud87e\udcac":"\u61b2",
"\ud87e\udcad":"\u61a4",
"\ud87e\udcae":"\u61af",
"\ud87e\udcaf":"\u61de",
"\ud87e\udcb0":"\u61f2",
"\ud87e\udcb1":"\u61f6",
"\ud87e\udcb2":"\u6210",
"\ud87e\udcb3":"\u621b",
"\ud87e\udcb4":"\u625d",
"\ud87e\udcb5":"\u62b1",
"\ud87e\udcb6":"\u62d4",
"\ud87e\udcb7":"\u6350",
"\ud87e\udcb8":"\ud84a\udf0c",
"\ud87e\udcb9":"\u633d",
"\ud87e\udcba":"\u62fc",
"\ud87e\udcbb":"\u6368",
"\ud87e\udcbc":"\u6383",
"\ud87e\udcbd":"\u63e4",
"\ud87e\udcbe":"\ud84a\udff1",
"\ud87e\udcbf":"\u6422",
"\ud87e\udcc0":"\u63c5",
"\ud87e\udcc1":"\u63a9",
"\ud87e\udcc2":"\u3a2e",
"\ud87e\udcc3":"\u6469",
"\ud87e\udcc4":"\u647e",
"\ud87e\udcc5":"\u649d",
"\ud87e\udcc6":"\u6477",
"\ud87e\udcc7":"\u3a6c",
"\ud87e\udcc8":"\u654f",
"\ud87e\udcc9":"\u656c",
"\ud87e\udcca":"\ud84c\udc0a",
"\ud87e\udccb":"\u65e3",
"\ud87e\udccc":"\u66f8",
"\ud87e\udccd":"\u6649",
"\ud87e\udcce":"\u3b19",
"\ud87e\udccf":"\u6691",
"\ud87e\udcd0":"\u3b08",
"\ud87e\udcd1":"\u3ae4",
"\ud87e\udcd2":"\u5192",
"\ud87e\udcd3":"\u5195",
"\ud87e\udcd4":"\u6700",
"\ud87e\udcd5":"\u669c",
"\ud87e\udcd6":"\u80ad",
"\ud87e\udcd7":"\u43d9",
"\ud87e\udcd8":"\u6717",
"\ud87e\udcd9":"\u671b",
"\ud87e\udcda":"\u6721",
"\ud87e\udcdb":"\u675e",
"\ud87e\udcdc":"\u6753",
"\ud87e\udcdd":"\ud84c\udfc3",
"\ud87e\udcde":"\u3b49",
"\ud87e\udcdf":"\u67fa",
"\ud87e\udce0":"\u6785",
"\ud87e\udce1":"\u6852",
"\ud87e\udce2":"\u6885",
"\ud87e\udce3":"\ud84d\udc6d",
"\ud87e\udce4":"\u688e",
"\ud87e\udce5":"\u681f",
"\ud87e\udce6":"\u6914",
"\ud87e\udce7":"\u3b9d",
"\ud87e\udce8":"\u6942",
"\ud87e\udce9":"\u69a3",
"\ud87e\udcea":"\u69ea",
"\ud87e\udceb":"\u6aa8",
"\ud87e\udcec":"\ud84d\udea3",
"\ud87e\udced":"\u6adb",
"\ud87e\udcee":"\u3c18",
"\ud87e\udcef":"\u6b21",
"\ud87e\udcf0":"\ud84e\udca7",
"\ud87e\udcf1":"\u6b54",
"\ud87e\udcf2":"\u3c4e",
"\ud87e\udcf3":"\u6b72",
"\ud87e\udcf4":"\u6b9f",
"\ud87e\udcf5":"\u6bba",
"\ud87e\udcf6":"\u6bbb",
"\ud87e\udcf7":"\ud84e\ude8d",
"\ud87e\udcf8":"\ud847\udd0b",
"\ud87e\udcf9":"\ud84e\udefa",
"\ud87e\udcfa":"\u6c4e",
"\ud87e\udcfb":"\ud84f\udcbc",
"\ud87e\udcfc":"\u6cbf",
"\ud87e\udcfd":"\u6ccd",
"\ud87e\udcfe":"\u6c67",
"\ud87e\udcff":"\u6d16",
"\ud87e\udd00":"\u6d3e",
"\ud87e\udd01":"\u6d77",
"\ud87e\udd02":"\u6d41",
"\ud87e\udd03":"\u6d69",
"\ud87e\udd04":"\u6d78",
"\ud87e\udd05":"\u6d85",
"\ud87e\udd06":"\ud84f\udd1e",
"\ud87e\udd07":"\u6d34",
"\ud87e\udd08":"\u6e2f",
"\ud87e\udd09":"\u6e6e",
"\ud87e\udd0a":"\u3d33",
"\ud87e\udd0b":"\u6ecb",
"\ud87e\udd0c":"\u6ec7",
"\ud87e\udd0d":"\ud84f\uded1",
"\ud87e\udd0e":"\u6df9",
"\ud87e\udd0f":"\u6f6e",
"\ud87e\udd10":"\ud84f\udf5e",
"\ud87e\udd11":"\ud84f\udf8e",
"\ud87e\udd12":"\u6fc6",
"\ud87e\udd13":"\u7039",
"\ud87e\udd14":"\u701e",
"\ud87e\udd15":"\u701b",
"\ud87e\udd16":"\u3d96",
"\ud87e\udd17":"\u704a",
"\ud87e\udd18":"\u707d",
"\ud87e\udd19":"\u7077",
"\ud87e\udd1a":"\u70ad",
"\ud87e\udd1b":"\ud841\udd25",
"\ud87e\udd1c":"\u7145",
"\ud87e\udd1d":"\ud850\ude63",
"\ud87e\udd1e":"\u719c",
"\ud87e\udd1f":"\ud850\udfab",
"\ud87e\udd20":"\u7228",
"\ud87e\udd21":"\u7235",
"\ud87e\udd22":"\u7250",
"\ud87e\udd23":"\ud851\ude08",
"\ud87e\udd24":"\u7280",
"\ud87e\udd25":"\u7295",
"\ud87e\udd26":"\ud851\udf35",
"\ud87e\udd27":"\ud852\udc14",
"\ud87e\udd28":"\u737a",
"\ud87e\udd29":"\u738b",
"\ud87e\udd2a":"\u3eac",
"\ud87e\udd2b":"\u73a5",
"\ud87e\udd2c":"\u3eb8",
"\ud87e\udd2d":"\u3eb8",
"\ud87e\udd2e":"\u7447",
"\ud87e\udd2f":"\u745c",
"\ud87e\udd30":"\u7471",
"\ud87e\udd31":"\u7485",
"\ud87e\udd32":"\u74ca",
"\ud87e\udd33":"\u3f1b",
"\ud87e\udd34":"\u7524",
"\ud87e\udd35":"\ud853\udc36",
"\ud87e\udd36":"\u753e",
"\ud87e\udd37":"\ud853\udc92",
"\ud87e\udd38":"\u7570",
"\ud87e\udd39":"\ud848\udd9f",
"\ud87e\udd3a":"\u7610",
"\ud87e\udd3b":"\ud853\udfa1",
"\ud87e\udd3c":"\ud853\udfb8",
"\ud87e\udd3d":"\ud854\udc44",
"\ud87e\udd3e":"\u3ffc",
"\ud87e\udd3f":"\u4008",
"\ud87e\udd40":"\u76f4",
"\ud87e\udd41":"\ud854\udcf3",
"\ud87e\udd42":"\ud854\udcf2",
"\ud87e\udd43":"\ud854\udd19",
"\ud87e\udd44":"\ud854\udd33",
"\ud87e\udd45":"\u771e",
"\ud87e\udd46":"\u771f",
"\ud87e\udd47":"\u771f",
"\ud87e\udd48":"\u774a",
"\ud87e\udd49":"\u4039",
"\ud87e\udd4a":"\u778b",
"\ud87e\udd4b":"\u4046",
"\ud87e\udd4c":"\u4096",
"\ud87e\udd4d":"\ud855\udc1d",
"\ud87e\udd4e":"\u784e",
"\ud87e\udd4f":"\u788c",
"\ud87e\udd50":"\u78cc",
"\ud87e\udd51":"\u40e3",
"\ud87e\udd52":"\ud855\ude26",
"\ud87e\udd53":"\u7956",
"\ud87e\udd54":"\ud855\ude9a",
"\ud87e\udd55":"\ud855\udec5",
"\ud87e\udd56":"\u798f",
"\ud87e\udd57":"\u79eb",
"\ud87e\udd58":"\u412f",
"\ud87e\udd59":"\u7a40",
"\ud87e\udd5a":"\u7a4a",
"\ud87e\udd5b":"\u7a4f",
"\ud87e\udd5c":"\ud856\udd7c",
"\ud87e\udd5d":"\ud856\udea7",
"\ud87e\udd5e":"\ud856\udea7",
"\ud87e\udd5f":"\u7aee",
"\ud87e\udd60":"\u4202",
"\ud87e\udd61":"\ud856\udfab",
"\ud87e\udd62":"\u7bc6",
"\ud87e\udd63":"\u7bc9",
"\ud87e\udd64":"\u4227",
"\ud87e\udd65":"\ud857\udc80",
"\ud87e\udd66":"\u7cd2",
"\ud87e\udd67":"\u42a0",
"\ud87e\udd68":"\u7ce8",
"\ud87e\udd69":"\u7ce3",
"\ud87e\udd6a":"\u7d00",
"\ud87e\udd6b":"\ud857\udf86",
"\ud87e\udd6c":"\u7d63",
"\ud87e\udd6d":"\u4301",
"\ud87e\udd6e":"\u7dc7",
"\ud87e\udd6f":"\u7e02",
"\ud87e\udd70":"\u7e45",
"\ud87e\udd71":"\u4334",
"\ud87e\udd72":"\ud858\ude28",
"\ud87e\udd73":"\ud858\ude47",
"\ud87e\udd74":"\u4359",
"\ud87e\udd75":"\ud858\uded9",
"\ud87e\udd76":"\u7f7a",
"\ud87e\udd77":"\ud858\udf3e",
"\ud87e\udd78":"\u7f95",
"\ud87e\udd79":"\u7ffa",
"\ud87e\udd7a":"\u8005",
"\ud87e\udd7b":"\ud859\udcda",
"\ud87e\udd7c":"\ud859\udd23",
"\ud87e\udd7d":"\u8060",
"\ud87e\udd7e":"\ud859\udda8",
"\ud87e\udd7f":"\u8070",
"\ud87e\udd80":"\ud84c\udf5f",
"\ud87e\udd81":"\u43d5",
"\ud87e\udd82":"\u80b2",
"\ud87e\udd83":"\u8103",
"\ud87e\udd84":"\u440b",
"\ud87e\udd85":"\u813e",
"\ud87e\udd86":"\u5ab5",
"\ud87e\udd87":"\ud859\udfa7",
"\ud87e\udd88":"\ud859\udfb5",
"\ud87e\udd89":"\ud84c\udf93",
"\ud87e\udd8a":"\ud84c\udf9c",
"\ud87e\udd8b":"\u8201",
"\ud87e\udd8c":"\u8204",
"\ud87e\udd8d":"\u8f9e",
"\ud87e\udd8e":"\u446b",
"\ud87e\udd8f":"\u8291",
"\ud87e\udd90":"\u828b",
"\ud87e\udd91":"\u829d",
"\ud87e\udd92":"\u52b3",
"\ud87e\udd93":"\u82b1",
"\ud87e\udd94":"\u82b3",
"\ud87e\udd95":"\u82bd",
"\ud87e\udd96":"\u82e6",
"\ud87e\udd97":"\ud85a\udf3c",
"\ud87e\udd98":"\u82e5",
"\ud87e\udd99":"\u831d",
"\ud87e\udd9a":"\u8363",
"\ud87e\udd9b":"\u83ad",
"\ud87e\udd9c":"\u8323",
"\ud87e\udd9d":"\u83bd",
"\ud87e\udd9e":"\u83e7",
"\ud87e\udd9f":"\u8457",
"\ud87e\udda0":"\u8353",
"\ud87e\udda1":"\u83ca",
"\ud87e\udda2":"\u83cc",
"\ud87e\udda3":"\u83dc",
"\ud87e\udda4":"\ud85b\udc36",
"\ud87e\udda5":"\ud85b\udd6b",
"\ud87e\udda6":"\ud85b\udcd5",
"\ud87e\udda7":"\u452b",
"\ud87e\udda8":"\u84f1",
"\ud87e\udda9":"\u84f3",
"\ud87e\uddaa":"\u8516",
"\ud87e\uddab":"\ud85c\udfca",
"\ud87e\uddac":"\u8564",
"\ud87e\uddad":"\ud85b\udf2c",
"\ud87e\uddae":"\u455d",
"\ud87e\uddaf":"\u4561",
"\ud87e\uddb0":"\ud85b\udfb1",
"\ud87e\uddb1":"\ud85c\udcd2",
"\ud87e\uddb2":"\u456b",
"\ud87e\uddb3":"\u8650",
"\ud87e\uddb4":"\u865c",
"\ud87e\uddb5":"\u8667",
"\ud87e\uddb6":"\u8669",
"\ud87e\uddb7":"\u86a9",
"\ud87e\uddb8":"\u8688",
"\ud87e\uddb9":"\u870e",
"\ud87e\uddba":"\u86e2",
"\ud87e\uddbb":"\u8779",
"\ud87e\uddbc":"\u8728",
"\ud87e\uddbd":"\u876b",
"\ud87e\uddbe":"\u8786",
"\ud87e\uddbf":"\u45d7",
"\ud87e\uddc0":"\u87e1",
"\ud87e\uddc1":"\u8801",
"\ud87e\uddc2":"\u45f9",
"\ud87e\uddc3":"\u8860",
"\ud87e\uddc4":"\u8863",
"\ud87e\uddc5":"\ud85d\ude67",
"\ud87e\uddc6":"\u88d7",
"\ud87e\uddc7":"\u88de",
"\ud87e\uddc8":"\u4635",
"\ud87e\uddc9":"\u88fa",
"\ud87e\uddca":"\u34bb",
"\ud87e\uddcb":"\ud85e\udcae",
"\ud87e\uddcc":"\ud85e\udd66",
"\ud87e\uddcd":"\u46be",
"\ud87e\uddce":"\u46c7",
"\ud87e\uddcf":"\u8aa0",
"\ud87e\uddd0":"\u8aed",
"\ud87e\uddd1":"\u8b8a",
"\ud87e\uddd2":"\u8c55",
"\ud87e\uddd3":"\ud85f\udca8",
"\ud87e\uddd4":"\u8cab",
"\ud87e\uddd5":"\u8cc1",
"\ud87e\uddd6":"\u8d1b",
"\ud87e\uddd7":"\u8d77",
"\ud87e\uddd8":"\ud85f\udf2f",
"\ud87e\uddd9":"\ud842\udc04",
"\ud87e\uddda":"\u8dcb",
"\ud87e\udddb":"\u8dbc",
"\ud87e\udddc":"\u8df0",
"\ud87e\udddd":"\ud842\udcde",
"\ud87e\uddde":"\u8ed4",
"\ud87e\udddf":"\u8f38",
"\ud87e\udde0":"\ud861\uddd2",
"\ud87e\udde1":"\ud861\udded",
"\ud87e\udde2":"\u9094",
"\ud87e\udde3":"\u90f1",
"\ud87e\udde4":"\u9111",
"\ud87e\udde5":"\ud861\udf2e",
"\ud87e\udde6":"\u911b",
"\ud87e\udde7":"\u9238",
"\ud87e\udde8":"\u92d7",
"\ud87e\udde9":"\u92d8",
"\ud87e\uddea":"\u927c",
"\ud87e\uddeb":"\u93f9",
"\ud87e\uddec":"\u9415",
"\ud87e\udded":"\ud862\udffa",
"\ud87e\uddee":"\u958b",
"\ud87e\uddef":"\u4995",
"\ud87e\uddf0":"\u95b7",
"\ud87e\uddf1":"\ud863\udd77",
"\ud87e\uddf2":"\u49e6",
"\ud87e\uddf3":"\u96c3",
"\ud87e\uddf4":"\u5db2",
"\ud87e\uddf5":"\u9723",
"\ud87e\uddf6":"\ud864\udd45",
"\ud87e\uddf7":"\ud864\ude1a",
"\ud87e\uddf8":"\u4a6e",
"\ud87e\uddf9":"\u4a76",
"\ud87e\uddfa":"\u97e0",
"\ud87e\uddfb":"\ud865\udc0a",
"\ud87e\uddfc":"\u4ab2",
"\ud87e\uddfd":"\ud865\udc96",
"\ud87e\uddfe":"\u980b",
"\ud87e\uddff":"\u980b",
"\ud87e\ude00":"\u9829",
"\ud87e\ude01":"\ud865\uddb6",
"\ud87e\ude02":"\u98e2",
"\ud87e\ude03":"\u4b33",
"\ud87e\ude04":"\u9929",
"\ud87e\ude05":"\u99a7",
"\ud87e\ude06":"\u99c2",
"\ud87e\ude07":"\u99fe",
"\ud87e\ude08":"\u4bce",
"\ud87e\ude09":"\ud866\udf30",
"\ud87e\ude0a":"\u9b12",
"\ud87e\ude0b":"\u9c40",
"\ud87e\ude0c":"\u9cfd",
"\ud87e\ude0d":"\u4cce",
"\ud87e\ude0e":"\u4ced",
"\ud87e\ude0f":"\u9d67",
"\ud87e\ude10":"\ud868\udcce",
"\ud87e\ude11":"\u4cf8",
"\ud87e\ude12":"\ud868\udd05",
"\ud87e\ude13":"\ud868\ude0e",
"\ud87e\ude14":"\ud868\ude91",
"\ud87e\ude15":"\u9ebb",
"\ud87e\ude16":"\u4d56",
"\ud87e\ude17":"\u9ef9",
"\ud87e\ude18":"\u9efe",
"\ud87e\ude19":"\u9f05",
"\ud87e\ude1a":"\u9f0f",
"\ud87e\ude1b":"\u9f16",
"\ud87e\ude1c":"\u9f3b",
"\ud87e\ude1d":"\ud869\ude00"
}'::jsonb $_$;


--
-- Name: text_fold_removed_pattern(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.text_fold_removed_pattern() RETURNS text
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    AS $$ select '[\u00AD\u0300-\u036F\u0483-\u0489\u0591-\u05BD\u05BF\u05C1\u05C2\u05C4\u05C5\u05C7\u0610-\u061A\u061C\u064B-\u065F\u0670\u06D6-\u06DC\u06DF-\u06E4\u06E7\u06E8\u06EA-\u06ED\u0711\u0730-\u074A\u07A6-\u07B0\u07EB-\u07F3\u07FD\u0816-\u0819\u081B-\u0823\u0825-\u0827\u0829-\u082D\u0859-\u085B\u0898-\u089F\u08CA-\u08E1\u08E3-\u0902\u093A\u093C\u0941-\u0948\u094D\u0951-\u0957\u0962\u0963\u0981\u09BC\u09C1-\u09C4\u09CD\u09E2\u09E3\u09FE\u0A01\u0A02\u0A3C\u0A41\u0A42\u0A47\u0A48\u0A4B-\u0A4D\u0A51\u0A70\u0A71\u0A75\u0A81\u0A82\u0ABC\u0AC1-\u0AC5\u0AC7\u0AC8\u0ACD\u0AE2\u0AE3\u0AFA-\u0AFF\u0B01\u0B3C\u0B3F\u0B41-\u0B44\u0B4D\u0B55\u0B56\u0B62\u0B63\u0B82\u0BC0\u0BCD\u0C00\u0C04\u0C3C\u0C3E-\u0C40\u0C46-\u0C48\u0C4A-\u0C4D\u0C55\u0C56\u0C62\u0C63\u0C81\u0CBC\u0CBF\u0CC6\u0CCC\u0CCD\u0CE2\u0CE3\u0D00\u0D01\u0D3B\u0D3C\u0D41-\u0D44\u0D4D\u0D62\u0D63\u0D81\u0DCA\u0DD2-\u0DD4\u0DD6\u0E31\u0E34-\u0E3A\u0E47-\u0E4E\u0EB1\u0EB4-\u0EBC\u0EC8-\u0ECE\u0F18\u0F19\u0F35\u0F37\u0F39\u0F71-\u0F7E\u0F80-\u0F84\u0F86\u0F87\u0F8D-\u0F97\u0F99-\u0FBC\u0FC6\u102D-\u1030\u1032-\u1037\u1039\u103A\u103D\u103E\u1058\u1059\u105E-\u1060\u1071-\u1074\u1082\u1085\u1086\u108D\u109D\u115F\u1160\u135D-\u135F\u1712-\u1715\u1732-\u1734\u1752\u1753\u1772\u1773\u17B4\u17B5\u17B7-\u17BD\u17C6\u17C9-\u17D3\u17DD\u180B-\u180F\u1885\u1886\u18A9\u1920-\u1922\u1927\u1928\u1932\u1939-\u193B\u1A17\u1A18\u1A1B\u1A56\u1A58-\u1A5E\u1A60\u1A62\u1A65-\u1A6C\u1A73-\u1A7C\u1A7F\u1AB0-\u1ACE\u1B00-\u1B03\u1B34\u1B36-\u1B3A\u1B3C\u1B42\u1B44\u1B6B-\u1B73\u1B80\u1B81\u1BA2-\u1BA5\u1BA8-\u1BAD\u1BE6\u1BE8\u1BE9\u1BED\u1BEF-\u1BF3\u1C2C-\u1C33\u1C36\u1C37\u1CD0-\u1CD2\u1CD4-\u1CE0\u1CE2-\u1CE8\u1CED\u1CF4\u1CF8\u1CF9\u1DC0-\u1DFF\u200B-\u200F\u202A-\u202E\u2060-\u206F\u20D0-\u20F0\u2CEF-\u2CF1\u2D7F\u2DE0-\u2DFF\u302A-\u302F\u3099\u309A\u3164\uA66F-\uA672\uA674-\uA67D\uA69E\uA69F\uA6F0\uA6F1\uA802\uA806\uA80B\uA825\uA826\uA82C\uA8C4\uA8C5\uA8E0-\uA8F1\uA8FF\uA926-\uA92D\uA947-\uA951\uA953\uA980-\uA982\uA9B3\uA9B6-\uA9B9\uA9BC\uA9BD\uA9C0\uA9E5\uAA29-\uAA2E\uAA31\uAA32\uAA35\uAA36\uAA43\uAA4C\uAA7C\uAAB0\uAAB2-\uAAB4\uAAB7\uAAB8\uAABE\uAABF\uAAC1\uAAEC\uAAED\uAAF6\uABE5\uABE8\uABED\uFB1E\uFE00-\uFE0F\uFE20-\uFE2F\uFEFF\uFFA0\uFFF0-\uFFF8\U000101FD\U000102E0\U00010376-\U0001037A\U00010A01-\U00010A03\U00010A05\U00010A06\U00010A0C-\U00010A0F\U00010A38-\U00010A3A\U00010A3F\U00010AE5\U00010AE6\U00010D24-\U00010D27\U00010EAB\U00010EAC\U00010EFD-\U00010EFF\U00010F46-\U00010F50\U00010F82-\U00010F85\U00011001\U00011038-\U00011046\U00011070\U00011073\U00011074\U0001107F-\U00011081\U000110B3-\U000110B6\U000110B9\U000110BA\U000110C2\U00011100-\U00011102\U00011127-\U0001112B\U0001112D-\U00011134\U00011173\U00011180\U00011181\U000111B6-\U000111BE\U000111C0\U000111C9-\U000111CC\U000111CF\U0001122F-\U00011231\U00011234-\U00011237\U0001123E\U00011241\U000112DF\U000112E3-\U000112EA\U00011300\U00011301\U0001133B\U0001133C\U00011340\U0001134D\U00011366-\U0001136C\U00011370-\U00011374\U00011438-\U0001143F\U00011442-\U00011444\U00011446\U0001145E\U000114B3-\U000114B8\U000114BA\U000114BF\U000114C0\U000114C2\U000114C3\U000115B2-\U000115B5\U000115BC\U000115BD\U000115BF\U000115C0\U000115DC\U000115DD\U00011633-\U0001163A\U0001163D\U0001163F\U00011640\U000116AB\U000116AD\U000116B0-\U000116B7\U0001171D-\U0001171F\U00011722-\U00011725\U00011727-\U0001172B\U0001182F-\U00011837\U00011839\U0001183A\U0001193B-\U0001193E\U00011943\U000119D4-\U000119D7\U000119DA\U000119DB\U000119E0\U00011A01-\U00011A0A\U00011A33-\U00011A38\U00011A3B-\U00011A3E\U00011A47\U00011A51-\U00011A56\U00011A59-\U00011A5B\U00011A8A-\U00011A96\U00011A98\U00011A99\U00011C30-\U00011C36\U00011C38-\U00011C3D\U00011C3F\U00011C92-\U00011CA7\U00011CAA-\U00011CB0\U00011CB2\U00011CB3\U00011CB5\U00011CB6\U00011D31-\U00011D36\U00011D3A\U00011D3C\U00011D3D\U00011D3F-\U00011D45\U00011D47\U00011D90\U00011D91\U00011D95\U00011D97\U00011EF3\U00011EF4\U00011F00\U00011F01\U00011F36-\U00011F3A\U00011F40-\U00011F42\U00013440\U00013447-\U00013455\U00016AF0-\U00016AF4\U00016B30-\U00016B36\U00016F4F\U00016F8F-\U00016F92\U00016FE4\U00016FF0\U00016FF1\U0001BC9D\U0001BC9E\U0001BCA0-\U0001BCA3\U0001CF00-\U0001CF2D\U0001CF30-\U0001CF46\U0001D165-\U0001D169\U0001D16D-\U0001D182\U0001D185-\U0001D18B\U0001D1AA-\U0001D1AD\U0001D242-\U0001D244\U0001DA00-\U0001DA36\U0001DA3B-\U0001DA6C\U0001DA75\U0001DA84\U0001DA9B-\U0001DA9F\U0001DAA1-\U0001DAAF\U0001E000-\U0001E006\U0001E008-\U0001E018\U0001E01B-\U0001E021\U0001E023\U0001E024\U0001E026-\U0001E02A\U0001E08F\U0001E130-\U0001E136\U0001E2AE\U0001E2EC-\U0001E2EF\U0001E4EC-\U0001E4EF\U0001E8D0-\U0001E8D6\U0001E944-\U0001E94A\U000E0000-\U000E0FFF]'::text $$;


--
-- Name: total_hashtags(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.total_hashtags() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _delta jsonb;
begin
  if tg_op = 'INSERT' then
    select jsonb_object_agg(tag_key, n) into _delta
    from (select tag_key, count(*) as n from new_rows where visible group by tag_key) c;
  elsif tg_op = 'DELETE' then
    select jsonb_object_agg(tag_key, -n) into _delta
    from (select tag_key, count(*) as n from old_rows where visible group by tag_key) c;
  else
    select jsonb_object_agg(tag_key, n) into _delta
    from (select o.tag_key, sum(case when n.visible then 1 else -1 end) as n
          from old_rows o join new_rows n on n.id = o.id
          where o.visible is distinct from n.visible
          group by o.tag_key) c;
  end if;
  if _delta is not null then
    perform private.count_hashtags(_delta);
  end if;
  return null;
end
$$;


--
-- Name: trim_space(text); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.trim_space(_text text) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    SET search_path TO ''
    AS $_$
  select regexp_replace(_text, '^[\s\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000\ufeff]+|[\s\u00a0\u1680\u2000-\u200a\u2028\u2029\u202f\u205f\u3000\ufeff]+$', '', 'g')
$_$;


--
-- Name: user_blocks_skip_duplicate(); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.user_blocks_skip_duplicate() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  if exists (select 1 from public.user_blocks where blocker_id = new.blocker_id and blocked_id = new.blocked_id) then
    return null;
  end if;
  return new;
end
$$;


--
-- Name: utf16_left(text, integer); Type: FUNCTION; Schema: private; Owner: -
--

CREATE FUNCTION private.utf16_left(_text text, _units integer) RETURNS text
    LANGUAGE sql IMMUTABLE STRICT
    SET search_path TO ''
    AS $$
  select string_agg(c, '' order by i)
  from (
    select c, i, sum(case when ascii(c) > 65535 then 2 else 1 end) over (order by i) as upto
    from regexp_split_to_table(_text, '') with ordinality as t(c, i)
  ) s
  where upto <= _units
$$;


--
-- Name: add_filter_word(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.add_filter_word(p_word text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
  _word text := private.clean_filter_word(p_word);
begin
  perform pg_advisory_xact_lock(hashtext('filter_words'), hashtext(_uid::text));
  if exists (select 1 from public.filter_words f where f.user_id = _uid and f.word = _word) then
    return;
  end if;
  if (select count(*) from public.filter_words f where f.user_id = _uid) >= 200 then
    raise exception 'You can filter at most 200 words.';
  end if;
  insert into public.filter_words (user_id, word) values (_uid, _word);
end
$$;


--
-- Name: admin_hide_message(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.admin_hide_message(p_message_id text, p_reason text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_staff();
  _message public.room_messages := private.find_message(p_message_id);
  _reason text := private.clean_reason(p_reason);
begin
  if _message.id is null then
    raise exception 'Message not found.';
  end if;
  update public.room_messages
  set is_hidden = true, held = false, hidden_reason = _reason, hidden_by = _uid, hidden_at = now()
  where id = _message.id;
  insert into public.moderation_log (actor_id, action, message_id, target_user_id, reason)
  values (_uid, 'hide', _message.id, _message.user_id, _reason);
  perform realtime.send(jsonb_build_object('id', _message.id), 'hide', 'vorlane:room:' || _message.room_hash, true);
end
$$;


--
-- Name: admin_set_ban(uuid, boolean, timestamp with time zone, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.admin_set_ban(p_user_id uuid, p_banned boolean, p_until timestamp with time zone, p_reason text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_staff();
  _reason text := private.clean_reason(p_reason);
begin
  if p_user_id is null or not exists (select 1 from auth.users u where u.id = p_user_id) then
    raise exception 'User not found.';
  end if;
  if p_user_id = _uid then
    raise exception 'You can''t ban yourself.';
  end if;
  if private.is_staff(p_user_id) then
    raise exception 'Staff accounts can''t be banned.';
  end if;
  if coalesce(p_banned, false) then
    if p_until is not null and p_until <= now() then
      raise exception 'A ban must end in the future.';
    end if;
    insert into public.user_bans (user_id, until, reason, banned_by) values (p_user_id, p_until, _reason, _uid)
    on conflict (user_id) do update
      set until = excluded.until, reason = excluded.reason, banned_by = excluded.banned_by, created_at = now();
    insert into public.moderation_log (actor_id, action, target_user_id, reason) values (_uid, 'ban', p_user_id, _reason);
  else
    delete from public.user_bans where user_id = p_user_id;
    insert into public.moderation_log (actor_id, action, target_user_id, reason) values (_uid, 'unban', p_user_id, _reason);
  end if;
end
$$;


--
-- Name: admin_unhide_message(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.admin_unhide_message(p_message_id text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_staff();
  _message public.room_messages := private.find_message(p_message_id);
begin
  if _message.id is null then
    raise exception 'Message not found.';
  end if;
  update public.room_messages
  set is_hidden = false, held = false, hidden_reason = null, hidden_by = null, hidden_at = null
  where id = _message.id;
  insert into public.moderation_log (actor_id, action, message_id, target_user_id)
  values (_uid, 'unhide', _message.id, _message.user_id);
end
$$;


--
-- Name: chat_gate_state(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.chat_gate_state() RETURNS TABLE(force_free boolean, unverified_posting_enabled boolean, unverified_remaining integer)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select * from private.gate_state(private.require_uid())
$$;


--
-- Name: confirm_email_verification(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.confirm_email_verification(p_token text) RETURNS boolean
    LANGUAGE sql SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select private.confirm_email_verification(p_token)
$$;


--
-- Name: create_my_emote(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.create_my_emote(p_code text, p_image_url text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _uid uuid := private.require_uid();
  _prefix text := rtrim(private.setting_text('public_storage_origin', ''), '/') || '/storage/v1/object/public/emotes/';
  _path text;
begin
  if p_code is null or p_code !~ '^[A-Za-z0-9_]{2,32}$' then
    raise exception 'Code must be 2-32 letters, digits, or underscores.';
  end if;
  perform private.assert_not_banned(_uid);
  if p_image_url is null or _prefix = '/storage/v1/object/public/emotes/' or not starts_with(p_image_url, _prefix) then
    raise exception 'Invalid image address.';
  end if;
  _path := substr(p_image_url, char_length(_prefix) + 1);
  if _path !~ ('^subscribers/' || _uid::text || '/[A-Za-z0-9_]{2,32}-[0-9]{1,16}\.(png|gif|webp|jpg|jpeg)$')
     or not exists (select 1 from storage.objects o where o.bucket_id = 'emotes' and o.name = _path and o.owner = _uid) then
    raise exception 'Invalid image address.';
  end if;
  perform pg_advisory_xact_lock(hashtext('emotes.owner'), hashtext(_uid::text));
  perform pg_advisory_xact_lock(hashtext('emotes.code'), hashtext(p_code));
  if exists (select 1 from public.emotes e where e.code = p_code) then
    raise exception 'That code is already taken.';
  end if;
  if private.emote_slots_remaining(_uid) <= 0 then
    raise exception 'All emote slots are used.';
  end if;
  insert into public.emotes (owner_id, code, image_url, storage_path) values (_uid, p_code, p_image_url, _path);
end
$_$;


--
-- Name: delete_my_emote(uuid); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.delete_my_emote(p_id uuid) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  delete from public.emotes e where e.id = p_id and e.owner_id = _uid;
  if not found then
    raise exception 'Emote not found.';
  end if;
end
$$;


--
-- Name: effective_perm(uuid, uuid, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.effective_perm(p_actor uuid, p_other uuid, p_kind text) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select coalesce(
    private.require_uid() in (p_actor, p_other)
    and p_kind in ('joins', 'invites')
    and private.are_friends(p_actor, p_other)
    and not private.blocked_either(p_actor, p_other)
    and coalesce(
      (select case p_kind when 'joins' then o.allow_joins else o.allow_invites end
       from public.friend_overrides o where o.owner_id = p_actor and o.other_id = p_other),
      (select case p_kind when 'joins' then j.allow_joins else j.allow_invites end
       from public.join_perms j where j.user_id = p_actor),
      false),
    false)
$$;


--
-- Name: fetch_dm_thread(uuid, integer); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.fetch_dm_thread(p_other uuid, p_limit integer) RETURNS TABLE(id uuid, sender_id uuid, recipient_id uuid, content text, created_at timestamp with time zone)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select d.id, d.sender_id, d.recipient_id, d.content, d.created_at
  from public.direct_messages d, (select private.require_uid() as uid) me
  where least(d.sender_id, d.recipient_id) = least(me.uid, p_other)
    and greatest(d.sender_id, d.recipient_id) = greatest(me.uid, p_other)
    and me.uid <> p_other
  order by d.created_at desc, d.id desc
  limit least(greatest(coalesce(p_limit, 200), 1), 200)
$$;


--
-- Name: fetch_recent_messages(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.fetch_recent_messages(p_room_hash text) RETURNS TABLE(id uuid, room_hash text, user_id uuid, display_name text, avatar_url text, content text, created_at timestamp with time zone, is_hidden boolean, hidden_reason text, ban_reason text, author_role text, author_verified boolean, author_name_color text)
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _staff boolean := private.is_staff(private.require_uid());
begin
  if p_room_hash is null or p_room_hash !~ '^[0-9a-f]{64}$' then
    return;
  end if;
  return query
  select m.id, m.room_hash, m.user_id, coalesce(p.display_name, 'Unknown'), p.avatar_url, m.content,
         m.created_at,
         m.is_hidden or b.user_id is not null,
         case when _staff then m.hidden_reason end,
         case when _staff then b.reason end,
         s.role,
         private.is_verified_user(m.user_id),
         p.name_color_pref
  from public.room_messages m
  left join private.profiles p on p.id = m.user_id
  left join public.staff_members s on s.user_id = m.user_id
  left join public.user_bans b on b.user_id = m.user_id and (b.until is null or b.until > now())
  where m.room_hash = p_room_hash
    and (_staff or (not m.is_hidden and b.user_id is null))
  order by m.created_at desc, m.id desc
  limit 100;
end
$_$;


--
-- Name: friend_accept(uuid); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.friend_accept(p_friendship uuid) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  update public.friendships set status = 'accepted', accepted_at = now()
  where id = p_friendship and addressee_id = _uid and status = 'pending';
  if not found then
    raise exception 'Friend request not found.';
  end if;
end
$$;


--
-- Name: friend_request(uuid, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.friend_request(p_addressee uuid, p_source_room_hash text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _uid uuid := private.require_uid();
  _existing public.friendships;
begin
  if p_addressee is null or not exists (select 1 from auth.users u where u.id = p_addressee) then
    raise exception 'User not found.';
  end if;
  if p_addressee = _uid then
    raise exception 'You can''t add yourself.';
  end if;
  perform private.assert_not_banned(_uid);
  if private.blocked_either(_uid, p_addressee) then
    raise exception 'Can''t send a friend request to this user.';
  end if;
  perform pg_advisory_xact_lock(hashtext('friendships'), hashtext(least(_uid, p_addressee)::text || greatest(_uid, p_addressee)::text));
  select * into _existing from public.friendships f
  where least(f.requester_id, f.addressee_id) = least(_uid, p_addressee)
    and greatest(f.requester_id, f.addressee_id) = greatest(_uid, p_addressee);
  if found then
    if _existing.status = 'accepted' then
      raise exception 'You''re already friends.';
    elsif _existing.requester_id = _uid then
      raise exception 'Friend request already sent.';
    end if;
    -- They asked first: asking back accepts.
    update public.friendships set status = 'accepted', accepted_at = now() where id = _existing.id;
    return;
  end if;
  if not private.take_rate_token(_uid, 'friend_request', 20, interval '1 hour') then
    raise exception 'Too many friend requests — try again later.';
  end if;
  insert into public.friendships (requester_id, addressee_id, source_room_hash)
  values (_uid, p_addressee, case when p_source_room_hash ~ '^[0-9a-f]{64}$' then p_source_room_hash end);
end
$_$;


--
-- Name: is_verified(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.is_verified() RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select exists (
    select 1 from public.email_verifications v join auth.users u on u.id = v.user_id
    where v.user_id = private.require_uid()
      and v.verified_at is not null
      and v.verified_email = lower(u.email))
$$;


--
-- Name: issue_email_verification(uuid); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.issue_email_verification(p_user uuid) RETURNS TABLE(status text, email text, token text)
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _email text;
  _token text := encode(extensions.gen_random_bytes(32), 'hex');
begin
  select lower(u.email) into _email from auth.users u where u.id = p_user;
  if _email is null then
    raise exception 'Not signed in.' using errcode = '42501';
  end if;
  if private.is_verified_user(p_user) then
    return query select 'already_verified'::text, _email, null::text;
    return;
  end if;
  perform pg_advisory_xact_lock(hashtext('email_verifications'), hashtext(p_user::text));
  if exists (select 1 from public.email_verifications v
             where v.user_id = p_user and v.sent_at > now() - interval '60 seconds') then
    raise exception 'Please wait a minute before requesting another email.';
  end if;
  insert into public.email_verifications (user_id, pending_email, token_hash, sent_at)
  values (p_user, _email, encode(extensions.digest(_token, 'sha256'), 'hex'), now())
  on conflict (user_id) do update
    set pending_email = excluded.pending_email, token_hash = excluded.token_hash, sent_at = excluded.sent_at;
  return query select 'send'::text, _email, _token;
end
$$;


--
-- Name: list_dm_threads(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.list_dm_threads() RETURNS TABLE(other_id uuid, display_name text, avatar_url text, last_content text, last_at timestamp with time zone)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  with me as (select private.require_uid() as uid),
  latest as (
    select distinct on (other) other, d.content, d.created_at
    from (select d.*, case when d.sender_id = me.uid then d.recipient_id else d.sender_id end as other
          from public.direct_messages d, me
          where me.uid in (d.sender_id, d.recipient_id)) d
    order by other, d.created_at desc, d.id desc
  )
  select l.other, coalesce(p.display_name, 'Unknown'), p.avatar_url, l.content, l.created_at
  from latest l left join private.profiles p on p.id = l.other
  order by l.created_at desc, l.other
$$;


--
-- Name: list_friends(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.list_friends() RETURNS TABLE(friendship_id uuid, other_id uuid, display_name text, rel text, status text, my_allow_joins boolean, my_allow_invites boolean)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  with me as (select private.require_uid() as uid),
  f as (
    select f.id, f.status as fstatus,
           case when f.requester_id = me.uid then f.addressee_id else f.requester_id end as other,
           case when f.status = 'accepted' then 'friend'
                when f.addressee_id = me.uid then 'incoming' else 'outgoing' end as rel,
           me.uid
    from public.friendships f, me
    where me.uid in (f.requester_id, f.addressee_id)
  )
  select f.id, f.other, coalesce(p.display_name, 'Unknown'), f.rel,
         case when f.fstatus = 'accepted' and p.show_status is distinct from false
              then coalesce(p.presence_status, 'offline') else 'offline' end,
         o.allow_joins, o.allow_invites
  from f
  left join private.profiles p on p.id = f.other
  left join public.friend_overrides o on o.owner_id = f.uid and o.other_id = f.other
  order by case f.rel when 'incoming' then 0 when 'outgoing' then 1 else 2 end, lower(p.display_name), f.id
$$;


--
-- Name: list_my_emotes(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.list_my_emotes() RETURNS TABLE(id uuid, code text, image_url text)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select e.id, e.code, e.image_url from public.emotes e
  where e.owner_id = private.require_uid()
  order by e.created_at, e.id
$$;


--
-- Name: log_engagement(text, text, text, text, jsonb); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.log_engagement(p_kind text, p_target text, p_room_hash text, p_session text, p_meta jsonb) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _uid uuid := private.require_uid();
  _meta jsonb := coalesce(p_meta, '{}');
begin
  if p_kind is null or char_length(p_kind) not between 1 and 64
     or char_length(p_target) > 200 or char_length(p_session) > 200
     or (p_room_hash is not null and p_room_hash !~ '^[0-9a-f]{64}$')
     or jsonb_typeof(_meta) <> 'object' or octet_length(_meta::text) > 4096 then
    raise exception 'Invalid engagement event.';
  end if;
  if not private.take_rate_token(_uid, 'engagement', 60, interval '1 hour') then
    return;
  end if;
  insert into public.engagement_events (user_id, kind, target, room_hash, session, meta)
  values (_uid, p_kind, p_target, p_room_hash, p_session, _meta);
end
$_$;


--
-- Name: magnet_group_add_member(uuid, uuid); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.magnet_group_add_member(p_group uuid, p_member uuid) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
  _max integer := private.setting_int('magnet_group_members_max', 50);
begin
  perform 1 from public.magnet_groups g where g.id = p_group and g.owner_id = _uid for update;
  if not found then
    raise exception 'Group not found.';
  end if;
  if p_member is null or not private.are_friends(_uid, p_member) then
    raise exception 'You can only add friends.';
  end if;
  if exists (select 1 from public.magnet_group_members m where m.group_id = p_group and m.member_id = p_member) then
    return;
  end if;
  if (select count(*) from public.magnet_group_members m where m.group_id = p_group) >= _max then
    raise exception 'A group can have at most % members.', _max;
  end if;
  insert into public.magnet_group_members (group_id, member_id) values (p_group, p_member);
end
$$;


--
-- Name: magnet_group_create(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.magnet_group_create(p_name text) RETURNS uuid
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
  _name text := private.trim_space(coalesce(p_name, ''));
  _max integer := private.setting_int('magnet_groups_max', 10);
  _id uuid;
begin
  if _name = '' then
    raise exception 'Group name can''t be empty.';
  end if;
  if char_length(_name) > 40 then
    raise exception 'Group name is too long (max 40).';
  end if;
  perform pg_advisory_xact_lock(hashtext('magnet_groups'), hashtext(_uid::text));
  if (select count(*) from public.magnet_groups g where g.owner_id = _uid) >= _max then
    raise exception 'You can have at most % groups.', _max;
  end if;
  insert into public.magnet_groups (owner_id, name) values (_uid, _name) returning magnet_groups.id into _id;
  return _id;
end
$$;


--
-- Name: magnet_group_delete(uuid); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.magnet_group_delete(p_group uuid) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  delete from public.magnet_groups g where g.id = p_group and g.owner_id = _uid;
  if not found then
    raise exception 'Group not found.';
  end if;
end
$$;


--
-- Name: magnet_group_remove_member(uuid, uuid); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.magnet_group_remove_member(p_group uuid, p_member uuid) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  if not exists (select 1 from public.magnet_groups g where g.id = p_group and g.owner_id = _uid) then
    raise exception 'Group not found.';
  end if;
  delete from public.magnet_group_members m where m.group_id = p_group and m.member_id = p_member;
end
$$;


--
-- Name: magnet_groups_list(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.magnet_groups_list() RETURNS TABLE(id uuid, name text, created_at timestamp with time zone, members jsonb)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select g.id, g.name, g.created_at,
         coalesce((select jsonb_agg(jsonb_build_object('id', m.member_id, 'display_name', coalesce(p.display_name, 'Unknown'),
                                                       'avatar_url', p.avatar_url) order by m.added_at, m.member_id)
                   from public.magnet_group_members m left join private.profiles p on p.id = m.member_id
                   where m.group_id = g.id), '[]')
  from public.magnet_groups g
  where g.owner_id = private.require_uid()
  order by g.created_at, g.id
$$;


--
-- Name: my_emote_slots(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.my_emote_slots() RETURNS TABLE(total integer, used integer, remaining integer)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select private.emote_slots_total(u.id),
         (select count(*) from public.emotes e where e.owner_id = u.id)::integer,
         private.emote_slots_remaining(u.id)
  from (select private.require_uid() as id) u
$$;


--
-- Name: my_filter_words(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.my_filter_words() RETURNS text[]
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select coalesce(array_agg(f.word order by f.position), '{}')
  from public.filter_words f where f.user_id = private.require_uid()
$$;


--
-- Name: my_join_perms(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.my_join_perms() RETURNS TABLE(allow_joins boolean, allow_invites boolean)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select coalesce(j.allow_joins, false), coalesce(j.allow_invites, false)
  from (select private.require_uid() as uid) me
  left join public.join_perms j on j.user_id = me.uid
$$;


--
-- Name: my_settings(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.my_settings() RETURNS TABLE(key text, value text)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select s.key, s.value from public.user_settings s
  where s.user_id = private.require_uid()
  order by s.key
$$;


--
-- Name: name_available(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.name_available(p_kind text, p_name text) RETURNS boolean
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  if p_kind not in ('account_name', 'display_name') then
    raise exception 'Unknown name kind.';
  end if;
  return not private.name_held_by_other(p_kind, private.trim_space(coalesce(p_name, '')), auth.uid());
end
$$;


--
-- Name: name_problem(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.name_problem(p_kind text, p_name text) RETURNS text
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  if p_kind is null or p_kind not in ('account_name', 'display_name') then
    raise exception 'Unknown name kind.';
  end if;
  begin
    perform private.check_name(p_name);
  exception when raise_exception then
    return sqlerrm;
  end;
  if not public.name_available(p_kind, p_name) then
    return case p_kind when 'account_name' then 'That account name is taken.' else 'That profile name is taken.' end;
  end if;
  return null;
end
$$;


--
-- Name: reactions_for_messages(text[]); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.reactions_for_messages(p_message_ids text[]) RETURNS TABLE(message_id uuid, emoji text, cnt bigint, mine boolean)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $_$
  with me as (
    select private.require_uid() as uid, private.is_staff(private.require_uid()) as staff
  ), ids as (
    select min(i.pos) as pos, lower(i.id)::uuid as id
    from unnest(p_message_ids[1:600]) with ordinality as i(id, pos)
    where i.id ~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$'
    group by lower(i.id)
  )
  select r.message_id, r.emoji, count(*), bool_or(r.user_id = me.uid)
  from ids
  join public.room_messages m on m.id = ids.id
  join public.message_reactions r on r.message_id = m.id
  cross join me
  where private.may_see_message(m, me.staff)
  group by ids.pos, r.message_id, r.emoji
  order by ids.pos, min(r.created_at), r.emoji
$_$;


--
-- Name: remove_filter_word(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.remove_filter_word(p_word text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  delete from public.filter_words f
  where f.user_id = _uid and f.word = lower(private.trim_space(coalesce(p_word, '')));
end
$$;


--
-- Name: schema_version(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.schema_version() RETURNS text
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _version text;
begin
  -- Read through execute: the history table is made by the tool that applies the migrations, so it
  -- may not exist when this function is created.
  if to_regclass('supabase_migrations.schema_migrations') is not null then
    execute 'select max(version collate "C") from supabase_migrations.schema_migrations' into _version;
  end if;
  return _version;
end
$$;


--
-- Name: send_dm(uuid, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.send_dm(p_recipient uuid, p_content text) RETURNS TABLE(id uuid, created_at timestamp with time zone)
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
  _content text := private.trim_space(coalesce(p_content, ''));
  _message public.direct_messages;
begin
  if p_recipient is null or not exists (select 1 from auth.users u where u.id = p_recipient) then
    raise exception 'User not found.';
  end if;
  if p_recipient = _uid then
    raise exception 'You can''t message yourself.';
  end if;
  if _content = '' then
    raise exception 'Empty message.';
  end if;
  if char_length(_content) > 2000 then
    raise exception 'Message too long (max 2000).';
  end if;
  perform private.assert_not_banned(_uid);
  if private.blocked_either(_uid, p_recipient) then
    raise exception 'You can''t message this user.';
  end if;
  if not private.take_rate_token(_uid, 'dm', 10, interval '1 minute') then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;
  insert into public.direct_messages (sender_id, recipient_id, content) values (_uid, p_recipient, _content)
  returning * into _message;
  return query select _message.id, _message.created_at;
end
$$;


--
-- Name: send_message(text, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.send_message(p_room_hash text, p_content text, p_reply_to text DEFAULT NULL::text) RETURNS TABLE(id uuid, created_at timestamp with time zone, hidden boolean)
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _uid uuid := private.require_uid();
  _content text := private.trim_space(coalesce(p_content, ''));
  _held boolean;
  _message public.room_messages;
  _target public.room_messages;
  _reply jsonb;
begin
  if p_room_hash is null or p_room_hash !~ '^[0-9a-f]{64}$' then
    raise exception 'Invalid room.';
  end if;
  if _content = '' then
    raise exception 'Empty message.';
  end if;
  if char_length(_content) > 2000 then
    raise exception 'Message too long (max 2000).';
  end if;
  perform private.assert_not_banned(_uid);

  -- One send per user at a time: the gate count and the rate limits below hold under concurrency.
  perform pg_advisory_xact_lock(hashtext('send_message'), hashtext(_uid::text));
  perform private.assert_gate_allows(_uid);
  if (select count(*) from public.room_messages m
      where m.user_id = _uid and m.created_at > now() - interval '10 seconds') >= 5
     or exists (select 1 from public.room_messages m
                where m.user_id = _uid and m.created_at > now() - interval '30 seconds' and m.content = _content) then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;

  _held := private.needs_review(_content);
  insert into public.room_messages (room_hash, user_id, content, is_hidden, held, hidden_reason)
  values (p_room_hash, _uid, _content, _held, _held, case when _held then 'Held for review' end)
  returning * into _message;

  if not _held then
    _target := private.find_message(p_reply_to);
    if _target.id is not null and _target.room_hash = p_room_hash and private.may_see_message(_target, false) then
      _reply := jsonb_build_object(
        'id', _target.id,
        'displayName', coalesce((select p.display_name from private.profiles p where p.id = _target.user_id), 'Unknown'),
        'content', private.utf16_left(_target.content, 120));
    end if;
    perform realtime.send(private.message_payload(_message, _reply), 'msg', 'vorlane:room:' || p_room_hash, true);
  end if;

  return query select _message.id, _message.created_at, _held;
end
$_$;


--
-- Name: send_pair_event(uuid, text, jsonb); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.send_pair_event(p_friend uuid, p_event text, p_payload jsonb) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _uid uuid := private.require_uid();
  _payload jsonb := coalesce(p_payload, 'null'::jsonb);
  _kind text;
  _dm public.direct_messages;
  _out jsonb;
begin
  perform private.assert_pair(_uid, p_friend);
  if p_event is distinct from 'sys' or jsonb_typeof(_payload) is distinct from 'object'
     or (_payload ->> 'kind') is null
     or _payload ->> 'kind' not in ('invite', 'request', 'invite_accept', 'goto', 'declined', 'dm') then
    raise exception 'Invalid message.';
  end if;
  if octet_length(_payload::text) > 16384 then
    raise exception 'Message too large.';
  end if;
  if _payload ->> 'fromId' is distinct from _uid::text then
    raise exception 'Invalid sender.';
  end if;
  if not private.take_rate_token(_uid, 'pair_event', 60, interval '1 minute') then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;
  _kind := _payload ->> 'kind';
  _out := jsonb_build_object('kind', _kind, 'fromId', _uid,
    'fromName', coalesce((select p.display_name from private.profiles p where p.id = _uid), ''));
  if _kind = 'goto' then
    if jsonb_typeof(_payload -> 'url') is distinct from 'string' then
      raise exception 'Invalid message.';
    end if;
    _out := _out || jsonb_build_object('url', _payload ->> 'url');
  elsif _kind = 'dm' then
    perform private.assert_not_banned(_uid);
    if coalesce(_payload ->> 'dmId' !~* '^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}$', true) then
      raise exception 'Message not found.';
    end if;
    select * into _dm from public.direct_messages d
    where d.id = (_payload ->> 'dmId')::uuid and d.sender_id = _uid and d.recipient_id = p_friend;
    if not found or _dm.content is distinct from _payload ->> 'content' then
      raise exception 'Message not found.';
    end if;
    _out := _out || jsonb_build_object('dmId', _dm.id, 'content', _dm.content, 'at', _dm.created_at);
  end if;
  perform realtime.send(_out, 'sys', private.pair_topic(_uid, p_friend), true);
end
$_$;


--
-- Name: send_private_message(text, text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.send_private_message(p_room_hash text, p_id text, p_content text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _uid uuid := private.require_uid();
  _content text := private.trim_space(coalesce(p_content, ''));
  _payload jsonb;
  _friends uuid[];
  _friend uuid;
begin
  if p_room_hash is null or p_room_hash !~ '^[0-9a-f]{64}$' then
    raise exception 'Invalid room.';
  end if;
  if p_id is null or p_id !~ '^priv_[0-9]{1,16}_[0-9a-z]{0,32}$' then
    raise exception 'Invalid message.';
  end if;
  if _content = '' then
    raise exception 'Empty message.';
  end if;
  if private.utf16_length(_content) > 2000 then
    raise exception 'Message too long (max 2000).';
  end if;
  perform private.assert_not_banned(_uid);
  if not private.take_rate_token(_uid, 'private_message', 5, interval '10 seconds') then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;
  select coalesce(array_agg(o.friend), '{}') into _friends
  from (select case when f.requester_id = _uid then f.addressee_id else f.requester_id end as friend
        from public.friendships f
        where f.status = 'accepted' and _uid in (f.requester_id, f.addressee_id)) o
  where not private.blocked_either(_uid, o.friend);
  -- A message that would reach nobody is not sent: the author is told so.
  if cardinality(_friends) = 0 then
    raise exception 'Private messages go to your friends only; add a friend first.';
  end if;
  if not private.take_recipient_allowance(_uid, cardinality(_friends)) then
    raise exception 'You''re sending messages too fast — slow down.';
  end if;
  select jsonb_build_object('id', p_id, 'roomHash', p_room_hash, 'userId', _uid,
           'displayName', coalesce(p.display_name, 'Unknown'), 'avatarUrl', p.avatar_url, 'content', _content,
           'createdAt', clock_timestamp(), 'authorNameColor', p.name_color_pref)
    into _payload
  from (select 1) one left join private.profiles p on p.id = _uid;
  foreach _friend in array _friends loop
    perform realtime.send(_payload, 'pmsg', private.pair_topic(_uid, _friend), true);
  end loop;
end
$_$;


--
-- Name: set_friend_override(uuid, text, boolean); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.set_friend_override(p_other uuid, p_kind text, p_value boolean) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  if p_kind is null or p_kind not in ('joins', 'invites') then
    raise exception 'Invalid permission kind.';
  end if;
  if p_other is null or not private.are_friends(_uid, p_other) then
    raise exception 'You''re not friends.';
  end if;
  insert into public.friend_overrides (owner_id, other_id, allow_joins, allow_invites)
  values (_uid, p_other,
          case when p_kind = 'joins' then p_value end,
          case when p_kind = 'invites' then p_value end)
  on conflict (owner_id, other_id) do update
    set allow_joins = case when p_kind = 'joins' then p_value else public.friend_overrides.allow_joins end,
        allow_invites = case when p_kind = 'invites' then p_value else public.friend_overrides.allow_invites end;
  delete from public.friend_overrides o
  where o.owner_id = _uid and o.other_id = p_other and o.allow_joins is null and o.allow_invites is null;
end
$$;


--
-- Name: set_join_perms(boolean, boolean); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.set_join_perms(p_allow_joins boolean, p_allow_invites boolean) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  insert into public.join_perms (user_id, allow_joins, allow_invites)
  values (_uid, coalesce(p_allow_joins, false), coalesce(p_allow_invites, false))
  on conflict (user_id) do update
    set allow_joins = excluded.allow_joins, allow_invites = excluded.allow_invites, updated_at = now();
end
$$;


--
-- Name: set_my_setting(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.set_my_setting(p_key text, p_value text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _uid uuid := private.require_uid();
begin
  if p_key is null or p_key !~ '^[a-z0-9_.]{1,64}$' then
    raise exception 'Invalid setting key.';
  end if;
  if p_value is null then
    raise exception 'Invalid setting value.';
  end if;
  if octet_length(p_value) > 65536 then
    raise exception 'Setting is too large.';
  end if;
  -- One writer per user at a time, so the key cap holds.
  perform pg_advisory_xact_lock(hashtext('user_settings'), hashtext(_uid::text));
  if not exists (select 1 from public.user_settings where user_id = _uid and key = p_key)
     and (select count(*) from public.user_settings where user_id = _uid) >= 50 then
    raise exception 'Too many settings (max 50).';
  end if;
  insert into public.user_settings (user_id, key, value) values (_uid, p_key, p_value)
  on conflict (user_id, key) do update set value = excluded.value, updated_at = now();
end
$_$;


--
-- Name: set_my_status(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.set_my_status(p_status text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  if p_status is null or p_status not in ('online', 'away', 'dnd', 'offline') then
    raise exception 'Invalid status.';
  end if;
  update private.profiles set presence_status = p_status where id = _uid;
end
$$;


--
-- Name: set_name_color_pref(text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.set_name_color_pref(p_color text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $_$
declare
  _uid uuid := private.require_uid();
begin
  if p_color is not null and p_color !~ '^#[0-9A-Fa-f]{6}$' then
    raise exception 'Invalid colour.';
  end if;
  update private.profiles set name_color_pref = p_color where id = _uid;
end
$_$;


--
-- Name: set_show_status(boolean); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.set_show_status(p_show boolean) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
begin
  update private.profiles set show_status = p_show where id = _uid;
end
$$;


--
-- Name: staff_role(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.staff_role() RETURNS text
    LANGUAGE sql STABLE
    SET search_path TO ''
    AS $$
  select role from public.staff_members where user_id = (select auth.uid())
$$;


--
-- Name: toggle_reaction(text, text); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.toggle_reaction(p_message_id text, p_emoji text) RETURNS boolean
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _uid uuid := private.require_uid();
  _message public.room_messages := private.find_message(p_message_id);
  _now_reacting boolean;
begin
  perform private.assert_not_banned(_uid);
  if _message.id is null or not private.may_see_message(_message, private.is_staff(_uid)) then
    raise exception 'Message not found.';
  end if;
  if p_emoji is null or char_length(p_emoji) not between 1 and 16 or p_emoji ~ '\s' then
    raise exception 'Invalid reaction.';
  end if;
  if not private.take_rate_token(_uid, 'reaction', 30, interval '1 minute') then
    raise exception 'You''re reacting too fast — slow down.';
  end if;

  delete from public.message_reactions r
  where r.message_id = _message.id and r.user_id = _uid and r.emoji = p_emoji;
  _now_reacting := not found;
  if _now_reacting then
    insert into public.message_reactions (message_id, user_id, emoji) values (_message.id, _uid, p_emoji);
  end if;

  if private.may_see_message(_message, false) then
    perform realtime.send(jsonb_build_object('messageId', _message.id, 'emoji', p_emoji, 'userId', _uid),
                          'react', 'vorlane:room:' || _message.room_hash, true);
  end if;
  return _now_reacting;
end
$$;


--
-- Name: trending_hashtags(integer, integer); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.trending_hashtags(p_days integer, p_limit integer) RETURNS TABLE(tag text, total bigint)
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
declare
  _limit integer := least(greatest(coalesce(p_limit, 25), 1), 100);
begin
  perform private.require_uid();
  if coalesce(p_days, 0) <= 0 then
    -- Shown as the first spelling in code-unit order of a hashtag that counts, as for the windows.
    return query
    with banned as (
      select h.tag_key, count(*) as n
      from public.user_bans b join private.room_message_hashtags h on h.user_id = b.user_id and h.visible
      where b.until is null or b.until > now()
      group by h.tag_key),
    top as (
      select t.tag_key, t.total - coalesce(banned.n, 0) as total
      from private.hashtag_totals t left join banned on banned.tag_key = t.tag_key
      where t.total - coalesce(banned.n, 0) > 0
      order by 2 desc, t.tag_key
      limit _limit)
    select (select h.tag from private.room_message_hashtags h
            where h.tag_key = top.tag_key and h.visible
              and not exists (select 1 from public.user_bans b where b.user_id = h.user_id and (b.until is null or b.until > now()))
            order by h.tag collate "C" limit 1),
           top.total
    from top
    order by top.total desc, top.tag_key;
    return;
  end if;
  return query
  select min(t.tag collate "C"), count(*)
  from private.room_message_hashtags t
  where t.visible
    and t.created_at > now() - make_interval(days => least(p_days, 3650))
    and not exists (select 1 from public.user_bans b where b.user_id = t.user_id and (b.until is null or b.until > now()))
  group by t.tag_key
  order by count(*) desc, t.tag_key
  limit _limit;
end
$$;


--
-- Name: trending_sites(integer, integer); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.trending_sites(p_days integer, p_limit integer) RETURNS TABLE(label text, url text, total bigint)
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
begin
  perform private.require_uid();
  return query
  select s.label, s.url, count(*)
  from public.site_directory s
  join public.room_messages m on m.room_hash = s.room_hash
  where s.enabled
    and not m.is_hidden
    and (coalesce(p_days, 0) <= 0 or m.created_at > now() - make_interval(days => least(p_days, 3650)))
    and not exists (select 1 from public.user_bans b where b.user_id = m.user_id and (b.until is null or b.until > now()))
  group by s.room_hash, s.label, s.url
  order by count(*) desc, s.label
  limit least(greatest(coalesce(p_limit, 25), 1), 100);
end
$$;


--
-- Name: usable_emotes(); Type: FUNCTION; Schema: public; Owner: -
--

CREATE FUNCTION public.usable_emotes() RETURNS TABLE(code text, image_url text)
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path TO ''
    AS $$
  select e.code, e.image_url from public.emotes e
  where private.require_uid() is not null
    and private.emote_slots_total(e.owner_id) > 0
    and not private.is_banned(e.owner_id)
  order by e.created_at, e.id
$$;


--
-- Name: hashtag_totals; Type: TABLE; Schema: private; Owner: -
--

CREATE TABLE private.hashtag_totals (
    tag_key text NOT NULL,
    total bigint NOT NULL
);


--
-- Name: profiles; Type: TABLE; Schema: private; Owner: -
--

CREATE TABLE private.profiles (
    id uuid NOT NULL,
    display_name text NOT NULL,
    account_name text NOT NULL,
    bio text,
    avatar_url text,
    profile_name_changed_at timestamp with time zone,
    name_color_pref text,
    presence_status text,
    show_status boolean,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    updated_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT profiles_account_name_check CHECK (((private.utf16_length(account_name) >= 2) AND (private.utf16_length(account_name) <= 32))),
    CONSTRAINT profiles_bio_check CHECK ((private.utf16_length(bio) <= 500)),
    CONSTRAINT profiles_display_name_check CHECK (((private.utf16_length(display_name) >= 2) AND (private.utf16_length(display_name) <= 32))),
    CONSTRAINT profiles_name_color_pref_check CHECK ((name_color_pref ~ '^#[0-9A-Fa-f]{6}$'::text)),
    CONSTRAINT profiles_presence_status_check CHECK ((presence_status = ANY (ARRAY['online'::text, 'away'::text, 'dnd'::text, 'offline'::text])))
);


--
-- Name: rate_events; Type: TABLE; Schema: private; Owner: -
--

CREATE TABLE private.rate_events (
    user_id uuid NOT NULL,
    kind text NOT NULL,
    at timestamp with time zone DEFAULT now() NOT NULL
);


--
-- Name: recipient_allowances; Type: TABLE; Schema: private; Owner: -
--

CREATE TABLE private.recipient_allowances (
    user_id uuid NOT NULL,
    tokens double precision NOT NULL,
    at timestamp with time zone NOT NULL
);


--
-- Name: room_message_hashtags; Type: TABLE; Schema: private; Owner: -
--

CREATE TABLE private.room_message_hashtags (
    id bigint NOT NULL,
    message_id uuid NOT NULL,
    user_id uuid NOT NULL,
    created_at timestamp with time zone NOT NULL,
    visible boolean NOT NULL,
    tag text NOT NULL,
    tag_key text NOT NULL
);


--
-- Name: room_message_hashtags_id_seq; Type: SEQUENCE; Schema: private; Owner: -
--

ALTER TABLE private.room_message_hashtags ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME private.room_message_hashtags_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: app_settings; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.app_settings (
    key text NOT NULL,
    value text NOT NULL,
    is_public boolean DEFAULT true NOT NULL,
    updated_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT app_settings_key_check CHECK ((key ~ '^[a-z0-9_]{1,64}$'::text)),
    CONSTRAINT app_settings_value_check CHECK ((octet_length(value) <= 4096))
);


--
-- Name: direct_messages; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.direct_messages (
    id uuid DEFAULT gen_random_uuid() NOT NULL,
    sender_id uuid NOT NULL,
    recipient_id uuid NOT NULL,
    content text NOT NULL,
    created_at timestamp with time zone DEFAULT clock_timestamp() NOT NULL,
    CONSTRAINT direct_messages_check CHECK ((sender_id <> recipient_id)),
    CONSTRAINT direct_messages_content_check CHECK (((private.utf16_length(content) >= 1) AND (private.utf16_length(content) <= 2000)))
);


--
-- Name: email_verifications; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.email_verifications (
    user_id uuid NOT NULL,
    verified_email text,
    verified_at timestamp with time zone,
    pending_email text,
    token_hash text,
    sent_at timestamp with time zone
);


--
-- Name: emote_entitlements; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.emote_entitlements (
    user_id uuid NOT NULL,
    slots integer NOT NULL,
    updated_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT emote_entitlements_slots_check CHECK (((slots >= 0) AND (slots <= 1000)))
);


--
-- Name: emotes; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.emotes (
    id uuid DEFAULT gen_random_uuid() NOT NULL,
    owner_id uuid NOT NULL,
    code text NOT NULL,
    image_url text NOT NULL,
    storage_path text NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT emotes_code_check CHECK ((code ~ '^[A-Za-z0-9_]{2,32}$'::text))
);


--
-- Name: engagement_events; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.engagement_events (
    id bigint NOT NULL,
    user_id uuid NOT NULL,
    kind text NOT NULL,
    target text,
    room_hash text,
    session text,
    meta jsonb DEFAULT '{}'::jsonb NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT engagement_events_kind_check CHECK (((char_length(kind) >= 1) AND (char_length(kind) <= 64))),
    CONSTRAINT engagement_events_meta_check CHECK ((octet_length((meta)::text) <= 4096)),
    CONSTRAINT engagement_events_room_hash_check CHECK ((room_hash ~ '^[0-9a-f]{64}$'::text)),
    CONSTRAINT engagement_events_session_check CHECK ((char_length(session) <= 200)),
    CONSTRAINT engagement_events_target_check CHECK ((char_length(target) <= 200))
);


--
-- Name: engagement_events_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.engagement_events ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME public.engagement_events_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: filter_words; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.filter_words (
    user_id uuid NOT NULL,
    word text NOT NULL,
    "position" bigint NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT filter_words_word_check CHECK (((char_length(word) >= 1) AND (char_length(word) <= 64)))
);


--
-- Name: filter_words_position_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.filter_words ALTER COLUMN "position" ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME public.filter_words_position_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: friend_overrides; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.friend_overrides (
    owner_id uuid NOT NULL,
    other_id uuid NOT NULL,
    allow_joins boolean,
    allow_invites boolean
);


--
-- Name: friendships; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.friendships (
    id uuid DEFAULT gen_random_uuid() NOT NULL,
    requester_id uuid NOT NULL,
    addressee_id uuid NOT NULL,
    status text DEFAULT 'pending'::text NOT NULL,
    source_room_hash text,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    accepted_at timestamp with time zone,
    CONSTRAINT friendships_check CHECK ((requester_id <> addressee_id)),
    CONSTRAINT friendships_source_room_hash_check CHECK ((source_room_hash ~ '^[0-9a-f]{64}$'::text)),
    CONSTRAINT friendships_status_check CHECK ((status = ANY (ARRAY['pending'::text, 'accepted'::text])))
);


--
-- Name: join_perms; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.join_perms (
    user_id uuid NOT NULL,
    allow_joins boolean DEFAULT false NOT NULL,
    allow_invites boolean DEFAULT false NOT NULL,
    updated_at timestamp with time zone DEFAULT now() NOT NULL
);


--
-- Name: magnet_group_members; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.magnet_group_members (
    group_id uuid NOT NULL,
    member_id uuid NOT NULL,
    added_at timestamp with time zone DEFAULT now() NOT NULL
);


--
-- Name: magnet_groups; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.magnet_groups (
    id uuid DEFAULT gen_random_uuid() NOT NULL,
    owner_id uuid NOT NULL,
    name text NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT magnet_groups_name_check CHECK (((char_length(name) >= 1) AND (char_length(name) <= 40)))
);


--
-- Name: message_reactions; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.message_reactions (
    message_id uuid NOT NULL,
    user_id uuid NOT NULL,
    emoji text NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT message_reactions_emoji_check CHECK ((((char_length(emoji) >= 1) AND (char_length(emoji) <= 16)) AND (emoji !~ '\s'::text)))
);


--
-- Name: moderation_log; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.moderation_log (
    id bigint NOT NULL,
    actor_id uuid,
    action text NOT NULL,
    message_id uuid,
    target_user_id uuid,
    reason text,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT moderation_log_action_check CHECK ((action = ANY (ARRAY['hide'::text, 'unhide'::text, 'ban'::text, 'unban'::text])))
);


--
-- Name: moderation_log_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.moderation_log ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME public.moderation_log_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: moderation_terms; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.moderation_terms (
    term text NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    term_key text GENERATED ALWAYS AS (private.fold_key(term)) STORED,
    CONSTRAINT moderation_terms_term_check CHECK (((term = lower(term)) AND ((char_length(term) >= 1) AND (char_length(term) <= 100))))
);


--
-- Name: profiles; Type: VIEW; Schema: public; Owner: -
--

CREATE VIEW public.profiles WITH (security_barrier='true') AS
 SELECT p.id,
    p.display_name,
        CASE
            WHEN (p.id = ( SELECT auth.uid() AS uid)) THEN p.account_name
            ELSE NULL::text
        END AS account_name,
        CASE
            WHEN (p.id = ( SELECT auth.uid() AS uid)) THEN p.bio
            ELSE NULL::text
        END AS bio,
    p.avatar_url,
        CASE
            WHEN (p.id = ( SELECT auth.uid() AS uid)) THEN p.profile_name_changed_at
            ELSE NULL::timestamp with time zone
        END AS profile_name_changed_at,
        CASE
            WHEN (p.id = ( SELECT auth.uid() AS uid)) THEN p.name_color_pref
            ELSE NULL::text
        END AS name_color_pref,
        CASE
            WHEN (p.id = ( SELECT auth.uid() AS uid)) THEN p.presence_status
            ELSE NULL::text
        END AS presence_status,
        CASE
            WHEN (p.id = ( SELECT auth.uid() AS uid)) THEN p.show_status
            ELSE NULL::boolean
        END AS show_status
   FROM private.profiles p
  WHERE (( SELECT auth.uid() AS uid) IS NOT NULL);


--
-- Name: reports; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.reports (
    id uuid DEFAULT gen_random_uuid() NOT NULL,
    reporter_id uuid DEFAULT auth.uid() NOT NULL,
    target_type text NOT NULL,
    target_message_id uuid,
    target_user_id uuid,
    reason text NOT NULL,
    status text DEFAULT 'open'::text NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT reports_check CHECK (((target_type <> 'user'::text) OR (target_user_id IS NOT NULL))),
    CONSTRAINT reports_reason_check CHECK (((private.utf16_length(reason) >= 1) AND (private.utf16_length(reason) <= 1000))),
    CONSTRAINT reports_status_check CHECK ((status = ANY (ARRAY['open'::text, 'reviewed'::text, 'dismissed'::text]))),
    CONSTRAINT reports_target_type_check CHECK ((target_type = ANY (ARRAY['message'::text, 'user'::text])))
);


--
-- Name: site_directory; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.site_directory (
    room_hash text NOT NULL,
    label text NOT NULL,
    url text NOT NULL,
    enabled boolean DEFAULT true NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT site_directory_label_check CHECK (((char_length(label) >= 1) AND (char_length(label) <= 100))),
    CONSTRAINT site_directory_room_hash_check CHECK ((room_hash ~ '^[0-9a-f]{64}$'::text)),
    CONSTRAINT site_directory_url_check CHECK (((url ~ '^https?://'::text) AND (char_length(url) <= 2000)))
);


--
-- Name: staff_members; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.staff_members (
    user_id uuid NOT NULL,
    role text NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT staff_members_role_check CHECK ((role = ANY (ARRAY['superadmin'::text, 'admin'::text, 'moderator'::text, 'operator'::text])))
);


--
-- Name: url_rules; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.url_rules (
    id bigint NOT NULL,
    "position" integer DEFAULT 0 NOT NULL,
    kind text NOT NULL,
    match_type text NOT NULL,
    pattern text NOT NULL,
    scope text NOT NULL,
    domain text,
    enabled boolean DEFAULT true NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT url_rules_domain_check CHECK ((domain = lower(domain))),
    CONSTRAINT url_rules_kind_check CHECK ((kind = ANY (ARRAY['whitelist'::text, 'blacklist'::text]))),
    CONSTRAINT url_rules_match_type_check CHECK ((match_type = ANY (ARRAY['exact'::text, 'prefix'::text]))),
    CONSTRAINT url_rules_pattern_check CHECK (((pattern = lower(pattern)) AND (pattern <> ''::text))),
    CONSTRAINT url_rules_scope_check CHECK ((scope = ANY (ARRAY['query'::text, 'path'::text])))
);


--
-- Name: url_rules_id_seq; Type: SEQUENCE; Schema: public; Owner: -
--

ALTER TABLE public.url_rules ALTER COLUMN id ADD GENERATED ALWAYS AS IDENTITY (
    SEQUENCE NAME public.url_rules_id_seq
    START WITH 1
    INCREMENT BY 1
    NO MINVALUE
    NO MAXVALUE
    CACHE 1
);


--
-- Name: user_bans; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.user_bans (
    user_id uuid NOT NULL,
    until timestamp with time zone,
    reason text,
    banned_by uuid,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT user_bans_reason_check CHECK ((char_length(reason) <= 500))
);


--
-- Name: user_blocks; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.user_blocks (
    blocker_id uuid NOT NULL,
    blocked_id uuid NOT NULL,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT user_blocks_check CHECK ((blocker_id <> blocked_id))
);


--
-- Name: user_settings; Type: TABLE; Schema: public; Owner: -
--

CREATE TABLE public.user_settings (
    user_id uuid NOT NULL,
    key text NOT NULL,
    value text NOT NULL,
    updated_at timestamp with time zone DEFAULT now() NOT NULL,
    CONSTRAINT user_settings_key_check CHECK ((key ~ '^[a-z0-9_.]{1,64}$'::text)),
    CONSTRAINT user_settings_value_check CHECK ((octet_length(value) <= 65536))
);


--
-- Name: hashtag_totals hashtag_totals_pkey; Type: CONSTRAINT; Schema: private; Owner: -
--

ALTER TABLE ONLY private.hashtag_totals
    ADD CONSTRAINT hashtag_totals_pkey PRIMARY KEY (tag_key);


--
-- Name: profiles profiles_pkey; Type: CONSTRAINT; Schema: private; Owner: -
--

ALTER TABLE ONLY private.profiles
    ADD CONSTRAINT profiles_pkey PRIMARY KEY (id);


--
-- Name: recipient_allowances recipient_allowances_pkey; Type: CONSTRAINT; Schema: private; Owner: -
--

ALTER TABLE ONLY private.recipient_allowances
    ADD CONSTRAINT recipient_allowances_pkey PRIMARY KEY (user_id);


--
-- Name: room_message_hashtags room_message_hashtags_pkey; Type: CONSTRAINT; Schema: private; Owner: -
--

ALTER TABLE ONLY private.room_message_hashtags
    ADD CONSTRAINT room_message_hashtags_pkey PRIMARY KEY (id);


--
-- Name: app_settings app_settings_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.app_settings
    ADD CONSTRAINT app_settings_pkey PRIMARY KEY (key);


--
-- Name: direct_messages direct_messages_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.direct_messages
    ADD CONSTRAINT direct_messages_pkey PRIMARY KEY (id);


--
-- Name: email_verifications email_verifications_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.email_verifications
    ADD CONSTRAINT email_verifications_pkey PRIMARY KEY (user_id);


--
-- Name: email_verifications email_verifications_token_hash_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.email_verifications
    ADD CONSTRAINT email_verifications_token_hash_key UNIQUE (token_hash);


--
-- Name: emote_entitlements emote_entitlements_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.emote_entitlements
    ADD CONSTRAINT emote_entitlements_pkey PRIMARY KEY (user_id);


--
-- Name: emotes emotes_code_key; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.emotes
    ADD CONSTRAINT emotes_code_key UNIQUE (code);


--
-- Name: emotes emotes_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.emotes
    ADD CONSTRAINT emotes_pkey PRIMARY KEY (id);


--
-- Name: engagement_events engagement_events_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.engagement_events
    ADD CONSTRAINT engagement_events_pkey PRIMARY KEY (id);


--
-- Name: filter_words filter_words_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.filter_words
    ADD CONSTRAINT filter_words_pkey PRIMARY KEY (user_id, word);


--
-- Name: friend_overrides friend_overrides_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.friend_overrides
    ADD CONSTRAINT friend_overrides_pkey PRIMARY KEY (owner_id, other_id);


--
-- Name: friendships friendships_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.friendships
    ADD CONSTRAINT friendships_pkey PRIMARY KEY (id);


--
-- Name: join_perms join_perms_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.join_perms
    ADD CONSTRAINT join_perms_pkey PRIMARY KEY (user_id);


--
-- Name: magnet_group_members magnet_group_members_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.magnet_group_members
    ADD CONSTRAINT magnet_group_members_pkey PRIMARY KEY (group_id, member_id);


--
-- Name: magnet_groups magnet_groups_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.magnet_groups
    ADD CONSTRAINT magnet_groups_pkey PRIMARY KEY (id);


--
-- Name: message_reactions message_reactions_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.message_reactions
    ADD CONSTRAINT message_reactions_pkey PRIMARY KEY (message_id, user_id, emoji);


--
-- Name: moderation_log moderation_log_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.moderation_log
    ADD CONSTRAINT moderation_log_pkey PRIMARY KEY (id);


--
-- Name: moderation_terms moderation_terms_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.moderation_terms
    ADD CONSTRAINT moderation_terms_pkey PRIMARY KEY (term);


--
-- Name: reports reports_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.reports
    ADD CONSTRAINT reports_pkey PRIMARY KEY (id);


--
-- Name: room_messages room_messages_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.room_messages
    ADD CONSTRAINT room_messages_pkey PRIMARY KEY (id);


--
-- Name: site_directory site_directory_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.site_directory
    ADD CONSTRAINT site_directory_pkey PRIMARY KEY (room_hash);


--
-- Name: staff_members staff_members_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.staff_members
    ADD CONSTRAINT staff_members_pkey PRIMARY KEY (user_id);


--
-- Name: url_rules url_rules_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.url_rules
    ADD CONSTRAINT url_rules_pkey PRIMARY KEY (id);


--
-- Name: user_bans user_bans_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.user_bans
    ADD CONSTRAINT user_bans_pkey PRIMARY KEY (user_id);


--
-- Name: user_blocks user_blocks_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.user_blocks
    ADD CONSTRAINT user_blocks_pkey PRIMARY KEY (blocker_id, blocked_id);


--
-- Name: user_settings user_settings_pkey; Type: CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.user_settings
    ADD CONSTRAINT user_settings_pkey PRIMARY KEY (user_id, key);


--
-- Name: profiles_account_name_keys_idx; Type: INDEX; Schema: private; Owner: -
--

CREATE INDEX profiles_account_name_keys_idx ON private.profiles USING gin (private.name_keys(account_name)) WITH (fastupdate=off);


--
-- Name: profiles_account_name_lower_key; Type: INDEX; Schema: private; Owner: -
--

CREATE UNIQUE INDEX profiles_account_name_lower_key ON private.profiles USING btree (lower(account_name));


--
-- Name: profiles_display_name_keys_idx; Type: INDEX; Schema: private; Owner: -
--

CREATE INDEX profiles_display_name_keys_idx ON private.profiles USING gin (private.name_keys(display_name)) WITH (fastupdate=off);


--
-- Name: profiles_display_name_lower_key; Type: INDEX; Schema: private; Owner: -
--

CREATE UNIQUE INDEX profiles_display_name_lower_key ON private.profiles USING btree (lower(display_name));


--
-- Name: rate_events_user_kind_at_idx; Type: INDEX; Schema: private; Owner: -
--

CREATE INDEX rate_events_user_kind_at_idx ON private.rate_events USING btree (user_id, kind, at);


--
-- Name: room_message_hashtags_message_idx; Type: INDEX; Schema: private; Owner: -
--

CREATE INDEX room_message_hashtags_message_idx ON private.room_message_hashtags USING btree (message_id);


--
-- Name: room_message_hashtags_visible_created_idx; Type: INDEX; Schema: private; Owner: -
--

CREATE INDEX room_message_hashtags_visible_created_idx ON private.room_message_hashtags USING btree (created_at) INCLUDE (tag_key, tag, user_id) WHERE visible;


--
-- Name: room_message_hashtags_visible_tag_idx; Type: INDEX; Schema: private; Owner: -
--

CREATE INDEX room_message_hashtags_visible_tag_idx ON private.room_message_hashtags USING btree (tag_key, tag COLLATE "C") INCLUDE (user_id) WHERE visible;


--
-- Name: room_message_hashtags_visible_user_idx; Type: INDEX; Schema: private; Owner: -
--

CREATE INDEX room_message_hashtags_visible_user_idx ON private.room_message_hashtags USING btree (user_id) INCLUDE (tag_key) WHERE visible;


--
-- Name: direct_messages_pair_created_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX direct_messages_pair_created_idx ON public.direct_messages USING btree (LEAST(sender_id, recipient_id), GREATEST(sender_id, recipient_id), created_at DESC);


--
-- Name: direct_messages_recipient_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX direct_messages_recipient_idx ON public.direct_messages USING btree (recipient_id, created_at DESC);


--
-- Name: direct_messages_sender_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX direct_messages_sender_idx ON public.direct_messages USING btree (sender_id, created_at DESC);


--
-- Name: emotes_owner_created_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX emotes_owner_created_idx ON public.emotes USING btree (owner_id, created_at);


--
-- Name: engagement_events_user_created_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX engagement_events_user_created_idx ON public.engagement_events USING btree (user_id, created_at);


--
-- Name: friend_overrides_other_id_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX friend_overrides_other_id_idx ON public.friend_overrides USING btree (other_id);


--
-- Name: friendships_addressee_id_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX friendships_addressee_id_idx ON public.friendships USING btree (addressee_id);


--
-- Name: friendships_pair_key; Type: INDEX; Schema: public; Owner: -
--

CREATE UNIQUE INDEX friendships_pair_key ON public.friendships USING btree (LEAST(requester_id, addressee_id), GREATEST(requester_id, addressee_id));


--
-- Name: friendships_requester_id_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX friendships_requester_id_idx ON public.friendships USING btree (requester_id);


--
-- Name: magnet_group_members_member_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX magnet_group_members_member_idx ON public.magnet_group_members USING btree (member_id);


--
-- Name: magnet_groups_owner_created_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX magnet_groups_owner_created_idx ON public.magnet_groups USING btree (owner_id, created_at);


--
-- Name: message_reactions_user_id_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX message_reactions_user_id_idx ON public.message_reactions USING btree (user_id);


--
-- Name: moderation_log_created_at_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX moderation_log_created_at_idx ON public.moderation_log USING btree (created_at);


--
-- Name: reports_reporter_created_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX reports_reporter_created_idx ON public.reports USING btree (reporter_id, created_at);


--
-- Name: reports_status_created_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX reports_status_created_idx ON public.reports USING btree (status, created_at);


--
-- Name: room_messages_room_created_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX room_messages_room_created_idx ON public.room_messages USING btree (room_hash, created_at DESC);


--
-- Name: room_messages_user_created_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX room_messages_user_created_idx ON public.room_messages USING btree (user_id, created_at DESC);


--
-- Name: room_messages_visible_room_created_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX room_messages_visible_room_created_idx ON public.room_messages USING btree (room_hash, created_at) INCLUDE (user_id) WHERE (NOT is_hidden);


--
-- Name: url_rules_enabled_position_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX url_rules_enabled_position_idx ON public.url_rules USING btree (enabled, "position", id);


--
-- Name: user_blocks_blocked_id_idx; Type: INDEX; Schema: public; Owner: -
--

CREATE INDEX user_blocks_blocked_id_idx ON public.user_blocks USING btree (blocked_id);


--
-- Name: profiles profiles_before_write; Type: TRIGGER; Schema: private; Owner: -
--

CREATE TRIGGER profiles_before_write BEFORE INSERT OR UPDATE ON private.profiles FOR EACH ROW EXECUTE FUNCTION private.profiles_before_write();


--
-- Name: room_message_hashtags total_hashtags_delete; Type: TRIGGER; Schema: private; Owner: -
--

CREATE TRIGGER total_hashtags_delete AFTER DELETE ON private.room_message_hashtags REFERENCING OLD TABLE AS old_rows FOR EACH STATEMENT EXECUTE FUNCTION private.total_hashtags();


--
-- Name: room_message_hashtags total_hashtags_insert; Type: TRIGGER; Schema: private; Owner: -
--

CREATE TRIGGER total_hashtags_insert AFTER INSERT ON private.room_message_hashtags REFERENCING NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION private.total_hashtags();


--
-- Name: room_message_hashtags total_hashtags_update; Type: TRIGGER; Schema: private; Owner: -
--

CREATE TRIGGER total_hashtags_update AFTER UPDATE ON private.room_message_hashtags REFERENCING OLD TABLE AS old_rows NEW TABLE AS new_rows FOR EACH STATEMENT EXECUTE FUNCTION private.total_hashtags();


--
-- Name: direct_messages direct_messages_content_utf16_limit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER direct_messages_content_utf16_limit BEFORE INSERT OR UPDATE OF content ON public.direct_messages FOR EACH ROW EXECUTE FUNCTION private.refuse_text_over_limit('content', '2000', 'Message too long (max 2000).');


--
-- Name: friendships friendships_after_delete; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER friendships_after_delete AFTER DELETE ON public.friendships FOR EACH ROW EXECUTE FUNCTION private.friendships_after_delete();


--
-- Name: friendships friendships_leave_groups; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER friendships_leave_groups AFTER DELETE ON public.friendships FOR EACH ROW EXECUTE FUNCTION private.friendships_leave_groups();


--
-- Name: room_messages index_message_hashtags_insert; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER index_message_hashtags_insert AFTER INSERT ON public.room_messages REFERENCING NEW TABLE AS new_messages FOR EACH STATEMENT EXECUTE FUNCTION private.index_message_hashtags();


--
-- Name: room_messages index_message_hashtags_update; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER index_message_hashtags_update AFTER UPDATE ON public.room_messages REFERENCING OLD TABLE AS old_messages NEW TABLE AS new_messages FOR EACH STATEMENT EXECUTE FUNCTION private.index_message_hashtags();


--
-- Name: profiles profiles_view_update; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER profiles_view_update INSTEAD OF UPDATE ON public.profiles FOR EACH ROW EXECUTE FUNCTION private.profiles_view_update();


--
-- Name: reports reports_before_insert; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER reports_before_insert BEFORE INSERT ON public.reports FOR EACH ROW EXECUTE FUNCTION private.reports_before_insert();


--
-- Name: reports reports_reason_utf16_limit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER reports_reason_utf16_limit BEFORE INSERT OR UPDATE OF reason ON public.reports FOR EACH ROW EXECUTE FUNCTION private.refuse_text_over_limit('reason', '1000', 'Reason is too long (max 1000).');


--
-- Name: room_messages room_messages_content_utf16_limit; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER room_messages_content_utf16_limit BEFORE INSERT OR UPDATE OF content ON public.room_messages FOR EACH ROW EXECUTE FUNCTION private.refuse_text_over_limit('content', '2000', 'Message too long (max 2000).');


--
-- Name: user_blocks user_blocks_skip_duplicate; Type: TRIGGER; Schema: public; Owner: -
--

CREATE TRIGGER user_blocks_skip_duplicate BEFORE INSERT ON public.user_blocks FOR EACH ROW EXECUTE FUNCTION private.user_blocks_skip_duplicate();


--
-- Name: profiles profiles_id_fkey; Type: FK CONSTRAINT; Schema: private; Owner: -
--

ALTER TABLE ONLY private.profiles
    ADD CONSTRAINT profiles_id_fkey FOREIGN KEY (id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: rate_events rate_events_user_id_fkey; Type: FK CONSTRAINT; Schema: private; Owner: -
--

ALTER TABLE ONLY private.rate_events
    ADD CONSTRAINT rate_events_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: recipient_allowances recipient_allowances_user_id_fkey; Type: FK CONSTRAINT; Schema: private; Owner: -
--

ALTER TABLE ONLY private.recipient_allowances
    ADD CONSTRAINT recipient_allowances_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: room_message_hashtags room_message_hashtags_message_id_fkey; Type: FK CONSTRAINT; Schema: private; Owner: -
--

ALTER TABLE ONLY private.room_message_hashtags
    ADD CONSTRAINT room_message_hashtags_message_id_fkey FOREIGN KEY (message_id) REFERENCES public.room_messages(id) ON DELETE CASCADE;


--
-- Name: direct_messages direct_messages_recipient_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.direct_messages
    ADD CONSTRAINT direct_messages_recipient_id_fkey FOREIGN KEY (recipient_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: direct_messages direct_messages_sender_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.direct_messages
    ADD CONSTRAINT direct_messages_sender_id_fkey FOREIGN KEY (sender_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: email_verifications email_verifications_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.email_verifications
    ADD CONSTRAINT email_verifications_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: emote_entitlements emote_entitlements_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.emote_entitlements
    ADD CONSTRAINT emote_entitlements_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: emotes emotes_owner_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.emotes
    ADD CONSTRAINT emotes_owner_id_fkey FOREIGN KEY (owner_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: engagement_events engagement_events_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.engagement_events
    ADD CONSTRAINT engagement_events_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: filter_words filter_words_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.filter_words
    ADD CONSTRAINT filter_words_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: friend_overrides friend_overrides_other_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.friend_overrides
    ADD CONSTRAINT friend_overrides_other_id_fkey FOREIGN KEY (other_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: friend_overrides friend_overrides_owner_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.friend_overrides
    ADD CONSTRAINT friend_overrides_owner_id_fkey FOREIGN KEY (owner_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: friendships friendships_addressee_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.friendships
    ADD CONSTRAINT friendships_addressee_id_fkey FOREIGN KEY (addressee_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: friendships friendships_requester_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.friendships
    ADD CONSTRAINT friendships_requester_id_fkey FOREIGN KEY (requester_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: join_perms join_perms_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.join_perms
    ADD CONSTRAINT join_perms_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: magnet_group_members magnet_group_members_group_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.magnet_group_members
    ADD CONSTRAINT magnet_group_members_group_id_fkey FOREIGN KEY (group_id) REFERENCES public.magnet_groups(id) ON DELETE CASCADE;


--
-- Name: magnet_group_members magnet_group_members_member_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.magnet_group_members
    ADD CONSTRAINT magnet_group_members_member_id_fkey FOREIGN KEY (member_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: magnet_groups magnet_groups_owner_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.magnet_groups
    ADD CONSTRAINT magnet_groups_owner_id_fkey FOREIGN KEY (owner_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: message_reactions message_reactions_message_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.message_reactions
    ADD CONSTRAINT message_reactions_message_id_fkey FOREIGN KEY (message_id) REFERENCES public.room_messages(id) ON DELETE CASCADE;


--
-- Name: message_reactions message_reactions_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.message_reactions
    ADD CONSTRAINT message_reactions_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: moderation_log moderation_log_actor_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.moderation_log
    ADD CONSTRAINT moderation_log_actor_id_fkey FOREIGN KEY (actor_id) REFERENCES auth.users(id) ON DELETE SET NULL;


--
-- Name: reports reports_reporter_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.reports
    ADD CONSTRAINT reports_reporter_id_fkey FOREIGN KEY (reporter_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: reports reports_target_message_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.reports
    ADD CONSTRAINT reports_target_message_id_fkey FOREIGN KEY (target_message_id) REFERENCES public.room_messages(id) ON DELETE SET NULL;


--
-- Name: reports reports_target_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.reports
    ADD CONSTRAINT reports_target_user_id_fkey FOREIGN KEY (target_user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: room_messages room_messages_hidden_by_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.room_messages
    ADD CONSTRAINT room_messages_hidden_by_fkey FOREIGN KEY (hidden_by) REFERENCES auth.users(id) ON DELETE SET NULL;


--
-- Name: room_messages room_messages_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.room_messages
    ADD CONSTRAINT room_messages_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: staff_members staff_members_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.staff_members
    ADD CONSTRAINT staff_members_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: user_bans user_bans_banned_by_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.user_bans
    ADD CONSTRAINT user_bans_banned_by_fkey FOREIGN KEY (banned_by) REFERENCES auth.users(id) ON DELETE SET NULL;


--
-- Name: user_bans user_bans_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.user_bans
    ADD CONSTRAINT user_bans_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: user_blocks user_blocks_blocked_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.user_blocks
    ADD CONSTRAINT user_blocks_blocked_id_fkey FOREIGN KEY (blocked_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: user_blocks user_blocks_blocker_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.user_blocks
    ADD CONSTRAINT user_blocks_blocker_id_fkey FOREIGN KEY (blocker_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: user_settings user_settings_user_id_fkey; Type: FK CONSTRAINT; Schema: public; Owner: -
--

ALTER TABLE ONLY public.user_settings
    ADD CONSTRAINT user_settings_user_id_fkey FOREIGN KEY (user_id) REFERENCES auth.users(id) ON DELETE CASCADE;


--
-- Name: hashtag_totals; Type: ROW SECURITY; Schema: private; Owner: -
--

ALTER TABLE private.hashtag_totals ENABLE ROW LEVEL SECURITY;

--
-- Name: profiles; Type: ROW SECURITY; Schema: private; Owner: -
--

ALTER TABLE private.profiles ENABLE ROW LEVEL SECURITY;

--
-- Name: rate_events; Type: ROW SECURITY; Schema: private; Owner: -
--

ALTER TABLE private.rate_events ENABLE ROW LEVEL SECURITY;

--
-- Name: recipient_allowances; Type: ROW SECURITY; Schema: private; Owner: -
--

ALTER TABLE private.recipient_allowances ENABLE ROW LEVEL SECURITY;

--
-- Name: room_message_hashtags; Type: ROW SECURITY; Schema: private; Owner: -
--

ALTER TABLE private.room_message_hashtags ENABLE ROW LEVEL SECURITY;

--
-- Name: friendships Parties can delete their friendships; Type: POLICY; Schema: public; Owner: -
--

CREATE POLICY "Parties can delete their friendships" ON public.friendships FOR DELETE TO authenticated USING (((( SELECT auth.uid() AS uid) = requester_id) OR (( SELECT auth.uid() AS uid) = addressee_id)));


--
-- Name: friendships Parties can read their friendships; Type: POLICY; Schema: public; Owner: -
--

CREATE POLICY "Parties can read their friendships" ON public.friendships FOR SELECT TO authenticated USING (((( SELECT auth.uid() AS uid) = requester_id) OR (( SELECT auth.uid() AS uid) = addressee_id)));


--
-- Name: url_rules Signed-in users can read enabled rules; Type: POLICY; Schema: public; Owner: -
--

CREATE POLICY "Signed-in users can read enabled rules" ON public.url_rules FOR SELECT TO authenticated USING (enabled);


--
-- Name: app_settings Signed-in users can read public settings; Type: POLICY; Schema: public; Owner: -
--

CREATE POLICY "Signed-in users can read public settings" ON public.app_settings FOR SELECT TO authenticated USING (is_public);


--
-- Name: staff_members Staff members can read their own membership; Type: POLICY; Schema: public; Owner: -
--

CREATE POLICY "Staff members can read their own membership" ON public.staff_members FOR SELECT TO authenticated USING ((user_id = ( SELECT auth.uid() AS uid)));


--
-- Name: user_blocks Users can block others as themselves; Type: POLICY; Schema: public; Owner: -
--

CREATE POLICY "Users can block others as themselves" ON public.user_blocks FOR INSERT TO authenticated WITH CHECK (((blocker_id = ( SELECT auth.uid() AS uid)) AND (blocked_id <> ( SELECT auth.uid() AS uid))));


--
-- Name: reports Users can file reports as themselves; Type: POLICY; Schema: public; Owner: -
--

CREATE POLICY "Users can file reports as themselves" ON public.reports FOR INSERT TO authenticated WITH CHECK ((reporter_id = ( SELECT auth.uid() AS uid)));


--
-- Name: user_blocks Users can read their own blocks; Type: POLICY; Schema: public; Owner: -
--

CREATE POLICY "Users can read their own blocks" ON public.user_blocks FOR SELECT TO authenticated USING ((blocker_id = ( SELECT auth.uid() AS uid)));


--
-- Name: user_blocks Users can remove their own blocks; Type: POLICY; Schema: public; Owner: -
--

CREATE POLICY "Users can remove their own blocks" ON public.user_blocks FOR DELETE TO authenticated USING ((blocker_id = ( SELECT auth.uid() AS uid)));


--
-- Name: app_settings; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.app_settings ENABLE ROW LEVEL SECURITY;

--
-- Name: direct_messages; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.direct_messages ENABLE ROW LEVEL SECURITY;

--
-- Name: email_verifications; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.email_verifications ENABLE ROW LEVEL SECURITY;

--
-- Name: emote_entitlements; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.emote_entitlements ENABLE ROW LEVEL SECURITY;

--
-- Name: emotes; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.emotes ENABLE ROW LEVEL SECURITY;

--
-- Name: engagement_events; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.engagement_events ENABLE ROW LEVEL SECURITY;

--
-- Name: filter_words; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.filter_words ENABLE ROW LEVEL SECURITY;

--
-- Name: friend_overrides; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.friend_overrides ENABLE ROW LEVEL SECURITY;

--
-- Name: friendships; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.friendships ENABLE ROW LEVEL SECURITY;

--
-- Name: join_perms; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.join_perms ENABLE ROW LEVEL SECURITY;

--
-- Name: magnet_group_members; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.magnet_group_members ENABLE ROW LEVEL SECURITY;

--
-- Name: magnet_groups; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.magnet_groups ENABLE ROW LEVEL SECURITY;

--
-- Name: message_reactions; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.message_reactions ENABLE ROW LEVEL SECURITY;

--
-- Name: moderation_log; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.moderation_log ENABLE ROW LEVEL SECURITY;

--
-- Name: moderation_terms; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.moderation_terms ENABLE ROW LEVEL SECURITY;

--
-- Name: reports; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.reports ENABLE ROW LEVEL SECURITY;

--
-- Name: room_messages; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.room_messages ENABLE ROW LEVEL SECURITY;

--
-- Name: site_directory; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.site_directory ENABLE ROW LEVEL SECURITY;

--
-- Name: staff_members; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.staff_members ENABLE ROW LEVEL SECURITY;

--
-- Name: url_rules; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.url_rules ENABLE ROW LEVEL SECURITY;

--
-- Name: user_bans; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.user_bans ENABLE ROW LEVEL SECURITY;

--
-- Name: user_blocks; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.user_blocks ENABLE ROW LEVEL SECURITY;

--
-- Name: user_settings; Type: ROW SECURITY; Schema: public; Owner: -
--

ALTER TABLE public.user_settings ENABLE ROW LEVEL SECURITY;

--
-- Name: SCHEMA private; Type: ACL; Schema: -; Owner: -
--

GRANT USAGE ON SCHEMA private TO anon;
GRANT USAGE ON SCHEMA private TO authenticated;
GRANT USAGE ON SCHEMA private TO service_role;


--
-- Name: SCHEMA public; Type: ACL; Schema: -; Owner: -
--

GRANT USAGE ON SCHEMA public TO anon;
GRANT USAGE ON SCHEMA public TO authenticated;
GRANT USAGE ON SCHEMA public TO service_role;


--
-- Name: FUNCTION active_ban(_user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.active_ban(_user uuid) FROM PUBLIC;


--
-- Name: FUNCTION are_friends(_a uuid, _b uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.are_friends(_a uuid, _b uuid) FROM PUBLIC;


--
-- Name: FUNCTION assert_gate_allows(_user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.assert_gate_allows(_user uuid) FROM PUBLIC;


--
-- Name: FUNCTION assert_not_banned(_user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.assert_not_banned(_user uuid) FROM PUBLIC;


--
-- Name: FUNCTION assert_pair(_me uuid, _other uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.assert_pair(_me uuid, _other uuid) FROM PUBLIC;


--
-- Name: FUNCTION blocked_either(_a uuid, _b uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.blocked_either(_a uuid, _b uuid) FROM PUBLIC;


--
-- Name: FUNCTION check_name(_name text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.check_name(_name text) FROM PUBLIC;


--
-- Name: FUNCTION claim_name(_kind text, _name text, _id uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.claim_name(_kind text, _name text, _id uuid) FROM PUBLIC;


--
-- Name: FUNCTION clean_filter_word(_word text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.clean_filter_word(_word text) FROM PUBLIC;


--
-- Name: FUNCTION clean_reason(_reason text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.clean_reason(_reason text) FROM PUBLIC;


--
-- Name: FUNCTION confirm_email_verification(p_token text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.confirm_email_verification(p_token text) FROM PUBLIC;
GRANT ALL ON FUNCTION private.confirm_email_verification(p_token text) TO service_role;


--
-- Name: FUNCTION count_hashtags(_delta jsonb); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.count_hashtags(_delta jsonb) FROM PUBLIC;


--
-- Name: FUNCTION create_profile_for_new_user(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.create_profile_for_new_user() FROM PUBLIC;


--
-- Name: FUNCTION emote_slots_remaining(_user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.emote_slots_remaining(_user uuid) FROM PUBLIC;


--
-- Name: FUNCTION emote_slots_total(_user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.emote_slots_total(_user uuid) FROM PUBLIC;


--
-- Name: FUNCTION fallback_name(_kind text, _seed text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.fallback_name(_kind text, _seed text) FROM PUBLIC;


--
-- Name: FUNCTION utf16_length(_text text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.utf16_length(_text text) FROM PUBLIC;
GRANT ALL ON FUNCTION private.utf16_length(_text text) TO authenticated;
GRANT ALL ON FUNCTION private.utf16_length(_text text) TO service_role;


--
-- Name: TABLE room_messages; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.room_messages TO service_role;


--
-- Name: FUNCTION find_message(_id text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.find_message(_id text) FROM PUBLIC;


--
-- Name: FUNCTION fold_key(_text text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.fold_key(_text text) FROM PUBLIC;
GRANT ALL ON FUNCTION private.fold_key(_text text) TO service_role;


--
-- Name: FUNCTION fold_keys(_text text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.fold_keys(_text text) FROM PUBLIC;
GRANT ALL ON FUNCTION private.fold_keys(_text text) TO service_role;


--
-- Name: FUNCTION friendships_after_delete(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.friendships_after_delete() FROM PUBLIC;


--
-- Name: FUNCTION friendships_leave_groups(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.friendships_leave_groups() FROM PUBLIC;


--
-- Name: FUNCTION gate_state(_user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.gate_state(_user uuid) FROM PUBLIC;


--
-- Name: FUNCTION has_free_emote_slot(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.has_free_emote_slot() FROM PUBLIC;
GRANT ALL ON FUNCTION private.has_free_emote_slot() TO authenticated;


--
-- Name: FUNCTION hashtag_pattern(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.hashtag_pattern() FROM PUBLIC;
GRANT ALL ON FUNCTION private.hashtag_pattern() TO service_role;


--
-- Name: FUNCTION hashtags(_text text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.hashtags(_text text) FROM PUBLIC;


--
-- Name: FUNCTION index_hashtags_of(_ids uuid[]); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.index_hashtags_of(_ids uuid[]) FROM PUBLIC;


--
-- Name: FUNCTION index_message_hashtags(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.index_message_hashtags() FROM PUBLIC;


--
-- Name: FUNCTION is_banned(_user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.is_banned(_user uuid) FROM PUBLIC;


--
-- Name: FUNCTION is_own_avatar_path(_name text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.is_own_avatar_path(_name text) FROM PUBLIC;
GRANT ALL ON FUNCTION private.is_own_avatar_path(_name text) TO authenticated;


--
-- Name: FUNCTION is_own_avatar_url(_url text, _user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.is_own_avatar_url(_url text, _user uuid) FROM PUBLIC;


--
-- Name: FUNCTION is_own_emote_path(_name text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.is_own_emote_path(_name text) FROM PUBLIC;
GRANT ALL ON FUNCTION private.is_own_emote_path(_name text) TO authenticated;


--
-- Name: FUNCTION is_room_topic(_topic text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.is_room_topic(_topic text) FROM PUBLIC;
GRANT ALL ON FUNCTION private.is_room_topic(_topic text) TO authenticated;


--
-- Name: FUNCTION is_staff(_user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.is_staff(_user uuid) FROM PUBLIC;


--
-- Name: FUNCTION is_verified_user(_user uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.is_verified_user(_user uuid) FROM PUBLIC;


--
-- Name: FUNCTION issue_email_verification(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.issue_email_verification() FROM PUBLIC;
GRANT ALL ON FUNCTION private.issue_email_verification() TO service_role;


--
-- Name: FUNCTION may_see_message(_message public.room_messages, _viewer_is_staff boolean); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.may_see_message(_message public.room_messages, _viewer_is_staff boolean) FROM PUBLIC;


--
-- Name: FUNCTION may_use_pair_topic(_topic text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.may_use_pair_topic(_topic text) FROM PUBLIC;
GRANT ALL ON FUNCTION private.may_use_pair_topic(_topic text) TO authenticated;


--
-- Name: FUNCTION message_payload(_message public.room_messages, _reply jsonb); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.message_payload(_message public.room_messages, _reply jsonb) FROM PUBLIC;


--
-- Name: FUNCTION name_allowed_joiners_pattern(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.name_allowed_joiners_pattern() FROM PUBLIC;
GRANT ALL ON FUNCTION private.name_allowed_joiners_pattern() TO service_role;


--
-- Name: FUNCTION name_held_by_other(_kind text, _name text, _id uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.name_held_by_other(_kind text, _name text, _id uuid) FROM PUBLIC;


--
-- Name: FUNCTION name_hidden_pattern(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.name_hidden_pattern() FROM PUBLIC;
GRANT ALL ON FUNCTION private.name_hidden_pattern() TO service_role;


--
-- Name: FUNCTION name_keys(_name text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.name_keys(_name text) FROM PUBLIC;


--
-- Name: FUNCTION name_text_error(_name text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.name_text_error(_name text) FROM PUBLIC;


--
-- Name: FUNCTION name_visible_pattern(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.name_visible_pattern() FROM PUBLIC;
GRANT ALL ON FUNCTION private.name_visible_pattern() TO service_role;


--
-- Name: FUNCTION needs_review(_content text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.needs_review(_content text) FROM PUBLIC;


--
-- Name: FUNCTION pair_topic(_a uuid, _b uuid); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.pair_topic(_a uuid, _b uuid) FROM PUBLIC;


--
-- Name: FUNCTION profiles_before_write(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.profiles_before_write() FROM PUBLIC;


--
-- Name: FUNCTION profiles_view_update(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.profiles_view_update() FROM PUBLIC;


--
-- Name: FUNCTION refuse_text_over_limit(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.refuse_text_over_limit() FROM PUBLIC;


--
-- Name: FUNCTION reports_before_insert(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.reports_before_insert() FROM PUBLIC;


--
-- Name: FUNCTION require_staff(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.require_staff() FROM PUBLIC;


--
-- Name: FUNCTION require_uid(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.require_uid() FROM PUBLIC;
GRANT ALL ON FUNCTION private.require_uid() TO authenticated;
GRANT ALL ON FUNCTION private.require_uid() TO service_role;


--
-- Name: FUNCTION setting_bool(_key text, _default boolean); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.setting_bool(_key text, _default boolean) FROM PUBLIC;


--
-- Name: FUNCTION setting_int(_key text, _default integer); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.setting_int(_key text, _default integer) FROM PUBLIC;


--
-- Name: FUNCTION setting_text(_key text, _default text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.setting_text(_key text, _default text) FROM PUBLIC;


--
-- Name: FUNCTION take_rate_token(_user uuid, _kind text, _max integer, _window interval); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.take_rate_token(_user uuid, _kind text, _max integer, _window interval) FROM PUBLIC;


--
-- Name: FUNCTION take_recipient_allowance(_user uuid, _rows integer); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.take_recipient_allowance(_user uuid, _rows integer) FROM PUBLIC;


--
-- Name: FUNCTION text_fold_capitals_map(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.text_fold_capitals_map() FROM PUBLIC;
GRANT ALL ON FUNCTION private.text_fold_capitals_map() TO service_role;


--
-- Name: FUNCTION text_fold_map(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.text_fold_map() FROM PUBLIC;
GRANT ALL ON FUNCTION private.text_fold_map() TO service_role;


--
-- Name: FUNCTION text_fold_removed_pattern(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.text_fold_removed_pattern() FROM PUBLIC;
GRANT ALL ON FUNCTION private.text_fold_removed_pattern() TO service_role;


--
-- Name: FUNCTION total_hashtags(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.total_hashtags() FROM PUBLIC;


--
-- Name: FUNCTION trim_space(_text text); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.trim_space(_text text) FROM PUBLIC;
GRANT ALL ON FUNCTION private.trim_space(_text text) TO authenticated;
GRANT ALL ON FUNCTION private.trim_space(_text text) TO service_role;


--
-- Name: FUNCTION user_blocks_skip_duplicate(); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.user_blocks_skip_duplicate() FROM PUBLIC;


--
-- Name: FUNCTION utf16_left(_text text, _units integer); Type: ACL; Schema: private; Owner: -
--

REVOKE ALL ON FUNCTION private.utf16_left(_text text, _units integer) FROM PUBLIC;
GRANT ALL ON FUNCTION private.utf16_left(_text text, _units integer) TO authenticated;
GRANT ALL ON FUNCTION private.utf16_left(_text text, _units integer) TO service_role;


--
-- Name: FUNCTION add_filter_word(p_word text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.add_filter_word(p_word text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.add_filter_word(p_word text) TO authenticated;
GRANT ALL ON FUNCTION public.add_filter_word(p_word text) TO service_role;


--
-- Name: FUNCTION admin_hide_message(p_message_id text, p_reason text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.admin_hide_message(p_message_id text, p_reason text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.admin_hide_message(p_message_id text, p_reason text) TO authenticated;
GRANT ALL ON FUNCTION public.admin_hide_message(p_message_id text, p_reason text) TO service_role;


--
-- Name: FUNCTION admin_set_ban(p_user_id uuid, p_banned boolean, p_until timestamp with time zone, p_reason text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.admin_set_ban(p_user_id uuid, p_banned boolean, p_until timestamp with time zone, p_reason text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.admin_set_ban(p_user_id uuid, p_banned boolean, p_until timestamp with time zone, p_reason text) TO authenticated;
GRANT ALL ON FUNCTION public.admin_set_ban(p_user_id uuid, p_banned boolean, p_until timestamp with time zone, p_reason text) TO service_role;


--
-- Name: FUNCTION admin_unhide_message(p_message_id text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.admin_unhide_message(p_message_id text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.admin_unhide_message(p_message_id text) TO authenticated;
GRANT ALL ON FUNCTION public.admin_unhide_message(p_message_id text) TO service_role;


--
-- Name: FUNCTION chat_gate_state(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.chat_gate_state() FROM PUBLIC;
GRANT ALL ON FUNCTION public.chat_gate_state() TO authenticated;
GRANT ALL ON FUNCTION public.chat_gate_state() TO service_role;


--
-- Name: FUNCTION confirm_email_verification(p_token text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.confirm_email_verification(p_token text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.confirm_email_verification(p_token text) TO service_role;


--
-- Name: FUNCTION create_my_emote(p_code text, p_image_url text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.create_my_emote(p_code text, p_image_url text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.create_my_emote(p_code text, p_image_url text) TO authenticated;
GRANT ALL ON FUNCTION public.create_my_emote(p_code text, p_image_url text) TO service_role;


--
-- Name: FUNCTION delete_my_emote(p_id uuid); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.delete_my_emote(p_id uuid) FROM PUBLIC;
GRANT ALL ON FUNCTION public.delete_my_emote(p_id uuid) TO authenticated;
GRANT ALL ON FUNCTION public.delete_my_emote(p_id uuid) TO service_role;


--
-- Name: FUNCTION effective_perm(p_actor uuid, p_other uuid, p_kind text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.effective_perm(p_actor uuid, p_other uuid, p_kind text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.effective_perm(p_actor uuid, p_other uuid, p_kind text) TO authenticated;
GRANT ALL ON FUNCTION public.effective_perm(p_actor uuid, p_other uuid, p_kind text) TO service_role;


--
-- Name: FUNCTION fetch_dm_thread(p_other uuid, p_limit integer); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.fetch_dm_thread(p_other uuid, p_limit integer) FROM PUBLIC;
GRANT ALL ON FUNCTION public.fetch_dm_thread(p_other uuid, p_limit integer) TO authenticated;
GRANT ALL ON FUNCTION public.fetch_dm_thread(p_other uuid, p_limit integer) TO service_role;


--
-- Name: FUNCTION fetch_recent_messages(p_room_hash text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.fetch_recent_messages(p_room_hash text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.fetch_recent_messages(p_room_hash text) TO authenticated;
GRANT ALL ON FUNCTION public.fetch_recent_messages(p_room_hash text) TO service_role;


--
-- Name: FUNCTION friend_accept(p_friendship uuid); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.friend_accept(p_friendship uuid) FROM PUBLIC;
GRANT ALL ON FUNCTION public.friend_accept(p_friendship uuid) TO authenticated;
GRANT ALL ON FUNCTION public.friend_accept(p_friendship uuid) TO service_role;


--
-- Name: FUNCTION friend_request(p_addressee uuid, p_source_room_hash text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.friend_request(p_addressee uuid, p_source_room_hash text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.friend_request(p_addressee uuid, p_source_room_hash text) TO authenticated;
GRANT ALL ON FUNCTION public.friend_request(p_addressee uuid, p_source_room_hash text) TO service_role;


--
-- Name: FUNCTION is_verified(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.is_verified() FROM PUBLIC;
GRANT ALL ON FUNCTION public.is_verified() TO authenticated;
GRANT ALL ON FUNCTION public.is_verified() TO service_role;


--
-- Name: FUNCTION issue_email_verification(p_user uuid); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.issue_email_verification(p_user uuid) FROM PUBLIC;
GRANT ALL ON FUNCTION public.issue_email_verification(p_user uuid) TO service_role;


--
-- Name: FUNCTION list_dm_threads(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.list_dm_threads() FROM PUBLIC;
GRANT ALL ON FUNCTION public.list_dm_threads() TO authenticated;
GRANT ALL ON FUNCTION public.list_dm_threads() TO service_role;


--
-- Name: FUNCTION list_friends(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.list_friends() FROM PUBLIC;
GRANT ALL ON FUNCTION public.list_friends() TO authenticated;
GRANT ALL ON FUNCTION public.list_friends() TO service_role;


--
-- Name: FUNCTION list_my_emotes(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.list_my_emotes() FROM PUBLIC;
GRANT ALL ON FUNCTION public.list_my_emotes() TO authenticated;
GRANT ALL ON FUNCTION public.list_my_emotes() TO service_role;


--
-- Name: FUNCTION log_engagement(p_kind text, p_target text, p_room_hash text, p_session text, p_meta jsonb); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.log_engagement(p_kind text, p_target text, p_room_hash text, p_session text, p_meta jsonb) FROM PUBLIC;
GRANT ALL ON FUNCTION public.log_engagement(p_kind text, p_target text, p_room_hash text, p_session text, p_meta jsonb) TO authenticated;
GRANT ALL ON FUNCTION public.log_engagement(p_kind text, p_target text, p_room_hash text, p_session text, p_meta jsonb) TO service_role;


--
-- Name: FUNCTION magnet_group_add_member(p_group uuid, p_member uuid); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.magnet_group_add_member(p_group uuid, p_member uuid) FROM PUBLIC;
GRANT ALL ON FUNCTION public.magnet_group_add_member(p_group uuid, p_member uuid) TO authenticated;
GRANT ALL ON FUNCTION public.magnet_group_add_member(p_group uuid, p_member uuid) TO service_role;


--
-- Name: FUNCTION magnet_group_create(p_name text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.magnet_group_create(p_name text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.magnet_group_create(p_name text) TO authenticated;
GRANT ALL ON FUNCTION public.magnet_group_create(p_name text) TO service_role;


--
-- Name: FUNCTION magnet_group_delete(p_group uuid); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.magnet_group_delete(p_group uuid) FROM PUBLIC;
GRANT ALL ON FUNCTION public.magnet_group_delete(p_group uuid) TO authenticated;
GRANT ALL ON FUNCTION public.magnet_group_delete(p_group uuid) TO service_role;


--
-- Name: FUNCTION magnet_group_remove_member(p_group uuid, p_member uuid); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.magnet_group_remove_member(p_group uuid, p_member uuid) FROM PUBLIC;
GRANT ALL ON FUNCTION public.magnet_group_remove_member(p_group uuid, p_member uuid) TO authenticated;
GRANT ALL ON FUNCTION public.magnet_group_remove_member(p_group uuid, p_member uuid) TO service_role;


--
-- Name: FUNCTION magnet_groups_list(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.magnet_groups_list() FROM PUBLIC;
GRANT ALL ON FUNCTION public.magnet_groups_list() TO authenticated;
GRANT ALL ON FUNCTION public.magnet_groups_list() TO service_role;


--
-- Name: FUNCTION my_emote_slots(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.my_emote_slots() FROM PUBLIC;
GRANT ALL ON FUNCTION public.my_emote_slots() TO authenticated;
GRANT ALL ON FUNCTION public.my_emote_slots() TO service_role;


--
-- Name: FUNCTION my_filter_words(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.my_filter_words() FROM PUBLIC;
GRANT ALL ON FUNCTION public.my_filter_words() TO authenticated;
GRANT ALL ON FUNCTION public.my_filter_words() TO service_role;


--
-- Name: FUNCTION my_join_perms(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.my_join_perms() FROM PUBLIC;
GRANT ALL ON FUNCTION public.my_join_perms() TO authenticated;
GRANT ALL ON FUNCTION public.my_join_perms() TO service_role;


--
-- Name: FUNCTION my_settings(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.my_settings() FROM PUBLIC;
GRANT ALL ON FUNCTION public.my_settings() TO authenticated;
GRANT ALL ON FUNCTION public.my_settings() TO service_role;


--
-- Name: FUNCTION name_available(p_kind text, p_name text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.name_available(p_kind text, p_name text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.name_available(p_kind text, p_name text) TO anon;
GRANT ALL ON FUNCTION public.name_available(p_kind text, p_name text) TO authenticated;
GRANT ALL ON FUNCTION public.name_available(p_kind text, p_name text) TO service_role;


--
-- Name: FUNCTION name_problem(p_kind text, p_name text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.name_problem(p_kind text, p_name text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.name_problem(p_kind text, p_name text) TO anon;
GRANT ALL ON FUNCTION public.name_problem(p_kind text, p_name text) TO authenticated;
GRANT ALL ON FUNCTION public.name_problem(p_kind text, p_name text) TO service_role;


--
-- Name: FUNCTION reactions_for_messages(p_message_ids text[]); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.reactions_for_messages(p_message_ids text[]) FROM PUBLIC;
GRANT ALL ON FUNCTION public.reactions_for_messages(p_message_ids text[]) TO authenticated;
GRANT ALL ON FUNCTION public.reactions_for_messages(p_message_ids text[]) TO service_role;


--
-- Name: FUNCTION remove_filter_word(p_word text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.remove_filter_word(p_word text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.remove_filter_word(p_word text) TO authenticated;
GRANT ALL ON FUNCTION public.remove_filter_word(p_word text) TO service_role;


--
-- Name: FUNCTION schema_version(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.schema_version() FROM PUBLIC;
GRANT ALL ON FUNCTION public.schema_version() TO anon;
GRANT ALL ON FUNCTION public.schema_version() TO authenticated;
GRANT ALL ON FUNCTION public.schema_version() TO service_role;


--
-- Name: FUNCTION send_dm(p_recipient uuid, p_content text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.send_dm(p_recipient uuid, p_content text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.send_dm(p_recipient uuid, p_content text) TO authenticated;
GRANT ALL ON FUNCTION public.send_dm(p_recipient uuid, p_content text) TO service_role;


--
-- Name: FUNCTION send_message(p_room_hash text, p_content text, p_reply_to text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.send_message(p_room_hash text, p_content text, p_reply_to text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.send_message(p_room_hash text, p_content text, p_reply_to text) TO authenticated;
GRANT ALL ON FUNCTION public.send_message(p_room_hash text, p_content text, p_reply_to text) TO service_role;


--
-- Name: FUNCTION send_pair_event(p_friend uuid, p_event text, p_payload jsonb); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.send_pair_event(p_friend uuid, p_event text, p_payload jsonb) FROM PUBLIC;
GRANT ALL ON FUNCTION public.send_pair_event(p_friend uuid, p_event text, p_payload jsonb) TO authenticated;
GRANT ALL ON FUNCTION public.send_pair_event(p_friend uuid, p_event text, p_payload jsonb) TO service_role;


--
-- Name: FUNCTION send_private_message(p_room_hash text, p_id text, p_content text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.send_private_message(p_room_hash text, p_id text, p_content text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.send_private_message(p_room_hash text, p_id text, p_content text) TO authenticated;
GRANT ALL ON FUNCTION public.send_private_message(p_room_hash text, p_id text, p_content text) TO service_role;


--
-- Name: FUNCTION set_friend_override(p_other uuid, p_kind text, p_value boolean); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.set_friend_override(p_other uuid, p_kind text, p_value boolean) FROM PUBLIC;
GRANT ALL ON FUNCTION public.set_friend_override(p_other uuid, p_kind text, p_value boolean) TO authenticated;
GRANT ALL ON FUNCTION public.set_friend_override(p_other uuid, p_kind text, p_value boolean) TO service_role;


--
-- Name: FUNCTION set_join_perms(p_allow_joins boolean, p_allow_invites boolean); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.set_join_perms(p_allow_joins boolean, p_allow_invites boolean) FROM PUBLIC;
GRANT ALL ON FUNCTION public.set_join_perms(p_allow_joins boolean, p_allow_invites boolean) TO authenticated;
GRANT ALL ON FUNCTION public.set_join_perms(p_allow_joins boolean, p_allow_invites boolean) TO service_role;


--
-- Name: FUNCTION set_my_setting(p_key text, p_value text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.set_my_setting(p_key text, p_value text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.set_my_setting(p_key text, p_value text) TO authenticated;
GRANT ALL ON FUNCTION public.set_my_setting(p_key text, p_value text) TO service_role;


--
-- Name: FUNCTION set_my_status(p_status text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.set_my_status(p_status text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.set_my_status(p_status text) TO authenticated;
GRANT ALL ON FUNCTION public.set_my_status(p_status text) TO service_role;


--
-- Name: FUNCTION set_name_color_pref(p_color text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.set_name_color_pref(p_color text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.set_name_color_pref(p_color text) TO authenticated;
GRANT ALL ON FUNCTION public.set_name_color_pref(p_color text) TO service_role;


--
-- Name: FUNCTION set_show_status(p_show boolean); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.set_show_status(p_show boolean) FROM PUBLIC;
GRANT ALL ON FUNCTION public.set_show_status(p_show boolean) TO authenticated;
GRANT ALL ON FUNCTION public.set_show_status(p_show boolean) TO service_role;


--
-- Name: FUNCTION staff_role(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.staff_role() FROM PUBLIC;
GRANT ALL ON FUNCTION public.staff_role() TO authenticated;
GRANT ALL ON FUNCTION public.staff_role() TO service_role;


--
-- Name: FUNCTION toggle_reaction(p_message_id text, p_emoji text); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.toggle_reaction(p_message_id text, p_emoji text) FROM PUBLIC;
GRANT ALL ON FUNCTION public.toggle_reaction(p_message_id text, p_emoji text) TO authenticated;
GRANT ALL ON FUNCTION public.toggle_reaction(p_message_id text, p_emoji text) TO service_role;


--
-- Name: FUNCTION trending_hashtags(p_days integer, p_limit integer); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.trending_hashtags(p_days integer, p_limit integer) FROM PUBLIC;
GRANT ALL ON FUNCTION public.trending_hashtags(p_days integer, p_limit integer) TO authenticated;
GRANT ALL ON FUNCTION public.trending_hashtags(p_days integer, p_limit integer) TO service_role;


--
-- Name: FUNCTION trending_sites(p_days integer, p_limit integer); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.trending_sites(p_days integer, p_limit integer) FROM PUBLIC;
GRANT ALL ON FUNCTION public.trending_sites(p_days integer, p_limit integer) TO authenticated;
GRANT ALL ON FUNCTION public.trending_sites(p_days integer, p_limit integer) TO service_role;


--
-- Name: FUNCTION usable_emotes(); Type: ACL; Schema: public; Owner: -
--

REVOKE ALL ON FUNCTION public.usable_emotes() FROM PUBLIC;
GRANT ALL ON FUNCTION public.usable_emotes() TO authenticated;
GRANT ALL ON FUNCTION public.usable_emotes() TO service_role;


--
-- Name: TABLE app_settings; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.app_settings TO service_role;
GRANT SELECT ON TABLE public.app_settings TO authenticated;


--
-- Name: TABLE direct_messages; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.direct_messages TO service_role;


--
-- Name: TABLE email_verifications; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.email_verifications TO service_role;


--
-- Name: TABLE emote_entitlements; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.emote_entitlements TO service_role;


--
-- Name: TABLE emotes; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.emotes TO service_role;


--
-- Name: TABLE engagement_events; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.engagement_events TO service_role;


--
-- Name: SEQUENCE engagement_events_id_seq; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON SEQUENCE public.engagement_events_id_seq TO anon;
GRANT ALL ON SEQUENCE public.engagement_events_id_seq TO authenticated;
GRANT ALL ON SEQUENCE public.engagement_events_id_seq TO service_role;


--
-- Name: TABLE filter_words; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.filter_words TO service_role;


--
-- Name: SEQUENCE filter_words_position_seq; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON SEQUENCE public.filter_words_position_seq TO anon;
GRANT ALL ON SEQUENCE public.filter_words_position_seq TO authenticated;
GRANT ALL ON SEQUENCE public.filter_words_position_seq TO service_role;


--
-- Name: TABLE friend_overrides; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.friend_overrides TO service_role;


--
-- Name: TABLE friendships; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.friendships TO service_role;
GRANT SELECT,DELETE ON TABLE public.friendships TO authenticated;


--
-- Name: TABLE join_perms; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.join_perms TO service_role;


--
-- Name: TABLE magnet_group_members; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.magnet_group_members TO service_role;


--
-- Name: TABLE magnet_groups; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.magnet_groups TO service_role;


--
-- Name: TABLE message_reactions; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.message_reactions TO service_role;


--
-- Name: TABLE moderation_log; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.moderation_log TO service_role;


--
-- Name: SEQUENCE moderation_log_id_seq; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON SEQUENCE public.moderation_log_id_seq TO anon;
GRANT ALL ON SEQUENCE public.moderation_log_id_seq TO authenticated;
GRANT ALL ON SEQUENCE public.moderation_log_id_seq TO service_role;


--
-- Name: TABLE moderation_terms; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.moderation_terms TO service_role;


--
-- Name: TABLE profiles; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.profiles TO service_role;
GRANT SELECT ON TABLE public.profiles TO anon;
GRANT SELECT ON TABLE public.profiles TO authenticated;


--
-- Name: COLUMN profiles.display_name; Type: ACL; Schema: public; Owner: -
--

GRANT UPDATE(display_name) ON TABLE public.profiles TO authenticated;


--
-- Name: COLUMN profiles.account_name; Type: ACL; Schema: public; Owner: -
--

GRANT UPDATE(account_name) ON TABLE public.profiles TO authenticated;


--
-- Name: COLUMN profiles.bio; Type: ACL; Schema: public; Owner: -
--

GRANT UPDATE(bio) ON TABLE public.profiles TO authenticated;


--
-- Name: COLUMN profiles.avatar_url; Type: ACL; Schema: public; Owner: -
--

GRANT UPDATE(avatar_url) ON TABLE public.profiles TO authenticated;


--
-- Name: COLUMN profiles.profile_name_changed_at; Type: ACL; Schema: public; Owner: -
--

GRANT UPDATE(profile_name_changed_at) ON TABLE public.profiles TO authenticated;


--
-- Name: TABLE reports; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.reports TO service_role;


--
-- Name: COLUMN reports.reporter_id; Type: ACL; Schema: public; Owner: -
--

GRANT INSERT(reporter_id) ON TABLE public.reports TO authenticated;


--
-- Name: COLUMN reports.target_type; Type: ACL; Schema: public; Owner: -
--

GRANT INSERT(target_type) ON TABLE public.reports TO authenticated;


--
-- Name: COLUMN reports.target_message_id; Type: ACL; Schema: public; Owner: -
--

GRANT INSERT(target_message_id) ON TABLE public.reports TO authenticated;


--
-- Name: COLUMN reports.target_user_id; Type: ACL; Schema: public; Owner: -
--

GRANT INSERT(target_user_id) ON TABLE public.reports TO authenticated;


--
-- Name: COLUMN reports.reason; Type: ACL; Schema: public; Owner: -
--

GRANT INSERT(reason) ON TABLE public.reports TO authenticated;


--
-- Name: TABLE site_directory; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.site_directory TO service_role;


--
-- Name: TABLE staff_members; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.staff_members TO service_role;
GRANT SELECT ON TABLE public.staff_members TO authenticated;


--
-- Name: TABLE url_rules; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.url_rules TO service_role;
GRANT SELECT ON TABLE public.url_rules TO authenticated;


--
-- Name: SEQUENCE url_rules_id_seq; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON SEQUENCE public.url_rules_id_seq TO anon;
GRANT ALL ON SEQUENCE public.url_rules_id_seq TO authenticated;
GRANT ALL ON SEQUENCE public.url_rules_id_seq TO service_role;


--
-- Name: TABLE user_bans; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.user_bans TO service_role;


--
-- Name: TABLE user_blocks; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.user_blocks TO service_role;
GRANT SELECT,INSERT,DELETE ON TABLE public.user_blocks TO authenticated;


--
-- Name: TABLE user_settings; Type: ACL; Schema: public; Owner: -
--

GRANT ALL ON TABLE public.user_settings TO service_role;


--
-- Name: DEFAULT PRIVILEGES FOR SEQUENCES; Type: DEFAULT ACL; Schema: public; Owner: -
--

ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public GRANT ALL ON SEQUENCES  TO anon;
ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public GRANT ALL ON SEQUENCES  TO authenticated;
ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public GRANT ALL ON SEQUENCES  TO service_role;


--
-- Name: DEFAULT PRIVILEGES FOR FUNCTIONS; Type: DEFAULT ACL; Schema: public; Owner: -
--

ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public GRANT ALL ON FUNCTIONS  TO anon;
ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public GRANT ALL ON FUNCTIONS  TO authenticated;
ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public GRANT ALL ON FUNCTIONS  TO service_role;


--
-- Name: DEFAULT PRIVILEGES FOR TABLES; Type: DEFAULT ACL; Schema: public; Owner: -
--

ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public GRANT ALL ON TABLES  TO anon;
ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public GRANT ALL ON TABLES  TO authenticated;
ALTER DEFAULT PRIVILEGES FOR ROLE postgres IN SCHEMA public GRANT ALL ON TABLES  TO service_role;


--
-- PostgreSQL database dump complete
--


--
-- PostgreSQL database dump
--



SET statement_timeout = 0;
SET lock_timeout = 0;
SET idle_in_transaction_session_timeout = 0;
SET client_encoding = 'UTF8';
SET standard_conforming_strings = on;
SELECT pg_catalog.set_config('search_path', '', false);
SET check_function_bodies = false;
SET xmloption = content;
SET client_min_messages = warning;
SET row_security = off;

SET default_tablespace = '';

SET default_table_access_method = heap;

--
-- Name: users; Type: TABLE; Schema: auth; Owner: -
--

CREATE TABLE auth.users (
    instance_id uuid,
    id uuid NOT NULL,
    aud character varying(255) DEFAULT 'authenticated'::character varying,
    role character varying(255) DEFAULT 'authenticated'::character varying,
    email character varying(255),
    encrypted_password character varying(255),
    email_confirmed_at timestamp with time zone,
    invited_at timestamp with time zone,
    confirmation_sent_at timestamp with time zone,
    recovery_sent_at timestamp with time zone,
    email_change character varying(255),
    email_change_sent_at timestamp with time zone,
    last_sign_in_at timestamp with time zone,
    raw_app_meta_data jsonb DEFAULT '{"provider": "email", "providers": ["email"]}'::jsonb NOT NULL,
    raw_user_meta_data jsonb DEFAULT '{}'::jsonb NOT NULL,
    is_super_admin boolean,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    updated_at timestamp with time zone DEFAULT now() NOT NULL,
    phone text,
    phone_confirmed_at timestamp with time zone,
    banned_until timestamp with time zone,
    deleted_at timestamp with time zone,
    is_anonymous boolean DEFAULT false NOT NULL
);


--
-- Name: messages; Type: TABLE; Schema: realtime; Owner: -
--

CREATE TABLE realtime.messages (
    topic text NOT NULL,
    extension text NOT NULL,
    payload jsonb,
    event text,
    private boolean DEFAULT false,
    updated_at timestamp without time zone DEFAULT clock_timestamp() NOT NULL,
    inserted_at timestamp without time zone DEFAULT clock_timestamp() NOT NULL,
    id uuid DEFAULT gen_random_uuid() NOT NULL
)
PARTITION BY RANGE (inserted_at);


--
-- Name: objects; Type: TABLE; Schema: storage; Owner: -
--

CREATE TABLE storage.objects (
    id uuid DEFAULT gen_random_uuid() NOT NULL,
    bucket_id text NOT NULL,
    name text NOT NULL,
    owner uuid,
    owner_id text,
    created_at timestamp with time zone DEFAULT now() NOT NULL,
    updated_at timestamp with time zone DEFAULT now() NOT NULL,
    last_accessed_at timestamp with time zone DEFAULT now() NOT NULL,
    metadata jsonb,
    path_tokens text[] GENERATED ALWAYS AS (string_to_array(name, '/'::text)) STORED,
    version text
);


--
-- Name: users users_pkey; Type: CONSTRAINT; Schema: auth; Owner: -
--

ALTER TABLE ONLY auth.users
    ADD CONSTRAINT users_pkey PRIMARY KEY (id);


--
-- Name: messages messages_pkey; Type: CONSTRAINT; Schema: realtime; Owner: -
--

ALTER TABLE ONLY realtime.messages
    ADD CONSTRAINT messages_pkey PRIMARY KEY (id, inserted_at);


--
-- Name: objects objects_bucket_id_name_key; Type: CONSTRAINT; Schema: storage; Owner: -
--

ALTER TABLE ONLY storage.objects
    ADD CONSTRAINT objects_bucket_id_name_key UNIQUE (bucket_id, name);


--
-- Name: objects objects_pkey; Type: CONSTRAINT; Schema: storage; Owner: -
--

ALTER TABLE ONLY storage.objects
    ADD CONSTRAINT objects_pkey PRIMARY KEY (id);


--
-- Name: users_email_key; Type: INDEX; Schema: auth; Owner: -
--

CREATE UNIQUE INDEX users_email_key ON auth.users USING btree (lower((email)::text)) WHERE (email IS NOT NULL);


--
-- Name: messages_inserted_at_idx; Type: INDEX; Schema: realtime; Owner: -
--

CREATE INDEX messages_inserted_at_idx ON ONLY realtime.messages USING btree (inserted_at);


--
-- Name: messages_inserted_at_topic_index; Type: INDEX; Schema: realtime; Owner: -
--

CREATE INDEX messages_inserted_at_topic_index ON ONLY realtime.messages USING btree (inserted_at DESC, topic) WHERE ((extension = 'broadcast'::text) AND (private IS TRUE));


--
-- Name: objects_bucket_name_idx; Type: INDEX; Schema: storage; Owner: -
--

CREATE INDEX objects_bucket_name_idx ON storage.objects USING btree (bucket_id, name text_pattern_ops);


--
-- Name: users create_profile_for_new_user; Type: TRIGGER; Schema: auth; Owner: -
--

CREATE TRIGGER create_profile_for_new_user AFTER INSERT ON auth.users FOR EACH ROW EXECUTE FUNCTION private.create_profile_for_new_user();


--
-- Name: messages notify_broadcast; Type: TRIGGER; Schema: realtime; Owner: -
--

CREATE TRIGGER notify_broadcast AFTER INSERT ON realtime.messages FOR EACH ROW EXECUTE FUNCTION realtime.notify_broadcast();


--
-- Name: objects protect_objects_delete; Type: TRIGGER; Schema: storage; Owner: -
--

CREATE TRIGGER protect_objects_delete BEFORE DELETE ON storage.objects FOR EACH STATEMENT EXECUTE FUNCTION storage.protect_delete();


--
-- Name: objects objects_bucket_id_fkey; Type: FK CONSTRAINT; Schema: storage; Owner: -
--

ALTER TABLE ONLY storage.objects
    ADD CONSTRAINT objects_bucket_id_fkey FOREIGN KEY (bucket_id) REFERENCES storage.buckets(id);


--
-- Name: messages Friends can join their pair topic; Type: POLICY; Schema: realtime; Owner: -
--

CREATE POLICY "Friends can join their pair topic" ON realtime.messages FOR SELECT TO authenticated USING (((extension = 'broadcast'::text) AND private.may_use_pair_topic(( SELECT realtime.topic() AS topic))));


--
-- Name: messages Signed-in users can join room topics; Type: POLICY; Schema: realtime; Owner: -
--

CREATE POLICY "Signed-in users can join room topics" ON realtime.messages FOR SELECT TO authenticated USING (((extension = 'broadcast'::text) AND private.is_room_topic(( SELECT realtime.topic() AS topic))));


--
-- Name: messages; Type: ROW SECURITY; Schema: realtime; Owner: -
--

ALTER TABLE realtime.messages ENABLE ROW LEVEL SECURITY;

--
-- Name: objects Users can read their own avatar objects; Type: POLICY; Schema: storage; Owner: -
--

CREATE POLICY "Users can read their own avatar objects" ON storage.objects FOR SELECT TO authenticated USING (((bucket_id = 'avatars'::text) AND private.is_own_avatar_path(name)));


--
-- Name: objects Users can read their own emote objects; Type: POLICY; Schema: storage; Owner: -
--

CREATE POLICY "Users can read their own emote objects" ON storage.objects FOR SELECT TO authenticated USING (((bucket_id = 'emotes'::text) AND private.is_own_emote_path(name)));


--
-- Name: objects Users can remove their own avatar; Type: POLICY; Schema: storage; Owner: -
--

CREATE POLICY "Users can remove their own avatar" ON storage.objects FOR DELETE TO authenticated USING (((bucket_id = 'avatars'::text) AND private.is_own_avatar_path(name)));


--
-- Name: objects Users can remove their own emote objects; Type: POLICY; Schema: storage; Owner: -
--

CREATE POLICY "Users can remove their own emote objects" ON storage.objects FOR DELETE TO authenticated USING (((bucket_id = 'emotes'::text) AND private.is_own_emote_path(name)));


--
-- Name: objects Users can replace their own avatar; Type: POLICY; Schema: storage; Owner: -
--

CREATE POLICY "Users can replace their own avatar" ON storage.objects FOR UPDATE TO authenticated USING (((bucket_id = 'avatars'::text) AND private.is_own_avatar_path(name))) WITH CHECK (((bucket_id = 'avatars'::text) AND private.is_own_avatar_path(name)));


--
-- Name: objects Users can upload their own avatar; Type: POLICY; Schema: storage; Owner: -
--

CREATE POLICY "Users can upload their own avatar" ON storage.objects FOR INSERT TO authenticated WITH CHECK (((bucket_id = 'avatars'::text) AND private.is_own_avatar_path(name)));


--
-- Name: objects Users with a free slot can upload an emote; Type: POLICY; Schema: storage; Owner: -
--

CREATE POLICY "Users with a free slot can upload an emote" ON storage.objects FOR INSERT TO authenticated WITH CHECK (((bucket_id = 'emotes'::text) AND private.is_own_emote_path(name) AND private.has_free_emote_slot()));


--
-- Name: objects; Type: ROW SECURITY; Schema: storage; Owner: -
--

ALTER TABLE storage.objects ENABLE ROW LEVEL SECURITY;

--
-- Name: TABLE users; Type: ACL; Schema: auth; Owner: -
--

GRANT ALL ON TABLE auth.users TO postgres;


--
-- Name: TABLE messages; Type: ACL; Schema: realtime; Owner: -
--

GRANT REFERENCES,DELETE,TRIGGER,TRUNCATE,UPDATE ON TABLE realtime.messages TO postgres;
GRANT SELECT,INSERT ON TABLE realtime.messages TO postgres WITH GRANT OPTION;
GRANT SELECT,INSERT,UPDATE ON TABLE realtime.messages TO anon;
GRANT SELECT,INSERT,UPDATE ON TABLE realtime.messages TO authenticated;
GRANT SELECT,INSERT,UPDATE ON TABLE realtime.messages TO service_role;


--
-- Name: TABLE objects; Type: ACL; Schema: storage; Owner: -
--

GRANT SELECT,INSERT,DELETE,UPDATE ON TABLE storage.objects TO anon;
GRANT SELECT,INSERT,DELETE,UPDATE ON TABLE storage.objects TO authenticated;
GRANT ALL ON TABLE storage.objects TO service_role;
GRANT ALL ON TABLE storage.objects TO postgres WITH GRANT OPTION;


--
-- PostgreSQL database dump complete
--


