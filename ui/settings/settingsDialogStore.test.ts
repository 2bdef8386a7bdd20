import { describe, expect, it, vi } from 'vitest';
import type { EmoteSlots, MyEmote, PersonalEmotes } from '../chat/api/roomChatApi';
import { SettingsDialogStore, type SettingsCallbacks } from './settingsDialogStore';
import type { SettingsServices } from './settingsServices';
import { LANDING_PAGE_INVALID } from './settingValues';
import type { UserSettings } from './userSettingsApi';

const HOME = 'https://home.example/';

function fakeServices(over: { settings?: Partial<UserSettings> | Error; words?: string[]; slots?: EmoteSlots } = {}) {
  const log: string[] = [];
  const saved: Array<[string, string]> = [];
  let failSave: string | null = null;
  let picked: string | null = null;
  let folder: string | null = null;
  const emotes: PersonalEmotes = {
    loadEmoteSlots: async () => (log.push('slots'), over.slots ?? { total: 0, used: 0, remaining: 0 }),
    listMyEmotes: async (): Promise<MyEmote[]> => (log.push('emotes'), []),
    createMyEmote: async () => undefined,
    deleteMyEmote: async () => undefined,
  };
  const services: SettingsServices = {
    settings: {
      loadUserSettings: async () => {
        log.push('settings');
        if (over.settings instanceof Error) throw over.settings;
        return { landingPage: HOME, openTrayOnLaunch: false, trendingOpensNewTab: true, ...over.settings };
      },
      saveUserSetting: async (key, value) => {
        if (failSave) throw new Error(failSave);
        saved.push([key, value]);
      },
    },
    filterWords: {
      loadFilterWords: async () => (log.push('words'), over.words ?? []),
      addFilterWord: vi.fn(async (word: string) => {
        if (word === 'refused') throw new Error('Filter word is too long (max 64).');
      }),
      removeFilterWord: async () => undefined,
    },
    emotes,
    downloads: {
      get: async () => folder,
      set: async (path) => {
        folder = path;
        log.push(`set ${path}`);
      },
      pick: async () => picked,
    },
  };
  return {
    services,
    log,
    saved,
    failSaves: (text: string | null) => (failSave = text),
    pickNext: (path: string | null) => (picked = path),
  };
}

function storeWith(fake: ReturnType<typeof fakeServices>) {
  const calls: SettingsCallbacks = { onLandingPageChange: vi.fn(), onTrendingOpensNewTabChange: vi.fn(), onChatTextChange: vi.fn() };
  return { store: new SettingsDialogStore(fake.services, () => calls, HOME), calls };
}

describe('opening the settings dialog', () => {
  it('reads the settings, then the filter words, then the emotes, and ends loading', async () => {
    const fake = fakeServices({ settings: { landingPage: 'https://mine.example/', openTrayOnLaunch: true }, words: ['zeta', 'alpha'] });
    const { store } = storeWith(fake);
    expect(store.getState()).toMatchObject({ loading: true, landingField: HOME, openTray: false, trendingNewTab: true });
    await store.open();
    expect(fake.log).toEqual(['settings', 'words', 'slots', 'emotes']);
    expect(store.getState()).toMatchObject({ loading: false, landingField: 'https://mine.example/', openTray: true, words: ['zeta', 'alpha'] });
  });

  it('shows a thrown load as the error and still ends loading', async () => {
    const { store } = storeWith(fakeServices({ settings: new Error('offline') }));
    await store.open();
    expect(store.getState()).toMatchObject({ loading: false, error: 'offline' });
  });

  it('drops what arrives after the dialog closed', async () => {
    const { store } = storeWith(fakeServices({ settings: { landingPage: 'https://late.example/' } }));
    const loading = store.open();
    store.dispose();
    await loading;
    expect(store.getState().landingField).toBe(HOME);
  });
});

describe('landing page', () => {
  it.each([
    ['', HOME],
    ['example.org', 'https://example.org'],
    ['HTTP://EXAMPLE.ORG/', 'HTTP://EXAMPLE.ORG/'],
  ])('the field %j is saved as %j, shown and reported', async (field, url) => {
    const fake = fakeServices();
    const { store, calls } = storeWith(fake);
    store.setLandingField(field);
    await store.saveLandingPage();
    expect(fake.saved).toEqual([['landing_page', url]]);
    expect(store.getState()).toMatchObject({ landingField: url, notice: 'Landing page saved.', error: null });
    expect(calls.onLandingPageChange).toHaveBeenCalledWith(url);
  });

  it('refuses what is not a web address: nothing is saved, the typed text stays, the error says why', async () => {
    const fake = fakeServices();
    const { store, calls } = storeWith(fake);
    store.setLandingField('not a url');
    await store.saveLandingPage();
    expect(fake.saved).toEqual([]);
    expect(store.getState()).toMatchObject({ landingField: 'not a url', notice: null, error: LANDING_PAGE_INVALID });
    expect(calls.onLandingPageChange).not.toHaveBeenCalled();
  });

  it('keeps the typed text and reports nothing when the save is refused', async () => {
    const fake = fakeServices();
    const { store, calls } = storeWith(fake);
    fake.failSaves('Setting is too large.');
    store.setLandingField('typed.example');
    await store.saveLandingPage();
    expect(store.getState()).toMatchObject({ landingField: 'typed.example', notice: null, error: 'Setting is too large.' });
    expect(calls.onLandingPageChange).not.toHaveBeenCalled();
  });
});

describe('check boxes', () => {
  it('store "true" and "false" and report the trending choice after it is saved', async () => {
    const fake = fakeServices();
    const { store, calls } = storeWith(fake);
    await store.setOpenTray(true);
    await store.setTrendingNewTab(false);
    expect(fake.saved).toEqual([
      ['open_tray_on_launch', 'true'],
      ['trending_opens_new_tab', 'false'],
    ]);
    expect(calls.onTrendingOpensNewTabChange).toHaveBeenCalledWith(false);
  });

  it('keep the clicked state when the save is refused', async () => {
    const fake = fakeServices();
    const { store, calls } = storeWith(fake);
    fake.failSaves('Too many settings (max 50).');
    await store.setOpenTray(true);
    await store.setTrendingNewTab(false);
    expect(store.getState()).toMatchObject({ openTray: true, trendingNewTab: false, error: 'Too many settings (max 50).' });
    expect(calls.onTrendingOpensNewTabChange).not.toHaveBeenCalled();
  });
});

describe('filter words', () => {
  it('adds trimmed lower-cased words, asks the backend even for a known word, and keeps the list sorted', async () => {
    const fake = fakeServices({ words: ['mango'] });
    const { store } = storeWith(fake);
    await store.open();
    for (const typed of ['  Kiwi ', 'MANGO', '   ']) {
      store.setWordField(typed);
      await store.addWord();
    }
    expect(fake.services.filterWords.addFilterWord).toHaveBeenCalledTimes(2);
    expect(fake.services.filterWords.addFilterWord).toHaveBeenLastCalledWith('mango');
    expect(store.getState().words).toEqual(['kiwi', 'mango']);
    await store.removeWord('kiwi');
    expect(store.getState().words).toEqual(['mango']);
  });

  it('keeps the field when the backend refuses the word', async () => {
    const { store, calls } = storeWith(fakeServices());
    store.setWordField('Refused');
    await store.addWord();
    expect(store.getState()).toMatchObject({ wordField: 'Refused', words: [], error: 'Filter word is too long (max 64).' });
    expect(calls.onChatTextChange).not.toHaveBeenCalled();
  });

  it('tells the open chat after every stored change of the words or the emotes', async () => {
    const fake = fakeServices({ words: ['mango'] });
    const { store, calls } = storeWith(fake);
    await store.open();
    store.setWordField('kiwi');
    await store.addWord();
    expect(calls.onChatTextChange).toHaveBeenCalledTimes(1);
    await store.removeWord('mango');
    expect(calls.onChatTextChange).toHaveBeenCalledTimes(2);
    store.emotes.setCode('wave');
    store.emotes.setFile(new File([new Uint8Array(4)], 'wave.png', { type: 'image/png' }));
    await store.emotes.add();
    await store.emotes.remove({ id: 'e1', code: 'wave', imageUrl: 'https://x.example/wave.png' });
    expect(calls.onChatTextChange).toHaveBeenCalledTimes(4);
  });
});

describe('download folder', () => {
  it('changes nothing when the picker is cancelled, and stores a chosen folder', async () => {
    const fake = fakeServices();
    const { store } = storeWith(fake);
    await store.chooseFolder();
    expect(fake.log).toEqual([]);
    fake.pickNext('/data/downloads');
    await store.chooseFolder();
    expect(store.getState().downloadDir).toBe('/data/downloads');
    await store.resetFolder();
    expect(store.getState().downloadDir).toBeNull();
    expect(fake.log).toEqual(['set /data/downloads', 'set null']);
  });
});
