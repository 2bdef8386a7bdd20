import type { ReactionEntry } from '../model/reactions';

interface Props {
  reactions: ReactionEntry;
  onReact(emoji: string): void;
}

/** The chips of a message that has reactions (the row draws none for one that has not). */
export function ReactionChips({ reactions, onReact }: Props) {
  return (
    <div className="msg-reactions">
      {[...reactions].map(([emoji, { count, mine }]) => (
        <button
          key={emoji}
          type="button"
          className={mine ? 'reaction-chip mine' : 'reaction-chip'}
          title={mine ? 'Remove your reaction' : 'React'}
          onClick={() => onReact(emoji)}
        >
          {`${emoji} ${count}`}
        </button>
      ))}
    </div>
  );
}
