import { describe, expect, it, vi } from 'vitest';
import { createAccount, SIGN_UP_SAVE_FAILED, signUpNamesError, type NameCheck, type SignUpApi } from './createAccount';

const checker = (problems: Record<string, string>): NameCheck => async (column, name) => problems[`${column}:${name}`] ?? null;
const form = { email: 'a@example.test', password: 'password1', accountName: 'ann', profileName: 'Ann' };

describe('sign-up names', () => {
  it.each<[string, Record<string, string>, string | null]>([
    ['both free', {}, null],
    ['a taken account name', { 'account_name:ann': 'That account name is taken.' }, 'That account name is taken.'],
    ['a taken profile name', { 'display_name:Ann': 'That profile name is taken.' }, 'That profile name is taken.'],
    [
      'both taken: the account name first',
      { 'account_name:ann': 'That account name is taken.', 'display_name:Ann': 'That profile name is taken.' },
      'That account name is taken.',
    ],
    ['another rule of the account name', { 'account_name:ann': 'Must be at most 32 characters.' }, 'Account name: Must be at most 32 characters.'],
    ['another rule of the profile name', { 'display_name:Ann': 'Must be at least 2 characters.' }, 'Profile name: Must be at least 2 characters.'],
  ])('%s', async (_name, problems, text) => {
    expect(await signUpNamesError(checker(problems), 'ann', 'Ann')).toBe(text);
  });

  it('a refused name makes no account', async () => {
    const api: SignUpApi = { nameProblem: checker({ 'account_name:ann': 'That account name is taken.' }), registerAccount: vi.fn() };
    await expect(createAccount(api, form)).rejects.toThrow('That account name is taken.');
    expect(api.registerAccount).not.toHaveBeenCalled();
  });

  it.each<[string, Record<string, string>, string]>([
    ['a name taken meanwhile shows the form’s text', { 'display_name:Ann': 'That profile name is taken.' }, 'That profile name is taken.'],
    ['another database failure keeps the backend’s text', {}, SIGN_UP_SAVE_FAILED],
  ])('%s', async (_name, later, text) => {
    let problems: Record<string, string> = {};
    const api: SignUpApi = {
      nameProblem: (column, name) => checker(problems)(column, name),
      registerAccount: async () => {
        problems = later;
        throw new Error(SIGN_UP_SAVE_FAILED);
      },
    };
    await expect(createAccount(api, form)).rejects.toThrow(text);
  });

  it('other sign-up failures pass through', async () => {
    const api: SignUpApi = { nameProblem: checker({}), registerAccount: async () => Promise.reject(new Error('User already registered')) };
    await expect(createAccount(api, form)).rejects.toThrow('User already registered');
  });
});
