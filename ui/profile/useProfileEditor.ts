// Binds the profile tab to its store: one store per opening of the dialog.
import { useEffect, useRef, useState, useSyncExternalStore } from 'react';
import type { Profile } from '../backend/profile';
import { DEFAULT_NAME_COLOR, nameLock, ProfileEditorStore, type ProfileEditorState } from './profileEditorStore';
import { profileServices } from './profileServices';

export type ProfileEditor = ProfileEditorState &
  Omit<ProfileEditorStore, 'getState' | 'subscribe' | 'open'> & { daysLeft: number; nameLocked: boolean; nameColor: string };

/** One editor per opening; what depends on the stored profile is derived at every render. */
export function useProfileEditor(profile: Profile | null, refreshProfile: () => Promise<void>): ProfileEditor {
  const current = useRef(profile);
  current.current = profile;
  const [store] = useState(() => {
    const { account, loginEmail } = profileServices();
    return new ProfileEditorStore({ account, loginEmail, profile: () => current.current, refreshProfile });
  });
  useEffect(() => {
    void store.open();
  }, [store]);
  const state = useSyncExternalStore(store.subscribe, store.getState);
  const { daysLeft, locked } = nameLock(profile, state.cooldownDays);
  return {
    ...state,
    daysLeft,
    nameLocked: locked,
    nameColor: profile?.nameColorPref ?? DEFAULT_NAME_COLOR,
    setDisplayName: store.setDisplayName,
    setAccountName: store.setAccountName,
    setBio: store.setBio,
    setNewEmail: store.setNewEmail,
    clearMessage: store.clearMessage,
    saveDisplayName: store.saveDisplayName,
    saveAccountName: store.saveAccountName,
    saveBio: store.saveBio,
    saveColor: store.saveColor,
    changeEmail: store.changeEmail,
    uploadAvatar: store.uploadAvatar,
    removeAvatar: store.removeAvatar,
  };
}
