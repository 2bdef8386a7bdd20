import { addableFriends, canPull, pullTitle, type MagnetCandidate, type MagnetGroup } from '../model/magnetGroup';

interface Props {
  group: MagnetGroup;
  friends: readonly MagnetCandidate[];
  busy: boolean;
  onPull(group: MagnetGroup): void;
  onDelete(groupId: string): void;
  onAdd(groupId: string, friendId: string): void;
  onRemove(groupId: string, memberId: string): void;
}

export function MagnetGroupCard({ group, friends, busy, onPull, onDelete, onAdd, onRemove }: Props) {
  const addable = addableFriends(group, friends);
  return (
    <div className="magnet-card" data-group={group.name}>
      <div className="magnet-card-head">
        <strong className="magnet-name">{group.name}</strong>
        <button
          type="button"
          className="compose-send"
          disabled={busy || !canPull(group)}
          title={pullTitle(group)}
          onClick={() => onPull(group)}
        >
          Pull
        </button>
        <button type="button" className="reason-cancel" disabled={busy} title="Delete group" onClick={() => onDelete(group.id)}>
          Delete
        </button>
      </div>
      {group.members.length === 0 ? (
        <div className="magnet-no-members">No members yet.</div>
      ) : (
        <div className="magnet-members">
          {group.members.map((m) => (
            <span key={m.id} className="magnet-chip">
              {m.displayName}
              <button
                type="button"
                className="magnet-chip-x"
                title="Remove"
                aria-label={`Remove ${m.displayName}`}
                disabled={busy}
                onClick={() => onRemove(group.id, m.id)}
              >
                ✕
              </button>
            </span>
          ))}
        </div>
      )}
      {addable.length > 0 && (
        <select
          className="compose-input magnet-add"
          aria-label={`Add a friend to ${group.name}`}
          disabled={busy}
          value=""
          onChange={(e) => onAdd(group.id, e.target.value)}
        >
          <option value="">+ Add a friend…</option>
          {addable.map((f) => (
            <option key={f.id} value={f.id}>
              {f.displayName}
            </option>
          ))}
        </select>
      )}
    </div>
  );
}
