import { useSyncExternalStore } from 'react';
import type { FriendsSession, FriendsSessionState } from '../store/friendsSession';

/** The friends session's state, for components. */
export function useFriendsState(session: FriendsSession): FriendsSessionState {
  return useSyncExternalStore(session.subscribe, session.getSnapshot, session.getSnapshot);
}
