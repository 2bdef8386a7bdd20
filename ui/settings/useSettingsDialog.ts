// The settings dialog's state for one opening: everything is read again when it opens.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { errorText } from '../backend/errors';
import { useMyEmotes, type MyEmotesState } from '../chat';
import type { SettingsServices } from './settingsServices';
import { filterWordToAdd, flagValue, landingPageToSave, withFilterWord } from './settingValues';
import { defaultLandingPage } from './userSettings';

export interface SettingsCallbacks {
  onLandingPageChange(url: string): void;
  onTrendingOpensNewTabChange(on: boolean): void;
}

export interface SettingsDialogState {
  loading: boolean;
  notice: string | null;
  error: string | null;
  landingField: string;
  openTray: boolean;
  trendingNewTab: boolean;
  downloadDir: string | null;
  words: readonly string[];
  wordField: string;
  emotes: MyEmotesState;
  setLandingField(text: string): void;
  setWordField(text: string): void;
  saveLandingPage(): Promise<void>;
  setOpenTray(on: boolean): Promise<void>;
  setTrendingNewTab(on: boolean): Promise<void>;
  chooseFolder(): Promise<void>;
  resetFolder(): Promise<void>;
  addWord(): Promise<void>;
  removeWord(word: string): Promise<void>;
}

export function useSettingsDialog(services: SettingsServices, callbacks: SettingsCallbacks): SettingsDialogState {
  const { settings, filterWords, downloads } = services;
  const [loading, setLoading] = useState(true);
  const [notice, setNotice] = useState<string | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [landingField, setLandingField] = useState(defaultLandingPage);
  const [openTray, setOpenTrayBox] = useState(false);
  const [trendingNewTab, setTrendingBox] = useState(true);
  const [downloadDir, setDownloadDir] = useState<string | null>(null);
  const [words, setWords] = useState<readonly string[]>([]);
  const [wordField, setWordField] = useState('');
  const emotes = useMyEmotes(services.emotes, {
    notice: setNotice,
    error: setError,
    clearError: () => setError(null),
  });
  const refreshEmotes = emotes.refresh;

  useEffect(() => {
    let live = true;
    downloads
      .get()
      .then((dir) => live && setDownloadDir(dir))
      .catch(() => undefined);
    void (async () => {
      try {
        const s = await settings.loadUserSettings();
        if (!live) return;
        setLandingField(s.landingPage);
        setOpenTrayBox(s.openTrayOnLaunch);
        setTrendingBox(s.trendingOpensNewTab);
        const list = await filterWords.loadFilterWords();
        if (!live) return;
        setWords(list);
        await refreshEmotes();
      } catch (e) {
        if (live) setError(errorText(e));
      } finally {
        if (live) setLoading(false);
      }
    })();
    return () => {
      live = false;
    };
    // One load per opening.
  }, []);

  const saveLandingPage = useCallback(async () => {
    setNotice(null);
    setError(null);
    const url = landingPageToSave(landingField, defaultLandingPage);
    try {
      await settings.saveUserSetting('landing_page', url);
    } catch (e) {
      setError(errorText(e));
      return;
    }
    setLandingField(url);
    callbacks.onLandingPageChange(url);
    setNotice('Landing page saved.');
  }, [landingField, settings, callbacks]);

  const setOpenTray = useCallback(
    async (on: boolean) => {
      setOpenTrayBox(on);
      await settings.saveUserSetting('open_tray_on_launch', flagValue(on)).catch((e: unknown) => setError(errorText(e)));
    },
    [settings],
  );

  const setTrendingNewTab = useCallback(
    async (on: boolean) => {
      setTrendingBox(on);
      try {
        await settings.saveUserSetting('trending_opens_new_tab', flagValue(on));
      } catch (e) {
        setError(errorText(e));
        return;
      }
      callbacks.onTrendingOpensNewTabChange(on);
    },
    [settings, callbacks],
  );

  const chooseFolder = useCallback(async () => {
    try {
      const path = await downloads.pick();
      if (!path) return;
      await downloads.set(path);
      setDownloadDir(path);
    } catch {
      // The folder stays as it was.
    }
  }, [downloads]);

  const resetFolder = useCallback(async () => {
    try {
      await downloads.set(null);
      setDownloadDir(null);
    } catch {
      // The folder stays as it was.
    }
  }, [downloads]);

  const addWord = useCallback(async () => {
    const word = filterWordToAdd(wordField);
    if (word === '') return;
    setError(null);
    try {
      await filterWords.addFilterWord(word);
    } catch (e) {
      setError(errorText(e));
      return;
    }
    setWords((list) => withFilterWord(list, word));
    setWordField('');
  }, [wordField, filterWords]);

  const removeWord = useCallback(
    async (word: string) => {
      try {
        await filterWords.removeFilterWord(word);
      } catch (e) {
        setError(errorText(e));
        return;
      }
      setWords((list) => list.filter((w) => w !== word));
    },
    [filterWords],
  );

  return useMemo(
    () => ({
      loading,
      notice,
      error,
      landingField,
      openTray,
      trendingNewTab,
      downloadDir,
      words,
      wordField,
      emotes,
      setLandingField,
      setWordField,
      saveLandingPage,
      setOpenTray,
      setTrendingNewTab,
      chooseFolder,
      resetFolder,
      addWord,
      removeWord,
    }),
    [loading, notice, error, landingField, openTray, trendingNewTab, downloadDir, words, wordField, emotes, saveLandingPage, setOpenTray, setTrendingNewTab, chooseFolder, resetFolder, addWord, removeWord],
  );
}
