import type { ReactNode } from 'react';
import { useChatState } from '../hooks/useChatState';
import type { ChatSession } from '../store/chatSession';

interface Props {
  session: ChatSession;
  /** The user's avatar at 22 px with status "verified" or "unverified". */
  avatar?: ReactNode;
  onOpen(): void;
}

/** The top bar's profile button: verification state, avatar and display name. */
export function ProfilePill({ session, avatar, onOpen }: Props) {
  const state = useChatState(session);
  const label = state.isVerified ? '(Verified)' : `(Unverified · ${state.gate.unverifiedRemaining} left)`;
  return (
    <button type="button" className="profile-pill" title="Your profile" onClick={onOpen}>
      <small className="profile-pill-state">{label}</small>
      {avatar}
      <span className="profile-pill-name">{state.profile?.displayName ?? 'Profile'}</span>
    </button>
  );
}
