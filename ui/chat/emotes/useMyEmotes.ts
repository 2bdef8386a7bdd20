// The "My emotes" section's state: slots, the user's emotes, the upload form and its busy flag.
import { useCallback, useMemo, useRef, useState } from 'react';
import { errorText } from '../../backend/errors';
import type { EmoteSlots, MyEmote, PersonalEmotes } from '../api/roomChatApi';

export interface EmoteMessages {
  notice(text: string): void;
  error(text: string): void;
  clearError(): void;
}

export interface MyEmotesState {
  slots: EmoteSlots;
  emotes: readonly MyEmote[];
  code: string;
  file: File | null;
  busy: boolean;
  setCode(code: string): void;
  setFile(file: File | null): void;
  /** Slots, then the list; a failed read changes nothing. */
  refresh(): Promise<void>;
  add(): Promise<void>;
  remove(emote: MyEmote): Promise<void>;
}

export function useMyEmotes(api: PersonalEmotes, messages: EmoteMessages): MyEmotesState {
  const [slots, setSlots] = useState<EmoteSlots>({ total: 0, used: 0, remaining: 0 });
  const [emotes, setEmotes] = useState<readonly MyEmote[]>([]);
  const [code, setCode] = useState('');
  const [file, setFile] = useState<File | null>(null);
  const [busy, setBusy] = useState(false);
  const live = useRef(messages);
  live.current = messages;

  const refresh = useCallback(async () => {
    setSlots(await api.loadEmoteSlots());
    setEmotes(await api.listMyEmotes());
  }, [api]);

  const add = useCallback(async () => {
    if (code.trim() === '' || file === null) return;
    live.current.clearError();
    setBusy(true);
    try {
      await api.createMyEmote(code.trim(), file);
      setCode('');
      setFile(null);
      await refresh();
      live.current.notice('Emote added.');
    } catch (e) {
      live.current.error(errorText(e));
    } finally {
      setBusy(false);
    }
  }, [api, code, file, refresh]);

  const remove = useCallback(
    async (emote: MyEmote) => {
      try {
        await api.deleteMyEmote(emote.id);
      } catch (e) {
        live.current.error(errorText(e));
        return;
      }
      await refresh();
      live.current.notice(`Deleted :${emote.code}:.`);
    },
    [api, refresh],
  );

  return useMemo(
    () => ({ slots, emotes, code, file, busy, setCode, setFile, refresh, add, remove }),
    [slots, emotes, code, file, busy, refresh, add, remove],
  );
}
