import { useFriendsPanel } from '../hooks/useFriendsPanel';
import { FriendLists } from './FriendLists';
import { StatusPicker } from './StatusPicker';

function Check({ label, checked, onChange }: { label: string; checked: boolean; onChange(v: boolean): void }) {
  return (
    <label className="pp-check">
      <input type="checkbox" checked={checked} onChange={(e) => onChange(e.target.checked)} /> {label}
    </label>
  );
}

/** The Friends tab of the profile dialog (which puts it inside its `pp-body`). */
export function FriendsPanel() {
  const [store, state] = useFriendsPanel();
  return (
    <div className="friends-panel">
      {state.errorText !== null && <div className="pp-banner err">{state.errorText}</div>}
      {state.noticeText !== null && <div className="pp-banner ok">{state.noticeText}</div>}
      <div className="pp-row">
        <span>My status</span>
        <StatusPicker value={state.status} onChoose={(s) => void store.chooseStatus(s)} />
      </div>
      <Check label="Let friends see my status" checked={state.showStatus} onChange={(v) => void store.setShowStatus(v)} />
      <Check
        label="Allow friends to join me (come to my page)"
        checked={state.allowJoins}
        onChange={(v) => void store.setPermission('allowJoins', v)}
      />
      <Check
        label="Allow friends to invite me (pull me to their page)"
        checked={state.allowInvites}
        onChange={(v) => void store.setPermission('allowInvites', v)}
      />
      {state.loading ? <span className="pp-hint">Loading…</span> : <FriendLists store={store} state={state} />}
    </div>
  );
}
