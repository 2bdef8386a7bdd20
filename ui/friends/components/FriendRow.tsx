import type { Friend, PermKind } from '../model/friend';
import { overrideChoiceOf, type OverrideChoice } from '../store/friendsPanelStore';
import { statusDotClass } from './presence';

interface Props {
  friend: Friend;
  busy: boolean;
  onInvite(): void;
  onAskToJoin(): void;
  onRemove(): void;
  onOverride(kind: PermKind, choice: OverrideChoice): void;
}

function OverrideSelect({ label, value, onChange }: { label: string; value: boolean | null; onChange(c: OverrideChoice): void }) {
  return (
    <label>
      {label}{' '}
      <select value={overrideChoiceOf(value)} onChange={(e) => onChange(e.target.value as OverrideChoice)}>
        <option value="inherit">Default</option>
        <option value="allow">Allow</option>
        <option value="deny">Deny</option>
      </select>
    </label>
  );
}

export function FriendRow({ friend, busy, onInvite, onAskToJoin, onRemove, onOverride }: Props) {
  return (
    <li className="friend-row">
      <div className="friend-top">
        <span className="friend-name">
          <span className={statusDotClass(friend.status)} /> {friend.displayName}
        </span>
        <span className="friend-actions">
          <button type="button" className="join-btn" title="Invite them to come to your page" onClick={onInvite}>
            Invite
          </button>
          <button type="button" className="join-btn" title="Ask to join them at their page" onClick={onAskToJoin}>
            Ask to join
          </button>
          <button type="button" className="ghost" disabled={busy} onClick={onRemove}>
            Remove
          </button>
        </span>
      </div>
      <div className="friend-overrides">
        <OverrideSelect label="Joins" value={friend.myAllowJoins} onChange={(c) => onOverride('joins', c)} />
        <OverrideSelect label="Invites" value={friend.myAllowInvites} onChange={(c) => onOverride('invites', c)} />
      </div>
    </li>
  );
}
