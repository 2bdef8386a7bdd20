import { useAuth } from '../auth/useAuth';
import { AddressBar, TabStrip } from '../browser';
import { desktopBridge } from '../bridge/desktopBridge';
import { ChatToggle, ProfilePill, type ChatSession } from '../chat';
import { NotificationBell, useFriendsState, type FriendsSession } from '../friends';
import { MagnetButton, MessagesButton } from '../messages';
import { Avatar } from '../components/Avatar';
import { useShell } from './shellState';

const BAR_HEIGHT = 80;

interface Props {
  chat: ChatSession;
  friends: FriendsSession;
  onOpenMessages(): void;
}

export function TopBar({ chat, friends, onOpenMessages }: Props) {
  const { profile, isVerified } = useAuth();
  const { dmUnread } = useFriendsState(friends);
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
        <MessagesButton unread={dmUnread} onOpen={onOpenMessages} />
        <NotificationBell session={friends} onOpen={() => setOverlay('notifications', true)} />
        <ProfilePill
          session={chat}
          avatar={<Avatar url={profile?.avatarUrl ?? null} size={22} status={isVerified ? 'verified' : 'unverified'} />}
          onOpen={() => setOverlay('profile', true)}
        />
        <MagnetButton onOpen={() => setOverlay('magnet', true)} />
        <ChatToggle open={trayOpen} onToggle={() => desktopBridge.toggleTray().catch(() => undefined)} />
      </div>
    </header>
  );
}
