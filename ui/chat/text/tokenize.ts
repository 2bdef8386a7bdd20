import { findHashtags as findHashtagsIn } from '../../text/hashtags';
import { replaceEmojiShortcodes } from './emoji';

export type ChatToken =
  | { type: 'text'; value: string }
  | { type: 'image'; code: string; url: string }
  | { type: 'hashtag'; value: string };

/** Image emotes the user may use: code (case-sensitive) to image URL. */
export type UsableEmotes = ReadonlyMap<string, string>;

interface Placed {
  start: number;
  end: number;
  token: ChatToken;
}

const EMOTE_CODE = /:([A-Za-z0-9_]+):/g;

function findEmotes(text: string, emotes: UsableEmotes): Placed[] {
  const found: Placed[] = [];
  for (const match of text.matchAll(EMOTE_CODE)) {
    const code = match[1] ?? '';
    const url = emotes.get(code);
    // Unknown codes still consume their colons: the scan resumes after the match.
    if (url === undefined) continue;
    found.push({ start: match.index, end: match.index + match[0].length, token: { type: 'image', code, url } });
  }
  return found;
}

function findHashtags(text: string): Placed[] {
  return findHashtagsIn(text).map(({ start, end, value }) => ({ start, end, token: { type: 'hashtag', value } }));
}

/** Splits chat text into plain text, image emotes and hashtags, after replacing emoji shortcodes. */
export function tokenizeChatText(input: string, emotes: UsableEmotes): ChatToken[] {
  const text = replaceEmojiShortcodes(input);
  const placed = [...findEmotes(text, emotes), ...findHashtags(text)].sort((a, b) => a.start - b.start);
  if (placed.length === 0) return [{ type: 'text', value: text }];

  const tokens: ChatToken[] = [];
  let position = 0;
  for (const { start, end, token } of placed) {
    if (start < position) continue;
    if (start > position) tokens.push({ type: 'text', value: text.slice(position, start) });
    tokens.push(token);
    position = end;
  }
  if (position < text.length) tokens.push({ type: 'text', value: text.slice(position) });
  return tokens;
}
