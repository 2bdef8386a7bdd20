import { useFriendsState } from '../hooks/useFriendsState';
import type { FriendsSession } from '../store/friendsSession';
import { ModalFrame } from '../../components/ModalFrame';

interface Props {
  session: FriendsSession;
  onClose(): void;
}

function Answer({ onYes, onNo }: { onYes(): void; onNo(): void }) {
  return (
    <div className="notif-actions">
      <button type="button" className="notif-yes" onClick={onYes}>
        Confirm
      </button>
      <button type="button" className="notif-no" onClick={onNo}>
        Deny
      </button>
    </div>
  );
}

/** Friend requests, invitations and join requests; stays open after an answer. */
export function NotificationsModal({ session, onClose }: Props) {
  const { friendRequests, notices } = useFriendsState(session);
  const empty = friendRequests.length === 0 && notices.length === 0;
  return (
    <ModalFrame prefix="notif" title="Notifications" closeOn="click" onClose={onClose}>
      {empty ? (
        <div className="notif-empty">Nothing new.</div>
      ) : (
        <div className="notif-body">
          {friendRequests.length > 0 && (
            <div className="notif-group">
              <h4>Friend requests</h4>
              {friendRequests.map((r) => (
                <div key={r.friendshipId} className="notif-item">
                  <span>
                    <b>{r.displayName}</b> wants to be friends.
                  </span>
                  <Answer onYes={() => void session.confirmFriendRequest(r)} onNo={() => void session.denyFriendRequest(r)} />
                </div>
              ))}
            </div>
          )}
          {notices.length > 0 && (
            <div className="notif-group">
              <h4>Join &amp; invites</h4>
              {notices.map((n) => (
                <div key={n.id} className="notif-item">
                  <span>
                    <b>{n.fromName}</b>
                    {n.kind === 'invite' ? ' would like you to join them.' : ' would like to join you.'}
                  </span>
                  <Answer onYes={() => void session.confirmNotice(n)} onNo={() => void session.denyNotice(n)} />
                </div>
              ))}
            </div>
          )}
        </div>
      )}
    </ModalFrame>
  );
}
