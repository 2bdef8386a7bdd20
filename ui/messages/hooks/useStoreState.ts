import { useSyncExternalStore } from 'react';
import type { StateStore } from '../store/stateStore';

/** A store's state, for components. */
export function useStoreState<S extends object>(store: StateStore<S>): S {
  return useSyncExternalStore(store.subscribe, store.getSnapshot, store.getSnapshot);
}
