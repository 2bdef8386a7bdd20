import { useEffect } from 'react';
import { useAuth } from '../auth/useAuth';
import { AddressBar, TabStrip } from '../browser';
import { ChatToggle, ProfilePill, type ChatSession } from '../chat';
import { Avatar } from '../components/Avatar';
import { NotificationBell, useFriendsState, type FriendsSession } from '../friends';
import { MagnetButton, MessagesButton } from '../messages';
import { useBarFit } from './barFit';
import { BarMoreMenu, type MoreEntry } from './BarMoreMenu';
import { tray } from './frame';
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
  const { trayOpen, overlays, setOverlay } = useShell();
  const [rowRef, fit] = useBarFit();
  const folded = fit !== 'wide';
  // A row that grows wide again shows the folded controls itself; an open menu goes with them.
  useEffect(() => {
    if (!folded) setOverlay('more', false);
  }, [folded, setOverlay]);
  const open = {
    trending: () => setOverlay('trending', true),
    settings: () => setOverlay('settings', true),
    magnet: () => setOverlay('magnet', true),
  };
  const more: MoreEntry[] = [
    { icon: '#', label: 'Trending', onChoose: open.trending },
    { icon: '⚙', label: 'Settings', onChoose: open.settings },
    { icon: '🧲', label: 'Magnet groups', onChoose: open.magnet },
  ];
  return (
    <header className="bar" style={{ height: BAR_HEIGHT, right: trayOpen ? 'var(--bar-tray-inset)' : 0 }}>
      <TabStrip />
      <div className={`bar-row fit-${fit}`} ref={rowRef}>
        <AddressBar engineChoice={!folded} />
        {!folded && (
          <>
            <button type="button" className="trends-btn" title="Trending" aria-label="Trending" onClick={open.trending}>
              #
            </button>
            <button type="button" className="gear-btn" title="Settings" aria-label="Settings" onClick={open.settings}>
              ⚙
            </button>
          </>
        )}
        <MessagesButton unread={dmUnread} onOpen={onOpenMessages} />
        <NotificationBell session={friends} onOpen={() => setOverlay('notifications', true)} />
        <ProfilePill
          session={chat}
          avatar={<Avatar url={profile?.avatarUrl ?? null} size={22} status={isVerified ? 'verified' : 'unverified'} />}
          onOpen={() => setOverlay('profile', true)}
        />
        {!folded && <MagnetButton onOpen={open.magnet} />}
        {folded && (
          <BarMoreMenu open={overlays.more} onOpenChange={(o) => setOverlay('more', o)} engineChoice entries={more} />
        )}
        <ChatToggle open={trayOpen} onToggle={tray.toggle} />
      </div>
    </header>
  );
}
