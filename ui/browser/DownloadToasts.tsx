import type { CSSProperties } from 'react';
import type { DownloadToast } from './downloadStore';
import type { ShellIpc } from './ports';
import { useDownloadToasts } from './useBrowser';

// A column 14 px from the right and bottom of the notice band it is drawn in (the band keeps it
// out from under the tab pages and stacks above everything).
const column: CSSProperties = {
  alignSelf: 'flex-end',
  margin: '0 14px 14px',
  display: 'flex',
  flexDirection: 'column',
  gap: 8,
  maxWidth: 340,
  pointerEvents: 'none',
};

const ICONS = { downloading: '⬇', done: '✓', failed: '⚠' } as const;

function statusText(t: DownloadToast): string {
  if (t.phase === 'downloading') return 'Downloading…';
  if (t.phase === 'failed') return 'Download failed';
  return t.path ? `Saved to ${t.path}` : 'Saved';
}

function Notice({ toast }: { toast: DownloadToast }) {
  return (
    <div className="dl-toast" role="status">
      <div className="dl-toast-head">
        <span className="dl-toast-icon">{ICONS[toast.phase]}</span>
        <span className="dl-toast-name">{toast.filename}</span>
      </div>
      <div className="dl-toast-sub">{statusText(toast)}</div>
    </div>
  );
}

/** The download notices at the bottom right; mount once at the interface's root, in its notice band. */
export function DownloadToasts({ ipc }: { ipc: () => Pick<ShellIpc, 'listen'> }) {
  const toasts = useDownloadToasts(ipc);
  if (toasts.length === 0) return null;
  return (
    <div className="dl-toasts" style={column}>
      {toasts.map((t) => (
        <Notice key={t.id} toast={t} />
      ))}
    </div>
  );
}
