import { useEffect, useState } from 'react';
import type { LiveDmNotice } from '../model/directMessage';
import { messagesApi, sendDmWithNotice } from '../services';
import { DmStore } from '../store/dmStore';

/** A fresh dialog store per opening, fed with the friends session's live notices. */
export function useDmStore(myId: string, partnerId: string | null, live: LiveDmNotice | null): DmStore {
  const [store] = useState(() => new DmStore({ api: messagesApi, sendWithNotice: sendDmWithNotice, myId }, partnerId));
  const [opened] = useState(() => ({ live }));
  useEffect(() => {
    store.open(opened.live);
    return () => store.dispose();
  }, [store, opened]);
  useEffect(() => store.setLive(live), [store, live]);
  return store;
}
