import { Avatar } from '../../components/Avatar';
import type { DmThread } from '../model/directMessage';

interface Props {
  threads: readonly DmThread[];
  selectedId: string | null;
  onSelect(otherId: string): void;
}

export function DmThreadList({ threads, selectedId, onSelect }: Props) {
  return (
    <div className="dm-list">
      {threads.length === 0 ? (
        <div className="dm-empty">No conversations yet.</div>
      ) : (
        threads.map((t) => (
          <button
            key={t.otherId}
            type="button"
            className={t.otherId === selectedId ? 'dm-thread active' : 'dm-thread'}
            onClick={() => onSelect(t.otherId)}
          >
            <Avatar url={t.avatarUrl} size={28} alt="" />
            <span className="dm-thread-text">
              <span className="dm-thread-name">{t.displayName}</span>
              <span className="dm-thread-last">{t.lastContent}</span>
            </span>
          </button>
        ))
      )}
    </div>
  );
}
