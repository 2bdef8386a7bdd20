import type { ReplyTarget } from '../model/chatMessage';

export function ReplyBar({ target, onCancel }: { target: ReplyTarget; onCancel(): void }) {
  return (
    <div className="reply-bar">
      <span className="reply-bar-text">
        Replying to <b>{target.displayName}</b>: <span className="reply-bar-snippet">{target.content}</span>
      </span>
      <button type="button" className="reply-bar-x" title="Cancel reply" onClick={onCancel}>
        ✕
      </button>
    </div>
  );
}
