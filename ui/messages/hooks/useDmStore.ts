import { useEffect, useState } from 'react';
import type { LiveDmNotice } from '../model/directMessage';
import { messagesApi, sendDmWithNotice } from '../services';
import { DmStore } from '../store/dmStore';

/**
 * A fresh dialog store per opening, fed with the friends session's live notices; `reconnects`
 * counts the rejoins of the pair channels, after each of which the dialog reads its data again.
 */
export function useDmStore(myId: string, partnerId: string | null, live: LiveDmNotice | null, reconnects: number): DmStore {
  const [store] = useState(() => new DmStore({ api: messagesApi, sendWithNotice: sendDmWithNotice, myId }, partnerId));
  const [opened] = useState(() => ({ live, reconnects }));
  useEffect(() => {
    store.open(opened.live);
    return () => store.dispose();
  }, [store, opened]);
  useEffect(() => store.setLive(live), [store, live]);
  useEffect(() => {
    if (reconnects !== opened.reconnects) store.catchUp();
  }, [store, opened, reconnects]);
  return store;
}
