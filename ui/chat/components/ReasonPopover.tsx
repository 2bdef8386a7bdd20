import { reasonLimit } from '../model/chatMessage';
import type { ReasonPrompt } from '../store/chatView';
import { useCloseOnEscape } from '../../components/escapeStack';

interface Props {
  prompt: ReasonPrompt;
  text: string;
  skip: boolean;
  onText(text: string): void;
  onSkip(skip: boolean): void;
  onCancel(): void;
  onConfirm(): void;
}

function title(kind: ReasonPrompt['kind']): string {
  if (kind === 'hide') return 'Hide — reason (optional)';
  if (kind === 'ban') return 'Ban — reason (optional)';
  return 'Report — reason (optional)';
}

export function ReasonPopover({ prompt, text, skip, onText, onSkip, onCancel, onConfirm }: Props) {
  useCloseOnEscape(onCancel);
  return (
    <div
      className="reason-pop"
      role="dialog"
      aria-label={title(prompt.kind)}
      style={{ left: prompt.x, top: prompt.y }}
      onClick={(event) => event.stopPropagation()}
    >
      <div className="reason-pop-title">{title(prompt.kind)}</div>
      <textarea
        className="reason-pop-input"
        rows={2}
        placeholder="Reason… (optional)"
        maxLength={reasonLimit(prompt.kind)}
        autoFocus
        value={text}
        onChange={(event) => onText(event.target.value)}
      />
      <label className="reason-pop-skip">
        <input type="checkbox" checked={skip} onChange={(event) => onSkip(event.target.checked)} />
        {"Don't ask for a reason again"}
      </label>
      <div className="reason-pop-actions">
        <button type="button" className="reason-cancel" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="reason-confirm" onClick={onConfirm}>
          Confirm
        </button>
      </div>
    </div>
  );
}
