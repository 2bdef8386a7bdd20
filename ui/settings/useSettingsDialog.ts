import { useEffect, useRef, useState, useSyncExternalStore } from 'react';
import { SettingsDialogStore, type SettingsCallbacks, type SettingsDialogState } from './settingsDialogStore';
import { settingsServices } from './settingsServices';
import { defaultLandingPage } from './userSettingsApi';

export type DialogView = SettingsDialogState &
  Omit<SettingsDialogStore, 'getState' | 'subscribe' | 'open' | 'dispose'> & {
    /** The landing page when the user has set none. */
    defaultLandingPage: string;
  };

/** One store per opening, loaded when the dialog mounts and dropped when it closes. */
export function useSettingsDialog(callbacks: SettingsCallbacks): DialogView {
  const latest = useRef(callbacks);
  latest.current = callbacks;
  const [store] = useState(() => new SettingsDialogStore(settingsServices(), () => latest.current, defaultLandingPage));
  useEffect(() => {
    void store.open();
    return () => store.dispose();
  }, [store]);
  const state = useSyncExternalStore(store.subscribe, store.getState);
  return {
    ...state,
    defaultLandingPage,
    emotes: store.emotes,
    setLandingField: store.setLandingField,
    setWordField: store.setWordField,
    saveLandingPage: store.saveLandingPage,
    setOpenTray: store.setOpenTray,
    setTrendingNewTab: store.setTrendingNewTab,
    chooseFolder: store.chooseFolder,
    resetFolder: store.resetFolder,
    addWord: store.addWord,
    removeWord: store.removeWord,
  };
}
