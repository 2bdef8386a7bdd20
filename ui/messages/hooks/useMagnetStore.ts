import { useEffect, useState } from 'react';
import { messagesApi } from '../services';
import { MagnetStore } from '../store/magnetStore';

/** A fresh dialog store per opening; loads once on opening. */
export function useMagnetStore(): MagnetStore {
  const [store] = useState(() => new MagnetStore(messagesApi));
  useEffect(() => {
    void store.open();
    return () => store.dispose();
  }, [store]);
  return store;
}
