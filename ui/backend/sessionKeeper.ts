import { setSignOutReason } from './signOutReason';

export const SESSION_TICK_MS = 30_000;
/** A session with less than this many seconds left is refreshed. */
export const REFRESH_BEFORE_S = 120;

/** The part of the backend client the keeper needs. */
export interface SessionSource {
  currentExpiresAt(): Promise<number | undefined | null>;
  /** Resolves with the HTTP status of a failed refresh (0 when none is known), or null on success. */
  refresh(): Promise<number | null>;
  signOut(): Promise<void>;
}

export type TickAction = 'none' | 'refresh';

export function tickAction(expiresAt: number | undefined | null, nowMs: number): TickAction {
  if (expiresAt === undefined || expiresAt === null) return 'none';
  const left = expiresAt - Math.floor(nowMs / 1000);
  return left < REFRESH_BEFORE_S ? 'refresh' : 'none';
}

/** Only a refusal of the refresh token ends the session; network and server failures retry next tick. */
export function refreshRevoked(status: number | null): boolean {
  return status === 400 || status === 401;
}

export async function sessionTick(source: SessionSource, now: () => number = Date.now): Promise<void> {
  try {
    if (tickAction(await source.currentExpiresAt(), now()) === 'none') return;
    const failure = await source.refresh();
    if (failure === null || !refreshRevoked(failure)) return;
    setSignOutReason('revoked');
    await source.signOut().catch(() => undefined);
  } catch {
    // The keeper never reports; the next tick tries again.
  }
}

let started = false;

/** Starts the keeper once per page: a tick at once, then every 30 s, never stopped. */
export function startSessionKeeper(source: SessionSource): void {
  if (started) return;
  started = true;
  void sessionTick(source);
  setInterval(() => void sessionTick(source), SESSION_TICK_MS);
}
