import { PRESENCE_VALUES, type Presence } from '../model/friend';
import { PRESENCE_LABELS, statusDotClass } from './presence';

export function StatusPicker({ value, onChoose }: { value: Presence; onChoose(status: Presence): void }) {
  return (
    <div className="status-picker" role="group" aria-label="My status">
      {PRESENCE_VALUES.map((status) => (
        <button
          key={status}
          type="button"
          className={status === value ? 'status-opt active' : 'status-opt'}
          aria-pressed={status === value}
          onClick={() => onChoose(status)}
        >
          <span className={statusDotClass(status)} />
          {PRESENCE_LABELS[status]}
        </button>
      ))}
    </div>
  );
}
