import type { BackendClient } from './client';
import {
  NOT_LOGGED_IN,
  PASSWORD_TOO_SHORT,
  avatarCheck,
  parseCooldownDays,
  passwordTooShort,
  DEFAULT_COOLDOWN_DAYS,
} from './accountRules';
import { BackendError, failWith } from './errors';
import { PROFILE_COLUMNS, profileFromRow, type Profile } from './profile';
import { setSignOutReason } from './signOutReason';
import { signOutEverywhere } from './signOut';

export type NameColumn = 'account_name' | 'display_name';

const AVATARS = 'avatars';
const VERIFY_FUNCTION = 'send-verification';

export function makeAccountApi(client: BackendClient) {
  const auth = client.auth;

  async function currentUserId(): Promise<string | null> {
    try {
      const { data, error } = await auth.getUser();
      return error ? null : (data.user?.id ?? null);
    } catch {
      return null;
    }
  }

  async function requireUserId(): Promise<string> {
    const id = await currentUserId();
    if (!id) throw new BackendError(NOT_LOGGED_IN);
    return id;
  }

  async function updateOwnProfile(values: Record<string, unknown>): Promise<void> {
    const id = await requireUserId();
    const { error } = await client.from('profiles').update(values).eq('id', id);
    if (error) failWith(error);
  }

  async function sendVerification(): Promise<{ error?: unknown } | null> {
    const { data, error } = await client.functions.invoke(VERIFY_FUNCTION);
    if (error) failWith(error);
    return data as { error?: unknown } | null;
  }

  return {
    currentUserId,

    async registerAccount(email: string, password: string, accountName: string, profileName: string): Promise<void> {
      const { error } = await auth.signUp({
        email: email.trim(),
        password,
        options: { data: { account_name: accountName.trim(), display_name: profileName.trim() } },
      });
      if (error) failWith(error);
      try {
        await client.functions.invoke(VERIFY_FUNCTION);
      } catch (e) {
        console.error('send-verification after signup failed:', e);
      }
    },

    async resendVerification(): Promise<void> {
      const answer = await sendVerification();
      if (answer && typeof answer === 'object' && answer.error) throw new BackendError(String(answer.error));
    },

    async signInWithEmail(email: string, password: string): Promise<void> {
      const { error } = await auth.signInWithPassword({ email: email.trim(), password });
      if (error) failWith(error);
    },

    async logOut(): Promise<void> {
      setSignOutReason('user');
      await signOutEverywhere(client).catch(() => undefined);
    },

    async loadMyProfile(): Promise<Profile | null> {
      const id = await currentUserId();
      if (!id) return null;
      const { data, error } = await client.from('profiles').select(PROFILE_COLUMNS).eq('id', id).single();
      if (error) failWith(error);
      return profileFromRow(data as Record<string, unknown>);
    },

    async nameChangeCooldownDays(): Promise<number> {
      try {
        const { data, error } = await client
          .from('app_settings')
          .select('value')
          .eq('key', 'profile_name_change_cooldown_days')
          .single();
        return error ? DEFAULT_COOLDOWN_DAYS : parseCooldownDays((data as { value: unknown }).value);
      } catch {
        return DEFAULT_COOLDOWN_DAYS;
      }
    },

    /**
     * True when no other profile has the name. The backend compares whole lower-cased names (no
     * pattern is built from user text) and leaves out the caller's own row.
     */
    async isNameAvailable(column: NameColumn, name: string): Promise<boolean> {
      try {
        const { data, error } = await client.rpc('name_available', { p_kind: column, p_name: name.trim() });
        return error ? true : data !== false;
      } catch {
        return true;
      }
    },

    /**
     * What keeps a name from being used at sign-up, as the backend's profile rules decide it (the
     * name rule's text, or the taken text); null when it can be used or the check did not answer.
     */
    async nameProblem(column: NameColumn, name: string): Promise<string | null> {
      try {
        const { data, error } = await client.rpc('name_problem', { p_kind: column, p_name: name.trim() });
        return !error && typeof data === 'string' && data !== '' ? data : null;
      } catch {
        return null;
      }
    },

    updateAccountName: (name: string) => updateOwnProfile({ account_name: name.trim() }),
    updateProfileName: (name: string) =>
      updateOwnProfile({ display_name: name.trim(), profile_name_changed_at: new Date().toISOString() }),
    updateBio: (bio: string) => updateOwnProfile({ bio }),

    async uploadAvatar(file: Blob): Promise<string> {
      const id = await requireUserId();
      const check = avatarCheck(file.type, file.size);
      if ('error' in check) throw new BackendError(check.error);
      const path = `${id}/avatar.${check.ext}`;
      const bucket = client.storage.from(AVATARS);
      const { error } = await bucket.upload(path, file, { upsert: true, contentType: file.type });
      if (error) failWith(error);
      const url = `${bucket.getPublicUrl(path).data.publicUrl}?v=${Date.now()}`;
      await updateOwnProfile({ avatar_url: url });
      return url;
    },

    async removeAvatar(): Promise<void> {
      const id = await requireUserId();
      const bucket = client.storage.from(AVATARS);
      const { data, error } = await bucket.list(id);
      if (error) failWith(error);
      if (data && data.length > 0) {
        const removed = await bucket.remove(data.map((o) => `${id}/${o.name}`));
        if (removed.error) failWith(removed.error);
      }
      await updateOwnProfile({ avatar_url: null });
    },

    async saveNameColor(color: string | null): Promise<void> {
      const { error } = await client.rpc('set_name_color_pref', { p_color: color });
      if (error) failWith(error);
    },

    async changeLoginEmail(email: string): Promise<void> {
      const { error } = await auth.updateUser({ email: email.trim() });
      if (error) failWith(error);
    },

    async sendPasswordResetCode(email: string): Promise<void> {
      const { error } = await auth.resetPasswordForEmail(email.trim());
      if (error) failWith(error);
    },

    async verifyRecoveryCode(email: string, code: string): Promise<void> {
      const { error } = await auth.verifyOtp({ email: email.trim(), token: code.trim(), type: 'recovery' });
      if (error) failWith(error);
    },

    async setNewPassword(password: string): Promise<void> {
      if (passwordTooShort(password)) throw new BackendError(PASSWORD_TOO_SHORT);
      const { error } = await auth.updateUser({ password });
      if (error) failWith(error);
    },

    async isVerified(): Promise<boolean> {
      try {
        const { data, error } = await client.rpc('is_verified');
        return !error && data === true;
      } catch {
        return false;
      }
    },
  };
}

export type AccountApi = ReturnType<typeof makeAccountApi>;
