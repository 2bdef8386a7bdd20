// The profile tab of one opening of the profile dialog: the typed fields, one message, busy flags.
import { ACCOUNT_NAME_TAKEN, DEFAULT_COOLDOWN_DAYS, nameChangeDaysLeft, nameLengthError, PROFILE_NAME_TAKEN } from '../backend/accountRules';
import { nameTextError } from '../text/nameText';
import type { AccountApi } from '../backend/accountApi';
import { BackendError, errorText } from '../backend/errors';
import type { Profile } from '../backend/profile';

export const DEFAULT_NAME_COLOR = '#3aa0ff';

export type ProfileMessage = { kind: 'ok' | 'err'; text: string } | null;

export interface ProfileEditorState {
  readonly displayName: string;
  readonly accountName: string;
  readonly bio: string;
  readonly newEmail: string;
  /** Read once per opening; empty until it arrives or when it cannot be read. */
  readonly loginEmail: string;
  readonly cooldownDays: number;
  readonly message: ProfileMessage;
  readonly busy: boolean;
  readonly avatarBusy: boolean;
}

export type ProfileAccount = Pick<
  AccountApi,
  | 'nameChangeCooldownDays'
  | 'isNameAvailable'
  | 'updateProfileName'
  | 'updateAccountName'
  | 'updateBio'
  | 'saveNameColor'
  | 'changeLoginEmail'
  | 'uploadAvatar'
  | 'removeAvatar'
>;

export interface ProfileEditorDeps {
  account: ProfileAccount;
  loginEmail(): Promise<string>;
  /** The signed-in profile as it is now (it follows every refresh). */
  profile(): Profile | null;
  refreshProfile(): Promise<void>;
  now?: () => number;
}

/** What the profile tab derives from the stored profile and the cooldown. */
export function nameLock(profile: Profile | null, cooldownDays: number, nowMs: number = Date.now()) {
  const daysLeft = nameChangeDaysLeft(profile?.profileNameChangedAt ?? null, cooldownDays, nowMs);
  return { daysLeft, locked: daysLeft > 0 };
}

export class ProfileEditorStore {
  private state: ProfileEditorState;
  private readonly listeners = new Set<() => void>();

  constructor(private readonly deps: ProfileEditorDeps) {
    const p = deps.profile();
    // The fields are filled once; later profile changes do not overwrite what is typed.
    this.state = {
      displayName: p?.displayName ?? '',
      accountName: p?.accountName ?? '',
      bio: p?.bio ?? '',
      newEmail: '',
      loginEmail: '',
      cooldownDays: DEFAULT_COOLDOWN_DAYS,
      message: null,
      busy: false,
      avatarBusy: false,
    };
  }

  getState = (): ProfileEditorState => this.state;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  };

  /** Reads the login e-mail and the cooldown; a failed cooldown read keeps 30 days. */
  async open(): Promise<void> {
    await Promise.all([
      this.deps.loginEmail().then((loginEmail) => this.update({ loginEmail }), () => undefined),
      this.deps.account.nameChangeCooldownDays().then((cooldownDays) => this.update({ cooldownDays }), () => undefined),
    ]);
  }

  setDisplayName = (displayName: string): void => this.update({ displayName });
  setAccountName = (accountName: string): void => this.update({ accountName });
  setBio = (bio: string): void => this.update({ bio });
  setNewEmail = (newEmail: string): void => this.update({ newEmail });
  clearMessage = (): void => this.update({ message: null });

  saveDisplayName = async (): Promise<void> => {
    this.clearMessage();
    const lengthError = nameLengthError(this.state.displayName);
    if (lengthError) return this.fail(lengthError);
    const name = this.state.displayName.trim();
    const profile = this.deps.profile();
    if (!profile || name === profile.displayName) return;
    // Characters are checked on a change only, as the backend does: a name kept is never refused.
    const textError = nameTextError(name);
    if (textError) return this.fail(textError);
    const { daysLeft, locked } = nameLock(profile, this.state.cooldownDays, this.now());
    if (locked) return this.fail(`You can change your profile name in ${daysLeft} day(s).`);
    await this.run('busy', async () => {
      if (!(await this.deps.account.isNameAvailable('display_name', name))) throw new BackendError(PROFILE_NAME_TAKEN);
      await this.deps.account.updateProfileName(name);
      await this.deps.refreshProfile();
      return 'Profile name updated.';
    });
  };

  saveAccountName = async (): Promise<void> => {
    this.clearMessage();
    const lengthError = nameLengthError(this.state.accountName);
    if (lengthError) return this.fail(lengthError);
    const name = this.state.accountName.trim();
    const profile = this.deps.profile();
    if (!profile || name === profile.accountName) return;
    const textError = nameTextError(name);
    if (textError) return this.fail(textError);
    await this.run('busy', async () => {
      if (!(await this.deps.account.isNameAvailable('account_name', name))) throw new BackendError(ACCOUNT_NAME_TAKEN);
      await this.deps.account.updateAccountName(name);
      await this.deps.refreshProfile();
      return 'Account name updated.';
    });
  };

  /** The bio is stored exactly as typed. */
  saveBio = async (): Promise<void> => {
    this.clearMessage();
    await this.run('busy', async () => {
      await this.deps.account.updateBio(this.state.bio);
      await this.deps.refreshProfile();
      return 'Bio updated.';
    });
  };

  /** A colour from the picker, or null for the default. */
  saveColor = async (color: string | null): Promise<void> => {
    this.clearMessage();
    await this.run('busy', async () => {
      await this.deps.account.saveNameColor(color);
      await this.deps.refreshProfile();
      return color === null ? 'Name color reset to default.' : 'Name color updated.';
    });
  };

  changeEmail = async (): Promise<void> => {
    this.clearMessage();
    if (this.state.newEmail.trim() === '') return;
    await this.run('busy', async () => {
      await this.deps.account.changeLoginEmail(this.state.newEmail);
      this.update({ newEmail: '' });
      return 'Check your new email for a confirmation link. The change applies once confirmed.';
    });
  };

  uploadAvatar = async (file: File): Promise<void> => {
    this.clearMessage();
    await this.run('avatarBusy', async () => {
      await this.deps.account.uploadAvatar(file);
      await this.deps.refreshProfile();
      return 'Avatar updated.';
    });
  };

  /** True when the photo is gone (the confirmation then closes). */
  removeAvatar = async (): Promise<boolean> => {
    this.clearMessage();
    return this.run('avatarBusy', async () => {
      await this.deps.account.removeAvatar();
      await this.deps.refreshProfile();
      return 'Avatar removed.';
    });
  };

  private now(): number {
    return (this.deps.now ?? Date.now)();
  }

  private fail(text: string): void {
    this.update({ message: { kind: 'err', text } });
  }

  /** Runs one action under a busy flag; its result text or its failure becomes the message. */
  private async run(flag: 'busy' | 'avatarBusy', work: () => Promise<string>): Promise<boolean> {
    this.update({ [flag]: true });
    try {
      this.update({ message: { kind: 'ok', text: await work() } });
      return true;
    } catch (e) {
      this.fail(errorText(e));
      return false;
    } finally {
      this.update({ [flag]: false });
    }
  }

  private update(patch: Partial<ProfileEditorState>): void {
    this.state = { ...this.state, ...patch };
    for (const listener of this.listeners) listener();
  }
}
