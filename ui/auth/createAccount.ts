import { ACCOUNT_NAME_TAKEN, PROFILE_NAME_TAKEN } from '../backend/accountRules';
import type { NameColumn } from '../backend/accountApi';
import { errorText } from '../backend/errors';

/** The backend's verdict on a name at sign-up: the text that keeps it from being used, or null. */
export type NameCheck = (column: NameColumn, name: string) => Promise<string | null>;

/** A hosted backend answers any refusal of the profile trigger with this text, never the rule's. */
export const SIGN_UP_SAVE_FAILED = 'Database error saving new user';

export interface SignUpApi {
  nameProblem: NameCheck;
  registerAccount(email: string, password: string, accountName: string, profileName: string): Promise<void>;
}

export interface SignUpForm {
  email: string;
  password: string;
  accountName: string;
  profileName: string;
}

function formText(caption: string, taken: string, problem: string | null): string | null {
  if (problem === null) return null;
  return problem === taken ? taken : `${caption}${problem}`;
}

/**
 * The sign-up form's text for the two names, asked of the backend (the account name first): the
 * taken texts as they are, any other rule as "Account name: " or "Profile name: " and its text.
 */
export async function signUpNamesError(check: NameCheck, accountName: string, profileName: string): Promise<string | null> {
  const [account, profile] = await Promise.all([check('account_name', accountName), check('display_name', profileName)]);
  return formText('Account name: ', ACCOUNT_NAME_TAKEN, account) ?? formText('Profile name: ', PROFILE_NAME_TAKEN, profile);
}

/**
 * Checks both names, then makes the account; fails with the form's text. A name taken between the
 * check and the sign-up fails inside the backend with its generic text, so the names are asked again.
 */
export async function createAccount(api: SignUpApi, form: SignUpForm): Promise<void> {
  const names = () => signUpNamesError(api.nameProblem, form.accountName, form.profileName);
  const refused = await names();
  if (refused) throw new Error(refused);
  try {
    await api.registerAccount(form.email, form.password, form.accountName, form.profileName);
  } catch (e) {
    if (errorText(e) !== SIGN_UP_SAVE_FAILED) throw e;
    throw new Error((await names()) ?? SIGN_UP_SAVE_FAILED);
  }
}
