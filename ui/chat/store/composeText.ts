import { MAX_MESSAGE_LENGTH } from '../model/chatMessage';

export interface Selection {
  start: number;
  end: number;
}

/**
 * Puts an emote token over the selection (or at the caret), or at the end without a selection,
 * and cuts the result to the compose limit. Returns the text and the caret after the token.
 */
export function insertToken(text: string, token: string, selection: Selection | null): { text: string; caret: number } {
  const start = selection ? Math.min(selection.start, text.length) : text.length;
  const end = selection ? Math.max(start, Math.min(selection.end, text.length)) : text.length;
  const joined = text.slice(0, start) + token + text.slice(end);
  const cut = joined.slice(0, MAX_MESSAGE_LENGTH);
  return { text: cut, caret: Math.min(start + token.length, cut.length) };
}
