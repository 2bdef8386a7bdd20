import type { ReactNode } from 'react';
import { useChatSelection } from '../hooks/useChatState';
import type { ChatState } from '../store/chatState';
import type { ChatSession } from '../store/chatSession';

interface Props {
  session: ChatSession;
  /** The user's avatar at 22 px with status "verified" or "unverified". */
  avatar?: ReactNode;
  onOpen(): void;
}

const pillFields = ({ isVerified, gate, profile }: ChatState) => ({
  isVerified,
  remaining: gate.unverifiedRemaining,
  name: profile?.displayName ?? 'Profile',
});

/** The top bar's profile button: verification state, avatar and display name. */
export function ProfilePill({ session, avatar, onOpen }: Props) {
  const { isVerified, remaining, name } = useChatSelection(session, pillFields);
  const label = isVerified ? '(Verified)' : `(Unverified · ${remaining} left)`;
  return (
    <button type="button" className="profile-pill" title="Your profile" onClick={onOpen}>
      <small className="profile-pill-state">{label}</small>
      {avatar}
      <span className="profile-pill-name">{name}</span>
    </button>
  );
}
