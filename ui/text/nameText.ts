import { NAME_ALLOWED_JOINERS_SOURCE, NAME_HIDDEN_SOURCE, NAME_VISIBLE_SOURCE } from './textFoldData';

export const NAME_HIDDEN_CHARACTERS = "Names can't contain invisible or control characters.";

const HIDDEN = new RegExp(NAME_HIDDEN_SOURCE, 'u');
const VISIBLE = new RegExp(NAME_VISIBLE_SOURCE, 'u');
const ALLOWED_JOINERS = new RegExp(NAME_ALLOWED_JOINERS_SOURCE, 'gu');

/**
 * The backend's character rule for account and profile names (private.name_text_error): no bidi
 * controls, control or format characters, line breaks or default-ignorables, except the joiners
 * that scripts and emoji need, and at least one character that draws something.
 */
export function nameTextError(name: string): string | null {
  if (HIDDEN.test(name.replace(ALLOWED_JOINERS, '')) || !VISIBLE.test(name)) return NAME_HIDDEN_CHARACTERS;
  return null;
}
