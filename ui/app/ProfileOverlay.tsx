import { useAuth } from '../auth/useAuth';
import { accountApi } from '../backend/services';

/** The profile dialog's frame: who is signed in, and "Log out". */
export function ProfileOverlay({ onClose }: { onClose(): void }) {
  const { profile } = useAuth();
  return (
    <div className="pp-backdrop" onMouseDown={(e) => e.target === e.currentTarget && onClose()}>
      <div className="pp-modal" role="dialog" aria-label="Profile">
        <div className="pp-head">
          <span className="pp-static">{profile?.displayName ?? ''}</span>
          <button type="button" className="pp-close" aria-label="Close" onClick={onClose}>
            ✕
          </button>
        </div>
        <div className="pp-foot">
          <button type="button" className="pp-logout" onClick={() => void accountApi.logOut()}>
            Log out
          </button>
        </div>
      </div>
    </div>
  );
}
