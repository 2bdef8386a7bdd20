import { describe, expect, it, vi } from 'vitest';
import { DAY_MS } from '../backend/accountRules';
import type { Profile } from '../backend/profile';
import { nameLock, ProfileEditorStore, type ProfileAccount } from './profileEditorStore';

const NOW = Date.parse('2026-06-01T12:00:00Z');

const me = (over: Partial<Profile> = {}): Profile => ({
  id: 'me',
  displayName: 'Ada',
  accountName: 'ada',
  bio: null,
  avatarUrl: null,
  profileNameChangedAt: null,
  nameColorPref: null,
  ...over,
});

function setup(profile: Profile, opts: { taken?: string[]; cooldown?: number | Error; fail?: string } = {}) {
  const account = {
    nameChangeCooldownDays: vi.fn(async () => {
      if (opts.cooldown instanceof Error) throw opts.cooldown;
      return opts.cooldown ?? 30;
    }),
    isNameAvailable: vi.fn(async (_column: string, name: string) => !(opts.taken ?? []).includes(name.toLowerCase())),
    updateProfileName: vi.fn(async () => undefined),
    updateAccountName: vi.fn(async () => undefined),
    updateBio: vi.fn(async () => undefined),
    saveNameColor: vi.fn(async () => undefined),
    changeLoginEmail: vi.fn(async () => undefined),
    uploadAvatar: vi.fn(async () => {
      if (opts.fail) throw new Error(opts.fail);
      return 'url';
    }),
    removeAvatar: vi.fn(async () => {
      if (opts.fail) throw new Error(opts.fail);
    }),
  } satisfies ProfileAccount;
  const refreshProfile = vi.fn(async () => undefined);
  const store = new ProfileEditorStore({
    account,
    loginEmail: async () => 'ada@example.test',
    profile: () => profile,
    refreshProfile,
    now: () => NOW,
  });
  return { store, account, refreshProfile };
}

describe('nameLock', () => {
  it.each([
    ['never changed', null, 30, 0],
    ['changed 24 hours ago', new Date(NOW - DAY_MS).toISOString(), 30, 29],
    ['changed 30 days ago', new Date(NOW - 30 * DAY_MS).toISOString(), 30, 0],
    ['no cooldown', new Date(NOW - 1000).toISOString(), 0, 0],
  ])('%s', (_name, changedAt, cooldown, daysLeft) => {
    expect(nameLock(me({ profileNameChangedAt: changedAt }), cooldown, NOW)).toEqual({ daysLeft, locked: daysLeft > 0 });
  });
});

describe('profile name', () => {
  it.each([
    ['too short', 'A', 'Must be at least 2 characters.'],
    ['too long', 'x'.repeat(33), 'Must be at most 32 characters.'],
    ['held by another user in another case', 'GRACE', 'That profile name is taken.'],
    ['with a right-to-left override', '\u202Eevil', "Names can't contain invisible or control characters."],
    ['of braille blanks only', '\u2800\u2800', "Names can't contain invisible or control characters."],
  ])('refuses a name %s', async (_name, typed, text) => {
    const { store, account } = setup(me(), { taken: ['grace'] });
    store.setDisplayName(typed);
    await store.saveDisplayName();
    expect(store.getState().message).toEqual({ kind: 'err', text });
    expect(account.updateProfileName).not.toHaveBeenCalled();
  });

  it('does nothing for the unchanged name, also with spaces around it', async () => {
    const { store, account } = setup(me());
    store.setDisplayName('  Ada ');
    await store.saveDisplayName();
    expect(store.getState().message).toBeNull();
    expect(account.isNameAvailable).not.toHaveBeenCalled();
  });

  it('keeps an unchanged name that the character rule would refuse now', async () => {
    const { store, account } = setup(me({ displayName: 'Ada\u200B', accountName: 'ada\u200B' }));
    store.setDisplayName('Ada\u200B');
    await store.saveDisplayName();
    store.setAccountName('ada\u200B');
    await store.saveAccountName();
    expect(store.getState().message).toBeNull();
    expect(account.isNameAvailable).not.toHaveBeenCalled();
  });

  it('refuses a change during the cooldown with the days left', async () => {
    const { store, account } = setup(me({ profileNameChangedAt: new Date(NOW - DAY_MS).toISOString() }));
    await store.open();
    store.setDisplayName('Mira Castell');
    await store.saveDisplayName();
    expect(store.getState().message).toEqual({ kind: 'err', text: 'You can change your profile name in 29 day(s).' });
    expect(account.isNameAvailable).not.toHaveBeenCalled();
  });

  it('saves a free name, trimmed, and reloads the profile', async () => {
    const { store, account, refreshProfile } = setup(me());
    store.setDisplayName('  ada  L ');
    await store.saveDisplayName();
    expect(account.isNameAvailable).toHaveBeenCalledWith('display_name', 'ada  L');
    expect(account.updateProfileName).toHaveBeenCalledWith('ada  L');
    expect(refreshProfile).toHaveBeenCalled();
    expect(store.getState()).toMatchObject({ busy: false, message: { kind: 'ok', text: 'Profile name updated.' } });
  });
});

describe('other fields', () => {
  it('checks the account name against account names only', async () => {
    const { store, account } = setup(me(), { taken: ['taken'] });
    store.setAccountName('Taken');
    await store.saveAccountName();
    expect(account.isNameAvailable).toHaveBeenCalledWith('account_name', 'Taken');
    expect(store.getState().message).toEqual({ kind: 'err', text: 'That account name is taken.' });
  });

  it('refuses an account name with a zero-width space before asking the backend', async () => {
    const { store, account } = setup(me());
    store.setAccountName('ad\u200Ba');
    await store.saveAccountName();
    expect(store.getState().message).toEqual({ kind: 'err', text: "Names can't contain invisible or control characters." });
    expect(account.isNameAvailable).not.toHaveBeenCalled();
  });

  it('stores the bio exactly as typed', async () => {
    const { store, account } = setup(me());
    store.setBio('   ');
    await store.saveBio();
    expect(account.updateBio).toHaveBeenCalledWith('   ');
    expect(store.getState().message).toEqual({ kind: 'ok', text: 'Bio updated.' });
  });

  it.each([
    ['#ff8800', 'Name color updated.'],
    [null, 'Name color reset to default.'],
  ])('saves the colour %s', async (color, text) => {
    const { store, account } = setup(me());
    await store.saveColor(color);
    expect(account.saveNameColor).toHaveBeenCalledWith(color);
    expect(store.getState().message).toEqual({ kind: 'ok', text });
  });

  it('asks for a new login e-mail only when one is typed, then empties the field', async () => {
    const { store, account } = setup(me());
    store.setNewEmail('   ');
    await store.changeEmail();
    expect(account.changeLoginEmail).not.toHaveBeenCalled();
    store.setNewEmail('new@example.test');
    await store.changeEmail();
    expect(store.getState()).toMatchObject({
      newEmail: '',
      message: { kind: 'ok', text: 'Check your new email for a confirmation link. The change applies once confirmed.' },
    });
  });

  it('reads the login e-mail and keeps 30 cooldown days when that read fails', async () => {
    const { store } = setup(me(), { cooldown: new Error('offline') });
    await store.open();
    expect(store.getState()).toMatchObject({ loginEmail: 'ada@example.test', cooldownDays: 30 });
  });
});

describe('avatar', () => {
  it('reports a refused upload and a refused removal, leaving the confirmation open', async () => {
    const { store } = setup(me({ avatarUrl: 'https://img.example/a.jpg' }), { fail: 'Image must be 2 MB or smaller.' });
    await store.uploadAvatar(new Blob(['x']) as File);
    expect(store.getState()).toMatchObject({ avatarBusy: false, message: { kind: 'err', text: 'Image must be 2 MB or smaller.' } });
    expect(await store.removeAvatar()).toBe(false);
  });

  it('reloads the profile after a removal', async () => {
    const { store, refreshProfile } = setup(me({ avatarUrl: 'https://img.example/a.jpg' }));
    expect(await store.removeAvatar()).toBe(true);
    expect(refreshProfile).toHaveBeenCalled();
    expect(store.getState().message).toEqual({ kind: 'ok', text: 'Avatar removed.' });
  });
});
