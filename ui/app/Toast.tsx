import { useSyncExternalStore } from 'react';
import type { ToastStore } from './toastStore';

export function Toast({ store }: { store: ToastStore }) {
  const text = useSyncExternalStore(store.subscribe, store.get);
  return text ? (
    <div className="toast" role="status">
      {text}
    </div>
  ) : null;
}
