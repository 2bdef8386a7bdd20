import type { FriendsPanelState, FriendsPanelStore } from '../store/friendsPanelStore';
import { FriendLists } from './FriendLists';
import { StatusPicker } from './StatusPicker';

function Check({
  label,
  checked,
  disabled,
  onChange,
}: {
  label: string;
  checked: boolean;
  disabled: boolean;
  onChange(v: boolean): void;
}) {
  return (
    <label className="pp-check">
      <input type="checkbox" checked={checked} disabled={disabled} onChange={(e) => onChange(e.target.checked)} />{' '}
      {label}
    </label>
  );
}

/** The Friends tab's content for a panel store and its state. */
export function FriendsPanelView({ store, state }: { store: FriendsPanelStore; state: FriendsPanelState }) {
  // Until the stored choices have loaded, the boxes show defaults; a save from them would overwrite the other choice.
  const settling = state.loading;
  return (
    <div className="friends-panel">
      {state.errorText !== null && <div className="pp-banner err">{state.errorText}</div>}
      {state.noticeText !== null && <div className="pp-banner ok">{state.noticeText}</div>}
      <div className="pp-row">
        <span>My status</span>
        <StatusPicker value={state.status} onChoose={(s) => void store.chooseStatus(s)} />
      </div>
      <Check label="Let friends see my status" checked={state.showStatus} disabled={settling} onChange={(v) => void store.setShowStatus(v)} />
      <Check
        label="Allow friends to join me (come to my page)"
        checked={state.allowJoins}
        disabled={settling}
        onChange={(v) => void store.setPermission('allowJoins', v)}
      />
      <Check
        label="Allow friends to invite me (pull me to their page)"
        checked={state.allowInvites}
        disabled={settling}
        onChange={(v) => void store.setPermission('allowInvites', v)}
      />
      {state.loading ? <span className="pp-hint">Loading…</span> : <FriendLists store={store} state={state} />}
    </div>
  );
}
