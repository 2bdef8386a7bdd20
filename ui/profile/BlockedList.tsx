import { useEffect, useState } from 'react';
import type { BlockedUser } from '../chat';
import { profileServices } from './profileServices';

/** The users the signed-in user blocked, each with "Unblock"; failures are silent. */
export function BlockedList() {
  const { blocks } = profileServices();
  const [list, setList] = useState<readonly BlockedUser[]>([]);
  const [loading, setLoading] = useState(true);
  const [unblocking, setUnblocking] = useState<ReadonlySet<string>>(new Set());

  useEffect(() => {
    let live = true;
    blocks
      .listBlockedUsers()
      .then((users) => live && setList(users))
      .catch(() => undefined)
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, [blocks]);

  const unblock = async (userId: string) => {
    setUnblocking((s) => new Set(s).add(userId));
    try {
      await blocks.unblockUser(userId);
      setList((l) => l.filter((u) => u.userId !== userId));
    } catch {
      // Nothing changes and nothing is shown.
    } finally {
      setUnblocking((s) => {
        const next = new Set(s);
        next.delete(userId);
        return next;
      });
    }
  };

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
