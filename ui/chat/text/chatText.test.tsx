import { renderToStaticMarkup } from 'react-dom/server';
import { describe, expect, it } from 'vitest';
import { ChatContent } from '../components/ChatContent';
import { emojiNames, replaceEmojiShortcodes } from './emoji';
import { tokenizeChatText } from './tokenize';
import { maskFilterWords } from './wordFilter';

const EMOTES = new Map([
  ['MyFace', 'https://cdn.test/e/myface.png'],
  ['Fire', 'https://cdn.test/e/fire.png'],
]);

// Server rendering adds image preload hints that a browser rendering does not; they are not content.
function render(content: string, filterWords: string[] = []): string {
  const html = renderToStaticMarkup(<ChatContent content={content} filterWords={filterWords} emotes={EMOTES} />);
  return html.replace(/<link rel="preload"[^>]*>/g, '');
}

describe('chat content rendering', () => {
  const img = (code: string, url: string) => `<img class="chat-emote" src="${url}" alt="${code}" title="${code}"/>`;
  const tag = (value: string) => `<span class="chat-hashtag">${value}</span>`;
  const text = (value: string) => value;

  it.each([
    ['shortcode in any case', 'hot :FIRE: :fire:', [], text('hot 🔥 🔥')],
    ['unknown shortcode stays', ':nope:', [], text(':nope:')],
    ['alias with a plus sign', ':+1:', [], text('👍')],
    ['unknown name consumes both colons', ':foo:smile:', [], text(':foo:smile:')],
    ['adjacent shortcodes', ':smile::wink:', [], text('🙂😉')],
    ['image emote is case-sensitive', ':MyFace: :myface:', [], img('MyFace', 'https://cdn.test/e/myface.png') + text(' :myface:')],
    ['emoji wins over an emote of the same name', ':Fire:', [], text('🔥')],
    ['one-letter tag is text', '#a', [], text('#a')],
    ['hashtag inside a word', 'abc#tag!', [], text('abc') + tag('#tag') + text('!')],
    ['hashtag cut at 50', `#${'x'.repeat(60)}`, [], tag(`#${'x'.repeat(50)}`) + text('x'.repeat(10))],
    ['full-width hashtag', '＃ｆｉｒｅ now', [], tag('＃ｆｉｒｅ') + text(' now')],
    ['look-alike letters join a hashtag', '#f\u0456re', [], tag('#f\u0456re')],
    ['mixed', 'hi :MyFace: #vorlane', [], text('hi ') + img('MyFace', 'https://cdn.test/e/myface.png') + text(' ') + tag('#vorlane')],
    ['filter word masks whole words only', 'Cat, catalog, cat', ['cat'], text('***, catalog, ***')],
    ['masking comes before emoji', ':fire:', ['fire'], text(':****:')],
    ['masked text cannot become a hashtag', '#secret', ['secret'], text('#******')],
    ['markup in a message stays text', '<b>hi</b>', [], text('&lt;b&gt;hi&lt;/b&gt;')],
  ])('%s', (_name, content, words, html) => {
    expect(render(content, words)).toBe(html);
  });
});

describe('word filter', () => {
  it.each([
    ['regex characters are literal', 'a.b acb', ['a.b'], '*** acb'],
    ['alternation is literal', 'x or y, x|y', ['x|y'], 'x or y, ***'],
    ['character class is literal', 'abc [abc]', ['[abc]'], 'abc [abc]'],
    ['brackets need word characters at their ends', 'q[abc]q', ['[abc]'], 'q*****q'],
    ['star and plus', 'c++ is c', ['c++'], 'c++ is c'],
    ['backslash', 'a\\b ab', ['a\\b'], '*** ab'],
    ['dollar replacement patterns are not expanded', 'cost $1 now', ['cost'], '**** $1 now'],
    ['empty words are skipped', 'text', ['', 'ext'], 'text'],
    ['no words leaves the text', 'Cat', [], 'Cat'],
    ['masks count UTF-16 units', 'héllo world', ['héllo'], '***** world'],
    ['astral letters count two units each', '\u{1D41B}\u{1D41A}\u{1D41D} day', ['bad'], '****** day'],
    ['an accent does not hide a word', 'héllo hello', ['hello'], '***** *****'],
    ['zero-width space inside a word', 'a c\u200Bat here', ['cat'], 'a **** here'],
    ['soft hyphen inside a word', 'ca\u00ADt!', ['cat'], '****!'],
    ['full-width letters', 'ＣＡＴ!', ['cat'], '***!'],
    ['a combining accent goes with the word', 'cat\u0301 x', ['cat'], '**** x'],
    ['Cyrillic look-alike letter', 'a \u0441at', ['cat'], 'a ***'],
    ['capital I as l', 'kiII', ['kill'], '****'],
    ['full-width letters join a word', 'ｃａｔｓ', ['cat'], 'ｃａｔｓ'],
    ['ASCII punctuation that looks like a letter still ends a word', 'cat| cat%', ['cat'], '***| ***%'],
    ['words are masked in list order, on the text as masked so far', 'cat dog', ['cat', 'cat dog'], '*** dog'],
  ])('%s', (_name, input, words, expected) => {
    expect(maskFilterWords(input, words)).toBe(expected);
  });
});

describe('emoji names and tokens', () => {
  it('lists 100 first, then the table order, 50 in all', () => {
    const names = emojiNames();
    expect(names).toHaveLength(50);
    expect(names.slice(0, 3)).toEqual(['100', 'smile', 'smiley']);
    expect(replaceEmojiShortcodes(`:${names[0]}:`)).toBe('💯');
  });

  it('gives exactly one text token when nothing matches, also for empty text', () => {
    expect(tokenizeChatText('', EMOTES)).toEqual([{ type: 'text', value: '' }]);
    expect(tokenizeChatText('plain', EMOTES)).toEqual([{ type: 'text', value: 'plain' }]);
  });
});
