import { useEffect, useState } from 'react';
import type { PrivateAuthor } from '../model/privateMessage';
import { pairPrivateLink } from '../services';
import { PrivateRoomStore } from '../store/privateRoomStore';

/** The panel's store: a new room or user empties it; unmounting (the panel closing) drops it. */
export function usePrivateRoom(
  roomHash: string,
  me: PrivateAuthor,
  friendNames: ReadonlyMap<string, string>,
  nameColor: string | null,
): PrivateRoomStore {
  const [store] = useState(() => new PrivateRoomStore({ link: pairPrivateLink }));
  useEffect(() => store.setFriends(friendNames), [store, friendNames]);
  useEffect(() => store.setNameColor(nameColor), [store, nameColor]);
  const { id, displayName, avatarUrl } = me;
  useEffect(() => {
    store.show({ roomHash, me: { id, displayName, avatarUrl } });
  }, [store, roomHash, id, displayName, avatarUrl]);
  useEffect(() => () => store.dispose(), [store]);
  return store;
}
