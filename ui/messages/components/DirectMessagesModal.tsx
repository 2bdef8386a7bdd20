import { useDmStore } from '../hooks/useDmStore';
import { useStoreState } from '../hooks/useStoreState';
import type { LiveDmNotice } from '../model/directMessage';
import { DmThreadList } from './DmThreadList';
import { DmThreadView } from './DmThreadView';
import { ModalFrame } from '../../components/ModalFrame';

export interface DirectMessagesModalProps {
  myId: string;
  /** The conversation to open, or null for the thread list. */
  partnerId: string | null;
  live: LiveDmNotice | null;
  /** How often the friends' pair channels were joined again after a drop. */
  reconnects: number;
  onClose(): void;
}

/** "Messages": conversations on the left, one conversation on the right. */
export function DirectMessagesModal({ myId, partnerId, live, reconnects, onClose }: DirectMessagesModalProps) {
  const store = useDmStore(myId, partnerId, live, reconnects);
  const state = useStoreState(store);
  return (
    <ModalFrame prefix="dm" title="Messages" closeOn="click" onClose={onClose}>
      <div className="dm-cols">
        <DmThreadList threads={state.threads} selectedId={state.selectedId} onSelect={(id) => store.select(id)} />
        <DmThreadView
          state={state}
          myId={myId}
          onCompose={(text) => store.setCompose(text)}
          onSend={() => void store.send()}
        />
      </div>
    </ModalFrame>
  );
}
