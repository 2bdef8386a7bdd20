import { tokenizeChatText, type UsableEmotes } from '../text/tokenize';
import { maskFilterWords } from '../text/wordFilter';

interface Props {
  content: string;
  filterWords: readonly string[];
  emotes: UsableEmotes;
}

/** A message's text: word filter first, then emoji shortcodes, then image emotes and hashtags. */
export function ChatContent({ content, filterWords, emotes }: Props) {
  const tokens = tokenizeChatText(maskFilterWords(content, filterWords), emotes);
  return (
    <>
      {tokens.map((token, i) => {
        if (token.type === 'image') {
          return <img key={i} className="chat-emote" src={token.url} alt={token.code} title={token.code} />;
        }
        if (token.type === 'hashtag') {
          return (
            <span key={i} className="chat-hashtag">
              {token.value}
            </span>
          );
        }
        return <span key={i}>{token.value}</span>;
      })}
    </>
  );
}
