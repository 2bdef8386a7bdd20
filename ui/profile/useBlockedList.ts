import { useCallback, useEffect, useState } from 'react';
import type { BlockedUser } from '../chat';
import { profileServices } from './profileServices';

/** The users the signed-in user blocked, read once per mount, and unblocking them; failures change nothing. */
export function useBlockedList() {
  const [list, setList] = useState<readonly BlockedUser[]>([]);
  const [loading, setLoading] = useState(true);
  const [unblocking, setUnblocking] = useState<ReadonlySet<string>>(new Set());

  useEffect(() => {
    let live = true;
    profileServices()
      .blocks.listBlockedUsers()
      .then((users) => live && setList(users))
      .catch(() => undefined)
      .finally(() => live && setLoading(false));
    return () => {
      live = false;
    };
  }, []);

  const unblock = useCallback(async (userId: string) => {
    setUnblocking((s) => new Set(s).add(userId));
    try {
      await profileServices().blocks.unblockUser(userId);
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
  }, []);

  return { list, loading, unblocking, unblock };
}
