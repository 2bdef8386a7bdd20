import type { Friend } from '../model/friend';
import type { FriendsPanelState, FriendsPanelStore } from '../store/friendsPanelStore';
import { FriendRow } from './FriendRow';

export function FriendLists({ store, state }: { store: FriendsPanelStore; state: FriendsPanelState }) {
  const busy = (f: Friend) => state.busyFriendshipId === f.friendshipId;
  const requests = state.friends.filter((f) => f.rel === 'incoming');
  const pending = state.friends.filter((f) => f.rel === 'outgoing');
  const friends = state.friends.filter((f) => f.rel === 'friend');
  return (
    <>
      {requests.length > 0 && (
        <div className="pp-row">
          <span>Friend requests</span>
          <ul className="friend-list">
            {requests.map((f) => (
              <li key={f.friendshipId}>
                {f.displayName}
                <span className="friend-actions">
                  <button type="button" className="ghost" disabled={busy(f)} onClick={() => void store.friendshipAction(f.friendshipId, 'accept')}>
                    Confirm
                  </button>
                  <button type="button" className="ghost" disabled={busy(f)} onClick={() => void store.friendshipAction(f.friendshipId, 'delete')}>
                    Deny
                  </button>
                </span>
              </li>
            ))}
          </ul>
        </div>
      )}
      {pending.length > 0 && (
        <div className="pp-row">
          <span>Pending (sent)</span>
          <ul className="friend-list">
            {pending.map((f) => (
              <li key={f.friendshipId}>
                {f.displayName} <span className="pp-hint">Request made</span>
                <span className="friend-actions">
                  <button type="button" className="ghost" disabled={busy(f)} onClick={() => void store.friendshipAction(f.friendshipId, 'delete')}>
                    Cancel
                  </button>
                </span>
              </li>
            ))}
          </ul>
        </div>
      )}
      <div className="pp-row">
        <span>Friends</span>
        {friends.length === 0 ? (
          <span className="pp-hint">No friends yet. Right-click someone in chat → Add to Friends.</span>
        ) : (
          <ul className="friend-list">
            {friends.map((f) => (
              <FriendRow
                key={f.friendshipId}
                friend={f}
                busy={busy(f)}
                onInvite={() => void store.inviteOrAsk(f, 'invite')}
                onAskToJoin={() => void store.inviteOrAsk(f, 'request')}
                onRemove={() => void store.friendshipAction(f.friendshipId, 'delete')}
                onOverride={(kind, choice) => void store.setOverride(f, kind, choice)}
              />
            ))}
          </ul>
        )}
      </div>
    </>
  );
}
