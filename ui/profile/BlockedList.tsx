import { useBlockedList } from './useBlockedList';

/** The users the signed-in user blocked, each with "Unblock"; failures are silent. */
export function BlockedList() {
  const { list, loading, unblocking, unblock } = useBlockedList();

  return (
    <div className="pp-field pp-blocked">
      <div className="pp-label">Blocked</div>
      {loading ? (
        <div className="pp-hint center">Loading…</div>
      ) : list.length === 0 ? (
        <div className="pp-hint center">You haven't blocked anyone.</div>
      ) : (
        <ul className="pp-blocklist">
          {list.map((u) => (
            <li key={u.userId}>
              <span>{u.displayName}</span>
              <button type="button" disabled={unblocking.has(u.userId)} onClick={() => void unblock(u.userId)}>
                Unblock
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
