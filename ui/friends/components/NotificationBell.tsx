import { useFriendsState } from '../hooks/useFriendsState';
import type { FriendsSession } from '../store/friendsSession';

/** The top bar's bell; its counter adds the notices and the friend requests. */
export function NotificationBell({ session, onOpen }: { session: FriendsSession; onOpen(): void }) {
  const state = useFriendsState(session);
  const count = state.notices.length + state.friendRequests.length;
  return (
    <button
      type="button"
      className="notif-bell"
      title="Notifications"
      aria-label="Notifications"
      data-pair={state.pairReady ? 'ready' : undefined}
      onClick={onOpen}
    >
      <span className="notif-icon">🔔</span>
      {count > 0 && <span className="notif-badge">{count}</span>}
    </button>
  );
}
