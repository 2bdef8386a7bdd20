import { NAME_HIDDEN_SOURCE } from './textFoldData';

const HIDDEN = new RegExp(NAME_HIDDEN_SOURCE, 'gu');

/**
 * The text with every invisible, control or bidi character written out as "[U+202E]", so that
 * none of them can make what is shown read as something else.
 */
export function withHiddenShown(text: string): string {
  return text.replace(HIDDEN, (c) => `[U+${(c.codePointAt(0) ?? 0).toString(16).toUpperCase().padStart(4, '0')}]`);
}
