import { emojiNames, replaceEmojiShortcodes } from '../text/emoji';
import type { UsableEmotes } from '../text/tokenize';
import { useCloseOnEscape } from '../../components/escapeStack';

interface Props {
  emotes: UsableEmotes;
  onPick(code: string): void;
  onClose(): void;
}

export function EmotePicker({ emotes, onPick, onClose }: Props) {
  useCloseOnEscape(onClose);
  return (
    <div className="emote-picker" role="dialog" aria-label="Emotes">
      <div className="emote-picker-head">
        <span>Emotes</span>
        <button type="button" className="emote-picker-x" aria-label="Close emotes" onClick={onClose}>
          ✕
        </button>
      </div>
      <div className="emote-picker-body">
        {emotes.size > 0 && (
          <>
            <div className="emote-picker-label">Image emotes</div>
            <div className="emote-picker-grid">
              {[...emotes].map(([code, url]) => (
                <button key={code} type="button" className="emote-pick" title={`:${code}:`} onClick={() => onPick(code)}>
                  <img src={url} alt={code} />
                </button>
              ))}
            </div>
          </>
        )}
        <div className="emote-picker-label">Emoji</div>
        <div className="emote-picker-grid">
          {emojiNames().map((name) => (
            <button key={name} type="button" className="emote-pick emoji" title={`:${name}:`} onClick={() => onPick(name)}>
              {replaceEmojiShortcodes(`:${name}:`)}
            </button>
          ))}
        </div>
      </div>
    </div>
  );
}
