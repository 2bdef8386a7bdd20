// Shortcode table in the order the picker shows after "100"; `+1` and `-1` are aliases.
export const EMOJI_SHORTCODES: ReadonlyArray<readonly [name: string, emoji: string]> = [
  ['smile', '\u{1F642}'],
  ['smiley', '\u{1F600}'],
  ['grin', '\u{1F601}'],
  ['laughing', '\u{1F606}'],
  ['joy', '\u{1F602}'],
  ['rofl', '\u{1F923}'],
  ['wink', '\u{1F609}'],
  ['blush', '\u{1F60A}'],
  ['heart_eyes', '\u{1F60D}'],
  ['thinking', '\u{1F914}'],
  ['neutral', '\u{1F610}'],
  ['unamused', '\u{1F612}'],
  ['cry', '\u{1F622}'],
  ['sob', '\u{1F62D}'],
  ['rage', '\u{1F621}'],
  ['sunglasses', '\u{1F60E}'],
  ['shocked', '\u{1F632}'],
  ['scream', '\u{1F631}'],
  ['thumbsup', '\u{1F44D}'],
  ['+1', '\u{1F44D}'],
  ['thumbsdown', '\u{1F44E}'],
  ['-1', '\u{1F44E}'],
  ['ok_hand', '\u{1F44C}'],
  ['clap', '\u{1F44F}'],
  ['wave', '\u{1F44B}'],
  ['pray', '\u{1F64F}'],
  ['muscle', '\u{1F4AA}'],
  ['fire', '\u{1F525}'],
  ['tada', '\u{1F389}'],
  ['eyes', '\u{1F440}'],
  ['heart', '\u2764\uFE0F'],
  ['broken_heart', '\u{1F494}'],
  ['star', '\u2B50'],
  ['sparkles', '\u2728'],
  ['check', '\u2705'],
  ['x', '\u274C'],
  ['warning', '\u26A0\uFE0F'],
  ['question', '\u2753'],
  ['exclamation', '\u2757'],
  ['rocket', '\u{1F680}'],
  ['poop', '\u{1F4A9}'],
  ['skull', '\u{1F480}'],
  ['ghost', '\u{1F47B}'],
  ['robot', '\u{1F916}'],
  ['alien', '\u{1F47D}'],
  ['coffee', '\u2615'],
  ['pizza', '\u{1F355}'],
  ['beer', '\u{1F37A}'],
  ['cake', '\u{1F370}'],
  ['100', '\u{1F4AF}'],
];

const EMOJI_BY_NAME: ReadonlyMap<string, string> = new Map(EMOJI_SHORTCODES);

// A global regex continues after each match's closing colon, so a colon never serves two matches.
const SHORTCODE = /:([A-Za-z0-9_+-]+):/g;

export function replaceEmojiShortcodes(text: string): string {
  return text.replace(SHORTCODE, (match, name: string) => EMOJI_BY_NAME.get(name.toLowerCase()) ?? match);
}

const PICKER_NAMES: readonly string[] = [
  '100',
  ...EMOJI_SHORTCODES.map(([name]) => name).filter((name) => name !== '100'),
];

export function emojiNames(): readonly string[] {
  return PICKER_NAMES;
}
