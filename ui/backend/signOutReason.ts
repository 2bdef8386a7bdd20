export type SignOutReason = 'user' | 'revoked';

let slot: SignOutReason | null = null;

export function setSignOutReason(reason: SignOutReason): void {
  slot = reason;
}

/** Returns why the last session ended and empties the slot. */
export function takeSignOutReason(): SignOutReason | null {
  const reason = slot;
  slot = null;
  return reason;
}
