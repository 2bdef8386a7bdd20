export type SignOutReason = 'user' | 'revoked';

let slot: SignOutReason | null = null;

export function setSignOutReason(reason: SignOutReason): void {
  slot = reason;
}

/** The backend refused to refresh the session; a "Log out" under way keeps its own reason. */
export function noteRevokedSession(): void {
  if (slot !== 'user') slot = 'revoked';
}

/** Returns why the last session ended and empties the slot. */
export function takeSignOutReason(): SignOutReason | null {
  const reason = slot;
  slot = null;
  return reason;
}
