import { describe, expect, it } from 'vitest';
import type { EmoteSlots, MyEmote, PersonalEmotes } from '../api/roomChatApi';
import { MyEmotesStore } from './myEmotesStore';

function setup(createError: string | null = null) {
  const emotes: MyEmote[] = [];
  const slots: EmoteSlots = { total: 2, used: 0, remaining: 2 };
  const messages: string[] = [];
  const api: PersonalEmotes = {
    loadEmoteSlots: async () => ({ ...slots, used: emotes.length, remaining: slots.total - emotes.length }),
    listMyEmotes: async () => [...emotes],
    createMyEmote: async (code) => {
      if (createError) throw new Error(createError);
      emotes.push({ id: `id-${code}`, code, imageUrl: `https://img.example/${code}.png` });
    },
    deleteMyEmote: async (id) => {
      const at = emotes.findIndex((e) => e.id === id);
      if (at < 0) throw new Error('Emote not found.');
      emotes.splice(at, 1);
    },
  };
  const store = new MyEmotesStore(api, {
    notice: (t) => messages.push(`ok: ${t}`),
    error: (t) => messages.push(`err: ${t}`),
    clearError: () => messages.push('clear'),
  });
  return { store, messages };
}

const file = { name: 'face.png', size: 10 } as File;

describe('MyEmotesStore', () => {
  it('adds an emote, empties the form and shows the new counts', async () => {
    const { store, messages } = setup();
    store.setCode('  Face ');
    store.setFile(file);
    await store.add();
    expect(store.getState()).toMatchObject({ code: '', file: null, busy: false, slots: { total: 2, used: 1, remaining: 1 } });
    expect(store.getState().emotes.map((e) => e.code)).toEqual(['Face']);
    expect(messages).toEqual(['clear', 'ok: Emote added.']);
  });

  it.each([
    ['a blank code', '  ', file],
    ['no file', 'Face', null],
  ])('does nothing with %s', async (_name, code, chosen) => {
    const { store, messages } = setup();
    store.setCode(code);
    store.setFile(chosen);
    await store.add();
    expect(messages).toEqual([]);
  });

  it('shows a refusal in its own words and keeps the form', async () => {
    const { store, messages } = setup('That code is already taken.');
    store.setCode('Face');
    store.setFile(file);
    await store.add();
    expect(store.getState()).toMatchObject({ code: 'Face', file, busy: false });
    expect(messages).toEqual(['clear', 'err: That code is already taken.']);
  });

  it('deletes with a notice naming the code, and reports a failed delete', async () => {
    const { store, messages } = setup();
    store.setCode('Face');
    store.setFile(file);
    await store.add();
    const [face] = store.getState().emotes;
    if (!face) throw new Error('no emote');
    await store.remove(face);
    expect(store.getState().emotes).toEqual([]);
    await store.remove(face);
    expect(messages.slice(2)).toEqual(['ok: Deleted :Face:.', 'err: Emote not found.']);
  });
});
