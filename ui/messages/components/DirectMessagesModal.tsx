import { useDmStore } from '../hooks/useDmStore';
import { useStoreState } from '../hooks/useStoreState';
import type { LiveDmNotice } from '../model/directMessage';
import { DmThreadList } from './DmThreadList';
import { DmThreadView } from './DmThreadView';

export interface DirectMessagesModalProps {
  myId: string;
  /** The conversation to open, or null for the thread list. */
  partnerId: string | null;
  live: LiveDmNotice | null;
  onClose(): void;
}

/** "Messages": conversations on the left, one conversation on the right. */
export function DirectMessagesModal({ myId, partnerId, live, onClose }: DirectMessagesModalProps) {
  const store = useDmStore(myId, partnerId, live);
  const state = useStoreState(store);
  return (
    <div className="dm-backdrop" onClick={(e) => e.target === e.currentTarget && onClose()}>
      <div className="dm-modal" role="dialog" aria-label="Messages">
        <div className="dm-head">
          <span>Messages</span>
          <button type="button" className="dm-close" aria-label="Close" onClick={onClose}>
            ✕
          </button>
        </div>
        <div className="dm-cols">
          <DmThreadList threads={state.threads} selectedId={state.selectedId} onSelect={(id) => store.select(id)} />
          <DmThreadView
            state={state}
            myId={myId}
            onCompose={(text) => store.setCompose(text)}
            onSend={() => void store.send()}
          />
        </div>
      </div>
    </div>
  );
}
