import { useAuth } from '../auth/useAuth';
import { desktopBridge } from '../bridge/desktopBridge';
import { useShell } from './shellState';

const BAR_HEIGHT = 80;

export function TopBar() {
  const { profile } = useAuth();
  const { trayOpen, setOverlay } = useShell();
  return (
    <div className="bar" style={{ height: BAR_HEIGHT, right: trayOpen ? 'var(--tray-w)' : 0 }}>
      <div className="tab-strip" />
      <div className="bar-row">
        <div className="address-wrap" />
        <button type="button" className="profile-pill" onClick={() => setOverlay('profile', true)}>
          {profile?.displayName ?? ''}
        </button>
        <button
          type="button"
          className={trayOpen ? 'tray-toggle open' : 'tray-toggle'}
          aria-label="Chat"
          onClick={() => desktopBridge.toggleTray().catch(() => undefined)}
        >
          Chat
        </button>
      </div>
    </div>
  );
}
