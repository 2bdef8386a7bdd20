import { useSyncExternalStore } from 'react';
import { createPortal } from 'react-dom';
import { useToastSlot } from './NoticeBand';
import type { ToastStore } from './toastStore';

export function Toast({ store }: { store: ToastStore }) {
  const text = useSyncExternalStore(store.subscribe, store.get);
  const slot = useToastSlot();
  return text && slot
    ? createPortal(
        <div className="toast" role="status">
          {text}
        </div>,
        slot,
      )
    : null;
}
