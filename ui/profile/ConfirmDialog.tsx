import { useCloseOnEscape } from '../components/escapeStack';

export interface ConfirmDialogProps {
  open: boolean;
  title: string;
  message?: string;
  confirmLabel?: string;
  cancelLabel?: string;
  busyLabel?: string;
  danger?: boolean;
  busy?: boolean;
  onConfirm(): void;
  onCancel(): void;
}

const DANGER = { background: '#c0392b', borderColor: '#c0392b' };

/** A yes/no question over everything else. */
export function ConfirmDialog({
  open,
  title,
  message,
  confirmLabel = 'Confirm',
  cancelLabel = 'Cancel',
  busyLabel = 'Working…',
  danger = false,
  busy = false,
  onConfirm,
  onCancel,
}: ConfirmDialogProps) {
  useCloseOnEscape(() => !busy && onCancel(), open);
  if (!open) return null;
  return (
    <div className="reason-overlay" onMouseDown={(e) => e.target === e.currentTarget && !busy && onCancel()}>
      <div className="reason-modal" role="dialog" aria-modal="true" aria-label={title}>
        <div className="reason-title">{title}</div>
        {message && <div className="reason-sub">{message}</div>}
        <div className="reason-actions">
          <button type="button" className="reason-cancel" disabled={busy} onClick={onCancel}>
            {cancelLabel}
          </button>
          <button type="button" className="reason-confirm" style={danger ? DANGER : undefined} disabled={busy} onClick={onConfirm}>
            {busy ? busyLabel : confirmLabel}
          </button>
        </div>
      </div>
    </div>
  );
}
