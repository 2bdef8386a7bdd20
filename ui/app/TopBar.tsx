import { useAuth } from '../auth/useAuth';
import { AddressBar, TabStrip } from '../browser';
import { desktopBridge } from '../bridge/desktopBridge';
import { ChatToggle, ProfilePill, type ChatSession } from '../chat';
import { NotificationBell, type FriendsSession } from '../friends';
import { Avatar } from './Avatar';
import { useShell } from './shellState';

const BAR_HEIGHT = 80;

export function TopBar({ chat, friends }: { chat: ChatSession; friends: FriendsSession }) {
  const { profile, isVerified } = useAuth();
  const { trayOpen, setOverlay } = useShell();
  return (
    <header className="bar" style={{ height: BAR_HEIGHT, right: trayOpen ? 'var(--tray-w)' : 0 }}>
      <TabStrip />
      <div className="bar-row">
        <AddressBar />
        <button type="button" className="trends-btn" title="Trending" aria-label="Trending" onClick={() => setOverlay('trending', true)}>
          #
        </button>
        <button type="button" className="gear-btn" title="Settings" aria-label="Settings" onClick={() => setOverlay('settings', true)}>
          ⚙
        </button>
        <NotificationBell session={friends} onOpen={() => setOverlay('notifications', true)} />
        <ProfilePill
          session={chat}
          avatar={<Avatar url={profile?.avatarUrl ?? null} size={22} status={isVerified ? 'verified' : 'unverified'} />}
          onOpen={() => setOverlay('profile', true)}
        />
        <ChatToggle open={trayOpen} onToggle={() => desktopBridge.toggleTray().catch(() => undefined)} />
      </div>
    </header>
  );
}
