import { useEffect, useState, useSyncExternalStore } from 'react';
import { friendsApi, pairActions } from '../services';
import { FriendsPanelStore, type FriendsPanelState } from '../store/friendsPanelStore';

/** A panel store that lives while the Friends tab is shown. */
export function useFriendsPanel(): [FriendsPanelStore, FriendsPanelState] {
  const [store] = useState(() => new FriendsPanelStore({ api: friendsApi, actions: pairActions }));
  useEffect(() => {
    store.start();
    return () => store.dispose();
  }, [store]);
  return [store, useSyncExternalStore(store.subscribe, store.getSnapshot)];
}
