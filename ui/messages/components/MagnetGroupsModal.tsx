import { useMagnetStore } from '../hooks/useMagnetStore';
import { useStoreState } from '../hooks/useStoreState';
import { MAGNET_NAME_MAX, type MagnetCandidate, type MagnetGroup } from '../model/magnetGroup';
import type { MagnetState } from '../store/magnetStore';
import type { MagnetStore } from '../store/magnetStore';
import { MagnetGroupCard } from './MagnetGroupCard';
import { useCloseOnEscape } from '../../components/escapeStack';

export interface MagnetGroupsModalProps {
  /** The friends to offer, in the order of the last friend poll. */
  friends: readonly MagnetCandidate[];
  /** Pulls the group's members to the user's page, in the group's order. */
  onPull(memberIds: string[], name: string): void;
  onClose(): void;
}

function GroupList({ state, store, friends, onPull }: { state: MagnetState; store: MagnetStore; friends: readonly MagnetCandidate[]; onPull(group: MagnetGroup): void }) {
  if (state.loading) return <div className="chat-placeholder">Loading…</div>;
  if (state.groups.length === 0) return <div className="chat-placeholder">No groups yet. Create one above.</div>;
  return (
    <>
      {state.groups.map((g) => (
        <MagnetGroupCard
          key={g.id}
          group={g}
          friends={friends}
          busy={state.busy}
          onPull={onPull}
          onDelete={(id) => void store.deleteGroup(id)}
          onAdd={(id, friendId) => void store.addMember(id, friendId)}
          onRemove={(id, memberId) => void store.removeMember(id, memberId)}
        />
      ))}
    </>
  );
}

/** Saved squads of friends, each pulled to the user's page with one click. */
export function MagnetGroupsModal({ friends, onPull, onClose }: MagnetGroupsModalProps) {
  const store = useMagnetStore();
  const state = useStoreState(store);
  useCloseOnEscape(onClose);
  return (
    <div className="reason-overlay" onClick={(e) => e.target === e.currentTarget && onClose()}>
      <div className="reason-modal magnet-modal" role="dialog" aria-label="Magnet groups">
        <div className="reason-title">Magnet groups</div>
        <div className="reason-sub">Save a squad of friends, then pull the whole group to your page in one tap.</div>
        {state.errorText !== null && (
          <div className="chat-error" role="alert">
            {state.errorText}
          </div>
        )}
        <div className="magnet-create">
          <input
            className="compose-input"
            placeholder="New group name…"
            aria-label="New group name"
            maxLength={MAGNET_NAME_MAX}
            disabled={state.busy}
            value={state.newName}
            onChange={(e) => store.setNewName(e.target.value)}
            onKeyDown={(e) => e.key === 'Enter' && void store.create()}
          />
          <button type="button" className="compose-send" disabled={state.busy || state.newName.trim() === ''} onClick={() => void store.create()}>
            Create
          </button>
        </div>
        <div className="magnet-list">
          <GroupList state={state} store={store} friends={friends} onPull={(g) => onPull(g.members.map((m) => m.id), g.name)} />
        </div>
        <div className="reason-actions">
          <button type="button" className="reason-cancel" onClick={onClose}>
            Close
          </button>
        </div>
      </div>
    </div>
  );
}
