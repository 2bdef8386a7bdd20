import { useState, type ReactNode } from 'react';
import { useAuth } from '../auth/useAuth';
import { AboutPanel } from './AboutPanel';
import { BlockedList } from './BlockedList';
import { ProfileTab } from './ProfileTab';
import { useProfileEditor } from './useProfileEditor';
import './profile.css';
import { useCloseOnEscape } from '../components/escapeStack';

type Tab = 'profile' | 'friends' | 'blocked' | 'about';

const TABS: ReadonlyArray<[Tab, string]> = [
  ['profile', 'Profile'],
  ['friends', 'Friends'],
  ['blocked', 'Blocked'],
  ['about', 'About'],
];

export interface ProfileModalProps {
  onClose(): void;
  /** The friends panel, shown on the "Friends" tab. */
  friends?: ReactNode;
}

/** What others see of the user, the account's private details, blocked users, About, Log out. */
export function ProfileModal({ onClose, friends }: ProfileModalProps) {
  const { profile } = useAuth();
  useCloseOnEscape(onClose);
  return (
    <div className="pp-backdrop" onMouseDown={(e) => e.target === e.currentTarget && onClose()}>
      <div className="pp-modal" role="dialog" aria-label="Profile">
        {profile && <ProfileDialogBody onClose={onClose} friends={friends} />}
      </div>
    </div>
  );
}

function ProfileDialogBody({ onClose, friends }: ProfileModalProps) {
  const { profile, refreshProfile, logOut } = useAuth();
  const editor = useProfileEditor(profile, refreshProfile);
  const [tab, setTab] = useState<Tab>('profile');
  if (!profile) return null;

  const logOutAndClose = async () => {
    await logOut();
    onClose();
  };

  return (
    <>
      <div className="pp-head">
        <span className="pp-title">Profile</span>
        <button type="button" className="pp-close" title="Close" aria-label="Close" onClick={onClose}>
          ✕
        </button>
      </div>
      {editor.message && <div className={`pp-banner ${editor.message.kind}`}>{editor.message.text}</div>}
      <div className="pp-tabs" role="tablist">
        {TABS.map(([id, label]) => (
          <button key={id} type="button" role="tab" aria-selected={tab === id} className={tab === id ? 'active' : ''} onClick={() => setTab(id)}>
            {label}
          </button>
        ))}
      </div>
      <ProfileTab profile={profile} editor={editor} hidden={tab !== 'profile'} onLogOut={() => void logOutAndClose()} />
      {tab === 'friends' && <div className="pp-body">{friends}</div>}
      {tab === 'blocked' && (
        <div className="pp-body">
          <BlockedList />
        </div>
      )}
      {tab === 'about' && <AboutPanel onClose={onClose} />}
    </>
  );
}
