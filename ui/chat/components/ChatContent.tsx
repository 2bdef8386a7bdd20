import type { ReactNode } from 'react';
import { tokenizeChatText, type UsableEmotes } from '../text/tokenize';
import { maskFilterWords } from '../text/wordFilter';

interface Props {
  content: string;
  filterWords: readonly string[];
  emotes: UsableEmotes;
}

/**
 * A message's text: word filter first, then emoji shortcodes, then image emotes and hashtags.
 * Plain text needs no element of its own; a row calls this directly rather than mounting a component.
 */
export function chatContentNodes({ content, filterWords, emotes }: Props): ReactNode[] {
  return tokenizeChatText(maskFilterWords(content, filterWords), emotes).map((token, i) => {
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
    return token.value;
  });
}

export function ChatContent(props: Props) {
  return <>{chatContentNodes(props)}</>;
}
