import { useRef, useState } from 'react';
import { Avatar } from '../components/Avatar';
import type { Profile } from '../backend/profile';
import { AvatarCropDialog } from './AvatarCropDialog';
import { ConfirmDialog } from './ConfirmDialog';
import type { ProfileEditor } from './useProfileEditor';

const BIO_MAX = 500;
const AVATAR_TYPES = 'image/png,image/jpeg,image/webp';

interface Props {
  profile: Profile;
  editor: ProfileEditor;
  hidden: boolean;
  onLogOut(): void;
}

/** The profile tab; it stays mounted while other tabs show, so typed text survives. */
export function ProfileTab({ profile, editor: e, hidden, onLogOut }: Props) {
  return (
    <div hidden={hidden}>
      <div className="pp-body">
        <AvatarRow profile={profile} editor={e} />
        <div className="pp-row">
          <label className="pp-label" htmlFor="pp-display-name">
            Profile name (public)
          </label>
          <div className="pp-inline">
            <input
              id="pp-display-name"
              value={e.displayName}
              disabled={e.nameLocked}
              onChange={(ev) => e.setDisplayName(ev.target.value)}
            />
            <button type="button" disabled={e.busy || e.nameLocked} onClick={() => void e.saveDisplayName()}>
              Save
            </button>
          </div>
          {e.nameLocked && <div className="pp-hint">{`Changeable again in ${e.daysLeft} day(s).`}</div>}
        </div>
        <div className="pp-row">
          <label className="pp-label" htmlFor="pp-account-name">
            Account name (private)
          </label>
          <div className="pp-inline">
            <input id="pp-account-name" value={e.accountName} onChange={(ev) => e.setAccountName(ev.target.value)} />
            <button type="button" disabled={e.busy} onClick={() => void e.saveAccountName()}>
              Save
            </button>
          </div>
        </div>
        <div className="pp-row">
          <label className="pp-label" htmlFor="pp-bio">
            Bio
          </label>
          <textarea id="pp-bio" rows={3} maxLength={BIO_MAX} value={e.bio} onChange={(ev) => e.setBio(ev.target.value)} />
          <div className="pp-inline end">
            <button type="button" disabled={e.busy} onClick={() => void e.saveBio()}>
              Save bio
            </button>
          </div>
        </div>
        <div className="pp-row">
          <span className="pp-label">Name color</span>
          <div className="pp-inline">
            <input
              type="color"
              className="pp-color"
              title="Pick your chat name color"
              value={e.nameColor}
              disabled={e.busy}
              onChange={(ev) => void e.saveColor(ev.target.value)}
            />
            <b style={{ color: e.nameColor }}>{profile.displayName}</b>
            {profile.nameColorPref !== null && (
              <button type="button" disabled={e.busy} onClick={() => void e.saveColor(null)}>
                Use default
              </button>
            )}
          </div>
          <div className="pp-hint">Shows on your chat messages.</div>
        </div>
        <div className="pp-row">
          <span className="pp-label">Login email</span>
          {e.loginEmail ? <span className="pp-static pp-email">{e.loginEmail}</span> : <span className="pp-hint">(loading…)</span>}
        </div>
        <div className="pp-row">
          <label className="pp-label" htmlFor="pp-new-email">
            Change login email
          </label>
          <div className="pp-inline">
            <input
              id="pp-new-email"
              type="email"
              placeholder="new.address@example.com"
              value={e.newEmail}
              onChange={(ev) => e.setNewEmail(ev.target.value)}
            />
            <button type="button" disabled={e.busy} onClick={() => void e.changeEmail()}>
              Update
            </button>
          </div>
          <div className="pp-hint">Requires confirming the new address.</div>
        </div>
      </div>
      <div className="pp-foot">
        <button type="button" className="pp-logout" onClick={onLogOut}>
          Log out
        </button>
      </div>
    </div>
  );
}

function AvatarRow({ profile, editor: e }: { profile: Profile; editor: ProfileEditor }) {
  const chooser = useRef<HTMLInputElement>(null);
  const [photo, setPhoto] = useState<File | null>(null);
  const [confirmOpen, setConfirmOpen] = useState(false);

  const choose = (file: File | undefined) => {
    // Reset so that choosing the same file again fires a change.
    if (chooser.current) chooser.current.value = '';
    e.clearMessage();
    if (file) setPhoto(file);
  };

  return (
    <div className="pp-avatar-row">
      <button
        type="button"
        className="pp-avatar-btn"
        title="Change avatar"
        disabled={e.avatarBusy}
        onClick={() => chooser.current?.click()}
      >
        <Avatar url={profile.avatarUrl} size={72} alt="Your avatar" />
        <span className="pp-avatar-edit">{e.avatarBusy ? '…' : 'Change'}</span>
      </button>
      <input
        ref={chooser}
        type="file"
        accept={AVATAR_TYPES}
        hidden
        aria-label="Avatar image"
        onChange={(ev) => choose(ev.target.files?.[0])}
      />
      <span className="pp-hint">PNG, JPG, or WebP. Max 2 MB.</span>
      {profile.avatarUrl && (
        <button type="button" className="pp-link-btn" disabled={e.avatarBusy} onClick={() => setConfirmOpen(true)}>
          Remove
        </button>
      )}
      {photo && (
        <AvatarCropDialog
          file={photo}
          onCancel={() => setPhoto(null)}
          onCropped={async (cropped) => {
            setPhoto(null);
            await e.uploadAvatar(cropped);
          }}
        />
      )}
      <ConfirmDialog
        open={confirmOpen}
        danger
        title="Delete profile photo?"
        message="This permanently deletes your profile photo from Vorlane. You can upload a new one anytime."
        confirmLabel="Delete photo"
        busyLabel="Deleting…"
        busy={e.avatarBusy}
        onCancel={() => setConfirmOpen(false)}
        onConfirm={() => void e.removeAvatar().then((gone) => gone && setConfirmOpen(false))}
      />
    </div>
  );
}
