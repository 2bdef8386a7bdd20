// The profile tab's state for one opening of the dialog: fields, one message, busy flags.
import { useCallback, useEffect, useMemo, useState } from 'react';
import { DEFAULT_COOLDOWN_DAYS, nameChangeDaysLeft, nameLengthError } from '../backend/accountRules';
import { BackendError, errorText } from '../backend/errors';
import type { Profile } from '../backend/profile';
import type { ProfileServices } from './profileServices';

export const DEFAULT_NAME_COLOR = '#3aa0ff';

export type Message = { kind: 'ok' | 'err'; text: string } | null;

export function useProfileEditor(services: ProfileServices, profile: Profile | null, refreshProfile: () => Promise<void>) {
  const { account } = services;
  const [displayName, setDisplayName] = useState(profile?.displayName ?? '');
  const [accountName, setAccountName] = useState(profile?.accountName ?? '');
  const [bio, setBio] = useState(profile?.bio ?? '');
  const [newEmail, setNewEmail] = useState('');
  const [loginEmail, setLoginEmail] = useState('');
  const [cooldownDays, setCooldownDays] = useState(DEFAULT_COOLDOWN_DAYS);
  const [message, setMessage] = useState<Message>(null);
  const [busy, setBusy] = useState(false);
  const [avatarBusy, setAvatarBusy] = useState(false);

  useEffect(() => {
    let live = true;
    void services.loginEmail().then((e) => live && setLoginEmail(e));
    account
      .nameChangeCooldownDays()
      .then((d) => live && setCooldownDays(d))
      .catch(() => undefined);
    return () => {
      live = false;
    };
  }, [services, account]);

  const daysLeft = nameChangeDaysLeft(profile?.profileNameChangedAt ?? null, cooldownDays);
  const nameLocked = daysLeft > 0;
  const nameColor = profile?.nameColorPref ?? DEFAULT_NAME_COLOR;

  const ok = (text: string) => setMessage({ kind: 'ok', text });
  const err = (e: unknown) => setMessage({ kind: 'err', text: errorText(e) });

  /** Runs one edit with a busy flag; a failure shows its message. */
  const run = useCallback(
    async (setFlag: (v: boolean) => void, work: () => Promise<string>) => {
      setFlag(true);
      try {
        ok(await work());
        return true;
      } catch (e) {
        err(e);
        return false;
      } finally {
        setFlag(false);
      }
    },
    [],
  );

  const saveDisplayName = useCallback(async () => {
    setMessage(null);
    const lengthError = nameLengthError(displayName);
    if (lengthError) return err(lengthError);
    const name = displayName.trim();
    if (!profile || name === profile.displayName) return;
    if (nameLocked) return err(`You can change your profile name in ${daysLeft} day(s).`);
    await run(setBusy, async () => {
      if (!(await account.isNameAvailable('display_name', name))) throw new BackendError('That profile name is taken.');
      await account.updateProfileName(name);
      await refreshProfile();
      return 'Profile name updated.';
    });
  }, [displayName, profile, nameLocked, daysLeft, account, refreshProfile, run]);

  const saveAccountName = useCallback(async () => {
    setMessage(null);
    const lengthError = nameLengthError(accountName);
    if (lengthError) return err(lengthError);
    const name = accountName.trim();
    if (!profile || name === profile.accountName) return;
    await run(setBusy, async () => {
      if (!(await account.isNameAvailable('account_name', name))) throw new BackendError('That account name is taken.');
      await account.updateAccountName(name);
      await refreshProfile();
      return 'Account name updated.';
    });
  }, [accountName, profile, account, refreshProfile, run]);

  const saveBio = useCallback(async () => {
    setMessage(null);
    await run(setBusy, async () => {
      await account.updateBio(bio);
      await refreshProfile();
      return 'Bio updated.';
    });
  }, [bio, account, refreshProfile, run]);

  const saveColor = useCallback(
    async (color: string | null) => {
      setMessage(null);
      await run(setBusy, async () => {
        await account.saveNameColor(color);
        await refreshProfile();
        return color === null ? 'Name color reset to default.' : 'Name color updated.';
      });
    },
    [account, refreshProfile, run],
  );

  const changeEmail = useCallback(async () => {
    setMessage(null);
    if (newEmail.trim() === '') return;
    await run(setBusy, async () => {
      await account.changeLoginEmail(newEmail);
      setNewEmail('');
      return 'Check your new email for a confirmation link. The change applies once confirmed.';
    });
  }, [newEmail, account, run]);

  const uploadAvatar = useCallback(
    async (file: File) => {
      setMessage(null);
      await run(setAvatarBusy, async () => {
        await account.uploadAvatar(file);
        await refreshProfile();
        return 'Avatar updated.';
      });
    },
    [account, refreshProfile, run],
  );

  /** True when the photo is gone (the confirmation then closes). */
  const removeAvatar = useCallback(async () => {
    setMessage(null);
    return run(setAvatarBusy, async () => {
      await account.removeAvatar();
      await refreshProfile();
      return 'Avatar removed.';
    });
  }, [account, refreshProfile, run]);

  return useMemo(
    () => ({
      fields: { displayName, accountName, bio, newEmail },
      setDisplayName,
      setAccountName,
      setBio,
      setNewEmail,
      loginEmail,
      daysLeft,
      nameLocked,
      nameColor,
      message,
      clearMessage: () => setMessage(null),
      busy,
      avatarBusy,
      saveDisplayName,
      saveAccountName,
      saveBio,
      saveColor,
      changeEmail,
      uploadAvatar,
      removeAvatar,
    }),
    [displayName, accountName, bio, newEmail, loginEmail, daysLeft, nameLocked, nameColor, message, busy, avatarBusy, saveDisplayName, saveAccountName, saveBio, saveColor, changeEmail, uploadAvatar, removeAvatar],
  );
}

export type ProfileEditor = ReturnType<typeof useProfileEditor>;
